"""The floating pillar in three layers of one size: its stone, the lights in it, and the ice that covers both."""

import random

from svgkit import blur, linear, points, save, tag

WIDTH, HEIGHT = 448, 1792
MIDDLE = WIDTH / 2
STOREYS = [(190, 330, 46), (330, 520, 70), (520, 760, 92), (760, 1040, 112), (1040, 1360, 130)]
"""The top, the bottom and the half-width of each."""
FOOT = STOREYS[-1][1]


def across(name, stops):
    return linear(name, stops, x2=1, y2=0)


def arch(x, top, half, height):
    return f"M{x - half:.1f},{top + height:.1f} V{top + half * 2.2:.1f} Q{x - half:.1f},{top + half * 0.8:.1f} {x:.1f},{top:.1f} Q{x + half:.1f},{top + half * 0.8:.1f} {x + half:.1f},{top + half * 2.2:.1f} V{top + height:.1f} z"


def windows():
    """A tall row of arches and a low one on every storey, narrower where the wall turns away."""
    for top, bottom, half in STOREYS:
        height = bottom - top
        for at, size in ((-0.8, 0.05), (-0.46, 0.1), (0, 0.14), (0.46, 0.1), (0.8, 0.05)):
            yield arch(MIDDLE + at * half, top + height * (0.2 + 0.08 * abs(at)), size * half, height * (0.42 - 0.08 * abs(at)))
        for step in range(-4, 5):
            yield arch(MIDDLE + half * step * (0.23 - 0.006 * abs(step)), top + height * 0.74, half * 0.035, height * 0.09)


def balcony(y, half):
    return f"M{MIDDLE - half - 22},{y} h{2 * half + 44} l-6,9 l-16,16 h{-2 * half} l-16,-16 z"


def horns():
    """The prongs that hold the top crystal."""
    return [f"M{MIDDLE + side * 50},192 Q{MIDDLE + side * 92},110 {MIDDLE + side * 34},14 Q{MIDDLE + side * 66},120 {MIDDLE + side * 12},192 z" for side in (-1, 1)]


def storey(top, bottom, half):
    wall = [(MIDDLE - half * 0.94, top), (MIDDLE + half * 0.94, top), (MIDDLE + half, bottom), (MIDDLE - half, bottom)]
    ribs = [tag("path", d=f"M{MIDDLE + at * half * 0.94},{top} L{MIDDLE + at * half},{bottom}", stroke="#6f8fb5", stroke_width=2, opacity=0.22 - 0.15 * at) for at in (-0.66, -0.25, 0.25, 0.66)]
    turrets = [tag("path", d=f"M{MIDDLE + side * (half + 8) - 9},{top} v-22 l9,-46 l9,46 v22 z", fill="url(#stone)") for side in (-1, 1) if half > 50]
    return [
        tag("polygon", points=points(wall), fill="url(#stone)"),
        tag("polygon", points=points(wall), fill="url(#eaves)"),
        *ribs,
        *turrets,
        tag("path", d=balcony(top, half), fill="url(#stone)"),
        tag("path", d=f"M{MIDDLE - half - 21},{top} h{2 * half + 42}", stroke="#cfe2f5", stroke_width=4, stroke_linecap="round"),
    ]


def root(rng):
    """The rock that hangs under the pillar."""
    shards = []
    for at in sorted((rng.uniform(-1, 1) for _ in range(26)), key=abs, reverse=True) + [0]:
        x, half, drop = MIDDLE + at * 125, rng.uniform(18, 34), 350 * (1 - abs(at) * 0.8) * (rng.uniform(0.6, 0.95) if at else 1)
        corners = [(x - half, FOOT + 10), (x + half, FOOT + 10), (x + half * 0.6 - at * 8, FOOT + drop * 0.6), (x - at * 22, FOOT + drop), (x - half * 0.7 - at * 8, FOOT + drop * 0.5)]
        shards.append(tag("polygon", points=points(corners), fill="url(#stone)"))
    return shards


def stone():
    body = [
        across("stone", [(0, "#8facce"), (0.07, "#46638a"), (0.35, "#263b5b"), (0.85, "#131f37"), (1, "#22365a")]),
        linear("eaves", [(0, "#070d1c", 0.6), (0.25, "#070d1c", 0), (1, "#5f7ea5", 0.2)]),
        *root(random.Random(2)),
        *(tag("path", d=horn, fill="url(#stone)") for horn in horns()),
    ]
    for floor in STOREYS + [(FOOT, FOOT + 24, 142)]:
        body += storey(*floor)
    return body + [tag("path", d=window, fill="#0a1224", stroke="#58759c", stroke_width=1, stroke_opacity=0.5) for window in windows()]


def lights():
    panes = [tag("path", d=window, fill="url(#lamp)") for window in windows()]
    rims = [tag("path", d=f"M{MIDDLE - half - 20},{top + 1} h{2 * half + 40}", stroke="#ffd9a0", stroke_width=3) for top, _, half in STOREYS + [(FOOT, 0, 142)]]
    prongs = [tag("path", d=horn, fill="none", stroke="#ffd9a0", stroke_width=1.5) for horn in horns()]
    lit = "".join(panes + rims + prongs)
    lamp = linear("lamp", [(0, "#e88a3a"), (0.6, "#ffc574"), (1, "#fff0cf")])
    return [lamp, blur("bloom", 16), tag("g", lit, filter="url(#bloom)", opacity=0.9), lit]


def icicle(rng, x, top, half, drop):
    """A facet of ice: a snow cap, a bright face and a deep one."""
    tip, crest = (x + rng.uniform(-4, 4), top + drop), (x + rng.uniform(-0.4, 0.4) * half, top - half * 1.3)
    left, right = (x - half, top + rng.uniform(0, 18)), (x + half, top + rng.uniform(0, 18))
    shade = min(0.75, max(0, (x - MIDDLE + 70) / 300 + rng.uniform(-0.1, 0.1)))
    whole = [crest, right, (x + half * 0.7, top + drop * 0.55), tip, (x - half * 0.75, top + drop * 0.5), left]
    return [
        tag("polygon", points=points(whole), fill="url(#deep)"),
        tag("polygon", points=points([crest, (crest[0], top + 26), tip, *whole[4:]]), fill="url(#bright)"),
        tag("polygon", points=points([crest, right, (crest[0], top + 26), left]), fill="#dcebf8", opacity=0.4),
        tag("polygon", points=points(whole), fill="#263a58", opacity=shade),
        tag("polyline", points=points([whole[4], left, crest]), fill="none", stroke="#eaf6ff", stroke_width=1.2, opacity=0.7 - shade * 0.7),
    ]


def ice():
    rng = random.Random(5)
    body = [linear("bright", [(0, "#d3e3f2"), (0.45, "#93b1cf"), (1, "#7fa5c8")]), linear("deep", [(0, "#7591b4"), (1, "#3c587e")])]
    for top in range(1400, 40, -85):
        girth = 52 + 105 * min(1, top / 1100)
        count = int(girth / 17)
        for at in sorted((-1 + 2 * step / count for step in range(count + 1)), key=abs, reverse=True):
            drop = rng.uniform(210, 340) * (1 - 0.35 * abs(at))
            body += icicle(rng, MIDDLE + at * girth + rng.uniform(-6, 6), top + rng.uniform(-34, 34) + 40 * abs(at), rng.uniform(17, 32), drop)
    return body


save("pillar", WIDTH, HEIGHT, stone())
save("pillar_lights", WIDTH, HEIGHT, lights())
save("pillar_ice", WIDTH, HEIGHT, ice())
