"""The round tree of the lake and the parts of the great trees. Each has a picture asleep and one of its light."""

import math
import random

from brush import GLOW, INK, PALE, RIM, UP, bloom, dot, edge_light, fade, leaf, reflected, ribbon, turned
from growth import Tree, grass, round_tree
from svgkit import radial, save, tag

BOUGH_WIDTH, BOUGH_HEIGHT = 1152, 896
BOUGH_FOOT, BOUGH_KNOT = 48 + 880j, 640 + 520j
TRUNK_WIDTH, TRUNK_HEIGHT = 320, 1440
TRUNK_JOINT = 80
"""A length of trunk fades in over this many pixels at its foot, where it overlaps the one below."""
TRUNK_NARROWING = 0.74


def save_both(name, width, height, asleep, alight, scale=0.8):
    save(name, width, height, asleep, scale=scale)
    save(f"{name}_light", width, height, alight, scale=0.6)


def bough(seed, bends, end, forks, clouds):
    """A bough that leaves the trunk for the right. Clouds are (limb, fraction, centre, radius); limb 0 is the bough."""
    tree = Tree(seed)
    main = tree.limb([BOUGH_FOOT, 70 + 790j, *bends, BOUGH_KNOT, end], 46, 10)
    limbs = [main] + [tree.limb([main[index], main[index + 3], *knots], 23, 9) for index, knots in forks]
    for limb, *cloud in clouds:
        tree.cloud(limbs[limb], *cloud, vines=7)
    graft = fade("graft", BOUGH_WIDTH, BOUGH_HEIGHT, [(0.88, 1), (0.975, 0)])
    return [graft + tag("g", look, mask="url(#graft)") for look in (tree.asleep(), tree.alight())]


def trunk_edge(rise, across, seed):
    """The point of a trunk at a share of its height (0 at the joint) and of its width (−1 to 1)."""
    girth = 78 * TRUNK_NARROWING**rise
    lean = 0.55 * math.sin(math.tau * rise) * math.sin(math.pi * rise) ** 2 * (-1) ** seed
    knots = 0.06 * math.sin(rise * 19 + across * 2 + seed) * math.sin(math.pi * rise)
    height = TRUNK_HEIGHT - TRUNK_JOINT
    return complex(TRUNK_WIDTH / 2 + girth * (lean + across * (1 + knots)), height * (1 - rise))


def twisting_fibres(seed, count):
    """The visible stretches of fibres that wind round a trunk."""
    chance = random.Random(seed)
    for _ in range(count):
        start, length = chance.uniform(-0.25, 1), chance.uniform(0.15, 0.5)
        angle, wobble = chance.uniform(-1.9, 0.9), chance.uniform(0, math.tau)
        rises = [start + length * i / 30 for i in range(31)]
        turns = [angle + (rise - start) * 3.4 + 0.07 * math.sin(rise * 40 + wobble) for rise in rises]
        line = [trunk_edge(rise, 0.96 * math.sin(turn), seed) for rise, turn in zip(rises, turns) if abs(turn) < 1.5]
        if len(line) > 4:
            yield line


def spindle(line, width, **paint):
    return ribbon(line, [width * math.sin(math.pi * i / (len(line) - 1)) for i in range(len(line))], **paint)


def trunk(seed):
    rises = [i / 100 for i in range(-8, 106)]
    line = [trunk_edge(rise, 0, seed) for rise in rises]
    widths = [abs(trunk_edge(rise, 1, seed) - trunk_edge(rise, -1, seed)) for rise in rises]
    wood = tag("g", ribbon(line, widths, fill=INK), filter="url(#round)")
    bark = [spindle(fibre, 6, fill="#0d3550", opacity=0.4) + spindle(fibre, 1.5, fill=RIM, opacity=0.22)
            for fibre in twisting_fibres(seed, 90)]
    asleep = edge_light("round", 13, 0.3, 0.4) + edge_light("rim", 2.4, 0.6, 0.5) + tag("g", wood, *bark,
                                                                                        filter="url(#rim)")
    sap = (spindle(fibre, 2.4, fill=GLOW, opacity=0.85) for fibre in twisting_fibres(seed, 46))
    alight = bloom("bloom", 4) + tag("g", *sap, filter="url(#bloom)")
    joint = TRUNK_JOINT / TRUNK_HEIGHT
    return [fade("joint", TRUNK_WIDTH, TRUNK_HEIGHT, stops) + tag("g", look, mask="url(#joint)")
            for look,
            stops in ((asleep, [(1 - joint, 1), (1, 0)]), (alight, [(0, 0), (joint, 1), (1 - joint, 1), (1, 0)]))]


