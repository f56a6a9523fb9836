"""Far lights of the meteor chapter, drawn white so that the scene tints them: a galaxy, a comet and a twin star."""

import math
import random

from svgkit import blur, linear, radial, save, tag


def galaxy(size):
    """Two arms of gas and stars wound round a bright heart."""
    rng, middle = random.Random(4), size / 2
    yield radial("heart", [(0, "#fff"), (0.12, "#fff8e8", 0.85), (0.4, "#ffe6d0", 0.25), (1, "#ffe6d0", 0)])
    yield radial("halo", [(0, "#fff", 0.35), (0.45, "#fff", 0.1), (1, "#fff", 0)])
    yield blur("gas", size / 70) + blur("haze", size / 20)

    def along(arm, share):
        angle, reach = arm * math.pi + share * 2.6 * math.pi, size * (0.05 + 0.4 * share)
        return middle + reach * math.cos(angle), middle + reach * math.sin(angle)

    arms, stars = [], []
    for arm in range(2):
        for step in range(40):
            (x0, y0), (x1, y1) = along(arm, step / 40), along(arm, (step + 1) / 40)
            arms.append(tag("line", x1=f"{x0:.1f}", y1=f"{y0:.1f}", x2=f"{x1:.1f}", y2=f"{y1:.1f}", stroke="#fff",
                            stroke_width=f"{size * 0.05 * (1 - 0.6 * step / 40):.1f}", stroke_linecap="round",
                            opacity=f"{0.5 * (1 - step / 40):.2f}"))
        for _ in range(140):
            share = rng.random() ** 0.8
            x, y = along(arm, share)
            spread = size * 0.02 * (1 + share)
            stars.append(tag("circle", cx=f"{x + rng.gauss(0, spread):.1f}", cy=f"{y + rng.gauss(0, spread):.1f}",
                             r=f"{rng.uniform(0.7, 2):.1f}", fill="#fff", opacity=f"{rng.uniform(0.35, 0.95):.2f}"))
    yield tag("circle", cx=middle, cy=middle, r=middle * 0.7, fill="url(#halo)", filter="url(#haze)")
    yield tag("g", *arms, filter="url(#gas)")
    yield from stars
    yield tag("circle", cx=middle, cy=middle, r=middle * 0.45, fill="url(#heart)")


def comet(width, height):
    """Head at the left; two tails stream away to the right: straight blue-white gas and a wider, curving dust."""
    y = height * 0.62
    head = width * 0.07
    yield linear("gas", [(0, "#fff", 0.9), (0.25, "#fff", 0.45), (1, "#fff", 0)], x2=1, y2=0)
    yield linear("dust", [(0, "#fff", 0.75), (0.45, "#fff", 0.3), (1, "#fff", 0)], x2=1, y2=0)
    yield radial("coma", [(0, "#fff"), (0.2, "#fff", 0.7), (0.55, "#fff", 0.15), (1, "#fff", 0)])
    yield blur("soft", height / 30) + blur("wide", height / 12)
    yield tag("path", d=f"M{head} {y - 6}Q{width * 0.5} {y - height * 0.28} {width} {y - height * 0.58}"
                        f"L{width} {y - height * 0.08}Q{width * 0.5} {y + height * 0.02} {head} {y + 6}Z",
              fill="url(#dust)", filter="url(#wide)")
    yield tag("path", d=f"M{head} {y - 3}L{width} {y - height * 0.2}L{width} {y - height * 0.12}L{head} {y + 3}Z",
              fill="url(#gas)", filter="url(#soft)")
    yield tag("circle", cx=head, cy=y, r=height * 0.2, fill="url(#coma)")


def twin(size):
    """Two suns close together in one soft glow, the smaller a little apart and below."""
    yield radial("glow", [(0, "#fff", 0.4), (0.35, "#fff", 0.12), (1, "#fff", 0)])
    yield radial("sun", [(0, "#fff"), (0.25, "#fff", 0.8), (0.6, "#fff", 0.2), (1, "#fff", 0)])
    yield blur("flare", size / 90)
    middle = size / 2
    yield tag("circle", cx=middle, cy=middle, r=middle, fill="url(#glow)")
    for x, y, r in ((0.44, 0.46, 0.16), (0.6, 0.57, 0.1)):
        cx, cy, reach = size * x, size * y, size * r
        cross = (f"M{cx - reach * 2.2:.1f} {cy}L{cx + reach * 2.2:.1f} {cy}"
                 f"M{cx} {cy - reach * 1.6:.1f}L{cx} {cy + reach * 1.6:.1f}")
        yield tag("path", d=cross,
                  stroke="#fff", stroke_width=f"{size / 160:.1f}", opacity="0.35", filter="url(#flare)")
        yield tag("circle", cx=f"{cx:.1f}", cy=f"{cy:.1f}", r=f"{reach:.1f}", fill="url(#sun)")


save("galaxy", 512, 512, list(galaxy(512)), scale=0.75)
save("comet", 1024, 256, list(comet(1024, 256)), scale=0.5)
save("twin", 256, 256, list(twin(256)), scale=0.5)
