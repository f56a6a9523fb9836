"""What fills the air of the snow chapter: driven veils, flakes, the aurora, the moon and frost."""

import math
import random

from svgkit import blur, linear, radial, save, tag


def white_noise(seed, frequency, gain, floor, octaves=4):
    noise = tag("feTurbulence", type="fractalNoise", baseFrequency=frequency, numOctaves=octaves, seed=seed, stitchTiles="stitch")
    to_white = tag("feColorMatrix", values=f"0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  {gain} 0 0 0 {-floor}")
    return tag("filter", noise, to_white, id="noise", x=0, y=0, width=1, height=1, color_interpolation_filters="sRGB")


def masked(width, height, gradient, body):
    """The body, as opaque as the gradient named "fade"."""
    return [gradient, tag("mask", tag("rect", width=width, height=height, fill="url(#fade)"), id="edge"), tag("g", body, mask="url(#edge)")]


def noise_sheet(width, height):
    return tag("rect", width=width, height=height, filter="url(#noise)")


def soft_band():
    return linear("fade", [(0, "#fff", 0), (0.2, "#fff", 0.3), (0.5, "#fff", 1), (0.8, "#fff", 0.3), (1, "#fff", 0)])


def soft_disc():
    return radial("fade", [(0, "#fff", 1), (0.45, "#fff", 0.7), (0.8, "#fff", 0.14), (1, "#fff", 0)])


def flake(seed, radius, weight):
    """A six-armed crystal about the origin."""
    rng = random.Random(seed)
    arm = f"M0,0 V{-radius}"
    for at in (0.3, 0.48, 0.64, 0.8):
        twig = radius * rng.uniform(0.16, 0.42) * (1.15 - at)
        arm += f" M{-twig * 0.87:.1f},{-radius * at - twig / 2:.1f} L0,{-radius * at:.1f} l{twig * 0.87:.1f},{-twig / 2:.1f}"
    hub = radius * rng.uniform(0.14, 0.26)
    arm += f" M0,{-hub:.1f} l{hub * 0.87:.1f},{hub / 2:.1f}"
    arms = (tag("path", d=arm, transform=f"rotate({turn})") for turn in range(0, 360, 60))
    return tag("g", *arms, fill="none", stroke="#fff", stroke_width=weight, stroke_linecap="round")


def glowing(size, body, spread):
    centred = tag("g", body, transform=f"translate({size / 2} {size / 2})")
    return [blur("glow", spread), tag("g", centred, filter="url(#glow)"), centred]


def symbol():
    """The tower's seal: a flake inside rings and beads."""
    rings = [tag("circle", r=r, fill="none", stroke="#fff", stroke_width=weight) for r, weight in ((196, 3), (184, 1.2), (66, 1.2))]
    rays = [tag("path", d=f"M0,-200 l6,-10 l-6,{-30 if turn % 60 == 0 else -10} l-6,{30 if turn % 60 == 0 else 10} z", fill="#fff", transform=f"rotate({turn})") for turn in range(0, 360, 30)]
    beads = [tag("circle", cy=-150, r=5, fill="#fff", transform=f"rotate({turn})") for turn in range(30, 390, 60)]
    return glowing(512, "".join([flake(4, 172, 4), *rings, *rays, *beads]), 5)


def aurora(seed, width, height):
    """A curtain of upright rays that stand on a winding hem."""
    rng = random.Random(seed)
    phase, shimmer = rng.uniform(0, 6), 0.5
    rays = []
    for step in range(520):
        along = step / 519
        x = width * (0.06 + 0.88 * along + 0.028 * math.sin(along * 17 + phase))
        hem = height * (0.76 + 0.1 * math.sin(along * 7 + phase) + 0.035 * math.cos(along * 17 + phase))
        shimmer += (rng.random() - shimmer) * 0.45
        tall = height * (0.3 + 0.34 * shimmer)
        rays.append(tag("rect", x=x, y=hem - tall, width=7, height=tall, fill="url(#ray)", opacity=0.42 * shimmer * math.sin(math.pi * along)))
    ray = linear("ray", [(0, "#8a4dff", 0), (0.35, "#6a6cff", 0.3), (0.7, "#2fd6c8", 0.6), (0.92, "#8dffd2", 1), (1, "#8dffd2", 0)])
    return [ray, blur("soft", 2), tag("g", *rays, filter="url(#soft)")]