ROOTS = [
    (-1, 84, [(86, 230), (190, 292), (290, 300), (370, 350), (470, 390)]),
    (1, 88, [(80, 220), (160, 272), (250, 330), (350, 326), (440, 392)]),
    (-1, 76, [(70, 250), (150, 330), (230, 350), (270, 396)]),
    (1, 70, [(96, 240), (200, 262), (268, 310), (300, 394)]),
    (-1, 90, [(50, 260), (98, 340), (150, 398)]),
    (1, 90, [(52, 270), (110, 350), (186, 396)]),
]


def roots():
    """Roots that arch from a great trunk into the water, which lies across the middle of the picture."""
    width, height, waterline = 1024, 768, 384
    tree = Tree(5)
    for side, girth, knots in ROOTS:
        tree.limb([complex(512 + side * x, y) for x, y in [(34, 0), (40, 110), *knots]], girth, 10, 0.9)
    bole = ribbon([512 + 0j, 512 + 200j, 512 + 384j], [136, 150, 210], fill=INK)
    tufts = (max(30, min(994, tree.random.gauss(512, 230))) for _ in range(420))
    sedge = "".join(grass(complex(x, waterline + 1), 10 + 52 * tree.random.random() ** 3, tree.random) for x in tufts)
    above = fade("above", width, height, [(0.06, 0), (0.34, 1), (0.5, 1), (0.502, 0)])
    mirror = reflected(bole + tree.silhouette(INK, INK) + sedge, width, height, waterline, 26, 0.95)
    save("roots", width, height, [above, mirror, tag("g", bole, tree.asleep(), sedge, mask="url(#above)")])


def save_round_tree():
    tree = round_tree(3)
    graft = fade("graft", 1024, 1024, [(0.96, 1), (0.985, 0)])
    save_both("tree", 1024, 1024, graft + tag("g", tree.asleep(), mask="url(#graft)"), tree.alight())
    for name, look in (("tree_mirror", tree.silhouette(INK, "#14506b")), ("tree_mirror_light", tree.alight())):
        standing = tag("g", look, transform="translate(0 -500) scale(0.5)")
        save(name, 512, 512, reflected(standing, 512, 512, 0, 20), scale=0.75)


def bud():
    """The flower of light that waits on a tree for a star."""
    centre = 96 + 96j
    heart = radial("heart",
                   [(0, "#fff", 1), (0.12, PALE, 0.9), (0.3, GLOW, 0.35), (0.65, "#1b8fe0", 0.08), (1, "#1b6fe0", 0)])
    outer = (leaf(centre + turned(UP, 72 * i) * 12, turned(UP, 72 * i), 56, GLOW, 0.46) for i in range(5))
    inner = (leaf(centre, turned(UP, 72 * i + 36), 44, PALE) for i in range(5))
    pollen = (dot(centre + turned(UP, 72 * i + 36) * 60, 2.6, PALE) for i in range(5))
    save("bud", 192, 192, [heart, tag("g", *outer, opacity=0.6), *inner, *pollen, dot(centre, 96, "url(#heart)")])


BOUGHS = [
    ([200 + 680j, 400 + 650j], 800 + 440j, [(24, [290 + 540j, 270 + 400j]), (44, [620 + 640j, 790 + 660j])],
     [(0, 1, 950 + 340j, 165), (0, 0.8, 690 + 250j, 170), (1, 1, 235 + 250j, 150), (1, 0.7, 450 + 370j, 110),
      (2, 1, 950 + 600j, 125), (1, 1, 450 + 130j, 135)]),
    ([220 + 720j, 430 + 560j], 830 + 520j, [(36, [440 + 440j, 520 + 320j])],
     [(0, 1, 975 + 440j, 135), (0, 0.82, 820 + 300j, 150), (1, 1, 610 + 150j, 190), (1, 0.6, 290 + 300j, 145),
      (0, 0.62, 690 + 650j, 90)]),
    ([170 + 640j, 380 + 570j], 740 + 400j, [(20, [190 + 520j, 260 + 400j]), (52, [740 + 550j, 860 + 560j])],
     [(0, 1, 830 + 210j, 195), (0, 0.7, 560 + 330j, 120), (1, 1, 300 + 230j, 175), (2, 1, 990 + 470j, 120)]),
]

for number, shape in enumerate(BOUGHS, 1):
    save_both(f"bough_{number}", BOUGH_WIDTH, BOUGH_HEIGHT, *bough(number, *shape))
for number in (1, 2):
    save_both(f"trunk_{number}", TRUNK_WIDTH, TRUNK_HEIGHT, *trunk(number), scale=1)
roots()
bud()
save_round_tree()
