"""The dark that the network hangs in: banks of cloud with a cold edge, a tile of far constellations, and a moon
behind the cloud."""

import math
import random

from svgkit import blur, linear, radial, save, tag


def billows(seed):
    """A heap of cloud, grey for tinting. Each puff is bright on top and sinks into the ones below it."""
    width, height = 1024, 512
    chance = random.Random(seed)
    puffs = []
    for _ in range(70):
        share = chance.uniform(-1, 1)
        crest = (1 - share * share) * (150 + 60 * math.sin(share * 5 + seed))
        puffs.append((340 - crest * chance.random(), 512 + 400 * share,
                      (30 + 52 * (1 - abs(share))) * chance.uniform(0.6, 1.1)))
    heap = (tag("ellipse", cx=x, cy=y, rx=radius * 1.45, ry=radius, fill="url(#puff)")
            for y, x, radius in sorted(puffs))
    puff = linear("puff", [(0, "#ffffff"), (0.1, "#8d96a8"), (0.36, "#343a4c"), (0.7, "#181b28", 0.85),
                           (1, "#10121c", 0)])
    fray = tag(
        "filter",
        tag("feTurbulence", type="fractalNoise", baseFrequency=0.017, numOctaves=5, seed=seed),
        tag("feDisplacementMap", in_="SourceGraphic", scale=64, xChannelSelector="R", yChannelSelector="G"),
        tag("feGaussianBlur", stdDeviation=2.4),
        id="fray", filterUnits="userSpaceOnUse", x=0, y=0, width=width, height=height,
               color_interpolation_filters="sRGB",
    )
    thinning = radial("thinning", [(0.45, "#fff", 1), (0.8, "#fff", 0.35), (1, "#fff", 0)])
    edge = tag("mask", tag("ellipse", cx=512, cy=210, rx=512, ry=210, fill="url(#thinning)"), id="edge")
    save(f"billows_{seed}", width, height,
         [puff, fray, thinning, edge, tag("g", tag("g", *heap, filter="url(#fray)"), mask="url(#edge)")], scale=0.75)


def far_constellations():
    size = 1024
    chance = random.Random(9)
    body = [radial("star", [(0, "#fff", 1), (0.25, "#fff", 0.4), (1, "#fff", 0)])]
    body += [tag("circle", cx=chance.uniform(4, size - 4), cy=chance.uniform(4, size - 4), r=chance.uniform(1.4, 3.4),
                 fill="url(#star)", opacity=chance.uniform(0.4, 1)) for _ in range(420)]
    for cell in chance.sample(range(16), 11):
        centre = complex(128 + 256 * (cell % 4), 128 + 256 * (cell // 4))
        stars = [centre + complex(chance.uniform(-112, 112), chance.uniform(-112, 112))
                 for _ in range(chance.randint(4, 8))]
        for count, star in enumerate(stars):
            body.append(tag("circle", cx=star.real, cy=star.imag, r=chance.uniform(3, 7), fill="url(#star)"))
            if count:
                nearest = min(stars[:count], key=lambda other: abs(other - star))
                body.append(tag("line", x1=star.real, y1=star.imag, x2=nearest.real, y2=nearest.imag, stroke="#fff",
                                opacity=0.2))
    save("constellations", size, size, body)


def veiled_moon():
    """A pale moon, grey for tinting, with a soft halo and two streaks of cloud drawn across its lower half."""
    size = 512
    chance = random.Random(4)
    halo = radial("halo", [(0, "#fff", 0.7), (0.16, "#fff", 0.42), (0.4, "#fff", 0.14), (1, "#fff", 0)])
    disc = radial("disc", [(0, "#ffffff"), (0.7, "#eceaf4"), (0.94, "#c8c4d8"), (1, "#c8c4d8", 0.6)])
    maria = tag(
        "filter",
        tag("feTurbulence", type="fractalNoise", baseFrequency=0.03, numOctaves=3, seed=7),
        tag("feColorMatrix", values="0 0 0 0 0.55  0 0 0 0 0.53  0 0 0 0 0.62  1.6 0 0 0 -0.75"),
        tag("feComposite", in2="SourceGraphic", operator="in"),
        id="maria", x=0, y=0, width=1, height=1, color_interpolation_filters="sRGB",
    )
    soft = blur("soft", "18 5")
    edge = blur("edge", 1.5)
    body = [halo, disc, maria, soft, edge,
            tag("circle", cx=256, cy=256, r=256, fill="url(#halo)"),
            tag("circle", cx=256, cy=256, r=62, fill="url(#disc)", filter="url(#edge)"),
            tag("circle", cx=256, cy=256, r=62, fill="#fff", filter="url(#maria)")]
    streaks = []
    for y, thickness, darkness in ((284, 12, 0.8), (304, 8, 0.65), (240, 5, 0.4)):
        length = chance.uniform(110, 140)
        streaks.append(tag("ellipse", cx=256 + chance.uniform(-30, 30), cy=y, rx=length, ry=thickness, fill="#26223a",
                           opacity=darkness))
    body.append(tag("g", *streaks, filter="url(#soft)"))
    save("moon", size, size, body, scale=0.75)


for number in (1, 2, 3):
    billows(number)
far_constellations()
veiled_moon()
