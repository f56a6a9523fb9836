"""The sights of the high sky: the moon, the aurora, ribbons of wind, and the ring that ice draws round a light."""

import math
import random

from svgkit import blur, linear, points, radial, save, tag


def moon(size):
    middle, radius = size / 2, size * 0.36
    rng = random.Random(3)
    seas = tag("filter",
               tag("feTurbulence", type="fractalNoise", baseFrequency=0.005, numOctaves=6, seed=21),
               tag("feColorMatrix", values="0 0 0 0 0.42  0 0 0 0 0.40  0 0 0 0 0.72  2.6 0 0 0 -1.1"),
               id="seas", x=0, y=0, width=1, height=1, color_interpolation_filters="sRGB")
    bowl = linear("bowl", [(0, "#fff", 0.5), (0.45, "#8a80c0", 0.12), (1, "#4a4390", 0.5)], x1=1, y1=0, x2=0, y2=1)
    craters = [
        tag("circle", cx=rng.uniform(0, size), cy=rng.uniform(0, size), r=3 + 30 * rng.random() ** 6, fill="url(#bowl)")
        for _ in range(420)
    ]
    night = radial("night", [(0, "#2b2a7c", 0.97), (0.7, "#2f2c84", 0.93), (0.84, "#5a48a0", 0.55), (1, "#ffc8c0", 0)],
                   cx=0.72, cy=0.32, r=0.72)
    air = radial("air", [(0.68, "#ffd8e8", 0.5), (0.76, "#d9a8f0", 0.2), (0.88, "#a890f0", 0.05), (1, "#a890f0", 0)])
    face = {"cx": middle, "cy": middle, "r": radius}
    surface = tag("g", tag("circle", fill="#fff1e4", **face), tag("rect", width=size, height=size, filter="url(#seas)"),
                  tag("g", *craters, filter="url(#soft)"), tag("circle", fill="url(#night)", **face), clip_path="url(#face)")
    return [seas, bowl, night, air, blur("soft", 1), tag("clipPath", tag("circle", **face), id="face"),
            tag("circle", cx=middle - 8, cy=middle + 8, r=middle - 8, fill="url(#air)"), surface]


def aurora(seed, width, height):
    """Rays that stand on a folded hem, bright at their feet."""
    rng = random.Random(seed)
    phases = [rng.uniform(0, math.tau) for _ in range(4)]
    ray = linear("ray", [(0, "#7a4dff", 0), (0.45, "#4d6bff", 0.3), (0.8, "#22d8ff", 0.7), (0.95, "#a8ffee", 1), (1, "#a8ffee", 0)])
    rays, count = [], 900
    for i in range(count):
        at = i / count
        x = width * (0.06 + 0.88 * at + 0.085 * math.sin(13 * at + phases[0]) * math.sin(math.pi * at))
        foot = height * (0.76 + 0.09 * math.sin(5 * at + phases[1]) + 0.09 * math.sin(13 * at + phases[0] + 0.9))
        length = height * (0.4 + 0.1 * math.sin(41 * at + phases[2]) + rng.uniform(-0.08, 0.1))
        strength = math.sin(math.pi * at) ** 1.3 * rng.uniform(0.08, 0.4) * (0.75 + 0.25 * math.sin(67 * at + phases[3]))
        rays.append(tag("rect", x=x, y=foot - length, width=rng.uniform(2, 6), height=length, opacity=strength))
    curtain = tag("g", *rays, id="curtain", fill="url(#ray)")
    return [ray, blur("soft", 1.2), blur("bloom", 14), tag("defs", curtain),
            tag("use", href="#curtain", filter="url(#bloom)", opacity=0.7), tag("use", href="#curtain", filter="url(#soft)")]


def silk(width, height):
    """Threads of wind that twist about each other and fade at both ends."""
    ends = linear("ends", [(0, "#fff", 0), (0.3, "#fff", 1), (0.6, "#fff", 1), (1, "#fff", 0)])
    threads = []
    for thread in range(22):
        shift = thread / 21 - 0.5
        path = [(width * (0.5 + 0.24 * math.sin(8 * at + shift) + 0.4 * shift * math.sin(11 * at + 1)), height * at)
                for at in (step / 120 for step in range(121))]
        threads.append(tag("polyline", points=points(path), opacity=0.16 + 0.5 * (thread % 7 == 0)))
    bundle = tag("g", *threads, id="bundle", fill="none", stroke="url(#ends)", stroke_width=1.6)
    return [ends, blur("bloom", 7), tag("defs", bundle), tag("use", href="#bundle", filter="url(#bloom)"), tag("use", href="#bundle")]


def ice_halo(size):
    middle = size / 2
    rings = radial("rings", [(0, "#fff", 0.9), (0.03, "#e8f6ff", 0.5), (0.12, "#bfe0ff", 0.16), (0.44, "#9fc8ff", 0),
                             (0.475, "#ffb890", 0.3), (0.49, "#fff", 0.55), (0.52, "#90d0ff", 0.22), (0.66, "#90b8ff", 0),
                             (0.86, "#ffb8a0", 0), (0.885, "#ffe8d8", 0.2), (0.91, "#90d0ff", 0.1), (1, "#90b8ff", 0)])
    flare = radial("flare", [(0, "#fff", 0.95), (0.25, "#dff0ff", 0.35), (1, "#bfe0ff", 0)])
    flares = [(0, 0, 0.49, 0.008), (0, 0, 0.01, 0.36), (0, -0.246, 0.11, 0.014), (0, 0.246, 0.08, 0.012)]
    flares += [(side * 0.248, 0, *radii) for side in (-1, 1) for radii in ((0.022, 0.06), (0.09, 0.012))]
    shapes = [tag("ellipse", cx=middle + x * size, cy=middle + y * size, rx=rx * size, ry=ry * size, fill="url(#flare)")
              for x, y, rx, ry in flares]
    return [rings, flare, tag("circle", cx=middle, cy=middle, r=middle, fill="url(#rings)"), *shapes]


def streaks(width, height):
    """A tile of specks that speed has drawn out into lines."""
    rng = random.Random(12)
    lines = [linear("tail", [(0, "#fff", 0), (0.7, "#fff", 0.6), (0.94, "#fff", 1), (1, "#fff", 0)])]
    for _ in range(46):
        x, y, near = rng.uniform(3, width - 3), rng.uniform(0, height), rng.random() ** 3
        for lap in (0, -height):
            lines.append(tag("rect", x=x, y=y + lap, width=1.2 + 1.2 * near, height=70 + 230 * near,
                             fill="url(#tail)", opacity=0.3 + 0.7 * near))
    return lines


save("streaks", 1024, 1024, streaks(1024, 1024))
save("moon", 1024, 1024, moon(1024))
for number in (1, 2):
    save(f"aurora_{number}", 1024, 512, aurora(number, 1024, 512))
save("silk", 320, 1280, silk(320, 1280))
save("ice_halo", 768, 768, ice_halo(768))