def moon():
    rng = random.Random(9)
    seas = [tag("circle", cx=rng.gauss(175, 55), cy=rng.gauss(170, 55), r=rng.uniform(10, 38), fill="#6f86ad", opacity=0.24) for _ in range(24)]
    craters = [tag("circle", cx=rng.uniform(30, 354), cy=rng.uniform(30, 354), r=rng.uniform(2, 9), fill="#7f94b8", stroke="#f3f7ff", opacity=0.25) for _ in range(70)]
    disc = tag("circle", cx=192, cy=192, r=180, fill="url(#face)")
    dusk = tag("circle", cx=192, cy=192, r=182, fill="url(#dusk)")
    return [
        radial("face", [(0, "#d5e0f2"), (0.9, "#c2d1ea"), (1, "#e9f1ff")]),
        radial("dusk", [(0.55, "#1b2a55", 0), (1, "#1b2a55", 0.8)], cx=0.3, cy=0.35, r=0.8),
        blur("soft", 6),
        tag("clipPath", disc, id="disc"),
        tag("g", disc, tag("g", *seas, filter="url(#soft)"), *craters, dusk, clip_path="url(#disc)"),
    ]


def frost(width, height):
    """Rime that is thickest at the edges of the view."""
    rng = random.Random(3)
    ferns = [tag("g", flake(seed, rng.uniform(25, 90), 1.2), transform=f"translate({rng.uniform(0, width):.0f} {rng.uniform(0, height):.0f}) rotate({seed * 7})", opacity=0.6) for seed in range(90)]
    clear_middle = radial("fade", [(0.25, "#fff", 0.12), (1, "#fff", 0.9)], r=0.7)
    return [white_noise(2, 0.02, 1.2, 0.25), *masked(width, height, clear_middle, noise_sheet(width, height) + "".join(ferns))]


def ray():
    """A band of light that thins out toward its sides and its ends."""
    core = linear("core", [(0, "#fff", 0), (0.25, "#fff", 0.1), (0.42, "#fff", 0.55), (0.5, "#fff", 1), (0.58, "#fff", 0.55), (0.75, "#fff", 0.1), (1, "#fff", 0)])
    ends = linear("fade", [(0, "#fff", 0), (0.3, "#fff", 1), (0.7, "#fff", 1), (1, "#fff", 0)], x2=1, y2=0)
    return [core, *masked(256, 64, ends, tag("rect", width=256, height=64, fill="url(#core)"))]


save("ray", 256, 64, ray())
save("veil", 512, 512, [white_noise(8, "0.0039 0.0234", 2.1, 0.68), noise_sheet(512, 512)], tiles="xy")
save("squall", 384, 384, [white_noise(15, "0.0052 0.026", 1.3, -0.05), noise_sheet(384, 384)], tiles="xy")
save("wind_band", 512, 128, [white_noise(12, "0.0059 0.07", 3, 1.05), *masked(512, 128, soft_band(), noise_sheet(512, 128))], tiles="x")
save("wisp", 512, 128, [white_noise(21, "0.004 0.07", 2.6, 0.75), *masked(512, 128, soft_disc(), noise_sheet(512, 128))])
save("powder", 192, 192, [white_noise(6, 0.025, 1.9, 0.2, octaves=5), *masked(192, 192, soft_disc(), noise_sheet(192, 192))])
for number in (1, 2, 3):
    save(f"flake_{number}", 160, 160, glowing(160, flake(number * 5, 68, 2.6), 3))
for number in (1, 2):
    save(f"aurora_{number}", 900, 450, aurora(number * 3, 900, 450))
save("symbol", 512, 512, symbol())
save("moon", 384, 384, moon())
save("frost", 854, 480, frost(854, 480))
