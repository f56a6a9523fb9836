"""Snowy ranges, rock spires and crags, wooded below the tree line and iced above it. All are lit from the left and
sink into mist at the bottom. The far ranges change with the climb: dusk at the foot, then the storm's blues, then a
dark col under its cornice."""

import random
from collections import namedtuple

from svgkit import linear, points, save, tag

Palette = namedtuple("Palette", "snow shade rock mist")
FAR = Palette(snow="#c3d3e6", shade="#36507a", rock="#2b426a", mist="#4c668a")
MIDDLE = Palette(snow="#b4cbe4", shade="#2f4869", rock="#243a58", mist="#465f7e")
NEAR = Palette(snow="#c5dbf0", shade="#172740", rock="#0e1a2d", mist="#263b57")
DUSK = Palette(snow="#e4d8d6", shade="#5d5670", rock="#4a445e", mist="#857b8e")
STORM = Palette(snow="#bcc2e6", shade="#2d2f62", rock="#22224c", mist="#4a4b80")
HEART = Palette(snow="#eef2ff", shade="#1c2148", rock="#121634", mist="#3c4474")
ICE = "#dcecfa"


def jagged(rng, start, end, roughness, depth=5):
    """A broken line from start to end."""
    if depth == 0:
        return [start, end]
    length = abs(end[0] - start[0]) + abs(end[1] - start[1])
    middle = tuple((a + b) / 2 + rng.uniform(-1, 1) * roughness * length for a, b in zip(start, end))
    return jagged(rng, start, middle, roughness, depth - 1)[:-1] + jagged(rng, middle, end, roughness, depth - 1)


def gullies(rng, edge, lean, length, colour, count):
    """Slivers that run downhill from an edge."""
    slivers = []
    for _ in range(count):
        x, y = top = rng.choice(edge)
        reach = length * rng.uniform(0.25, 1)
        tip = (x + lean * reach * rng.uniform(0.5, 1.2), y + reach)
        outline = jagged(rng, top, tip, 0.07, 3) + jagged(rng, tip, (x, y + reach * rng.uniform(0.15, 0.4)), 0.07, 3)
        slivers.append(tag("polygon", points=points(outline), fill=colour, opacity=rng.uniform(0.2, 0.6)))
    return slivers


def peak(rng, name, top, spread, height, palette, rough=0.06):
    """A summit with a sunlit face, a shaded face and a ridge between them."""
    x, y = top
    rough = min(rough, 0.13 * spread / height)
    left = jagged(rng, top, (x - spread * rng.uniform(0.8, 1.1), y + height), rough)
    right = jagged(rng, top, (x + spread * rng.uniform(0.8, 1.1), y + height), rough)
    ridge = jagged(rng, top, (x + spread * rng.uniform(-0.4, 0.15), y + height), 0.1)
    outline = tag("polygon", points=points(left[::-1] + right))
    slope = spread / height
    faces = [
        tag("polygon", points=points(left[::-1] + right), fill=palette.shade),
        *gullies(rng, right, -0.5 * slope, height * 0.4, palette.rock, 14),
        *gullies(rng, ridge, 0.9 * slope, height * 0.16, palette.snow, 5),
        tag("polygon", points=points(left[::-1] + ridge), fill=f"url(#{name}-lit)"),
        *gullies(rng, ridge, -0.8 * slope, height * 0.26, palette.shade, 14),
        *gullies(rng, left, 0.25 * slope, height * 0.16, palette.rock, 10),
        tag("polyline", points=points(left[:20]), fill="none", stroke="#eef6ff", stroke_width=2.5, opacity=0.55),
        tag("polygon", points=points(left[::-1] + right), fill=f"url(#{name}-mist)"),
    ]
    return [
        tag("clipPath", outline, id=name),
        linear(f"{name}-lit", [(0, palette.snow), (0.25, palette.snow, 0.75), (0.8, palette.snow, 0.1)]),
        linear(f"{name}-mist", [(0.2, palette.mist, 0), (0.95, palette.mist, 1)]),
        tag("g", *faces, clip_path=f"url(#{name})"),
    ]


