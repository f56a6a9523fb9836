"""The sky round the last tower: heaped clouds in a rose light, and the river of stars."""

import math
import random

from svgkit import radial, save, tag


def cloud_bank(seed, width, height):
    """Rows of billows, far to near, each lit on its crown; the foot melts into the air."""
    rng = random.Random(seed)
    yield radial("billow", [(0, "#ffd9c4"), (0.3, "#d79bb0"), (0.62, "#8467a6"), (1, "#5a4c92")], cx=0.42, cy=0, r=0.85)
    yield radial("melt", [(0.55, "#fff"), (1, "#fff", 0)], cy=0.25, r=0.62, gradientTransform="translate(.1 0) scale(.8 1.15)")
    yield tag("mask", tag("rect", width=width, height=height, fill="url(#melt)"), id="foot")
    yield tag("filter", tag("feTurbulence", type="fractalNoise", baseFrequency="0.016 0.022", numOctaves=4, seed=seed),
              tag("feDisplacementMap", in_="SourceGraphic", scale=52, xChannelSelector="R", yChannelSelector="G"),
              tag("feGaussianBlur", stdDeviation=2.6), id="fray", color_interpolation_filters="sRGB")
    billows = []
    for row in range(4):
        for _ in range(26):
            across = rng.uniform(-1, 1) * (0.62 + 0.12 * row)
            heap = math.cos(across * math.pi / 2) ** 2
            radius = rng.uniform(26, 62) * (0.6 + 0.7 * heap)
            crown = height * (0.5 + 0.07 * row) - heap * (height * 0.42 - row * 34) * rng.uniform(0.6, 1)
            billows.append((crown, tag("ellipse", cx=width / 2 * (1 + across), cy=crown + radius, rx=radius * 1.5, ry=radius, fill="url(#billow)")))
    yield tag("g", tag("g", *[billow for _, billow in sorted(billows)], filter="url(#fray)"), mask="url(#foot)")


def mottled(name, frequency, seed, gain, floor):
    """A filter that lets a shape through only where a noise is high."""
    return tag("filter", tag("feTurbulence", type="fractalNoise", baseFrequency=frequency, numOctaves=6, seed=seed),
               tag("feColorMatrix", values=f"0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  {gain} 0 0 0 {-floor}"),
               tag("feComposite", in_="SourceGraphic", operator="in"), id=name, x=0, y=0, width=1, height=1,
               color_interpolation_filters="sRGB")


def galaxy(width, height):
    """To be added to the sky: its dust lanes are nearly black."""
    rng, x, y = random.Random(3), width / 2, height / 2
    yield radial("glow", [(0, "#ffe6c8"), (0.2, "#e9a9c6", 0.8), (0.45, "#8f7ae6", 0.5), (0.72, "#4a5fd0", 0.16), (1, "#3040b0", 0)])
    yield radial("dust", [(0, "#1a0c24", 0.8), (0.55, "#100820", 0.55), (1, "#000", 0)])
    yield mottled("clumps", "0.006 0.009", 9, 1.9, 0.3) + mottled("lanes", "0.007 0.016", 14, 3.2, 1.25)
    yield tag("ellipse", cx=x, cy=y, rx=x, ry=y, fill="url(#glow)", filter="url(#clumps)")
    yield tag("ellipse", cx=x, cy=y + 12, rx=x * 0.86, ry=y * 0.3, fill="url(#dust)", filter="url(#lanes)")
    for _ in range(5000):
        across, up = rng.gauss(0, 0.38), rng.gauss(0, 0.27)
        if math.hypot(across, up) < 0.98:
            yield tag("circle", cx=x * (1 + across), cy=y * (1 + up), r=0.4 + 0.6 * rng.random() ** 4, fill="#fff", opacity=rng.uniform(0.15, 0.7))


for number in (1, 2, 3):
    save(f"cloud_{number}", 1024, 448, list(cloud_bank(number * 3, 1024, 448)))
save("dusk", 256, 256, [radial("fade", [(step / 12, "#fff", math.cos(step * math.pi / 24) ** 2) for step in range(13)]),
                        tag("rect", width=256, height=256, fill="url(#fade)")])
save("galaxy", 2048, 768, list(galaxy(2048, 768)))
