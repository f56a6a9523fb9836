"""The game's name in both scripts, and the studio's mark."""

import math
import random

from pen import circle, curve, dot, drawing, glowing, line, ribbon, star, trail
from svgkit import radial, save

WIDTH, HEIGHT = 1280, 640
GOLD = "#ffeec4"
HALO = radial("light", [(i / 24, GOLD, 0.8 * (1 - i / 24) ** 2 / (1 + 12 * (i / 24) ** 2)) for i in range(25)])


def lit_star(x, y, radius):
    return dot(x, y, radius * 2.6, "url(#light)") + star(x, y, radius)


def stroke(*controls, weight=7.0, tail=0.45):
    """A brush stroke that swells after its start and ends at `tail` of its weight."""

    def width(t):
        return weight * (0.55 * (1 - t) + tail * t + 0.5 * math.sin(math.pi * min(t, 1)))

    return ribbon(curve(*controls), width)


def dust(place, count, seed):
    """Sparks shed along a trail."""
    chance = random.Random(seed)
    sparks = []
    for _ in range(count):
        t = chance.random() ** 1.4
        x, y = place(t)
        scatter = 4 + 12 * t
        at = x + chance.gauss(0, scatter), y + chance.gauss(0, scatter)
        sparks.append(dot(*at, chance.uniform(0.8, 2.3), GOLD, opacity=chance.uniform(0.25, 0.9)))
    return sparks


def letter_r(x, top, base):
    shoulder = stroke((x, top + 78), (x + 4, top + 14), (x + 44, top - 10), (x + 86, top + 4))
    return [stroke((x, top), (x, base)), shoulder]


def letter_o(x, y, radius):
    def place(t):
        return x + radius * math.cos(t * math.tau), y + radius * math.sin(t * math.tau)

    return ribbon(place, lambda t: 5.4 + 2 * math.cos(2 * t * math.tau + 0.5), steps=160)


def latin():
    """Star A dots the i; star B leaves by the last stroke of the w, and its trail underlines the word."""
    cap, top, base = 160, 272, 420
    underline = curve((196, base), (330, base + 4), (400, base + 100), (760, base + 30), (1080, base + 62))
    flight = curve((1046, base), (1090, base - 100), (1088, top - 6), (1142, top - 58))
    return [
        stroke((196, cap), (196, base), weight=7.5, tail=0.6),
        trail(underline, 7),
        *dust(underline, 70, seed=3),
        stroke((384, top), (384, base)),
        *letter_r(478, top, base),
        *letter_r(620, top, base),
        letter_o(806, (top + base) / 2, 76),
        stroke((908, top), (930, top + 80), (956, base), tail=0.6),
        stroke((956, base), (1001, top + 26), weight=4.6),
        stroke((1001, top + 26), (1046, base), tail=0.6),
        stroke(*[flight(t / 3) for t in range(4)], weight=4.8, tail=0.1),
        lit_star(384, 196, 54),
        lit_star(1142, top - 58, 31),
    ]


def chinese():
    """The two characters, with the stars for the dots at their heads."""
    liu = [
        [(290, 222), (392, 214)],
        [(298, 310), (386, 304)],
        [(342, 220), (342, 402)],
        [(282, 420), (340, 406), (398, 382)],
        [(412, 222), (600, 214)],
        [(494, 222), (470, 268), (436, 300)],
        [(436, 300), (510, 298), (574, 286)],
        [(546, 252), (572, 278), (590, 310)],
        [(450, 334), (456, 420), (400, 462)],
        [(502, 332), (502, 446)],
        [(552, 330), (552, 420), (540, 478), (620, 462), (614, 410)],
    ]
    luo = [
        [(676, 270), (706, 282), (730, 304)],
        [(684, 456), (716, 410), (740, 350)],
        [(842, 160), (816, 226), (766, 268)],
        [(826, 204), (936, 200)],
        [(936, 200), (890, 300), (756, 344)],
        [(812, 232), (880, 316), (1000, 338)],
        [(800, 358), (802, 462)],
        [(800, 360), (938, 356)],
        [(938, 356), (934, 462)],
        [(802, 446), (934, 444)],
    ]
    underline = curve((230, 470), (420, 570), (700, 470), (1060, 520))
    strokes = [stroke(*controls) for controls in liu + luo]
    return [*strokes, trail(underline, 4), *dust(underline, 60, 5), lit_star(502, 158, 48), lit_star(716, 192, 33)]


def studio():
    """A star over the moor."""
    return [
        circle(50, 50, 40, stroke_width=0.6),
        line("M11.5 61C26 50 36 52 50 61S74 70 87 65"),
        line("M50 61C62 52 76 49 89.6 55", stroke_width=0.6),
        line("M19 75C34 67 48 72 58 76S72 79 78 78.5", stroke_width=0.45),
        star(50, 33, 11),
        *[dot(x, y, 0.55) for x, y in [(29, 36), (36, 24), (68, 27), (74, 40), (61, 43)]],
    ]


save("logo_en", WIDTH, HEIGHT, [HALO, glowing(latin(), 6, 9)])
save("logo_cn", WIDTH, HEIGHT, [HALO, glowing(chinese(), 6, 9)])
drawing("studio", 448, studio(), weight=0.85, glow=1.2)
