"""The small things of the snow chapter: stairs, ladder bars, bubbles, crystals and shards of ice."""

import math
import random

from svgkit import blur, linear, points, radial, save, tag

STAIR = (384, 160)
TREAD = 44
"""The height in its picture of a stair's upper edge."""


def keel_facets():
    """The triangles of the stone under a stair, left to right."""
    edge = [(28 + 328 * step / 6, TREAD + 8) for step in range(7)]
    under = [(70, 80), (122, 106), (170, 136), (204, 146), (258, 108), (316, 78)]
    for index, low in enumerate(under):
        yield [edge[index], edge[index + 1], low]
        if index:
            yield [edge[index], low, under[index - 1]]


def icicles(rng, left, right, y, longest, colour):
    spikes = []
    for _ in range(int((right - left) / 9)):
        x, half, drop = rng.uniform(left, right), rng.uniform(1.5, 4), longest * (0.15 + 0.85 * rng.random() ** 3)
        spikes.append(tag("polygon", points=points([(x - half, y), (x + half, y), (x, y + drop)]), fill=colour, opacity=0.8))
    return spikes


def faceted(colours, stroke):
    return [tag("polygon", points=points(facet), fill=colours[index * 2 % len(colours)], stroke=stroke, stroke_width=0.8, stroke_linejoin="round") for index, facet in enumerate(keel_facets())]


def tread(colour):
    return tag("path", d=f"M18,{TREAD + 5} Q24,{TREAD - 3} 70,{TREAD - 2} T200,{TREAD - 4} T366,{TREAD + 5} Q340,{TREAD + 12} 192,{TREAD + 11} T18,{TREAD + 5}", fill=colour)


def stair():
    return [*faceted(["#14233c", "#1d3252", "#0e1a2f", "#28426a", "#182a47"], "#4a6a94"), *icicles(random.Random(1), 34, 350, TREAD + 8, 34, "#9cc2e4"), tread("#bcd5ec")]


def stair_light():
    cooling = linear("cooling", [(0, "#ffd89a", 0.9), (0.3, "#e0a060", 0.35), (1, "#1c2440", 0.8)])
    facets = faceted(["#5c4650", "#8c6650", "#40364a", "#b8885a", "#705450"], "#ffdca6")
    wash = tag("polygon", points=f"28,{TREAD + 8} 356,{TREAD + 8} 316,78 258,108 204,146 170,136 122,106 70,80", fill="url(#cooling)")
    return [cooling, blur("glow", 9), *facets, wash, tag("ellipse", cx=192, cy=TREAD, rx=168, ry=11, fill="#ffb459", filter="url(#glow)"), tread("#fff3d8")]


BAR = "M10,36 L40,29 L128,26 L216,29 L246,36 L216,42 L128,45 L40,42 z"


def bar_frost():
    ice = linear("ice", [(0, "#e3f3ff"), (0.45, "#8fc0e6"), (1, "#3f6fa3")])
    return [ice, *icicles(random.Random(4), 36, 220, 41, 40, "#a9d0ee"), tag("path", d=BAR, fill="url(#ice)", stroke="#e8f6ff", stroke_width=0.8)]


def bar_light():
    chevron = tag("path", d="M112,20 l16,-11 l16,11", fill="none", stroke="#fff", stroke_width=2.5, stroke_linecap="round")
    return [blur("glow", 7), tag("ellipse", cx=128, cy=36, rx=108, ry=11, fill="#ffc078", filter="url(#glow)"), tag("path", d=BAR, fill="#fff2d6"), chevron]


def bubble():
    return [
        radial("film", [(0, "#bfe6ff", 0.03), (0.7, "#a8d8ff", 0.1), (0.92, "#c9c4ff", 0.36), (0.98, "#fff", 0.85), (1, "#fff", 0)]),
        blur("soft", 1.6),
        tag("circle", cx=96, cy=96, r=92, fill="url(#film)"),
        tag("path", d="M30,76 A70,70 0 0 1 78,28", fill="none", stroke="#fff", stroke_width=6, stroke_linecap="round", opacity=0.8, filter="url(#soft)"),
        tag("path", d="M164,124 A74,74 0 0 1 116,167", fill="none", stroke="#ffd9b0", stroke_width=3, stroke_linecap="round", opacity=0.6, filter="url(#soft)"),
    ]


def bubble_ring():
    beads = []
    for step in range(18):
        turn, r = step * math.tau / 18, (11, 4, 6.5)[step % 3]
        beads.append(tag("circle", cx=128 + 108 * math.cos(turn), cy=128 + 108 * math.sin(turn), r=r, fill="url(#bead)"))
    return [radial("bead", [(0, "#cfeaff", 0.1), (0.7, "#cfeaff", 0.3), (0.92, "#fff", 0.95), (1, "#fff", 0)]), *beads]


def gem(x, y, half, tall, turn, colours):
    """A long crystal with three faces."""
    shoulder = tall * 0.45
    faces = [
        [(0, -tall), (-half, -shoulder), (-half, shoulder), (0, tall), (-half * 0.35, shoulder * 0.9), (-half * 0.35, -shoulder * 0.8)],
        [(0, -tall), (-half * 0.35, -shoulder * 0.8), (-half * 0.35, shoulder * 0.9), (0, tall), (half * 0.45, shoulder * 0.9), (half * 0.45, -shoulder * 0.8)],
        [(0, -tall), (half * 0.45, -shoulder * 0.8), (half * 0.45, shoulder * 0.9), (0, tall), (half, shoulder), (half, -shoulder)],
    ]
    drawn = (tag("polygon", points=points(face), fill=colour, stroke="#fff", stroke_width=1.2, stroke_opacity=0.8, stroke_linejoin="round") for face, colour in zip(faces, colours))
    return tag("g", *drawn, transform=f"translate({x} {y}) rotate({turn})")


ICE = ("#d9efff", "#93c4ec", "#4f7fb8")
AMBER = ("#fff6df", "#ffd48f", "#ec9a4a")


def cluster():
    return [gem(52, 150, 17, 56, -32, ICE), gem(142, 146, 19, 64, 28, ICE), gem(96, 120, 30, 112, 0, ICE)]


def shard(seed):
    rng = random.Random(seed)
    rim = [(64 + rng.uniform(0.55, 1) * 42 * math.sin(step * math.tau / 6), 64 + rng.uniform(0.7, 1) * 60 * math.cos(step * math.tau / 6)) for step in range(6)]
    hub = (rng.uniform(52, 70), rng.uniform(45, 75))
    shades = ("#4a74a8", "#3b6094", "#7fa9d3", "#d3e8f9", "#a9cbe9", "#6d98c6")
    return [tag("polygon", points=points([hub, rim[index], rim[(index + 1) % 6]]), fill=shade, stroke="#dff0ff", stroke_width=0.8) for index, shade in enumerate(shades)]


def small_star():
    return [blur("glow", 4), *(tag("path", d="M48,8 Q53,43 88,48 Q53,53 48,88 Q43,53 8,48 Q43,43 48,8", fill="#fff", filter=how) for how in ("url(#glow)", "none"))]


save("stair", *STAIR, stair())
save("stair_light", *STAIR, stair_light())
save("bar_frost", 256, 88, bar_frost())
save("bar_light", 256, 88, bar_light())
save("bubble", 192, 192, bubble())
save("bubble_ring", 256, 256, bubble_ring())
save("crystal", 192, 240, cluster())
save("gem", 96, 240, gem(48, 120, 42, 114, 0, AMBER))
for number in (1, 2, 3):
    save(f"shard_{number}", 128, 128, shard(number * 7))
save("star", 96, 96, small_star())
