"""What is left of a city like the one below: towers on torn-up rock, and loose pieces of them."""

import math
import random

from svgkit import blur, linear, points, save, tag

EDGE = "#8fdcf5"
PAINTS = [
    linear("wall", [(0, "#39426b"), (0.12, "#1d2042"), (0.6, "#0f0e25"), (0.93, "#0c0a1e"), (1, "#33204f")], x2=1, y2=0),
    linear("root", [(0, "#232748"), (0.5, "#100e28"), (1, "#0a0819")], x2=0.6),
    linear("rim", [(0, EDGE, 0.95), (0.5, EDGE, 0.25), (1, "#a06ae0", 0.6)], x2=1, y2=0.3),
    blur("soft", 4),
]


def masonry(corners, fill="wall"):
    return tag("polygon", points=points(corners), fill=f"url(#{fill})", stroke="url(#rim)", stroke_width=1.8,
               stroke_linejoin="round")


def broken_edge(rng, left, right, y, depth):
    """Stepped, as courses of stone break, and slanting to one side."""
    slant, steps = rng.choice([0, 1]), max(3, int(abs(right - left) / 16))
    corners = []
    for step in range(steps):
        level = y + depth * (0.7 * abs(slant - step / steps) + 0.3 * rng.random())
        corners += [(left + (right - left) * (step + part) / steps, level + rng.uniform(-3, 3)) for part in (0.1, 0.9)]
    return corners


def lancet(x, y, width, height):
    return f"M{x - width / 2:.1f} {y + height:.1f}V{y + width:.1f}Q{x - width / 2:.1f} {y + width / 3:.1f} {x:.1f} {y:.1f}" \
           f"Q{x + width / 2:.1f} {y + width / 3:.1f} {x + width / 2:.1f} {y + width:.1f}V{y + height:.1f}Z"


def windows(rng, x, width, top, bottom):
    """Rows of dead windows; in a few a cold light lingers."""
    columns = max(1, int(width / 30))
    for row in range(int((bottom - top) / 52)):
        y = bottom - 48 - row * 52
        yield tag("path", d=f"M{x - width / 2} {y + 42}h{width}", stroke=EDGE, opacity=0.1)
        for column in range(columns):
            shape = lancet(x + (column - (columns - 1) / 2) * 26, y, 11, 32)
            if rng.random() < 0.09:
                yield tag("path", d=shape, fill=EDGE, filter="url(#soft)") + tag("path", d=shape, fill="#c9f3ff", opacity=0.7)
            else:
                yield tag("path", d=shape, fill="#04030d", stroke=EDGE, stroke_opacity=0.16)


def cornice(x, width, y):
    return masonry([(x - width / 2 - 8, y), (x + width / 2 + 8, y), (x + width / 2, y + 12), (x - width / 2, y + 12)])


def pinnacle(x, y, width, height):
    return masonry([(x - width / 2, y), (x - width / 2, y - height * 0.4), (x, y - height), (x + width / 2, y - height * 0.4),
                    (x + width / 2, y)])


def tower(rng, x, ground, width, storeys, has_spire):
    """Narrowing storeys of the given heights, under a spire or broken off."""
    for number, height in enumerate(storeys, 1):
        top, left, right = ground - height, x - width / 2, x + width / 2
        is_broken = number == len(storeys) and not has_spire
        crown = broken_edge(rng, left, right, top, 70) if is_broken else [(left, top), (right, top)]
        yield masonry([(left, ground), *crown, (right, ground)])
        yield from windows(rng, x, width, top + (70 if is_broken else 12), ground)
        if not is_broken:
            yield from (pinnacle(side, top, 13, rng.uniform(30, 70)) for side in (left + 5, right - 5) if rng.random() < 0.75)
            yield cornice(x, width, top)
        ground, width = top, width * 0.7
    if has_spire:
        yield pinnacle(x, ground, width, width * 3.2)


def root(rng, x, ground, width, depth):
    """The rock that came away with the foundations, in hanging crags."""
    for share in (0.9, -0.85, 0.6, -0.55, 0.3, -0.25, 0):
        middle, length = x + share * width * 0.36, depth * (1 - 0.72 * abs(share)) * rng.uniform(0.8, 1)
        sides = [[(middle + side * width * 0.17 * (1 - step / 7) ** 0.7 + rng.uniform(-7, 7), ground + length * step / 7)
                  for step in range(7)] for side in (-1, 1)]
        yield masonry(sides[0] + [(middle, ground + length)] + sides[1][::-1], "root")
    yield cornice(x, width * 0.94, ground - 6)


def loose_stones(rng, x, y, spread, count):
    for _ in range(count):
        px, py, size, turn = rng.gauss(x, spread / 2), rng.gauss(y, spread / 2), rng.uniform(3, 11), rng.uniform(0, 3)
        yield masonry([(px + size * math.cos(turn + angle), py + size * math.sin(turn + angle)) for angle in (0, 1.1, 3.1, 4.3)])


def island(seed, towers):
    rng, ground = random.Random(seed), 960
    yield from PAINTS
    for x, width, storeys, has_spire in towers:
        yield from tower(rng, x, ground, width, storeys, has_spire)
        if not has_spire:
            yield from loose_stones(rng, x, ground - sum(storeys) - 20, 60, 9)
    yield from root(rng, 320, ground, 520, 400)
    yield from loose_stones(rng, 320, 1260, 110, 12)


def arch(rng):
    """Most of an arch, on one whole pier and one stump."""
    yield masonry([(36, 128), (76, 128), *broken_edge(rng, 76, 36, 216, 24)])
    yield masonry([(180, 128), (220, 128), *broken_edge(rng, 220, 180, 160, 30)])
    for stone in range(9):
        near, far = math.pi * (1 + stone / 9), math.pi * (1 + (stone + 0.94) / 9)
        lift = 14 if stone == 6 else 0
        yield masonry([(128 + (reach + lift) * math.cos(angle), 122 + (reach + lift) * math.sin(angle))
                       for angle, reach in ((near, 52), (near, 92), (far, 92), (far, 52))])
    yield cornice(56, 40, 120) + cornice(200, 40, 120)


def column(rng):
    yield masonry([(102, 44), (154, 44), *broken_edge(rng, 154, 102, 190, 44)])
    yield from (tag("path", d=f"M{x} 50V188", stroke=EDGE, opacity=0.25, stroke_width=1.5) for x in range(110, 150, 9))
    yield cornice(128, 56, 34) + cornice(128, 72, 22)


def wall(rng):
    yield masonry(broken_edge(rng, 58, 198, 30, 50) + broken_edge(rng, 198, 58, 196, 40))
    yield from windows(rng, 128, 130, 84, 198)


def steeple(rng):
    yield masonry([(96, 130), (160, 130), *broken_edge(rng, 160, 96, 206, 36)])
    yield from windows(rng, 128, 64, 140, 200)
    yield pinnacle(128, 130, 44, 118) + cornice(128, 64, 126)


save("tower_1", 640, 1400, list(island(1, [(170, 100, [220, 170], False), (470, 96, [170, 110], True), (320, 210, [280, 230, 170], True)])))
save("tower_2", 640, 1400, list(island(2, [(450, 140, [330, 230, 110], True), (240, 230, [330, 300], False)])))
save("tower_3", 640, 1400, list(island(3, [(150, 90, [200], False), (480, 110, [280, 190], False), (300, 190, [330, 280, 230], False)])))
for piece_number, piece in enumerate([arch, column, wall, steeple], 1):
    save(f"ruin_{piece_number}", 256, 256, PAINTS + list(piece(random.Random(piece_number))))
