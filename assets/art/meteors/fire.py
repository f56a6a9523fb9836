"""White fire, tinted in the scene: a meteor's tail, and the rays and corona of a burning star."""

import math
import random

from svgkit import blur, linear, points, radial, save, tag


def tail(width, height):
    """Head down: a bow of light round the stone, and strands that stream up from it."""
    rng, x, head = random.Random(2), width / 2, height - width / 2
    yield linear("fade", [(0, "#fff", 0), (0.55, "#fff", 0.22), (0.88, "#fff", 0.7), (1, "#fff")]) + blur("soft", 9) + blur("fine", 1.6)
    yield tag("path", d=f"M{x} 20Q{x - 52} {head - 200} {x - 46} {head}A46 46 0 0 0 {x + 46} {head}Q{x + 52} {head - 200} {x} 20",
              fill="url(#fade)", opacity=0.62, filter="url(#soft)")
    strands = []
    for _ in range(22):
        side, half = rng.uniform(-38, 38), rng.uniform(1.5, 5)
        tip = (x + side * 0.55, head - rng.uniform(0.3, 1) * (head - 20) * (1 - abs(side) / 70))
        strands.append(tag("polygon", points=points([(x + side - half, head), tip, (x + side + half, head)]), fill="url(#fade)", opacity=0.36))
    bow = tag("path", d=f"M{x - 44} {head - 30}C{x - 52} {head + 68} {x + 52} {head + 68} {x + 44} {head - 30}"
                        f"C{x + 44} {head + 52} {x - 44} {head + 52} {x - 44} {head - 30}", fill="#fff")
    yield tag("g", *strands, bow, filter="url(#fine)")


def rays(size, seed, count, widest):
    rng, middle = random.Random(seed), size / 2
    yield radial("fade", [(0, "#fff"), (0.15, "#fff", 0.6), (0.45, "#fff", 0.17), (1, "#fff", 0)],
                 gradientUnits="userSpaceOnUse", cx=middle, cy=middle, r=middle) + blur("soft", size / 400)
    blades = []
    for ray in range(count):
        angle, half = math.tau * (ray + rng.random()) / count, rng.uniform(0.2, 1) * widest
        length = middle * rng.uniform(0.5, 1)
        corners = [(middle + reach * math.cos(angle + turn), middle + reach * math.sin(angle + turn))
                   for reach, turn in ((0, 0), (length * 0.6, -half), (length, 0), (length * 0.6, half))]
        blades.append(tag("polygon", points=points(corners), fill="url(#fade)", opacity=rng.uniform(0.3, 0.9)))
    yield tag("g", *blades, filter="url(#soft)")


def blaze(size):
    """Four long points with four short ones between them."""
    middle = size / 2
    yield linear("fade", [(0, "#fff", 0), (0.5, "#fff", 0.8), (1, "#fff")]) + blur("soft", 0.9)
    for turn in range(0, 360, 45):
        reach, half = (middle, 22) if turn % 90 == 0 else (middle * 0.58, 13)
        yield tag("path", d=f"M{-half} 0Q-3 {-reach * 0.2} 0 {-reach}Q3 {-reach * 0.2} {half} 0Z", fill="url(#fade)",
                  filter="url(#soft)", transform=f"translate({middle} {middle}) rotate({turn})")


def shock_ring(size):
    """A thin bright front with a long wake inside it."""
    yield radial("front", [(0.5, "#fff", 0), (0.8, "#fff", 0.08), (0.92, "#fff", 0.3), (0.955, "#fff", 0.85), (0.97, "#fff", 0.25), (1, "#fff", 0)])
    yield tag("circle", cx=size / 2, cy=size / 2, r=size / 2, fill="url(#front)")


save("tail", 160, 768, list(tail(160, 768)))
save("rays", 768, 768, list(rays(768, 4, 64, 0.045)))
save("blaze", 512, 512, list(blaze(512)))
save("shock_ring", 512, 512, list(shock_ring(512)))
