"""The layers of a star and what it leaves behind, all white: the game tints them chapter by chapter."""

import math
import random

from svgkit import blur, linear, points, radial, save, tag

WHITE = "#fff"


def picture(name, size, *body):
    """Saves a square picture drawn from -100 to 100 on both axes."""
    save(name, size, size, tag("g", *body, transform=f"scale({size / 200}) translate(100 100)"))


def fade(name, strength, reach=100, steps=40):
    """A round gradient whose opacity follows a function of the distance, 0 to 1."""
    stops = [(i / steps, WHITE, float(strength(i / steps))) for i in range(steps + 1)]
    return radial(name, stops, cx=0, cy=0, r=reach, gradientUnits="userSpaceOnUse")


def disc(name, strength, reach=100):
    return fade(name, strength, reach) + tag("circle", r=reach, fill=f"url(#{name})")


def four_points(width, height, pinch, **style):
    """A star with hollow sides. The higher the pinch, the finer its points."""
    def corner(angle):
        x, y = math.cos(angle), math.sin(angle)
        return math.copysign(abs(x) ** pinch, x) * width, math.copysign(abs(y) ** pinch, y) * height

    return tag("polygon", points=points(corner(i * math.tau / 160) for i in range(160)), **style)


def needle(angle, start, end, width, **style):
    """A ray that swells near its start and ends in a point."""
    belly = start + (end - start) * 0.25
    outline = points([(start, 0), (belly, width), (end, 0), (belly, -width)])
    return tag("polygon", points=outline, transform=f"rotate({angle})", **style)


def polar(radius, degrees):
    return radius * math.cos(math.radians(degrees)), radius * math.sin(math.radians(degrees))


def core():
    return [
        blur("soft", 0.5), blur("bloom", 5),
        disc("heart", lambda r: 0.75 * (1 - r) ** 2.6, 62),
        four_points(70, 84, 3.4, fill=WHITE, opacity=0.55, filter="url(#bloom)"),
        four_points(76, 94, 4.0, fill=WHITE, filter="url(#soft)"),
    ]


def shape():
    """The light that beats: a soft star, and long hairs of light from its points."""
    hairs = [needle(angle, 0, 98 if angle % 180 else 80, 1.3, fill="url(#hair)") for angle in range(0, 360, 90)]
    return [
        blur("wide", 6), blur("near", 1.8), fade("hair", lambda r: (1 - r) ** 0.7),
        disc("air", lambda r: 0.85 * (1 - r * r) ** 3 / (1 + 14 * r * r)),
        four_points(58, 72, 3.0, fill=WHITE, opacity=0.7, filter="url(#wide)"),
        four_points(44, 54, 3.4, fill=WHITE, filter="url(#near)"),
        *hairs,
    ]


def outline():
    line = {"fill": "none", "stroke": WHITE, "stroke_linejoin": "round"}
    return [
        blur("bloom", 3.5),
        four_points(70, 86, 3.1, stroke_width=7, opacity=0.8, filter="url(#bloom)", **line),
        four_points(72, 89, 3.1, stroke_width=1.5, **line),
    ]


def skeleton():
    """A compass rose of fine rays, arcs and beads, made to be seen turning."""
    parts = [fade("ray", lambda r: 1 - 0.5 * r), fade("bead", lambda r: (1 - r) ** 1.5, 6)]
    for angle in range(45, 360, 90):
        start, end = polar(62, angle + 12), polar(62, angle + 78)
        arc = "M{:.1f} {:.1f}A62 62 0 0 1 {:.1f} {:.1f}".format(*start, *end)
        parts += [
            needle(angle, 8, 82, 2.6, fill="url(#ray)"),
            needle(angle + 45, 24, 54, 1.5, fill="url(#ray)"),
            tag("path", d=arc, fill="none", stroke=WHITE, stroke_width=1.1, opacity=0.55, stroke_linecap="round"),
            tag("circle", r=6, fill="url(#bead)", transform="translate({:.1f} {:.1f})".format(*polar(90, angle))),
            tag("circle", r=1.5, fill=WHITE, transform="translate({:.1f} {:.1f})".format(*polar(90, angle))),
        ]
    return parts


def aura():
    """Uneven rays, as a light shows in damp air."""
    rng = random.Random(4)
    rays = [
        needle(angle + rng.uniform(-4, 4), 0, rng.uniform(55, 100), rng.uniform(1, 4), opacity=rng.uniform(0.15, 0.6))
        for angle in range(0, 360, 6)
    ]
    return [
        blur("soft", 1.3), fade("rays", lambda r: (1 - r) ** 1.7),
        disc("air", lambda r: 0.55 * (1 - r * r) ** 3 / (1 + 6 * r * r)),
        tag("g", *rays, fill="url(#rays)", filter="url(#soft)"),
    ]


def side_glow():
    """The flare on the right of a star that steers that way."""
    return [blur("soft", 6), tag("path", d="M0 -62Q16 -14 84 0Q16 14 0 62Q22 0 0 -62", fill=WHITE, filter="url(#soft)")]


def mote():
    return [disc("air", lambda r: 0.6 * (1 - r) ** 2.4), four_points(84, 96, 4.2, fill=WHITE)]


def flake():
    twigs = "M0 0H84M44 0l18 -20M44 0l18 20"
    arms = [tag("path", d=twigs, transform=f"rotate({angle})") for angle in range(0, 360, 60)]
    crystal = tag("g", *arms, fill="none", stroke=WHITE, stroke_width=9, stroke_linecap="round")
    return [disc("air", lambda r: 0.6 * (1 - r) ** 1.6), crystal]


def ribbon():
    """A trail from edge to edge: a bright thread in a faint veil."""
    def across(at):
        off = abs(2 * at - 1)
        return 0.72 * math.exp(-70 * off * off) + 0.28 * (1 - off) ** 2.2

    stops = [(i / 64, WHITE, across(i / 64)) for i in range(65)]
    return [linear("fill", stops), tag("rect", width="100%", height="100%", fill="url(#fill)")]


picture("core", 256, *core())
picture("shape", 384, *shape())
picture("outline", 256, *outline())
picture("skeleton", 256, *skeleton())
picture("aura", 384, *aura())
picture("side_glow", 128, *side_glow())
picture("mote", 48, *mote())
picture("flake", 48, *flake())
save("ribbon", 16, 64, ribbon())
