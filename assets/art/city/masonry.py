"""How the city's buildings are drawn: from one plan come a dark facade, its lights and its bare shape.

A plan is in world units, with x from the building's axis and y up from its foot.
"""

import random

from svgkit import blur, linear, points, save, tag

FACADE_SCALE, LIGHTS_SCALE, SHAPE_SCALE = 7, 4, 3  # pixels per unit
LAMP_COLOURS = ["#ffd98a", "#ffc56a", "#ffe9b8", "#ffab55"]
FOOT_FADE = 20  # the foot dissolves into cloud over this height


def box(x, y, width, height):
    return f"M{x - width / 2:.2f},{y:.2f}h{width:.2f}v{height:.2f}h{-width:.2f}z"


def arch(x, y, width, height, point=0.0):
    """A round arch, or with `point` towards 1 a pointed one."""
    half, spring = width / 2, y + height - width * (0.5 + 0.4 * point)
    top = y + height
    shoulder, crown = spring + (top - spring) * 0.55, top - (top - spring) * 0.3 * point
    return (
        f"M{x - half:.2f},{y:.2f}V{spring:.2f}C{x - half:.2f},{shoulder:.2f} {x - half * 0.55:.2f},{crown:.2f} {x:.2f},{top:.2f}"
        f"C{x + half * 0.55:.2f},{crown:.2f} {x + half:.2f},{shoulder:.2f} {x + half:.2f},{spring:.2f}V{y:.2f}z"
    )


def disc(x, y, radius):
    return f"M{x - radius:.2f},{y:.2f}a{radius},{radius} 0 1 0 {2 * radius},0a{radius},{radius} 0 1 0 {-2 * radius},0z"


def taper(x, y, foot, head, height):
    return f"M{points([(x - foot / 2, y), (x + foot / 2, y), (x + head / 2, y + height), (x - head / 2, y + height)])}z"


def spread(count, width):
    """The middles of `count` equal bays across `width`."""
    return [((bay + 0.5) / count - 0.5) * width for bay in range(count)]


class Plan:
    def __init__(self, width, height, seed):
        self.width, self.height = width, height
        self.random = random.Random(seed)
        self.masses, self.facade, self.lights = [], [], []

    def mass(self, path, paint="wall"):
        """A solid. It hides the lights of whatever was drawn behind it."""
        self.masses.append(tag("path", d=path, fill_rule="evenodd"))
        self.facade.append(tag("path", d=path, fill=f"url(#{paint})", fill_rule="evenodd"))
        self.lights.append(tag("path", d=path, fill="url(#wash)", fill_rule="evenodd"))

    def ledge(self, x, y, width, thickness=0.8):
        self.facade.append(tag("path", d=box(x, y - 2.2, width - 1.6, 2.2), fill="url(#shadow)"))
        self.mass(box(x, y, width, thickness), "stone")
        self.trim(f"M{x - width / 2:.2f},{y + thickness:.2f}h{width:.2f}")

    def trim(self, path, weight=0.22):
        """A line of gilding: dull by dusk, bright once the building is lit."""
        self.facade.append(tag("path", d=path, fill="none", stroke="#c9786a", stroke_width=weight, opacity=0.42))
        self.lights.append(tag("path", d=path, fill="none", stroke="#ffc878", stroke_width=weight * 1.2, opacity=0.85))

    def window(self, path, chance=0.8):
        self.facade.append(tag("path", d=path, fill="#120a20", stroke="#6b3a62", stroke_width=0.14, opacity=0.85))
        if self.random.random() < chance:
            glow = self.random.uniform(0.45, 1)
            self.lights.append(tag("path", d=path, fill=self.random.choice(LAMP_COLOURS), opacity=glow))

    def arcade(self, x, y, width, bays, height, point=0.0, chance=0.85):
        for offset in spread(bays, width):
            self.window(arch(x + offset, y, width / bays * 0.52, height, point), chance)

    def needle(self, x, y, width, height):
        self.mass(taper(x, y, width, 0.1, height), "stone")
        bead = disc(x, y + height * 0.72, round(width * 0.14 + 0.25, 2))
        self.mass(bead, "stone")
        self.lights.append(tag("path", d=bead, fill="#fff0c8"))

    def save(self, name):
        self._save(name, FACADE_SCALE, tag("g", *self.facade, filter="url(#rim)"))
        lights = tag("g", *self.lights, id="lights")
        bloom = tag("use", href="#lights", filter="url(#bloom)", style="mix-blend-mode:screen")
        self._save(f"{name}_lit", LIGHTS_SCALE, lights + bloom)
        self._save(f"{name}_shape", SHAPE_SCALE, tag("g", *self.masses, fill="white"))

    def _save(self, name, scale, drawing):
        foot = tag("rect", x=-self.width / 2, width=self.width, height=self.height, fill="url(#foot)")
        mask = tag("mask", foot, id="fade", maskUnits="userSpaceOnUse", x=-self.width, y=0, width=2 * self.width, height=self.height)
        upright = f"scale({scale},{-scale}) translate({self.width / 2},{-self.height})"
        body = tag("g", tag("defs", *_paints(), mask), tag("g", drawing, mask="url(#fade)"), transform=upright)
        save(name, round(self.width * scale), round(self.height * scale), body)


def _paints():
    across = {"x2": 1, "y2": 0}
    return [
        linear("wall", [(0, "#1a1030"), (0.55, "#2a1639"), (0.88, "#3f1d44"), (1, "#5c2a4e")], **across),
        linear("stone", [(0, "#2a1840"), (0.6, "#45224b"), (1, "#7d3b55")], **across),
        linear("shadow", [(0, "#0c0618", 0), (1, "#0c0618", 0.6)]),
        linear("wash", [(0, "#4a200c"), (0.45, "#1e0b06"), (1, "#0c0403")]),
        linear("foot", [(0, "black"), (1, "white")], y2=FOOT_FADE, gradientUnits="userSpaceOnUse"),
        blur("bloom", 1.1),
        _RIM,
    ]


# The low sun catches every edge that faces up or to the right.
_RIM = """<filter id="rim" x="-2%" y="-2%" width="104%" height="104%" color-interpolation-filters="sRGB">
<feOffset in="SourceAlpha" dx="-0.3" dy="-0.22"/><feGaussianBlur stdDeviation="0.1" result="moved"/>
<feFlood flood-color="#ffa566" flood-opacity="0.85"/><feComposite operator="out" in2="moved"/>
<feComposite operator="atop" in2="SourceGraphic"/></filter>"""
