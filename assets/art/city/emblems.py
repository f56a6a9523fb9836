"""White line drawings, tinted in the scene: the towers' rose windows, the drawn symbol's crest and the lamps' settings."""

import math

from svgkit import blur, linear, save, tag

SIZE = 256


def emblem(name, *strokes, glow=True, weight=3):
    lines = tag("g", *strokes, id="lines", fill="none", stroke="white", stroke_width=weight, stroke_linejoin="round")
    halo = tag("use", href="#lines", filter="url(#glow)") if glow else ""
    save(name, SIZE, SIZE, [blur("glow", 5), tag("g", lines, halo, transform=f"translate({SIZE / 2},{SIZE / 2})")])


def around(count, shape):
    return [tag("g", shape, transform=f"rotate({360 * n / count})") for n in range(count)]


def four_points(reach, **paint):
    waist = reach * 0.13
    tips = [(math.sin(n * math.pi / 2), -math.cos(n * math.pi / 2)) for n in range(5)]
    sides = "".join(f"Q{(a[0] + b[0]) * waist:.1f},{(a[1] + b[1]) * waist:.1f} {b[0] * reach:.1f},{b[1] * reach:.1f}" for a, b in zip(tips, tips[1:]))
    return tag("path", d=f"M0,{-reach}{sides}z", **paint)


def rose(**petal_paint):
    petal = tag("path", d="M0,-24Q30,-66 0,-98Q-30,-66 0,-24z", **petal_paint)
    return [tag("circle", r=108), tag("circle", r=18, **petal_paint), *around(10, petal)]


def thread():
    """An upright line of light with a fine core."""
    across = linear("across", [(0, "white", 0), (0.36, "white", 0.22), (0.5, "white"), (0.64, "white", 0.22), (1, "white", 0)], x2=1, y2=0)
    save("thread", 32, 16, [across, tag("rect", width=32, height=16, fill="url(#across)")])


thread()
emblem("rose", *rose(), glow=False)
emblem("rose_lit", *rose(fill="white", fill_opacity=0.75))
emblem("crest", four_points(110), four_points(60, fill="white"), tag("circle", r=72), *around(24, tag("path", d="M0,-82v-9")))
emblem("setting", tag("circle", r=88), *around(4, tag("path", d="M0,-116l8,16l-8,16l-8,-16z", fill="white")), weight=7)
emblem("setting_large", tag("circle", r=112), four_points(100), weight=7)
emblem("setting_small", *around(16, tag("circle", cy=-108, r=2, fill="white")), four_points(66), weight=7)
emblem("pointer", tag("path", d="M-70,50Q-14,10 0,-70Q14,10 70,50Q0,6 -70,50z", fill="white"))
