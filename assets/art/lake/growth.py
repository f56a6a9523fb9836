"""How the lake's trees grow: limbs that fork toward flat clouds of leaves, drawn asleep or alight."""

import cmath
import math
import random

from brush import (GLOW, INK, PALE, RIM, UP, across, bloom, curve, dot, edge_light, leaf, mix, ribbon, taper, thread,
                   through, turned, unit)
from svgkit import tag

LEAF_SHADE = "#041326"
LEAF_LIGHT = "#2f93ad"


class Tree:
    """Wood, leaves and hanging vines. Grow it with `limb` and `cloud`, then draw it in any of its looks."""

    def __init__(self, seed, leaf_size=9):
        self.random = random.Random(seed)
        self.leaf_size = leaf_size
        self.wood = []  # (line, widths)
        self.leaves = []  # (point, heading, how much the sky lights it)
        self.vines = []

    def limb(self, knots, first_width, last_width, ease=1):
        line = through(knots)
        self.wood.append((line, taper(len(line), first_width, last_width, ease)))
        return line

    def cloud(self, limb, fraction, centre, radius, vines=5):
        """A flat cloud of leaves, on twigs that fork from that fraction of a limb's length."""
        index = max(1, round(fraction * (len(limb) - 1)))
        tips = [self._within_cloud(centre, radius) for _ in range(round(radius**2 / self.leaf_size**2 * 0.34))]
        self._fork(limb[index], unit(limb[index] - limb[index - 1]), tips)
        for tip in tips:
            self._tuft(tip, (centre.imag - tip.imag) / (radius * 0.5))
        for tip in self.random.sample(tips, vines):
            self._vine(tip, radius * self.random.uniform(0.5, 1.5))

    def asleep(self):
        wood = tag("g", *(ribbon(*stroke) for stroke in self.wood), fill=INK, filter="url(#rim)")
        vines = (thread(vine, 0.9, "#0a2a44") for vine in self.vines)
        buds = (leaf(point, turned(-UP, self.random.uniform(-45, 45)), 7, "#0c3550") for vine in self.vines
                for point in vine)
        leaves = (leaf(at, heading, self.leaf_size, mix(LEAF_SHADE, LEAF_LIGHT, light**2.2), 0.44)
                  for at, heading, light in sorted(self.leaves, key=lambda entry: entry[2]))
        grain = (thread(line, 1.1, RIM, 0.12) for line in self._grain(3.2))
        return "".join([edge_light("rim", 2.4, 0.62, 0.5 + 0.7j), *vines, *buds, wood, *grain, *leaves])

    def alight(self):
        """What shines once the tree is lit: sap in the wood, blossom among the leaves, beads on the vines."""
        sap = (thread(line, 1.3, GLOW, 0.75) for line in self._grain(8))
        twigs = (thread(line, 1, GLOW, 0.55) for line, widths in self.wood if 2 < widths[0] <= 8)
        blossom = (leaf(at, heading, self.leaf_size * 0.85, self._petal(light))
                   for at, heading, light in self.leaves[::3])
        beads = (dot(point, self.random.uniform(0.8, 2.4), PALE, 0.9)
                 for vine in self.vines for point in self.random.sample(vine, len(vine) // 5) + vine[-1:])
        return bloom("bloom", 3.5) + tag("g", *sap, *twigs, *blossom, *beads, filter="url(#bloom)")

    def silhouette(self, shade, light):
        wood = (ribbon(*stroke, fill=shade) for stroke in self.wood)
        vines = (thread(vine, 0.7, shade, 0.7) for vine in self.vines)
        leaves = (leaf(at, heading, self.leaf_size, mix(shade, light, lit), 0.5) for at, heading, lit in self.leaves)
        return "".join([*wood, *vines, *leaves])

    def _petal(self, light):
        return mix(*self.random.choices((("#0a68b8", "#b4f6ff"), ("#5a4fd0", "#f4dcff")), (4, 1))[0], light**1.3)

    def _within_cloud(self, centre, radius):
        spot = cmath.rect(math.sqrt(self.random.random()), self.random.uniform(0, math.tau))
        lumps = 1 + 0.25 * math.sin(spot.real * 7 + centre.real)
        return centre + radius * complex(spot.real, spot.imag * (0.5 * lumps if spot.imag < 0 else 0.13))

    def _girth(self, tip_count):
        return self.leaf_size * 0.12 * tip_count**0.56

    def _fork(self, start, heading, tips):
        reach = sum(tips) / len(tips) - start
        if len(tips) == 1:
            line = curve(start, heading, tips[0], unit(unit(reach) + UP * 0.6), 4)
            self.wood.append((line, taper(len(line), self._girth(1), 0.4)))
            return
        end = start + turned(reach, self.random.uniform(-16, 16)) * self.random.uniform(0.3, 0.46)
        arrival = unit(start + reach - end)
        line = curve(start, heading, end, arrival, 7)
        self.wood.append((line, taper(len(line), self._girth(len(tips)), self._girth(len(tips) * 0.62))))
        tips.sort(key=lambda tip: cmath.phase((tip - end) / arrival))
        split = min(len(tips) - 1, max(1, round(len(tips) * self.random.uniform(0.33, 0.67))))
        self._fork(line[-1] - arrival * 0.5, arrival, tips[:split])
        self._fork(line[-1] - arrival * 0.5, arrival, tips[split:])

    def _tuft(self, tip, height_in_cloud):
        for _ in range(15):
            offset = complex(self.random.gauss(0, 1.15), self.random.gauss(0, 0.5)) * self.leaf_size
            light = 0.22 + 0.5 * height_in_cloud - 0.3 * offset.imag / self.leaf_size + self.random.gauss(0, 0.1)
            heading = turned(unit(offset + UP * 2), self.random.uniform(-50, 50))
            self.leaves.append((tip + offset, heading, min(1, max(0, light))))

    def _vine(self, tip, length):
        phase = self.random.uniform(0, math.tau)
        drops = range(0, round(length), 5)
        self.vines.append([tip + complex(2 * (math.sin(phase + drop / 30) - math.sin(phase)), drop) for drop in drops])

    def _grain(self, spacing):
        """Lines that wind along the thick wood, about that far apart."""
        for line, widths in self.wood:
            count = round(widths[0] / spacing) if widths[0] > 8 else 0
            normals = across(line)
            for strand in range(count):
                turn, pace = math.tau * strand / count, self.random.uniform(0.04, 0.07)
                yield [point + normal * width * 0.42 * math.sin(turn + i * pace)
                       for i, (point, normal, width) in enumerate(zip(line, normals, widths))]


def grass(foot, height, chance):
    lean = turned(UP, chance.uniform(-38, 38))
    blade = curve(foot, UP, foot + lean * height, turned(lean, lean.real * 70), 6)
    return ribbon(blade, taper(len(blade), 1.2 + height / 36, 0.2), fill=mix(INK, "#17607c", chance.random() ** 4))


def round_tree(seed, leaf_size=9):
    """A whole tree in a square of 1,024, standing at (512, 1000). Its heart is at (512, 400)."""
    tree = Tree(seed, leaf_size)
    trunk = tree.limb([512 + 1010j, 520 + 890j, 490 + 760j, 520 + 620j, 500 + 500j, 512 + 400j, 530 + 300j], 62, 11,
                      1.15)
    left = tree.limb([492 + 770j, 440 + 670j, 340 + 630j, 250 + 560j], 30, 9)
    right = tree.limb([508 + 680j, 590 + 600j, 690 + 580j, 770 + 500j], 28, 9)
    clouds = [
        (left, 1, 165 + 470j, 125), (left, 0.55, 320 + 440j, 105), (left, 0.7, 170 + 615j, 85),
        (right, 1, 855 + 415j, 130), (right, 0.45, 690 + 420j, 95), (right, 0.7, 870 + 570j, 90),
        (trunk, 0.7, 300 + 285j, 145), (trunk, 0.8, 730 + 255j, 150), (trunk, 1, 505 + 150j, 175),
    ]
    for cloud in clouds:
        tree.cloud(*cloud)
    return tree
