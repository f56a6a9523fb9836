"""The clouds that the run tears past: heaped ones in the light of dusk, night and frost, and long combed ones."""

import math
import random

from svgkit import blur, linear, radial, save, tag

WIDTH, HEIGHT = 1024, 560
PALETTES = {  # rim, lit side, half shade, shade
    "dusk": ("#ffe2b0", "#f59a86", "#a44f86", "#6a3478"),
    "night": ("#d5f4ff", "#6fb2f7", "#3556c4", "#1b2480"),
    "frost": ("#ffffff", "#eef6ff", "#bdd3f2", "#8faadb"),
}


def puffs(rng):
    """Circles in rows from the crest down; every big one wears a crown of small ones."""
    lean = rng.uniform(-0.25, 0.25)
    for row in range(5):
        reach, crest = 130 + 68 * row, 150 + 54 * row
        count = 3 + 2 * row
        for place in rng.sample(range(count), count):
            across = 2 * (place + rng.random()) / count - 1
            radius = rng.uniform(54, 92) * (1 - 0.45 * abs(across))
            x = WIDTH / 2 + across * reach + lean * (4 - row) * 90
            y = crest + 55 * across * across + rng.uniform(-22, 22)
            for _ in range(5):
                angle = rng.uniform(math.pi, math.tau)
                yield x + math.cos(angle) * radius * 0.85, y + math.sin(angle) * radius * 0.8, radius * rng.uniform(0.25, 0.5), row
            yield x, y, radius, row


def billow(seed):
    noise = tag("feTurbulence", type="fractalNoise", baseFrequency=0.022, numOctaves=4, seed=seed)
    push = tag("feDisplacementMap", in_="SourceGraphic", scale=30, xChannelSelector="R", yChannelSelector="G")
    soften = tag("feGaussianBlur", stdDeviation=2)
    return tag("filter", noise, push, soften, id="billow", x=0, y=0, width=WIDTH, height=HEIGHT,
               filterUnits="userSpaceOnUse", color_interpolation_filters="sRGB")


def heap(seed, palette):
    rim, lit, half, shade = palette
    circles = list(puffs(random.Random(seed)))
    body = linear("body", [(0, lit), (0.45, half), (1, shade)], y1=40, y2=HEIGHT - 80, gradientUnits="userSpaceOnUse")
    light = radial("light", [(0, half, 0), (0.66, half, 0), (0.86, lit, 0.5), (1, rim, 1)], cx=0.54, cy=0.7, r=0.7)
    shapes = []
    for x, y, radius, row in circles:
        shapes.append(tag("circle", cx=x, cy=y, r=radius, fill="url(#body)"))
        shapes.append(tag("circle", cx=x, cy=y, r=radius, fill="url(#light)", opacity=0.95 - 0.17 * row))
    melt = radial("melt", [(0, "#fff"), (0.55, "#fff"), (0.72, "#fff", 0.55), (0.88, "#fff", 0.1), (1, "#fff", 0)], cy=0.1, r=0.78)
    mask = tag("mask", tag("rect", width=WIDTH, height=HEIGHT, fill="url(#melt)"), id="foot")
    skirt = tag("ellipse", cx=WIDTH / 2, cy=HEIGHT - 150, rx=400, ry=60, fill=half, filter="url(#mist)", opacity=0.4)
    cloud = tag("g", tag("g", *shapes, filter="url(#billow)"), mask="url(#foot)")
    return [body, light, melt, mask, billow(seed), blur("mist", 30), cloud, skirt]


def cirrus(size):
    """A tile of haze combed out along the flight."""
    noise = tag("feTurbulence", type="fractalNoise", baseFrequency="0.0195 0.002", numOctaves=5, seed=8, stitchTiles="stitch")
    to_white = tag("feColorMatrix", values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  2.4 0 0 0 -1")
    comb = tag("filter", noise, to_white, id="comb", x=0, y=0, width=1, height=1, color_interpolation_filters="sRGB")
    return [comb, tag("rect", width=size, height=size, filter="url(#comb)")]


for shade_number, (name, colours) in enumerate(PALETTES.items()):
    for number in (1, 2, 3):
        save(f"{name}_cloud_{number}", WIDTH, HEIGHT, heap(10 * shade_number + number, colours))
save("cirrus", 512, 512, cirrus(512), tiles="xy")
