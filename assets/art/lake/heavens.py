"""The night over the lake and its sheen on the water: the river of stars, the moon, the aurora, waves and ripples."""

import math
import random

from brush import dot, fade, mix
from svgkit import blur, linear, radial, save, tag


def noise(name, seed, frequency, colour, gain, floor, octaves=5):
    """A filter that fills its shape's box with one colour, as opaque as fractal noise says. It tiles."""
    red, green, blue = (int(colour[i : i + 2], 16) / 255 for i in (1, 3, 5))
    clouds = tag("feTurbulence", type="fractalNoise", baseFrequency=frequency, numOctaves=octaves, seed=seed,
                 stitchTiles="stitch")
    paint = tag("feColorMatrix", values=f"0 0 0 0 {red}  0 0 0 0 {green}  0 0 0 0 {blue}  {gain} 0 0 0 {-floor}")
    return tag("filter", clouds, paint, id=name, x=0, y=0, width=1, height=1, color_interpolation_filters="sRGB")


def sheet(width, height, **paint):
    return tag("rect", width=width, height=height, **paint)


def veil(name, width, height, thickness, *grain):
    """Noise that thins out toward the rim of an oval, which takes that share of the picture's height."""
    falloff = radial(f"{name}_falloff", [(0, "#fff", 1), (0.3, "#fff", 0.7), (0.65, "#fff", 0.2), (1, "#fff", 0)])
    oval = tag("ellipse", cx=width / 2, cy=height / 2, rx=width / 2, ry=height * thickness / 2,
               fill=f"url(#{name}_falloff)")
    clouds = tag("g", sheet(width, height, filter=f"url(#{name})"), mask=f"url(#{name}_oval)")
    return noise(name, *grain) + falloff + tag("mask", oval, id=f"{name}_oval") + clouds


def star_river():
    width, height = 1536, 512
    chance = random.Random(3)
    stars = []
    for _ in range(3600):
        at = complex(chance.triangular(0, width), height / 2 + max(-240, min(240, chance.gauss(0, 70))))
        brightness = chance.random() ** 5
        stars.append(dot(at, 0.45 + 0.7 * brightness, mix("#9fd8ff", "#fff3e6", chance.random()),
                         0.25 + 0.7 * brightness))
    save("star_river", width, height, [
        veil("wide", width, height, 1, 2, "0.004 0.007", "#3558c8", 1.3, 0.15),
        veil("rose", width, height, 0.6, 9, "0.005 0.009", "#a071dc", 1.8, 0.62),
        veil("core", width, height, 0.42, 5, "0.009 0.015", "#a5e4f5", 1.9, 0.5),
        *stars,
        veil("dust", width, height, 0.26, 14, "0.008 0.02", "#06173a", 4.2, 1.65),
    ])


def moon():
    halo = radial("halo", [(0, "#9fe3f2", 0.4), (0.14, "#6cc4e0", 0.26), (0.4, "#3f93c4", 0.08), (1, "#2a6fb0", 0)])
    crescent = tag("mask", dot(256 + 256j, 38, "#fff"), tag("g", dot(241 + 247j, 38, "#000"), filter="url(#soft)"),
                   id="crescent")
    lit = tag("g", dot(256 + 256j, 40, "#dcf6fa"), mask="url(#crescent)")
    save("moon", 512, 512, [halo, blur("soft", 1.6), crescent, dot(256 + 256j, 256, "url(#halo)"),
                            dot(256 + 256j, 38, "#1c5580", 0.25), lit])