def pine(rng, x, y, height, palette):
    """A fir with snow on the left of each tier."""
    tiers = [tag("rect", x=x - height * 0.015, y=y - height * 0.3, width=height * 0.03, height=height * 0.45, fill=palette.rock)]
    for tier in range(7):
        top = y - height * (0.32 + 0.113 * tier)
        half, drop = height * (0.2 - 0.025 * tier) * rng.uniform(0.85, 1.15), height * 0.22
        bough = f"M{x:.1f},{top:.1f} q{-half * 0.3:.1f},{drop * 0.7:.1f} {-half:.1f},{drop:.1f} "
        tiers.append(tag("path", d=f"{bough} l{half:.1f},{-drop * 0.15:.1f} l{half:.1f},{drop * 0.15:.1f} z", fill=palette.rock))
        tiers.append(tag("path", d=f"{bough} l{half * 0.85:.1f},{-drop * 0.4:.1f} z", fill=palette.snow, opacity=0.7))
    return tiers


def in_mist(width, height, body, solid):
    """Fades a picture out below the given part of its height."""
    fade = linear("fade", [(solid, "#fff", 1), ((solid + 1) / 2, "#fff", 0.4), (0.9, "#fff", 0.06), (0.99, "#fff", 0)])
    sides = linear("sides", [(0, "#fff", 0), (0.14, "#fff", 1), (0.86, "#fff", 1), (1, "#fff", 0)], x2=1, y2=0)
    masks = [tag("mask", tag("rect", width=width, height=height, fill=f"url(#{name})"), id=f"{name}-mask") for name in ("fade", "sides")]
    return [fade, sides, *masks, tag("g", tag("g", *body, mask="url(#fade-mask)"), mask="url(#sides-mask)")]


def glacier(rng, top, width, height):
    """A tongue of ice that pours from under a summit and widens as it falls, split by crevasses."""
    x, y = top
    left = jagged(rng, top, (x - width * 0.1, height), 0.04, 4)
    right = jagged(rng, top, (x + width * 0.13, height), 0.04, 4)
    body = [
        linear("ice", [(0, ICE, 0.95), (0.5, "#b9d3ec", 0.85), (1, "#8fb0d4", 0.6)]),
        tag("polygon", points=points(left + right[::-1]), fill="url(#ice)"),
    ]
    for step in range(1, 9):
        at = y + (height - y) * step / 9
        half = width * (0.03 + 0.08 * step / 9)
        bend = rng.uniform(-0.3, 0.3) * half
        body.append(tag("path", d=f"M{x - half:.1f},{at:.1f} q{half + bend:.1f},{half * 0.25:.1f} {half * 2:.1f},0", fill="none", stroke="#5f7fa8", stroke_width=1.6, opacity=0.5))
    return body


def col(rng, width, height, palette):
    """A saddle between two summits, with a cornice curled over its lee side."""
    saddle = (width * rng.uniform(0.47, 0.53), height * 0.34)
    west, east = (width * 0.3, height * 0.05), (width * 0.7, height * 0.09)
    ridge = jagged(rng, west, saddle, 0.04, 4) + jagged(rng, saddle, east, 0.04, 4)[1:]
    fill = ridge + [(east[0], height), (west[0], height)]
    lip = [(x, y - 4) for x, y in ridge if abs(x - saddle[0]) < width * 0.12]
    brow = [(x + 10, y + 13 + 6 * rng.random()) for x, y in lip[::-1]]
    shadow = [(x + 4, y + 30 + 14 * rng.random()) for x, y in lip]
    body = [
        linear("col-lit", [(0, palette.snow, 0.8), (0.5, palette.snow, 0.25), (1, palette.snow, 0)]),
        tag("polygon", points=points(fill), fill=palette.shade),
        tag("polygon", points=points(fill), fill="url(#col-lit)"),
        *gullies(rng, ridge, 0.2, height * 0.3, palette.rock, 16),
    ]
    for name, top in (("west", west), ("east", east)):
        fall = height - top[1]
        body += peak(rng, name, top, fall * 0.55, fall, palette)
    return body + [
        tag("polygon", points=points(brow[::-1] + shadow[::-1]), fill=palette.rock, opacity=0.55),
        tag("polygon", points=points(lip + brow), fill=palette.snow),
        tag("polyline", points=points(lip), fill="none", stroke="#ffffff", stroke_width=2, opacity=0.8),
    ]


