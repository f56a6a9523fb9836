"""The last tower, its station and its beacons. Each building comes as stone and, in white, as the light it can carry."""

import math
import random

from svgkit import blur, linear, points, radial, save, tag

GOLD = "#f3d9a4"
PAINTS = [
    linear("stone", [(0, "#8a6a9e"), (0.05, "#463a7c"), (0.3, "#231f55"), (0.7, "#14133a"), (0.95, "#1c1a4c"), (1, "#4c52a0")], x2=1, y2=0),
    linear("shade", [(0, "#08071f", 0.75), (1, "#08071f", 0)]),
    linear("pane", [(0, "#fff", 0.15), (1, "#fff", 0.85)]),
    blur("bloom", 7),
]

# A tier's foot is 1.3 times as wide as its head, so that tiers scaled by 1.3 stack into one cone.
TIER_SIZE, HEAD, FOOT, FOOT_HALF_WIDTH, AXIS = (600, 720), 70, 704, 220, 300


class Building:
    """Collects stone and light side by side."""

    def __init__(self):
        self.stone, self.light = [], []

    def wall(self, path):
        self.stone.append(tag("path", d=path, fill="url(#stone)", stroke=GOLD, stroke_opacity=0.4, stroke_width=1.5, fill_rule="evenodd"))

    def inlay(self, path, width=1.6):
        self.stone.append(tag("path", d=path, fill="none", stroke=GOLD, stroke_width=width, opacity=0.3))
        self.light.append(tag("path", d=path, fill="none", stroke="#fff", stroke_width=width, opacity=0.8))

    def window(self, path):
        self.stone.append(tag("path", d=path, fill="#0a0926", stroke=GOLD, stroke_opacity=0.3))
        self.light.append(tag("path", d=path, fill="url(#pane)"))

    def save(self, name, width, height):
        save(name, width, height, PAINTS + self.stone)
        save(f"{name}_light", width, height, PAINTS + [tag("g", *self.light, filter="url(#bloom)", opacity=0.8)] + self.light)


def closed(corners):
    return f"M{points(corners)}Z"


def oval(x, y, rx, ry):
    return f"M{x - rx} {y}a{rx} {ry} 0 1 0 {2 * rx} 0a{rx} {ry} 0 1 0 {-2 * rx} 0Z"


def star(x, y, reach):
    return f"M{x} {y - reach}Q{x} {y} {x + reach * 0.8} {y}Q{x} {y} {x} {y + reach}Q{x} {y} {x - reach * 0.8} {y}Q{x} {y} {x} {y - reach}Z"


def on_tier(degrees, down):
    """A point of the tier's face, by its angle round the axis and its share of the way down."""
    half_width = FOOT_HALF_WIDTH * (1 + 0.3 * down) / 1.3
    return AXIS + half_width * math.sin(math.radians(degrees)), HEAD + (FOOT - HEAD) * down


def pointed_arch(degrees, spread, top, bottom):
    shoulder = top + min(spread / 110, (bottom - top) / 2)
    side = [(1, bottom)] + [(math.cos(step * math.pi / 12) ** 0.9, shoulder + (top - shoulder) * step / 6) for step in range(7)]
    return closed([on_tier(degrees - spread * share, down) for share, down in side]
                  + [on_tier(degrees + spread * share, down) for share, down in side[::-1]])


def arcade(building, count, top, bottom):
    step = 170 / count
    for bay in range(count):
        degrees = (bay - (count - 1) / 2) * step
        building.inlay(pointed_arch(degrees, step * 0.42, top, bottom))
        building.window(pointed_arch(degrees, step * 0.16, top + (bottom - top) * 0.2, bottom - 0.02))


def band(building, down):
    for line in (down, down + 0.03):
        building.inlay(f"M{points([on_tier(-90, line), on_tier(90, line)])}")
    for degrees in range(-75, 76, 15):
        building.window(star(*on_tier(degrees, down + 0.015), 8))


def rose_window(building, down, radius):
    x, y = on_tier(0, down)
    building.inlay(oval(x, y, radius, radius) + oval(x, y, radius * 0.86, radius * 0.86))
    for petal in range(12):
        px, py = (x + radius * 0.56 * math.cos(petal * math.tau / 12), y + radius * 0.56 * math.sin(petal * math.tau / 12))
        building.inlay(oval(px, py, radius * 0.29, radius * 0.29), 1)
    building.window(star(x, y, radius * 0.8))


def balcony(building, x, y, half_width):
    """A saucer with a finial at each end."""
    drop = half_width * 0.2
    building.wall(f"M{x - half_width} {y}Q{x - half_width * 0.66} {y + drop * 0.2} {x - half_width * 0.6} {y + drop}"
                  f"H{x + half_width * 0.6}Q{x + half_width * 0.66} {y + drop * 0.2} {x + half_width} {y}Z")
    for share in (-0.93, -0.74, 0.74, 0.93):
        foot, height = x + half_width * share, drop * (2 - abs(share) * 1.2) * 0.9
        building.wall(closed([(foot - drop * 0.1, y), (foot, y - height), (foot + drop * 0.1, y)]))
    building.inlay(f"M{x - half_width} {y}h{2 * half_width}", 2.4)


def tier(name, *features):
    building = Building()
    building.wall(closed([on_tier(-90, 0), on_tier(90, 0), on_tier(90, 1.01), on_tier(-90, 1.01)]))
    building.stone.append(tag("path", d=closed([on_tier(-90, 0.08), on_tier(90, 0.08), on_tier(90, 0.3), on_tier(-90, 0.3)]), fill="url(#shade)"))
    for feature, *values in features:
        feature(building, *values)
    balcony(building, AXIS, HEAD, 285)
    building.save(name, *TIER_SIZE)


