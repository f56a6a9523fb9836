"""A round miniature of each chapter, on a grid of 100 by 100."""

import math
import random

from pen import WHITE, curve, dot, flying_pair, line, shape, star, trail
from svgkit import linear, points, radial, save, tag

PIXELS = 448
RADIUS = 42.5
LIGHT = radial("light", [(0, WHITE, 0.7), (0.25, WHITE, 0.24), (0.6, WHITE, 0.05), (1, WHITE, 0)])
MIST = tag("filter", tag("feGaussianBlur", stdDeviation=4), id="mist", filterUnits="userSpaceOnUse", x=0, y=0, width=100, height=100)


def medallion(number, sky, parts):
    stops = [(0.08 + 0.84 * i / (len(sky) - 1), colour) for i, colour in enumerate(sky)]
    frame = tag("clipPath", dot(50, 50, RADIUS), id="frame")
    ground = tag("rect", width=100, height=100, fill="url(#sky)")
    view = tag("g", ground, *parts, clip_path="url(#frame)", fill="none", stroke_linecap="round")
    shared = [linear("sky", stops), LIGHT, MIST, frame]
    save(f"chapter_{number}", PIXELS, PIXELS, tag("g", *shared, view, transform=f"scale({PIXELS / 100})"))


def specks(chance, count, bottom=100, size=0.35):
    def speck():
        return dot(chance.uniform(5, 95), chance.uniform(5, bottom), chance.uniform(0.3, 1) * size, opacity=chance.random())

    return [speck() for _ in range(count)]


def mist(x, y, width, height, colour, opacity):
    return tag("ellipse", cx=x, cy=y, rx=width, ry=height, fill=colour, opacity=opacity, filter="url(#mist)")


def ridge(chance, level, height, colour, floor=100):
    phases = [chance.uniform(0, math.tau) for _ in range(3)]

    def rise(x):
        return sum(math.sin(x * 0.06 * 2.1**i + phase) / 2.3**i for i, phase in enumerate(phases))

    return tag("polygon", points=points([(0, floor), *[(x, level - height * rise(x)) for x in range(101)], (100, floor)]), fill=colour)


def pair(x, top, size, tint):
    return [dot(x - size * 0.1, top + size * 0.05, size * 0.8, "url(#light)"), *flying_pair(x, top, size, tint)]


def branches(chance, x, y, angle, length, depth):
    tip = x + length * math.sin(angle), y - length * math.cos(angle)
    parts = [line(f"M{x:.1f} {y:.1f}L{tip[0]:.1f} {tip[1]:.1f}", stroke="#03101f", stroke_width=0.15 + depth * 0.26)]
    if depth == 0:
        return [*parts, dot(*tip, 1.8, "url(#light)"), dot(*tip, 0.35, "#a8fbff")]
    for side in (-1, 1):
        parts += branches(chance, *tip, angle + side * chance.uniform(0.25, 0.6), length * chance.uniform(0.64, 0.82), depth - 1)
    return parts


def lake(chance):
    water = [linear("water", [(0, "#16607e"), (1, "#031224")]), shape("M0 70H100V100H0Z", "url(#water)")]
    ripples = [tag("ellipse", cx=36, cy=78, rx=r, ry=r * 0.16, stroke="#8feaff", stroke_width=0.25, opacity=1 - r / 18) for r in (3, 7, 12)]
    island = tag("ellipse", cx=66, cy=71.5, rx=13, ry=1.3, fill="#03101f")
    tree = branches(chance, 66, 71, 0, 11, 5)
    return [*specks(chance, 70, 60), ridge(chance, 66, 2.2, "#0d4162"), *water, *ripples, island, *tree, *pair(34, 38, 26, "#9ff3ff")]