def mountain_range(seed, width, height, palette=FAR, ice=False, saddle=False):
    rng = random.Random(seed)
    summit = rng.uniform(0.42, 0.58)
    places = [summit] + [0.14 + 0.72 * (index + rng.random()) / 11 for index in range(11)]
    tops = [(at * width, 12 + height * (abs(at - summit) * 0.8 + (at != summit) * rng.uniform(0.03, 0.3))) for at in places]
    body = col(rng, width, height, palette) if saddle else []
    for index, top in enumerate(sorted(tops, key=lambda top: top[1])):
        fall = height - top[1]
        if saddle and abs(top[0] - width / 2) < width * 0.2:
            continue  # the col is the middle of this view
        body += peak(rng, f"peak{index}", top, fall * rng.uniform(0.6, 0.8), fall, palette)
        if ice and index == 0:
            body += glacier(rng, (top[0] + fall * 0.03, top[1] + fall * 0.1), width, height)
    return in_mist(width, height, body, 0.5)


def spire(seed, width, height, palette, wooded=False, icefall=False):
    rng = random.Random(seed)
    body = []
    for index in range(7):
        side = (-1) ** (index + seed) * rng.uniform(0.03, 0.04) * index
        x, y = width * (0.5 + side), 14 + height * index * rng.uniform(0.07, 0.085)
        body += peak(rng, f"peak{index}", (x, y), width * (0.46 - abs(side)), height - y, palette)
        if wooded and index > 1:
            body += grove(rng, x, y, width * 0.11, palette)
        if icefall and index in (2, 5):
            body += frozen_fall(rng, x + width * 0.08 * (-1) ** index, y + height * 0.04, width * 0.07, height * 0.3)
    return in_mist(width, height, body, 0.55)


def needles(seed, width, height, palette):
    """A cluster of slender needles, each on a narrow base. The tallest, in the middle, stands in front."""
    rng = random.Random(seed)
    tallest = rng.uniform(0.3, 0.7)
    # Across the picture, and how far down it the tip lies; the tallest reaches the top.
    places = [(rng.uniform(0.14, 0.3), 0.2), (rng.uniform(0.7, 0.86), 0.28), (rng.uniform(0.4, 0.6), 0.45), (tallest, None)]
    body = []
    for index, (at, drop) in enumerate(places):
        y = 14 if drop is None else height * (drop + rng.uniform(-0.04, 0.04))
        body += peak(rng, f"needle{index}", (width * at, y), width * rng.uniform(0.16, 0.22), height - y, palette)
    return in_mist(width, height, body, 0.55)


def tower(seed, width, height, palette):
    """Broad towers of rock with sheer walls, a tall one and its shoulder, capped by ice that hangs over the rim."""
    rng = random.Random(seed)
    body = [linear("cap", [(0, ICE), (1, palette.snow)], x2=1, y2=0)]
    shoulder = rng.choice((-1, 1))
    for index, (middle, half, rim) in enumerate(((0.5 - 0.24 * shoulder, 0.16, rng.uniform(0.36, 0.44)), (0.5 + 0.06 * shoulder, 0.26, rng.uniform(0.12, 0.18)))):
        body += block(rng, f"tower{index}", width * middle, width * half, height * rim, height, palette)
    return in_mist(width, height, body, 0.55)


