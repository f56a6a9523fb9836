"""The large line drawings of the title's choices and notices, and the rings that turn around them."""

import math
import random

from pen import WHITE, box, circle, dot, drawing, flying_pair, line, ribbon, star, trail, weave
from svgkit import blur, radial, save, tag

PIXELS = 448
FINE = dict(weight=0.7, glow=1.3)


def arc(radius, start, sweep, inward=0):
    """An arc about the grid's middle; angles are in turns."""

    def place(t):
        angle, r = (start + sweep * t) * math.tau, radius - inward * t
        return 50 + r * math.cos(angle), 50 + r * math.sin(angle)

    return place


def dial():
    """A ring like an astrolabe's: a full circle, and a broken one with beads."""
    beads = [dot(*arc(46, i / 48, 0)(0), 0.55 if i % 4 == 0 else 0.22) for i in range(48)]
    return [circle(50, 50, 42.5, stroke_width=0.5), *beads]


def whirl():
    comets = [(45, 0.0, 0.42, 3.6), (42, 0.36, 0.3, 2.2), (46.5, 0.64, 0.34, 2.6)]
    parts = []
    for radius, start, sweep, size in comets:
        path = arc(radius, start, sweep, inward=2)
        parts += [trail(path, size * 0.32), star(*path(0), size)]
    return parts


def swirl(seed):
    """Wisps of cloud winding into the middle."""
    chance = random.Random(seed)
    wisps = []
    for _ in range(46):
        path = arc(chance.uniform(22, 44), chance.random(), chance.uniform(0.15, 0.4), inward=chance.uniform(4, 12))
        width = chance.uniform(0.6, 5)
        wisps.append(ribbon(path, lambda t, w=width: w * math.sin(math.pi * t), opacity=chance.uniform(0.06, 0.24)))
    return [blur("soft", 0.8), tag("g", *wisps, filter="url(#soft)", transform="scale(3.84)")]


def one_player():
    """Star A leads; its companion is only an outline."""
    companion = star(62, 44, 7, fill="none").replace('stroke="none"', f'stroke="{WHITE}" stroke-width="0.5"')
    dotted = [dot(*weave(52, 44, 36, 10, 0.8)(i / 14), 0.45 - i * 0.02) for i in range(3, 15)]
    return [trail(weave(52, 33, 50, -9, 0.9), 1.2), star(43, 33, 13), companion, *dotted]


def constellation():
    stars = [(33, 72, 3.6), (50, 63, 4.4), (35, 48, 3.8), (54, 44, 5), (72, 50, 3.6), (60, 26, 7.5)]
    path = "M" + "L".join(f"{x} {y}" for x, y, _ in stars)
    return [line(path, stroke_width=0.35, opacity=0.8), *[star(*one) for one in stars]]


def chevrons(left, right, y):
    return line(f"M{left + 3} {y - 4}L{left} {y}L{left + 3} {y + 4}M{right - 3} {y - 4}L{right} {y}L{right - 3} {y + 4}")


def scheme(*parts):
    """A phone on its side, showing where each player touches."""
    return [box(8, 10, 144, 80, 8), *parts]


def divider(d):
    return line(d, stroke_dasharray="0.1 3", opacity=0.8)


def stick(x, y, size):
    return circle(x, y, 11, stroke_width=0.5) + chevrons(x - 20, x + 20, y) + star(x, y, size)


def headphones():
    cups = box(22, 54, 10, 22, 4.5) + box(68, 54, 10, 22, 4.5)
    return [line("M22 62C10 10 90 10 78 62"), cups, star(46, 56, 8), star(56, 64, 5)]


SHADE = radial("shade", [(0, WHITE), (0.55, WHITE, 0.85), (0.8, WHITE, 0.3), (1, WHITE, 0)])

drawing("dial", PIXELS, dial(), **FINE)
drawing("whirl", PIXELS, whirl(), **FINE)
save("swirl_1", 384, 384, swirl(1))
save("swirl_2", 384, 384, swirl(2))
save("shade", 128, 128, [SHADE, dot(64, 64, 64, "url(#shade)")])
save("disc", 256, 256, dot(128, 128, 109))
drawing("one_player", PIXELS, one_player(), **FINE)
drawing("two_players", PIXELS, flying_pair(50, 33, 52), **FINE)
drawing("chapters", PIXELS, constellation(), **FINE)
drawing("headphones", 320, headphones(), weight=1, glow=1.3)

SPLIT = [divider("M14 63H146"), chevrons(22, 138, 37), star(80, 37, 11), chevrons(22, 138, 76), star(80, 76, 7)]
STICKS = [divider("M80 16V84"), stick(44, 56, 6), stick(116, 56, 9)]
STRIPS = [divider("M80 16V84"), chevrons(24, 64, 50), star(44, 50, 7), chevrons(96, 136, 50), star(116, 50, 11)]
for name, zones in {"split": SPLIT, "joystick": STICKS, "strips": STRIPS}.items():
    drawing(f"scheme_{name}", 360, scheme(*zones), width=160, weight=0.8, glow=1.3)
