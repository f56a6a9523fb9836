"""White clouds, haze and far stars. The haze and the stars are tiles that join on all sides."""

import random

from svgkit import radial, save, tag


def noise(seed, frequency, gain, floor):
    """A filter that turns its area into white whose opacity is fractal noise."""
    clouds = tag("feTurbulence", type="fractalNoise", baseFrequency=frequency, numOctaves=5, seed=seed, stitchTiles="stitch")
    to_white = tag("feColorMatrix", values=f"0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  {gain} 0 0 0 {-floor}")
    return tag("filter", clouds, to_white, id="noise", x=0, y=0, width=1, height=1, color_interpolation_filters="sRGB")


def cloud(seed):
    fade = radial("fade", [(0, "#fff", 1), (0.4, "#fff", 0.8), (0.75, "#fff", 0.22), (1, "#fff", 0)])
    edge = tag("mask", tag("rect", width=512, height=256, fill="url(#fade)"), id="edge")
    body = tag("rect", width=512, height=256, filter="url(#noise)")
    return [noise(seed, "0.007 0.015", 2.4, 0.55), fade, edge, tag("g", body, mask="url(#edge)")]


def star_tile(size, count):
    rng = random.Random(7)
    body = [radial("dot", [(0, "#fff", 1), (0.3, "#fff", 0.55), (0.6, "#fff", 0.1), (1, "#fff", 0)])]
    for _ in range(count):
        brightness = rng.random() ** 4
        x, y = rng.uniform(6, size - 6), rng.uniform(6, size - 6)
        body.append(tag("circle", cx=x, cy=y, r=1.6 + 3.4 * brightness, fill="url(#dot)", opacity=0.35 + 0.65 * brightness))
    return body


for number in (1, 2, 3):
    save(f"cloud_{number}", 512, 256, cloud(number * 11))
save("haze", 512, 512, [noise(5, "0.0059 0.0117", 2.0, 0.62), tag("rect", width=512, height=512, filter="url(#noise)")], tiles="xy")
save("stars", 1024, 1024, star_tile(1024, 420))
