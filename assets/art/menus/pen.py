"""The menus' hand: thin white lines with a faint glow, tapering trails and four-point stars."""

import math

from svgkit import points, save, tag

WHITE = "#fff"


def line(d, **style):
    return tag("path", d=d, **style)


def shape(d, fill=WHITE, **style):
    return tag("path", d=d, fill=fill, stroke="none", **style)


def circle(x, y, radius, **style):
    return tag("circle", cx=x, cy=y, r=radius, **style)


def dot(x, y, radius, fill=WHITE, **style):
    return circle(x, y, radius, fill=fill, stroke="none", **style)


def box(x, y, width, height, corner, **style):
    return tag("rect", x=x, y=y, width=width, height=height, rx=corner, **style)


def star(x, y, radius, fill=WHITE, **style):
    w, r = radius * 0.11, radius
    outline = f"M0 {-r}Q{w} {-w} {r * 0.86} 0Q{w} {w} 0 {r}Q{-w} {w} {-r * 0.86} 0Q{-w} {-w} 0 {-r}"
    return shape(outline, fill, transform=f"translate({x} {y})", **style)


def ribbon(place, width, fill=WHITE, steps=90, **style):
    """A stroke along place(t) whose width is width(t), for t from 0 to 1."""
    left, right = [], []
    for i in range(steps + 1):
        t = i / steps
        (x, y), (ahead_x, ahead_y) = place(t), place(t + 1e-4)
        half = width(t) / 2 / math.hypot(ahead_x - x, ahead_y - y)
        across_x, across_y = (y - ahead_y) * half, (ahead_x - x) * half
        left.append((x + across_x, y + across_y))
        right.append((x - across_x, y - across_y))
    return tag("polygon", points=points(left + right[::-1]), fill=fill, stroke="none", **style)


def curve(*controls):
    """The Bezier curve of these control points, as a place for ribbon()."""

    def place(t):
        level = controls
        while len(level) > 1:
            level = [(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t) for a, b in zip(level, level[1:])]
        return level[0]

    return place


def trail(place, width, **style):
    """A ribbon that thins to nothing behind its head."""
    return ribbon(place, lambda t: width * (1 - t) ** 0.9, **style)


def weave(x, top, length, swing, turns=1.0):
    """The winding path below a flying star, which is at (x + swing, top)."""
    return lambda t: (x + swing * math.cos(t * turns * math.tau) * (1 - 0.45 * t), top + length * t)


def flying_pair(x, top, size, fill=WHITE):
    """Both stars over their braided trails."""
    swing, lag = size * 0.2, size * 0.12
    return [
        trail(weave(x, top, size, -swing, 0.9), size * 0.02, fill=fill),
        trail(weave(x, top + lag, size - lag, swing, 0.9), size * 0.016, fill=fill),
        star(x - swing, top, size * 0.21),
        star(x + swing, top + lag, size * 0.14),
    ]


def glowing(parts, weight, glow):
    """The parts drawn with the pen, over a blurred copy of themselves."""
    spread = [
        tag("feGaussianBlur", stdDeviation=glow),
        tag("feComponentTransfer", tag("feFuncA", type="linear", slope=0.85)),
        tag("feMerge", tag("feMergeNode"), tag("feMergeNode", in_="SourceGraphic")),
    ]
    halo = tag("filter", *spread, id="halo", filterUnits="userSpaceOnUse", x=0, y=0, width=2048, height=2048)
    pen = dict(fill="none", stroke=WHITE, stroke_width=weight, stroke_linecap="round", stroke_linejoin="round")
    return halo + tag("g", *parts, filter="url(#halo)", **pen)


def drawing(name, pixels, parts, width=100, weight=2.6, glow=2.2):
    """Saves parts drawn on a grid 100 high, as a picture that many pixels high."""
    scaled = tag("g", glowing(parts, weight, glow), transform=f"scale({pixels / 100})")
    save(name, round(pixels * width / 100), pixels, scaled)


def lettering(text, x, y, size, **style):
    font = dict(font_family="Quicksand, WenQuanYi Micro Hei", font_size=size, text_anchor="middle")
    return tag("text", text, x=x, y=y, fill=WHITE, stroke="none", **font, **style)
