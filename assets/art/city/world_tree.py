"""The world tree: a trunk of twisting strands under a wide crown, dark, lit, and twice as seen through haze."""

import math
import random

from svgkit import blur, linear, points, save, tag

WIDTH, HEIGHT = 1536, 1920
AXIS, FORK = WIDTH / 2, 1010  # the strands part into boughs around this height
STRANDS = 13
chance = random.Random(11)
limbs, leaves = [], []  # a limb is a list of (x, y, radius)


def inside_crown(x, y):
    return ((x - AXIS) / 690) ** 2 + ((y - 720) / 640) ** 2 < 1


def grow(limb, heading, turn, length, generation):
    """Carries a limb on from its last point; it leaves along `heading` (radians from upright), then turns."""
    x, y, radius = limb[-1]
    bend = chance.uniform(-0.09, 0.09)
    for step in range(10):
        heading += turn / 5 if step < 5 else 0
        heading += bend * math.cos(step * 0.5) - 0.012 * heading
        x, y, radius = x + math.sin(heading) * length / 10, y - math.cos(heading) * length / 10, radius * 0.952
        limb.append((x, y, radius))
        if not inside_crown(x, y):
            break
    limbs.append(limb)
    if generation >= 1:
        leaves.extend((x + chance.gauss(0, 20), y + chance.gauss(0, 13)) for _ in range(24 // generation))
    if generation < 5 and inside_crown(x, y):
        for side in (-1, 1):
            turn = side * chance.uniform(0.2, 0.6)
            grow([limb[-2][:2] + (radius,), (x, y, radius * 0.92)], heading, turn * 1.25, length * chance.uniform(0.62, 0.8), generation + 1)


def strand(place):
    """From root to bough. `place` runs from -1, the leftmost bough, to 1."""
    top = FORK - 190 * (1 - abs(place)) + 60 * abs(place)
    limb = []
    for step in range(61):
        rise = step / 60
        girth = 30 + 250 * (1 - rise) ** 5 + 16 * rise**6
        sway = 12 * math.sin(rise * 6)
        x = AXIS + sway + girth * math.sin(place * 1.5 + (1 - rise) * (11 if round(place * 6) % 2 else -11))
        limb.append((x, HEIGHT + (top - HEIGHT) * rise, 19 - 8 * rise))
    grow(limb, place * 0.25, place * 1.2, 200, 0)


def outline(limb, thickness):
    left, right = [], []
    for (x, y, radius), before, after in zip(limb, limb[:1] + limb, limb[1:] + limb[-1:]):
        angle = math.atan2(after[1] - before[1], after[0] - before[0])
        dx, dy = math.sin(angle) * max(radius * thickness, 0.4), -math.cos(angle) * max(radius * thickness, 0.4)
        left.append((x + dx, y + dy))
        right.append((x - dx, y - dy))
    return tag("polygon", points=points(left + right[::-1]))


def wood(thickness, **paint):
    return tag("g", *(outline(limb, thickness) for limb in limbs), **paint)


def foliage(size, colours, every=1):
    def leaf(x, y):
        turn = f"translate({x:.0f},{y:.0f}) rotate({chance.randrange(180)})"
        radius = size * chance.uniform(0.5, 1.2)
        return tag("ellipse", rx=radius, ry=radius * 0.45, transform=turn, fill=chance.choice(colours), opacity=chance.uniform(0.5, 1))

    return tag("g", *(leaf(x, y) for x, y in leaves[::every]))


def picture(name, scale, *layers):
    fade = tag("mask", tag("rect", width=WIDTH, height=HEIGHT, fill="url(#mist)"), id="roots")
    drawing = tag("g", tag("g", *layers, mask="url(#roots)"), transform=f"scale({scale})")
    mist = linear("mist", [(0.84, "white"), (0.99, "black")])
    save(name, round(WIDTH * scale), round(HEIGHT * scale), [mist, fade, blur("soft", 5), blur("mass", 20), drawing])


for number in range(STRANDS):
    strand(2 * (number * 5 % STRANDS) / (STRANDS - 1) - 1)

canopy = tag("g", foliage(30, ["#4a2456"], 7), filter="url(#mass)", opacity=0.6)
sunlit_edge = wood(1, fill="#c8705e", transform="translate(1.4,-1)", opacity=0.8)
bark = wood(1, fill="#231238") + wood(0.45, fill="#3a1c48", transform="translate(2,0)", opacity=0.7)
picture("tree", 0.9, canopy, sunlit_edge, bark, foliage(7, ["#3a1c4c", "#5a2a5a", "#84405e"]))

far_canopy = tag("g", foliage(26, ["white"], 7), filter="url(#mass)", opacity=0.4)
picture("tree_far", 0.25, far_canopy, wood(1.1, fill="white"), foliage(8, ["white"], 2))

sap = tag("g", wood(0.55, fill="#ff8420"), foliage(9, ["#c86420"], 6), filter="url(#soft)", opacity=0.7)
picture("tree_lit", 0.55, sap, wood(0.1, fill="#ffd890"), foliage(3.6, ["#ffdc90", "#e8a040", "#c07028"], 3))
