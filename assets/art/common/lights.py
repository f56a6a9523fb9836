"""White light in its plain shapes. Scenes tint and add them."""

import math

from svgkit import linear, radial, save, tag

WHITE = "#fff"


def falloff(strength, steps=48):
    """Gradient stops that follow a function of the distance, 0 to 1, from the middle."""
    return [(i / steps, WHITE, float(strength(i / steps))) for i in range(steps + 1)]


def mirrored(strength, steps=48):
    return falloff(lambda at: strength(abs(2 * at - 1)), steps)


def filled(gradient):
    return [gradient, tag("rect", width="100%", height="100%", fill="url(#fill)")]


def long_glow(r):
    return (1 - r * r) ** 2 / (1 + 22 * r * r)


def soft_dot(r):
    return (1 - r * r) ** 2 * (0.75 * math.exp(-14 * r * r) + 0.25 * math.exp(-3 * r))


def glint(size):
    middle, waist = size / 2, size * 0.03
    tips = [(size, middle), (middle, size), (0, middle), (middle, 0)]
    bends = [(1, -1), (1, 1), (-1, 1), (-1, -1)]
    curves = "".join(f"Q{middle + bx * waist} {middle + by * waist} {x} {y}" for (bx, by), (x, y) in zip(bends, tips))
    rays = radial("rays", falloff(lambda r: 1 - r**1.5))
    halo = filled(radial("fill", falloff(lambda r: 0.6 * long_glow(r) * (1 - r))))
    return [*halo, rays, tag("path", d=f"M{middle} 0{curves}", fill="url(#rays)")]


def beam():
    """A shaft of light, soft at its sides, that dies away upward."""
    across = linear("across", mirrored(soft_dot), x2=1, y2=0)
    along = linear("along", falloff(lambda at: at**1.6 * min(1, (1 - at) * 14)))
    fade = tag("mask", tag("rect", width="100%", height="100%", fill="url(#along)"), id="fade")
    return [across, along, fade, tag("rect", width="100%", height="100%", fill="url(#across)", mask="url(#fade)")]


save("glow", 256, 256, filled(radial("fill", falloff(long_glow))))
save("spark", 64, 64, filled(radial("fill", falloff(soft_dot))))
save("glint", 128, 128, glint(128))
save("ring", 256, 256, filled(radial("fill", falloff(lambda r: soft_dot(min(1, abs(r - 0.9) * 10)), 200))))
save("streak", 16, 64, filled(linear("fill", mirrored(soft_dot))))
save("beam", 64, 256, beam())
save("white", 8, 8, tag("rect", width=8, height=8, fill=WHITE))
save("vignette", 256, 256, filled(radial("fill", falloff(lambda r: (3 - 2 * r) * r**3), r=0.7)))