def aurora(seed):
    """A curtain of upright rays that hangs along a winding hem."""
    width, height = 1024, 384
    chance = random.Random(seed)
    phases = [chance.uniform(0, math.tau) for _ in range(4)]
    rays = []
    for i in range(900):
        share = i / 899
        x = 50 + share * (width - 100) + 38 * math.sin(share * 17 + phases[0]) * math.sin(math.pi * share)
        hem = 300 + 38 * math.sin(share * 7 + phases[1]) + 16 * math.sin(share * 17 + phases[0] + 1.5)
        length = (175 + 45 * math.sin(share * 11 + phases[2])) * chance.uniform(0.6, 1.1)
        folds = 0.6 + 0.4 * math.sin(share * 23 + phases[3])
        strength = math.sin(math.pi * share) ** 1.4 * folds * chance.uniform(0.1, 0.5)
        rays.append(tag("rect", x=x, y=hem - length, width=3, height=length, fill="url(#ray)", opacity=strength))
    ray = linear("ray", [(0, "#7a5cf0", 0), (0.35, "#4a7be8", 0.25), (0.72, "#2fd0d0", 0.6), (0.92, "#7dffd8", 1),
                         (1, "#5df5d0", 0)])
    save(f"aurora_{seed}", width, height, [ray, blur("soft", "1.8 3"), tag("g", *rays, filter="url(#soft)")], scale=0.625)


def water():
    """A tile of the far water, from the glow above the horizon, which is its middle line, to the deep below."""
    width, height = 16, 1024
    glow = [(0, "#0f4a7c", 0), (0.2, "#14608f", 0.16), (0.36, "#1a76a2", 0.42), (0.45, "#2f9fbc", 0.74),
            (0.5, "#72d0dc", 1)]
    deep = [(0.502, "#46a8c0"), (0.53, "#1f759c"), (0.6, "#0f4a76"), (0.72, "#092c54"), (0.88, "#051a38"),
            (1, "#04122b")]
    save("water", width, height, [linear("light", glow + deep), sheet(width, height, fill="url(#light)")])


def waves():
    """A tile of wavelets, bright crests and dark troughs, fine at the top and broader as they come near."""
    width, height = 1024, 384
    chance = random.Random(8)
    crests = []
    for paint in ("trough", "crest") * 900:
        nearness = chance.random() ** 1.9
        x, reach = chance.uniform(0, width), (10 + 75 * nearness) * chance.uniform(0.4, 1.5)
        strength = chance.uniform(0.1, 0.7) * (1 - nearness) ** 0.7
        crests += [tag("ellipse", cx=x + shift, cy=3 + nearness * (height - 12), rx=reach, ry=0.7 + 2.4 * nearness,
                       fill=f"url(#{paint})", opacity=strength) for shift in (-width, 0, width)]
    paints = (radial(name, [(0, colour, most), (0.5, colour, most / 2), (1, colour, 0)])
              for name, colour, most in (("crest", "#7fe0f8", 0.38), ("trough", "#03142e", 0.55)))
    save("waves", width, height, [*paints, *crests])


def glade():
    """The broken column of light that a lamp lays on water."""
    width, height = 192, 512
    save("glade", width, height, veil("glints", width, height, 1, 6, "0.012 0.24", "#ffffff", 4.4, 1.9, 2))


def ripple():
    rings = (tag("ellipse", cx=256, cy=48, rx=240 * size, ry=40 * size, fill="none", stroke="url(#sheen)",
                 stroke_width=thickness,
                 opacity=opacity) for size, thickness, opacity in ((1, 3.6, 1), (0.9, 2.4, 0.45), (0.76, 2, 0.18)))
    sheen = linear("sheen", [(0, "#fff", 0.4), (1, "#fff", 1)])
    save("ripple", 512, 96, [sheen, blur("soft", "2.2 0.8"), tag("g", *rings, filter="url(#soft)")])


def mist_band():
    width, height = 1024, 128
    thinning = fade("thinning", width, height, [(0, 0), (0.25, 0.25), (0.55, 1), (0.8, 0.3), (1, 0)])
    body = tag("g", sheet(width, height, filter="url(#mist)"), mask="url(#thinning)")
    save("mist", width, height, [noise("mist", 21, "0.004 0.03", "#ffffff", 2.2, 0.6), thinning, body], tiles="x")


star_river()
moon()
aurora(1)
aurora(2)
water()
waves()
glade()
ripple()
mist_band()