def block(rng, name, middle, half, rim, height, palette):
    """One tower: walls that widen a little towards the foot, a lit face and a shaded one, an ice cap on top."""
    west, east = (middle - half, rim + rng.uniform(-8, 8)), (middle + half, rim + rng.uniform(-8, 8))
    left = jagged(rng, west, (middle - half * 1.35, height), 0.03, 4)
    right = jagged(rng, east, (middle + half * 1.35, height), 0.03, 4)
    crown = jagged(rng, west, east, 0.08, 4)
    outline = left[::-1] + crown + right
    seam = jagged(rng, (middle - half * rng.uniform(0.1, 0.35), rim + 6), (middle - half * 0.2, height), 0.05, 4)
    cap = [(x, y - half * 0.18 * (1 - ((x - middle) / half) ** 2) - 6) for x, y in crown]
    drips = []
    for x, y in crown[1:-1:2]:
        drop = half * rng.uniform(0.05, 0.3)
        drips += [(x - 4, y + 3), (x, y + drop), (x + 4, y + 3)]
    faces = [
        tag("polygon", points=points(outline), fill=palette.shade),
        *gullies(rng, crown, 0, (height - rim) * 0.5, palette.rock, 16),
        tag("polygon", points=points(left[::-1] + seam), fill=f"url(#{name}-lit)"),
        *gullies(rng, seam, 0.05, (height - rim) * 0.35, palette.shade, 10),
        *gullies(rng, left, 0.1, (height - rim) * 0.3, palette.rock, 16),
        *gullies(rng, crown, 0.05, (height - rim) * 0.2, palette.snow, 8),
        tag("polygon", points=points(outline), fill=f"url(#{name}-mist)"),
    ]
    return [
        tag("clipPath", tag("polygon", points=points(outline)), id=name),
        linear(f"{name}-lit", [(0, palette.snow, 0.9), (0.3, palette.snow, 0.55), (0.8, palette.snow, 0.1)]),
        linear(f"{name}-mist", [(0.2, palette.mist, 0), (0.95, palette.mist, 1)]),
        tag("g", *faces, clip_path=f"url(#{name})"),
        tag("polygon", points=points(drips), fill=ICE, opacity=0.85),
        tag("polygon", points=points(cap + crown[::-1]), fill="url(#cap)"),
        tag("polyline", points=points(cap), fill="none", stroke="#ffffff", stroke_width=2.5, opacity=0.8),
    ]


def broken(seed, width, height, palette):
    """Crags the wind has carved: ragged summits, one snapped short, and snow streaming from the tallest."""
    rng = random.Random(seed)
    body = [linear("banner", [(0, ICE, 0.7), (1, ICE, 0)], x2=1, y2=0)]
    banners = []
    snapped = rng.choice((1, 3))
    for index in range(5):
        x = width * (0.22 + 0.14 * index + rng.uniform(-0.05, 0.05))
        y = 14 + height * (abs(index - 2) * 0.1 + rng.uniform(0, 0.1))
        crag = peak(rng, f"crag{index}", (x, y), width * rng.uniform(0.2, 0.28), height - y, palette, rough=0.11)
        if index == snapped:
            # The top broke off along a ragged line, and snow lies on the break.
            cut = jagged(rng, (0, y + height * 0.14), (width, y + height * 0.17), 0.06, 4)
            body += [tag("clipPath", tag("polygon", points=points(cut + [(width, height), (0, height)])), id="snap"), tag("g", *crag, clip_path="url(#snap)")]
            near = [(px, py) for px, py in cut if abs(px - x) < width * 0.16]
            body.append(tag("polyline", points=points(near), fill="none", stroke=palette.snow, stroke_width=4, opacity=0.8, clip_path=f"url(#crag{index})"))
        else:
            body += crag
        if index == 2:
            for wisp in range(3):
                reach, rise = width * rng.uniform(0.25, 0.45), rng.uniform(-14, 6)
                top = (x + 2, y + 6 + 9 * wisp)
                d = f"M{top[0]:.1f},{top[1]:.1f} q{reach * 0.4:.1f},{rise - 8:.1f} {reach:.1f},{rise:.1f} q{-reach * 0.5:.1f},{6:.1f} {-reach:.1f},{7 - rise:.1f} z"
                banners.append(tag("path", d=d, fill="url(#banner)", opacity=0.45))
    return in_mist(width, height, body + banners, 0.55)


def frozen_fall(rng, x, y, half, length):
    """A waterfall that froze where it fell: pale columns, longest in the middle, hung with icicles."""
    body = [linear("fall", [(0, ICE, 1), (0.7, "#a9c6e6", 0.8), (1, "#a9c6e6", 0)])]
    for index in range(7):
        along = index / 6
        drop = length * (1 - 0.6 * abs(along - 0.5) * 2) * rng.uniform(0.8, 1.05)
        left = x - half + 2 * half * along
        body.append(tag("path", d=f"M{left - half * 0.2:.1f},{y:.1f} l{half * 0.4:.1f},0 l{-half * 0.06:.1f},{drop:.1f} l{-half * 0.14:.1f},{drop * 0.12:.1f} z", fill="url(#fall)", opacity=rng.uniform(0.75, 1)))
    body.append(tag("path", d=f"M{x - half * 1.3:.1f},{y + 3:.1f} q{half * 1.3:.1f},{-half * 0.5:.1f} {half * 2.6:.1f},0", fill="none", stroke="#f4f9ff", stroke_width=4, opacity=0.8))
    return body


