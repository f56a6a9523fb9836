"""The lights of the network: a node's star, its halo, the mist that it brightens, and the seal round a gate."""

import math
import random

from svgkit import blur, linear, points, radial, save, tag

ICE = "#dcfbff"
CYAN = "#46dcff"


def disc(size, paint):
    return tag("circle", cx=size / 2, cy=size / 2, r=size / 2, fill=paint)


def ring(centre, radius, width, opacity=1, **dashes):
    return tag("circle", cx=centre, cy=centre, r=radius, fill="none", stroke=CYAN, stroke_width=width, opacity=opacity,
               **dashes)


def spoke(centre, degrees, inner, outer, width, colour=ICE, opacity=1):
    """A slim diamond that lies along a radius, widest at its inner third."""
    waist = inner + (outer - inner) / 3
    corners = [(0, -inner), (width / 2, -waist), (0, -outer), (-width / 2, -waist)]
    return tag("polygon", points=points(corners), fill=colour, opacity=opacity,
               transform=f"translate({centre} {centre}) rotate({degrees})")


def star():
    heart = radial("heart",
                   [(0, "#fff", 1), (0.1, ICE, 1), (0.2, CYAN, 0.55), (0.5, "#1b8fe0", 0.13), (1, "#1b6fe0", 0)])
    rays = [spoke(96, 60 * i, -16, 62, 7) for i in range(6)] + [spoke(96, 60 * i + 30, 52, 68, 4.5, CYAN)
                                                                for i in range(6)]
    save("star", 192, 192, [heart, disc(192, "url(#heart)"), ring(96, 44, 1.4, 0.75), *rays])


def halo():
    chance = random.Random(2)
    glow = radial("glow", [(0, "#8eeeff", 0.5), (0.12, CYAN, 0.3), (0.35, "#1a8fd8", 0.11), (0.7, "#1460c0", 0.025),
                           (1, "#1050b0", 0)])
    rays = (spoke(192, chance.uniform(0, 360), 0, chance.uniform(70, 185), chance.uniform(2, 7), CYAN, 0.05)
            for _ in range(60))
    save("halo", 384, 384, [glow, blur("soft", 1.6), disc(384, "url(#glow)"), tag("g", *rays, filter="url(#soft)")])


def lit_mist(name, seed, near, far):
    clouds = tag("feTurbulence", type="fractalNoise", baseFrequency="0.008 0.014", numOctaves=5, seed=seed)
    density = tag("feColorMatrix", values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  2.3 0 0 0 -0.62")
    inside = tag("feComposite", in_="SourceGraphic", operator="in")
    wisps = tag("filter", clouds, density, inside, id="wisps", x=0, y=0, width=1, height=1,
                color_interpolation_filters="sRGB")
    light = radial("light", [(0, near, 0.7), (0.25, near, 0.36), (0.55, far, 0.16), (0.8, far, 0.04), (1, far, 0)])
    save(name, 512, 512, [wisps, light, tag("g", disc(512, "url(#light)"), filter="url(#wisps)")])


def seal():
    """Rings, scales and a twelve-pointed star, like the face of an astrolabe."""
    centre = 320
    corner = lambda step, radius: (centre + radius * math.sin(step * math.tau / 12),
                                   centre - radius * math.cos(step * math.tau / 12))
    figure = tag("polygon", points=points(corner(5 * i, 232) for i in range(12)), fill="none", stroke=CYAN,
                 stroke_width=1.1, opacity=0.4)
    moons = (tag("circle", cx=x, cy=y, r=9, fill="none", stroke=ICE, stroke_width=1.4)
             for x, y in (corner(i + 0.5, 205) for i in range(12)))
    scale = (spoke(centre, 3 * i, 238, 252 if i % 5 else 262, 2, CYAN, 0.8) for i in range(120))
    crown = (spoke(centre, 30 * i, 268, 296 if i % 3 else 314, 7) for i in range(12))
    rings = [ring(centre, 232, 1.8), ring(centre, 266, 1.1, 0.6), ring(centre, 60, 1.2, 0.6),
             ring(centre, 172, 3, 0.7, stroke_dasharray="0.1 11.9", stroke_linecap="round")]
    drawing = tag("g", figure, *moons, *scale, *crown, *rings, id="drawing")
    save("seal", 640, 640, [blur("soft", 4), tag("use", href="#drawing", filter="url(#soft)"), drawing])


def line():
    """A bright thread in its own glow, running from left to right."""
    across = [(0, 0), (0.25, 0.04), (0.4, 0.18), (0.46, 0.8), (0.5, 1)]
    stops = [(at, "#fff", opacity) for at, opacity in across] + [(1 - at, "#fff", opacity)
                                                                 for at, opacity in across[-2::-1]]
    save("line", 16, 64, [linear("across", stops), tag("rect", width=16, height=64, fill="url(#across)")])


def small_star(name, *trim):
    """The white body of a charged star, for tinting."""
    glow = radial("glow", [(0, "#fff", 1), (0.08, "#fff", 0.6), (0.25, "#fff", 0.16), (0.6, "#fff", 0.035),
                           (1, "#fff", 0)])
    save(name, 192, 192, [glow, disc(192, "url(#glow)"), *trim])


small_star("ember", tag("circle", cx=96, cy=96, r=32, fill="none", stroke="#fff", stroke_width=1.5, opacity=0.7))
small_star("thorns", *(spoke(96, 40 * i + 7 * (i % 3), 8, 30 + 9 * (i * 5 % 3), 7, "#fff") for i in range(9)))
line()
star()
halo()
seal()
lit_mist("mist_teal", 3, "#22b4d0", "#12509f")
lit_mist("mist_blue", 8, "#2f8fe8", "#2a38a8")
lit_mist("mist_violet", 15, "#5f86f0", "#6a2fa8")
