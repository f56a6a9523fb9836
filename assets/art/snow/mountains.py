"""Snowy ranges, rock spires and wooded crags. All are lit from the left and sink into mist at the bottom."""

import random
from collections import namedtuple

from svgkit import linear, points, save, tag

Palette = namedtuple("Palette", "snow shade rock mist")
FAR = Palette(snow="#c3d3e6", shade="#36507a", rock="#2b426a", mist="#4c668a")
MIDDLE = Palette(snow="#b4cbe4", shade="#2f4869", rock="#243a58", mist="#465f7e")
NEAR = Palette(snow="#c5dbf0", shade="#172740", rock="#0e1a2d", mist="#263b57")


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


def peak(rng, name, top, spread, height, palette):
    """A summit with a sunlit face, a shaded face and a ridge between them."""
    x, y = top
    rough = min(0.06, 0.13 * spread / height)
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


def mountain_range(seed, width, height):
    rng = random.Random(seed)
    summit = rng.uniform(0.42, 0.58)
    places = [summit] + [0.14 + 0.72 * (index + rng.random()) / 11 for index in range(11)]
    tops = [(at * width, 12 + height * (abs(at - summit) * 0.8 + (at != summit) * rng.uniform(0.03, 0.3))) for at in places]
    body = []
    for index, top in enumerate(sorted(tops, key=lambda top: top[1])):
        fall = height - top[1]
        body += peak(rng, f"peak{index}", top, fall * rng.uniform(0.6, 0.8), fall, FAR)
    return in_mist(width, height, body, 0.5)


def spire(seed, width, height, palette, wooded=False):
    rng = random.Random(seed)
    body = []
    for index in range(7):
        side = (-1) ** (index + seed) * rng.uniform(0.03, 0.04) * index
        x, y = width * (0.5 + side), 14 + height * index * rng.uniform(0.07, 0.085)
        body += peak(rng, f"peak{index}", (x, y), width * (0.46 - abs(side)), height - y, palette)
        if wooded and index > 1:
            body += grove(rng, x, y, width * 0.11, palette)
    return in_mist(width, height, body, 0.55)


def grove(rng, x, y, half, palette):
    """A snowy ledge with a few firs on it."""
    y += half * 1.3
    brim = f"M{x - half:.1f},{y:.1f} q{half * 0.9:.1f},{-half * 0.45:.1f} {half * 2:.1f},0 "
    under = jagged(rng, (x + half, y), (x, y + half * 2.2), 0.08, 3) + jagged(rng, (x, y + half * 2.2), (x - half, y), 0.08, 3)
    body = [linear("ledge", [(0, palette.rock), (0.4, palette.rock), (1, palette.rock, 0)]), tag("polygon", points=points(under), fill="url(#ledge)")]
    for at in (-0.55, 0.6, 0.2, -0.15):
        body += pine(rng, x + half * at, y - half * 0.15, half * rng.uniform(0.8, 1.7), palette)
    return body + [tag("path", d=f"{brim} q{-half * 0.6:.1f},{half * 0.2:.1f} {-half:.1f},{half * 0.06:.1f} t{-half:.1f},{-half * 0.06:.1f}", fill=palette.snow, opacity=0.85)]


for number, seed in enumerate((3, 8), 1):
    save(f"range_{number}", 1280, 680, mountain_range(seed, 1280, 680))
for number, seed in enumerate((11, 14, 23), 1):
    save(f"spire_{number}", 440, 1000, spire(seed, 440, 1000, MIDDLE))
for number, seed in enumerate((31, 44), 1):
    save(f"crag_{number}", 620, 1300, spire(seed, 620, 1300, NEAR, wooded=True))
