"""Strokes, leaves and water for the lake's pictures. A point is a complex number, x + y·j, with y downward."""

import cmath
import math

from svgkit import linear, points, tag

UP = -1j
INK = "#030c1b"
RIM = "#3fa9bd"
GLOW = "#35dcff"
PALE = "#d8fbff"


def unit(vector):
    return vector / abs(vector) if vector else UP


def curve(start, heading, end, arrival, steps=10):
    """Points of a smooth curve that leaves along one direction and arrives along another."""
    reach = abs(end - start) * 0.38
    p, q = start + heading * reach, end - arrival * reach
    fractions = (i / steps for i in range(steps + 1))
    return [(1 - t) ** 3 * start + 3 * (1 - t) ** 2 * t * p + 3 * (1 - t) * t * t * q + t**3 * end for t in fractions]


def through(knots, steps=14):
    """Points of a smooth curve through all the knots."""
    padded = [knots[0], *knots, knots[-1]]
    headings = [unit(after - before) for before, after in zip(padded, padded[2:])]
    line = [knots[0]]
    for i in range(len(knots) - 1):
        line += curve(knots[i], headings[i], knots[i + 1], headings[i + 1], steps)[1:]
    return line


def across(line):
    """The unit normal at each point of a line."""
    padded = [line[0], *line, line[-1]]
    return [unit(after - before) * 1j for before, after in zip(padded, padded[2:])]


def taper(count, first, last, ease=1):
    return [last + (first - last) * (1 - i / (count - 1)) ** ease for i in range(count)]


def outline(corners):
    return points((corner.real, corner.imag) for corner in corners)


def ribbon(line, widths, **paint):
    """A stroke whose width changes along its line."""
    sides = [normal * width / 2 for normal, width in zip(across(line), widths)]
    left = [point + side for point, side in zip(line, sides)]
    right = [point - side for point, side in zip(line, sides)]
    return tag("polygon", points=outline(left + right[::-1]), **paint)


def thread(line, width, colour, opacity=1):
    return tag("polyline", points=outline(line), fill="none", stroke=colour, stroke_width=width, opacity=opacity,
               stroke_linecap="round", stroke_linejoin="round")


def dot(at, radius, colour, opacity=1):
    return tag("circle", cx=round(at.real, 1), cy=round(at.imag, 1), r=round(radius, 2), fill=colour, opacity=opacity)


def leaf(at, heading, length, colour, plump=0.36):
    """A pointed leaf or petal that grows from a point."""
    tip, side = at + heading * length, heading * 1j * length * plump
    middle = (at + tip) / 2
    shape = f"M{outline([at])}Q{outline([middle + side, tip])}Q{outline([middle - side, at])}"
    return tag("path", d=shape, fill=colour)


def turned(heading, degrees):
    return heading * cmath.rect(1, math.radians(degrees))


def mix(first, second, share):
    """A colour between two others."""
    share = min(1, max(0, share))
    channels = ((int(first[i : i + 2], 16), int(second[i : i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in channels)


def effect(name, *steps):
    """A filter over the whole picture, with room to spread."""
    return tag("filter", *steps, id=name, filterUnits="userSpaceOnUse", x="-10%", y="-10%", width="150%", height="150%",
               color_interpolation_filters="sRGB")


def edge_light(name, depth, strength, shift=1 + 1j):
    """A filter that lets the sky's light creep over the edges of a shape, most on the side opposite to the shift."""
    return effect(
        name,
        tag("feGaussianBlur", in_="SourceAlpha", stdDeviation=depth),
        tag("feOffset", dx=shift.real * depth, dy=shift.imag * depth, result="inner"),
        tag("feFlood", flood_color=RIM, flood_opacity=strength),
        tag("feComposite", in2="inner", operator="out"),
        tag("feComposite", in2="SourceGraphic", operator="atop"),
    )


def bloom(name, radius):
    """A filter that wraps a shape in its own light."""
    layers = (tag("feMergeNode", in_=layer) for layer in ("wide", "near", "SourceGraphic"))
    return effect(
        name,
        tag("feGaussianBlur", stdDeviation=radius * 4, result="wide"),
        tag("feGaussianBlur", in_="SourceGraphic", stdDeviation=radius, result="near"),
        tag("feMerge", *layers),
    )


def fade(name, width, height, stops, **direction):
    """A mask whose opacity runs through (offset, opacity) stops, top to bottom unless told otherwise."""
    ramp = linear(f"{name}_ramp", [(at, "#fff", opacity) for at, opacity in stops], **direction)
    sheet = tag("rect", width=width, height=height, fill=f"url(#{name}_ramp)")
    return ramp + tag("mask", sheet, id=name, maskUnits="userSpaceOnUse", x=0, y=0, width=width, height=height)


def reflected(scenery, width, height, waterline, sway=14, opacity=0.8):
    """The scenery's image in the water below it: upside down, wavering and fading with the distance."""
    waves = effect(
        "waves",
        tag("feTurbulence", type="fractalNoise", baseFrequency="0.006 0.17", numOctaves=2, seed=4),
        tag("feColorMatrix", values="1 0 0 0 0  0 0 0 0 0.5  0 0 0 0 0  0 0 0 0 1"),
        tag("feDisplacementMap", in_="SourceGraphic", scale=sway, xChannelSelector="R", yChannelSelector="G"),
        tag("feGaussianBlur", stdDeviation="1.6 0.7"),
    )
    surface = waterline / height
    depths = fade("depths", width, height,
                  [(surface - 0.001, 0), (surface, opacity), (0.6 + 0.4 * surface, opacity * 0.6), (1, 0)])
    image = tag("g", scenery, transform=f"translate(0 {2 * waterline}) scale(1 -1)")
    # The image lies still along both sides of the picture, so that a tile meets its neighbour.
    middle = fade("middle", width, height, [(0.004, 0), (0.008, 1), (0.992, 1), (0.996, 0)], x2=1, y2=0)
    sides = fade("sides", width, height, [(0.008, 1), (0.012, 0), (0.988, 0), (0.992, 1)], x2=1, y2=0)
    wavering = tag("g", tag("g", image, filter="url(#waves)"), mask="url(#middle)")
    return waves + depths + middle + sides + tag("g", tag("g", image, mask="url(#sides)"), wavering,
                                                 mask="url(#depths)")