def spires(chance, top, step, colour, windows):
    parts = []
    for x in range(8 + step // 3, 100, step):
        y, half = top + chance.uniform(-6, 6) - abs(x - 50) * 0.45, step * 0.27
        side = [(0, y), (half * 0.35, y + 7), (half * 0.35, y + 10), (half * 0.7, y + 10), (half * 0.7, y + 18), (half, y + 18), (half, 100)]
        outline = [(x + dx, level) for dx, level in side] + [(x - dx, level) for dx, level in reversed(side)]
        parts.append(tag("polygon", points=points(outline), fill=colour))
        lit = [(x + chance.randint(-2, 1) * 1.8 + 0.5, y + 20 + chance.randint(0, 12) * 2.4) for _ in range(windows)]
        parts += [shape(f"M{wx:.1f} {wy:.1f}h0.7v1.3h-0.7Z", "#ffd28a") for wx, wy in lit]
    return parts


def city(chance):
    far = [*spires(chance, 66, 11, "#d0765f", 0), *spires(chance, 70, 17, "#84405a", 0)]
    clouds = [mist(50, 72, 26, 14, "#ffe2a0", 0.9), mist(30, 26, 26, 3, "#d87a70", 0.6), mist(72, 36, 24, 2.5, "#f5a070", 0.6)]
    return [*clouds, *far, *spires(chance, 62, 26, "#2a1430", 16), *pair(51, 27, 25, "#ffe6b0")]


def run(chance):
    def streak():
        x, y = chance.uniform(5, 95), chance.uniform(-10, 85)
        path = curve((x, y), (50 + (x - 50) * 1.15, y + chance.uniform(14, 40)))
        return trail(path, chance.uniform(0.15, 0.6), fill="#cfeaff", opacity=chance.uniform(0.15, 0.7), steps=2)

    lights = [star(50 + 21 * math.sin(i * 0.62 + 1), 14 + i * 8, 2.2, "#d8fbff") for i in range(10)]
    return [mist(50, 50, 12, 44, "#58c4ff", 0.55), *[streak() for _ in range(60)], *lights, *pair(50, 32, 34, "#e0f8ff")]


def blizzard(chance):
    def flake():
        x, y, length = chance.uniform(0, 100), chance.uniform(5, 100), chance.uniform(2, 8)
        return line(f"M{x:.1f} {y:.1f}l{length:.1f} {-length * 0.3:.1f}", stroke=WHITE, stroke_width=0.3, opacity=chance.uniform(0.2, 0.8))

    cliffs = [shape("M62 0L66 22L61 40L67 62L63 100H100V0Z", "#56708c"), shape("M76 0L73 30L78 48L74 72L79 100H100V0Z", "#24384f")]
    stairs = [shape(f"M{x} {y}h14l-7 3.4Z", "#1d2d42") + line(f"M{x} {y}h14", stroke="#eef6ff", stroke_width=0.6) for x, y in [(56, 36), (60, 53), (53, 70)]]
    gusts = [mist(40, 74, 44, 6, "#e4eef8", 0.5), mist(56, 24, 40, 4, "#c4d4e6", 0.35)]
    return [*cliffs, *stairs, *gusts, *[flake() for _ in range(90)], mist(36, 43, 8, 8, "#ffb860", 0.7), *pair(36, 41, 25, "#ffe0b0")]


def hush(chance):
    beams = [shape(f"M{x} 0h{width}V80h{-width}Z", "#dcecff", opacity=0.3, filter="url(#mist)") for x, width in [(22, 7), (68, 9)]]
    drifts = [ridge(chance, 68, 4, "#8ba4c4"), ridge(chance, 76, 3, "#bccde2"), ridge(chance, 84, 2.4, "#eaf1fa")]
    rising = [star(x, y, size) for x, y, size in [(24, 50, 2.4), (73, 38, 3), (80, 57, 1.8), (32, 24, 1.6)]]
    return [*beams, *drifts, *specks(chance, 110, size=0.6), *rising, *pair(51, 31, 27, WHITE)]


def meteor(chance, x, y, size):
    corners = [(x + size * chance.uniform(0.75, 1.1) * math.cos(i * 0.9), y + size * chance.uniform(0.75, 1.1) * math.sin(i * 0.9)) for i in range(7)]
    tail = trail(curve((x, y), (x + size * 3, y - size * 9)), size * 2.2, fill="url(#tail)", steps=8)
    return dot(x, y, size * 2.6, "url(#light)", opacity=0.6) + tail + tag("polygon", points=points(corners), fill="#0a0714")


def shower(chance):
    tail = linear("tail", [(0, "#5fd8f0", 0), (1, "#8feaff", 0.8)])
    nebulae = [mist(30, 62, 22, 14, "#6a2a8c", 0.7), mist(70, 76, 22, 9, "#a03a62", 0.55), mist(66, 30, 18, 10, "#38288c", 0.7)]
    rocks = [meteor(chance, *rock) for rock in [(22, 52, 2.6), (74, 46, 3.6), (68, 76, 2), (34, 24, 1.5)]]
    return [tail, *nebulae, *specks(chance, 90), *rocks, *pair(50, 40, 32, "#ffeab8")]


CHAPTERS = [
    (["#04122c", "#0a3358", "#1a7896", "#1a7896"], lake),
    (["#3a1c48", "#a8505c", "#f6a868", "#ffd08a"], city),
    (["#0c1a66", "#1848b8", "#4a48a8", "#a05888"], run),
    (["#28394f", "#566e8a", "#8298b0"], blizzard),
    (["#16264a", "#456492", "#b4c4dc"], hush),
    (["#07051a", "#1a0e38", "#120a26"], shower),
]

for number, (sky, scenery) in enumerate(CHAPTERS, start=1):
    medallion(number, sky, scenery(random.Random(number)))
