"""What stands in the water beyond the great trees. Each picture holds its own reflection below its middle line."""

import math
import random

from brush import (GLOW, INK, PALE, UP, bloom, curve, dot, edge_light, fade, leaf, outline, reflected, thread,
                   turned)
from growth import Tree, grass, round_tree
from svgkit import blur, linear, save, tag

TILE = 2048
OVERHANG = 64


def periodic_noise(seed, cells):
    """Smooth noise between 0 and 1 that repeats with the tile."""
    chance = random.Random(seed)
    values = [chance.random() for _ in range(cells)]

    def at(x):
        cell, share = divmod(x / TILE * cells, 1)
        share = share * share * (3 - 2 * share)
        return values[int(cell) % cells] * (1 - share) + values[(int(cell) + 1) % cells] * share

    return at


def relief(seed, cells, roughness, crests):
    """A skyline's height between 0 and 1. With crests, it has sharp peaks rather than round hills."""
    octaves = [(periodic_noise(seed + i, cells * 2**i), roughness**i) for i in range(6)]
    fold = (lambda value: 1 - abs(2 * value - 1)) if crests else (lambda value: value)
    return lambda x: sum(fold(noise(x)) * weight for noise, weight in octaves) / sum(weight for _, weight in octaves)


def land(skyline, waterline, fill):
    ridge = [complex(x, waterline - skyline(x)) for x in range(-OVERHANG, TILE + OVERHANG + 1, 2)]
    shore = [complex(TILE + OVERHANG, waterline), complex(-OVERHANG, waterline)]
    return tag("polygon", points=outline(ridge + shore), fill=fill)


def tiled(body):
    """The body with a copy on either side, for things that straddle the tile's edge."""
    copies = (tag("use", href="#tile", x=shift) for shift in (-TILE, TILE))
    return tag("g", body, id="tile") + "".join(copies)


def moonlit_faces(skyline, waterline, chance):
    """The slope to the right of every peak, down to a ragged spur."""
    for peak in range(0, TILE, 2):
        if skyline(peak) < max(skyline(peak + step) for step in range(-26, 27, 2)):
            continue
        slope = [complex(x, waterline - skyline(x)) for x in range(peak, peak + 150, 2)]
        slope = slope[: max(range(len(slope)), key=lambda i: slope[i].imag) + 1]
        spur = [slope[0]]
        while spur[-1].imag < slope[-1].imag + 30:
            spur.append(spur[-1] + complex(chance.uniform(-7, 9), chance.uniform(3, 8)))
        yield tag("polygon", points=outline(slope + spur[::-1]), fill="url(#snow)")


def mountains():
    height, waterline = 512, 256
    peaks, massifs = relief(2, 9, 0.46, True), periodic_noise(8, 5)
    skyline = lambda x: 16 + 235 * peaks(x) ** 1.7 * (0.35 + 0.65 * massifs(x))
    foothills = relief(31, 11, 0.45, True)
    paints = [
        linear("rock", [(0, "#0c3562"), (0.55, "#14527f"), (1, "#2a84a6")]),
        linear("snow", [(0, "#8fd6e4", 0.55), (0.8, "#4aa6c0", 0)]),
        linear("foot", [(0, "#0f4372"), (1, "#22739a")]),
    ]
    faces = tiled("".join(moonlit_faces(skyline, waterline, random.Random(1))))
    scenery = land(skyline, waterline, "url(#rock)") + faces + land(lambda x: 74 * foothills(x) ** 2, waterline,
                                                                    "url(#foot)")
    shadow = tag("g", tag("use", href="#tile"), opacity=0.25)
    mirror = reflected(land(skyline, waterline, "#0a3160") + shadow, TILE, height, waterline, 12, 0.6)
    dry = tag("clipPath", tag("rect", width=TILE, height=waterline), id="dry")
    save("mountains", TILE, height, [*paints, dry, mirror, tag("g", scenery, clip_path="url(#dry)")])


def fir(foot, height, chance, fill):
    tiers = max(4, round(height / 3))
    flanks = []
    for side in (-1, 1):
        flank = []
        for tier in range(1, tiers + 1):
            reach, y = side * height * 0.2 * tier / tiers * chance.uniform(0.7, 1.25), height * (tier / tiers - 1)
            flank += [foot + complex(reach, y), foot + complex(reach * 0.4, y - 0.5)]
        flanks.append(flank)
    return tag("polygon", points=outline([foot + height * UP, *flanks[0], *flanks[1][::-1]]), fill=fill)