def grove(rng, x, y, half, palette):
    """A snowy ledge with a few firs on it."""
    y += half * 1.3
    brim = f"M{x - half:.1f},{y:.1f} q{half * 0.9:.1f},{-half * 0.45:.1f} {half * 2:.1f},0 "
    under = jagged(rng, (x + half, y), (x, y + half * 2.2), 0.08, 3) + jagged(rng, (x, y + half * 2.2), (x - half, y), 0.08, 3)
    body = [linear("ledge", [(0, palette.rock), (0.4, palette.rock), (1, palette.rock, 0)]), tag("polygon", points=points(under), fill="url(#ledge)")]
    for at in (-0.55, 0.6, 0.2, -0.15):
        body += pine(rng, x + half * at, y - half * 0.15, half * rng.uniform(0.8, 1.7), palette)
    return body + [tag("path", d=f"{brim} q{-half * 0.6:.1f},{half * 0.2:.1f} {-half:.1f},{half * 0.06:.1f} t{-half:.1f},{-half * 0.06:.1f}", fill=palette.snow, opacity=0.85)]


def hermitage(width, height):
    """A watch-tower on a far tooth of rock, one window lit."""
    rock = [(0, height), (width * 0.18, height * 0.62), (width * 0.32, height * 0.5), (width * 0.4, height * 0.53), (width * 0.62, height * 0.48), (width * 0.78, height * 0.66), (width, height)]
    tower = f"M{width * 0.42:.1f},{height * 0.52:.1f} V{height * 0.24:.1f} h{width * 0.16:.1f} V{height * 0.5:.1f} z"
    roof = f"M{width * 0.4:.1f},{height * 0.25:.1f} L{width * 0.5:.1f},{height * 0.08:.1f} L{width * 0.6:.1f},{height * 0.25:.1f} z"
    snow = f"M{width * 0.39:.1f},{height * 0.255:.1f} L{width * 0.5:.1f},{height * 0.08:.1f} L{width * 0.47:.1f},{height * 0.2:.1f} z"
    body = [
        linear("stone", [(0, "#4b4763"), (1, "#4b4763", 0)]),
        tag("polygon", points=points(rock), fill="url(#stone)"),
        tag("path", d=tower, fill="#3d3a55"),
        tag("path", d=roof, fill="#35324a"),
        tag("path", d=snow, fill="#e8dedb", opacity=0.85),
        tag("rect", x=width * 0.475, y=height * 0.31, width=width * 0.05, height=height * 0.07, rx=width * 0.02, fill="#ffd9a0"),
        tag("path", d=f"M{width * 0.16:.1f},{height * 0.64:.1f} L{width * 0.32:.1f},{height * 0.5:.1f} L{width * 0.36:.1f},{height * 0.53:.1f}", fill="none", stroke="#f0e6e2", stroke_width=2, opacity=0.6),
    ]
    return body


for number, seed in enumerate((3, 8), 1):
    save(f"range_{number}", 1280, 680, mountain_range(seed, 1280, 680))
save("range_dusk", 1280, 680, mountain_range(5, 1280, 680, DUSK, ice=True), scale=0.8)
save("range_storm", 1280, 680, mountain_range(12, 1280, 680, STORM), scale=0.8)
save("range_col", 1280, 680, mountain_range(19, 1280, 680, HEART, saddle=True), scale=0.8)
save("hermitage", 200, 260, hermitage(200, 260))
for number, seed in enumerate((11, 14, 23), 1):
    save(f"spire_{number}", 440, 1000, spire(seed, 440, 1000, MIDDLE))
for number, seed in enumerate((7, 15), 1):
    save(f"needles_{number}", 440, 1000, needles(seed, 440, 1000, MIDDLE))
for number, seed in enumerate((4, 9), 1):
    save(f"tower_{number}", 440, 1000, tower(seed, 440, 1000, MIDDLE))
for number, seed in enumerate((6, 13), 1):
    save(f"broken_{number}", 440, 1000, broken(seed, 440, 1000, HEART))
for number, seed in enumerate((31, 44), 1):
    save(f"crag_{number}", 620, 1300, spire(seed, 620, 1300, NEAR, wooded=True))
save("crag_ice", 620, 1300, spire(37, 620, 1300, NEAR, icefall=True))