def spire():
    """The needle, under a ring whose middle is at (256, 160)."""
    building = Building()
    building.wall("M250 270Q240 700 178 1160H334Q272 700 262 270Z")
    for tip in (76, 436):
        building.wall(closed([(256 + (tip - 256) * 0.68, 150), (tip, 160), (256 + (tip - 256) * 0.68, 170)]))
    building.wall(oval(256, 164, 130, 130) + oval(256, 160, 118, 118))
    building.inlay(oval(256, 160, 118, 118) + "M256 300V1160", 2.4)
    for y, half_width in ((420, 50), (620, 78), (860, 112)):
        balcony(building, 256, y, half_width)
        building.window(star(256, y + 90, half_width * 0.36))
    building.save("spire", 512, 1160)


def station():
    """A ring to hold the crystal, and one of the two wings that part from it."""
    ring = Building()
    for tip in (8, 504):
        ring.wall(closed([(232, 256 + (tip - 256) * 0.55), (256, tip), (280, 256 + (tip - 256) * 0.55)]))
    ring.wall(oval(256, 256, 160, 160) + oval(256, 256, 132, 132))
    ring.inlay(oval(256, 256, 132, 132) + oval(256, 256, 176, 176))
    for step in range(24):
        ring.window(star(256 + 146 * math.cos(step * math.tau / 24), 256 + 146 * math.sin(step * math.tau / 24), 9))
    ring.save("station", 512, 512)

    wing = Building()
    for reach, height in ((350, 360), (260, 270), (170, 180)):
        edge = f"M40 {384 - height}C{reach} {384 - height * 0.6} {reach} {384 + height * 0.6} 40 {384 + height}"
        wing.wall(f"{edge}C{reach - 56} {384 + height * 0.5} {reach - 56} {384 - height * 0.5} 40 {384 - height}Z")
        wing.inlay(edge, 2)
    wing.save("wing", 288, 768)


def crystal():
    top, bottom, waist = (96, 12), (96, 308), [(14, 150), (66, 176), (134, 172), (178, 150)]
    for face, (left, right) in enumerate(zip(waist, waist[1:])):
        yield tag("polygon", points=points([top, left, right]), fill="#fff", opacity=1 - 0.22 * face, stroke="#fff")
        yield tag("polygon", points=points([bottom, left, right]), fill="#fff", opacity=0.7 - 0.16 * face, stroke="#fff")


def beacon():
    """A floating lantern, and one length of the mast that slides out of it."""
    body = Building()
    body.wall("M58 96Q120 190 128 374Q136 190 198 96Z")
    body.wall("M96 96L104 20H152L160 96Z")
    balcony(body, 128, 96, 118)
    body.inlay("M128 190V360")
    body.window(star(128, 148, 26))
    body.save("beacon", 256, 384)

    mast = Building()
    mast.wall("M38 188L44 90Q60 60 64 4Q68 60 84 90L90 188Z")
    mast.window(oval(64, 116, 8, 17))
    balcony(mast, 64, 150, 52)
    save("mast", 128, 192, PAINTS + mast.stone + mast.light)


def far_tower(name, seed):
    """A sister of the last tower, far off in the haze: white, a flat shape, lit a little down its right edge."""
    rng, width, height, axis = random.Random(seed), 256, 1024, 128
    half, y, stone, rim = rng.uniform(30, 40), height, [], []
    while y > 260:
        length, top_half = rng.uniform(150, 240), half * rng.uniform(0.7, 0.85)
        ledge = top_half * rng.uniform(1.5, 1.9)
        stone.append(closed([(axis - half, y), (axis + half, y), (axis + top_half, y - length), (axis - top_half, y - length)]))
        stone.append(closed([(axis - ledge, y - length), (axis + ledge, y - length), (axis + top_half, y - length + 10),
                             (axis - top_half, y - length + 10)]))
        rim.append(closed([(axis + half - 4, y - 4), (axis + half, y - 4), (axis + top_half, y - length + 12),
                           (axis + top_half - 4, y - length + 12)]))
        y, half = y - length - 4, top_half * 0.92
    stone.append(closed([(axis - half * 0.5, y), (axis, rng.uniform(20, 90)), (axis + half * 0.5, y)]))
    save(name, width, height, [
        linear("melt", [(0.5, "white"), (1, "black")]),
        tag("mask", tag("rect", width=width, height=height, fill="url(#melt)"), id="foot"),
        tag("g", tag("g", *[tag("path", d=shape) for shape in stone], opacity=0.8),
            *[tag("path", d=shape) for shape in rim], fill="white", mask="url(#foot)"),
    ])


def sky_star(size):
    middle = size / 2
    yield radial("halo", [(0, "#fff"), (0.1, "#fff", 0.9), (0.2, "#fff", 0.36), (0.45, "#fff", 0.09), (1, "#fff", 0)])
    yield tag("circle", cx=middle, cy=middle, r=middle, fill="url(#halo)")
    yield tag("path", d=star(middle, middle, middle * 0.85), fill="#fff", opacity=0.75, transform=f"translate({middle * 0.2} {middle * 0.2}) scale(.8)")


tier("tier_1", (arcade, 5, 0.14, 0.66), (band, 0.7), (arcade, 11, 0.78, 0.94))
tier("tier_2", (rose_window, 0.32, 108), (band, 0.54), (arcade, 7, 0.61, 0.94))
tier("tier_3", (arcade, 9, 0.13, 0.33), (band, 0.37), (arcade, 3, 0.44, 0.94))
spire()
station()
beacon()
save("crystal", 192, 320, list(crystal()))
save("sky_star", 96, 96, list(sky_star(96)))
far_tower("far_tower_1", 5)
far_tower("far_tower_2", 8)