def forest():
    """Low wooded headlands with open water between them."""
    height, waterline = 256, 128
    chance, hills = random.Random(6), relief(47, 7, 0.4, False)
    skyline = lambda x: max(0, 150 * (hills(x) - 0.4))
    spots = (chance.uniform(0, TILE) for _ in range(1100))
    firs = (fir(complex(x, min(waterline, waterline - skyline(x) + 4)), chance.uniform(7, 14 + skyline(x) * 0.5),
                chance, "url(#wood)")
            for x in spots if skyline(x) > 1.5)
    wood = linear("wood", [(0, "#082a52"), (0.6, "#0b3864"), (1, "#125080")], y1=40, y2=waterline,
                  gradientUnits="userSpaceOnUse")
    save_standing("forest", TILE, height, land(skyline, waterline, "url(#wood)") + tiled("".join(firs)), [wood], 10,
                  0.85)


def save_standing(name, width, height, scenery, paints, sway, opacity, scale=1):
    image = tag("use", href="#scenery")
    save(name, width, height,
         [*paints, reflected(image, width, height, height / 2, sway, opacity), tag("g", scenery, id="scenery")],
         scale=scale)


def far_giant(seed):
    """A whole great tree, pale for tinting, whose foot is lost in the mist."""
    width, height = 704, 1280
    tree = Tree(seed, leaf_size=6.5)
    chance = tree.random
    knots = [complex(352 + chance.uniform(-24, 24) * (0 < y < 1280), y) for y in (1280, 1080, 860, 650, 460, 300, 170)]
    trunk = tree.limb(knots, 44, 6, 1.2)
    for tier in range(9):
        side, start = (-1) ** (tier + seed), trunk[24 + tier * 6]
        reach = chance.uniform(190, 235) * (1 - tier * 0.055)
        limb = tree.limb([start, start + complex(side * reach * 0.25, -52), start + complex(side * reach * 0.75, -92)],
                         15 - tier, 4)
        tree.cloud(limb, 1, start + complex(side * reach, -135), chance.uniform(70, 98), 6)
        tree.cloud(limb, 0.6, start + complex(side * reach * 0.42, -165), chance.uniform(44, 62), 3)
    tree.cloud(trunk, 1, 352 + 90j, 112)
    mist = fade("mist", width, height, [(0.55, 1), (0.9, 0.6), (1, 0)])
    save(f"giant_{seed}", width, height, [mist, tag("g", tree.silhouette("#8fb0cc", "#ffffff"), mask="url(#mist)")],
         scale=0.7)


def lantern_flower(foot, height, chance):
    """A stalk that bows over, and the point where its bell hangs."""
    side = chance.choice((-1, 1))
    stalk = curve(foot, UP, foot + complex(side * height * 0.36, -height * 0.86), turned(-UP, -side * 25), 14)
    return [point + UP * height * 0.2 * math.sin(math.pi * (i / 14) ** 2) for i, point in enumerate(stalk)]


def bell(stalk, colour):
    return "".join(leaf(stalk[-1], turned(-UP, angle), 15, colour, 0.45) for angle in (-24, 0, 24))


