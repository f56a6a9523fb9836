"""Creatures drawn in stars, which show themselves deep in the mist as the network lights. White, for tinting."""

import math
import random

from svgkit import blur, points, radial, save, tag

WIDTH, HEIGHT = 1000, 640

# Each creature is its closed shapes, its open strokes and its eye.
# fmt: off
WHALE = (
    [[(60, 250), (120, 196), (240, 164), (390, 172), (540, 224), (640, 268), (668, 250), (684, 290), (780, 310),
      (846, 286), (812, 350), (690, 396), (530, 420), (370, 408), (220, 366), (110, 306)],
     [(846, 286), (836, 214), (872, 138), (890, 226), (880, 268), (920, 280), (968, 340), (896, 332), (812, 350)],
     [(300, 350), (384, 366), (440, 470), (470, 560), (390, 500), (330, 430)]],
    [[(60, 250), (160, 268), (250, 296)], [(110, 306), (230, 336), (300, 350)], [(230, 140), (222, 84), (180, 48)],
      [(222, 84), (270, 44)]],
    (276, 268),
)
CRANE = (
    [[(250, 300), (340, 318), (430, 326), (540, 346), (650, 400), (720, 452), (610, 440), (480, 420), (380, 376),
      (270, 330), (190, 300), (150, 296), (176, 270)],
     [(430, 326), (420, 220), (480, 120), (620, 40), (600, 92), (690, 76), (646, 140), (720, 146), (650, 204),
      (680, 240), (600, 280), (540, 346)],
     [(480, 420), (420, 500), (420, 600), (466, 556), (490, 596), (520, 530), (560, 544), (570, 434)]],
    [[(150, 296), (60, 282), (176, 270)], [(650, 424), (790, 486), (940, 520)], [(640, 440), (780, 516), (910, 570)]],
    (184, 286),
)
STAG = (
    [[(770, 250), (742, 216), (700, 200), (660, 226), (610, 300), (500, 316), (380, 320), (320, 346), (276, 326),
      (300, 384), (330, 440), (420, 446), (520, 440), (620, 430), (676, 370), (700, 290), (730, 276), (790, 284)],
     [(330, 440), (300, 384), (380, 380), (372, 460), (270, 510), (150, 590), (250, 486)],
     [(600, 400), (660, 390), (770, 400), (790, 490), (748, 428), (620, 430)]],
    [[(420, 446), (380, 520), (290, 610)], [(650, 410), (780, 360), (890, 400)], [(700, 200), (650, 150), (570, 110),
      (500, 40)],
     [(650, 150), (644, 76)], [(570, 110), (576, 36)], [(570, 110), (490, 116)], [(720, 206), (730, 130), (700, 40)],
     [(730, 130), (790, 90), (800, 36)], [(676, 214), (620, 196)]],
    (736, 240),
)
MOTH = (
    [[(500, 270), (500 + side * 110, 150), (500 + side * 270, 70), (500 + side * 400, 76), (500 + side * 370, 200),
      (500 + side * 280, 310), (500 + side * 20, 330)] for side in (-1, 1)]
    + [[(500 + side * 20, 330), (500 + side * 240, 336), (500 + side * 260, 430), (500 + side * 180, 490),
      (500 + side * 190, 606), (500 + side * 110, 480), (500 + side * 40, 420)] for side in (-1, 1)],
    [[(500, 230), (500, 270), (500, 350), (500, 440)], [(420, 110), (470, 160), (500, 230), (530, 160), (580, 110)]],
    (500, 230),
)
# fmt: on


def inside(point, shape):
    x, y = point
    edges = zip(shape, shape[1:] + shape[:1])
    return sum((y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1)
               for (x1, y1), (x2, y2) in edges) % 2 == 1


def stroke(line, opacity, width=1.5):
    return tag("polyline", points=points(line), fill="none", stroke="#fff", stroke_width=width, opacity=opacity)


def star(point, radius):
    return tag("circle", cx=point[0], cy=point[1], r=radius, fill="url(#star)")


def facets(shape):
    """Faint lines from each corner to the nearest corners across the shape."""
    for index, corner in enumerate(shape):
        neighbours = (shape[index - 1], corner, shape[(index + 1) % len(shape)])
        halfway = lambda other: ((corner[0] + other[0]) / 2, (corner[1] + other[1]) / 2)
        opposite = [other for other in shape if other not in neighbours and inside(halfway(other), shape)]
        for other in sorted(opposite, key=lambda other: math.dist(corner, other))[:2]:
            yield stroke([corner, other], 0.13, 1)


def figure(name, shapes, strokes, eye):
    chance = random.Random(name)
    bodies = tag("g", *(tag("polygon", points=points(shape)) for shape in shapes), fill="#fff", opacity=0.17,
                 filter="url(#soft)")
    scattered = ((chance.uniform(0, WIDTH), chance.uniform(0, HEIGHT)) for _ in range(3200))
    dust = (star(point, 1.2 + 2.6 * chance.random() ** 3)
            for point in scattered if any(inside(point, shape) for shape in shapes))
    lines = [shape + shape[:1] for shape in shapes] + strokes
    corners = sorted({point for line in lines for point in line})
    save(name, WIDTH, HEIGHT, [
        blur("soft", 12), radial("star", [(0, "#fff", 1), (0.2, "#fff", 0.7), (0.45, "#fff", 0.16), (1, "#fff", 0)]),
        bodies, *dust, *(line for shape in shapes for line in facets(shape)),
                               *(stroke(line, 0.62, 1.8) for line in lines),
        *(star(corner, chance.uniform(8, 17)) for corner in corners), star(eye, 19),
    ])


figure("whale", *WHALE)
figure("crane", *CRANE)
figure("stag", *STAG)
figure("moth", *MOTH)