def island(seed, tree_scale):
    """A grassy rock with lantern flowers and perhaps a small tree, and a second picture of what lights up on it."""
    width, height, waterline = 640, 512, 256
    chance, lumps = random.Random(seed), relief(seed * 7, 20, 0.5, False)
    ground = lambda x: waterline - 62 * lumps(x) * max(0, 1 - ((x - 320) / 270) ** 2) ** 0.8
    foot = lambda spread: complex(x := 320 + chance.uniform(-spread, spread), min(waterline, ground(x) + 3))
    rock = tag("polygon", points=outline(complex(x, ground(x)) for x in range(50, 591, 3)), fill=INK,
               filter="url(#rim)")
    blades = [grass(foot(245), chance.uniform(5, 34) * chance.random() + 5, chance) for _ in range(330)]
    stalks = [lantern_flower(foot(215), chance.uniform(40, 100), chance) for _ in range(7)]
    flowers = [thread(stalk, 1.7, "#06192e") + bell(stalk, "#1d6f8c") for stalk in stalks]
    lights = [bell(stalk, PALE) + dot(stalk[-1] + 9j, 11, GLOW, 0.25) for stalk in stalks]
    lights += [dot(foot(230) + chance.uniform(0, 14) * UP, chance.uniform(0.7, 1.8), GLOW) for _ in range(60)]
    tree = round_tree(seed + 20, leaf_size=15)
    planted = f"translate(330 {ground(330) + 6}) scale({tree_scale * (-1) ** seed} {tree_scale}) translate(-512 -1000)"
    dark = tag("g", tree.silhouette(INK, "#1a6480"), transform=planted) + "".join([*flowers, rock, *blades])
    rim = edge_light("rim", 2.2, 0.7, 0.3 + 1j)
    save_standing(f"island_{seed}", width, height, dark, [rim], 16, 0.9, scale=0.8)
    if tree_scale:
        pale = tag("filter", tag("feColorMatrix", values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  0 0 0 1 0"), id="pale")
        save_standing(f"far_island_{seed}", width, height, tag("g", dark, filter="url(#pale)"), [pale, rim], 16, 0.7,
                      scale=0.6)
    lights += [dot(at * tree_scale + complex(330, ground(330) + 6), 1.1, GLOW)
               for at in blossoms(tree, seed) if tree_scale]
    save_standing(f"island_{seed}_light", width, height, tag("g", *lights, filter="url(#bloom)"), [bloom("bloom", 3)],
                  22, 0.6, scale=0.5)


def blossoms(tree, seed):
    """Some of a round tree's leaves, measured from its foot as it is planted on that island."""
    return (complex((at.real - 512) * (-1) ** seed, at.imag - 1000) for at, _, _ in tree.leaves[::22])


def reeds():
    width, height, waterline = 512, 768, 384
    chance = random.Random(12)
    foot = lambda: complex(256 + max(-130, min(130, chance.gauss(0, 55))), waterline)
    stems = []
    for _ in range(11):
        start, lean = foot(), turned(UP, chance.uniform(-13, 13))
        stem = curve(start, UP, start + lean * chance.uniform(210, 350), turned(lean, lean.real * 60), 16)
        stems.append(thread(stem, 2.2, INK) + thread(stem[-4:-1], 8, INK))
    blades = [grass(foot(), chance.uniform(60, 230), chance) for _ in range(46)]
    save_standing("reeds", width, height, tag("g", *stems, *blades, filter="url(#rim)"), [edge_light("rim", 1, 0.4, 1)],
                  22, 0.7, scale=0.75)


def lily_pad(at, radius, chance):
    notch = chance.uniform(0.3, 2.8)
    angles = (notch + 0.16 + i / 40 * (math.tau - 0.32) for i in range(41))
    rim = [at + radius * complex(math.cos(a), 0.2 * math.sin(a) + 0.012 * math.sin(a * 6 + notch)) for a in angles]
    veins = (thread([at, point], 0.7, "#2a8ba3", 0.3) for point in rim[2::4])
    shadow = tag("polygon", points=outline(point + 3j for point in rim), fill="#020814", opacity=0.7)
    return shadow + tag("polygon", points=outline([at, *rim]), fill="url(#pad)") + thread(rim, 1, "#4cb6c6",
                                                                                          0.45) + "".join(veins)


def lotus(at, size):
    rows = ((0.95, "#2d86b4", (-68, -40, -14, 14, 40, 68)), (0.9, "#74cbe6", (-52, -26, 0, 26, 52)),
            (0.7, "#cdf4fb", (-80, -38, 0, 38, 80)))
    petals = (leaf(at, turned(UP, angle), size * length, colour, 0.42) for length, colour, angles in rows
              for angle in angles)
    return tag("g", dot(at + UP * size * 0.3, size * 0.9, GLOW, 0.4), filter="url(#haze)") + tag("g", *petals,
                                                                                                 opacity=0.92)


def lilies(seed):
    width, height = 512, 256
    chance = random.Random(seed)
    spots = sorted((complex(90 + 55 * i + chance.uniform(-20, 20), 132 + chance.uniform(-26, 34)) for i in range(7)),
                   key=lambda at: at.imag)
    pads = [lily_pad(at, chance.uniform(28, 62), chance) for at in spots]
    flower = lotus(complex(chance.uniform(200, 310), 128), 42)
    paints = [linear("pad", [(0, "#12506a"), (1, "#061d33")]), blur("haze", 13)]
    save(f"lilies_{seed}", width, height, [*paints, reflected(flower, width, height, 130, 16, 0.6), *pads, flower])


mountains()
forest()
reeds()
for number in (1, 2):
    far_giant(number)
    lilies(number)
for number, scale in ((1, 0), (2, 0.2), (3, 0.15)):
    island(number, scale)
