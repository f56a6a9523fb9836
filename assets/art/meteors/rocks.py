"""Stone of the meteor chapter: asteroids, shards, a far field of rubble, and the broken moon that they come from."""

import math
import random

from svgkit import blur, linear, points, radial, save, tag

SHADOW, STONE, RIM = "#070813", "#2c3452", "#86d9f2"


def outline(rng, x, y, radius, corners=11):
    """A lumpy, slightly flattened loop."""
    squash, turn = rng.uniform(0.72, 0.95), rng.uniform(0, math.tau)
    loop = []
    for corner in range(corners):
        angle = math.tau * (corner + rng.uniform(-0.35, 0.35)) / corners
        reach = radius * rng.uniform(0.8, 1)
        u, v = reach * math.cos(angle), reach * math.sin(angle) * squash
        loop.append((x + u * math.cos(turn) - v * math.sin(turn), y + u * math.sin(turn) + v * math.cos(turn)))
    return loop


def facets(rng, loop, x, y):
    """Planes between the outline and an inner ridge, bright where they face the upper left."""
    ridge = [(x + (px - x) * share, y + (py - y) * share) for px, py in loop for share in [rng.uniform(0.35, 0.68)]]
    for index, (corner, inner) in enumerate(zip(loop, ridge)):
        after, inner_after = loop[(index + 1) % len(loop)], ridge[(index + 1) % len(loop)]
        facing = max(0, math.cos(math.atan2(corner[1] - y, corner[0] - x) + 2.3))
        for plane, light in ([corner, after, inner], 0.42), ([after, inner_after, inner], 0.26), ([inner, inner_after, (x, y)], 0.1):
            yield tag("polygon", points=points(plane), fill=RIM, opacity=light * (facing**2 + rng.uniform(0, 0.22)))


def grain(name, frequency, relief, seed):
    """Pits and ridges, lit from the upper left, multiplied into what is drawn."""
    light = tag("feDistantLight", azimuth=225, elevation=38)
    return tag("filter", tag("feTurbulence", type="fractalNoise", baseFrequency=frequency, numOctaves=5, seed=seed),
               tag("feDiffuseLighting", light, surfaceScale=relief, diffuseConstant=1.45),
               tag("feComposite", in2="SourceGraphic", operator="arithmetic", k1=1),
               id=name, color_interpolation_filters="sRGB")


def asteroid(seed, size, corners):
    rng, middle = random.Random(seed), size / 2
    loop = outline(rng, middle, middle, size * 0.43, corners)
    shape = points([point for side in zip(loop, loop[1:] + loop[:1]) for point in jagged(rng, *side, 0.13, 2)])
    return [
        linear("body", [(0, STONE), (0.75, SHADOW)], x2=1), grain("grain", 9 / size, size / 70, seed), blur("soft", size / 45),
        linear("rim", [(0.1, "#dff8ff"), (0.5, RIM, 0.55), (1, "#9a7fe0", 0.7)], x2=1),
        tag("clipPath", tag("polygon", points=shape), id="edge"),
        tag("polygon", points=shape, fill=RIM, stroke=RIM, stroke_width=size / 40, opacity=0.75, filter="url(#soft)"),
        tag("g", tag("polygon", points=shape, fill="url(#body)"), *facets(rng, loop, middle, middle), filter="url(#grain)",
            clip_path="url(#edge)"),
        tag("polygon", points=shape, fill="none", stroke="url(#rim)", stroke_width=size / 60, stroke_linejoin="round"),
    ]


def rubble(size):
    """A seamless scatter of far rocks."""
    rng = random.Random(5)
    for _ in range(110):
        radius = 2 + 15 * rng.random() ** 5
        x, y = rng.uniform(radius, size - radius), rng.uniform(radius, size - radius)
        loop = outline(rng, x, y, radius, 8)
        yield tag("polygon", points=points(loop), fill="#120f26")
        yield from facets(rng, loop, x, y)


def crater(rng, x, y, radius):
    """A crater on a globe, foreshortened toward its limb."""
    reach, angle, size = math.sqrt(rng.random()) * 0.96, rng.uniform(0, 360), 4 + 46 * rng.random() ** 5
    return tag("ellipse", cx=reach * radius, rx=size * math.sqrt(1 - reach**2), ry=size, fill="#1a1c40", fill_opacity=0.3,
               stroke="#c4dcff", stroke_opacity=0.28, stroke_width=1 + size / 14,
               transform=f"translate({x} {y}) rotate({angle:.0f})")


def jagged(rng, start, end, roughness=0.2, depth=4):
    """A crack from one point up to another."""
    if depth == 0:
        return [start]
    shift = rng.uniform(-roughness, roughness)
    middle = ((start[0] + end[0]) / 2 - (end[1] - start[1]) * shift, (start[1] + end[1]) / 2 + (end[0] - start[0]) * shift)
    return jagged(rng, start, middle, roughness, depth - 1) + jagged(rng, middle, end, roughness, depth - 1)


def broken_moon(size):
    """A moon with a wedge torn out of its lower right, its pieces streaming away from the glowing wound."""
    rng = random.Random(8)
    x, y, radius = size * 0.4, size * 0.4, size * 0.28

    def at(degrees, reach):
        return x + radius * reach * math.cos(math.radians(degrees)), y + radius * reach * math.sin(math.radians(degrees))

    edge = jagged(rng, at(-22, 1.1), at(20, 0.3)) + jagged(rng, at(20, 0.3), at(95, 1.1)) + [at(95, 1.1)]
    disc = tag("circle", cx=x, cy=y, r=radius, fill="#fff")
    yield tag("mask", disc, tag("polygon", points=points(edge + [at(40, 2.4)])), id="whole")
    yield radial("globe", [(0, "#8f9fd6"), (0.3, "#4b5296"), (0.62, "#1b1944"), (1, "#0b0920")], cx=0.2, cy=0.16, r=0.85)
    yield radial("air", [(0.68, "#6f8cff", 0.3), (0.76, "#6f7cff", 0.09), (1, "#6f5cff", 0)])
    yield radial("wound", [(0, "#c9f6ff", 0.85), (0.3, "#4fb4e6", 0.36), (1, "#3a5fd0", 0)])
    yield radial("night", [(0.25, "#090720", 0), (0.8, "#090720", 0.85)], cx=0.2, cy=0.16, r=0.85)
    yield grain("grain", 0.012, 3.2, 3) + blur("soft", 9)
    yield tag("circle", cx=x - 14, cy=y - 14, r=radius * 1.36, fill="url(#air)")
    yield tag("circle", cx=at(36, 0.62)[0], cy=at(36, 0.62)[1], r=radius * 1.05, fill="url(#wound)")

    cracks = [edge] + [jagged(rng, start, (start[0] - rng.uniform(20, 230), start[1] - rng.uniform(-40, 210)))
                       for start in edge[3:-3:3]]
    lines = [tag("polyline", points=points(crack), stroke_width=7 if crack is edge else 1.5) for crack in cracks]
    surface = tag("g", disc.replace("#fff", "url(#globe)"), *[crater(rng, x, y, radius) for _ in range(170)], filter="url(#grain)")
    yield tag("g", surface, disc.replace("#fff", "url(#night)"),
              tag("g", *lines, fill="none", stroke="#58c8ff", filter="url(#soft)"),
              tag("g", *lines, fill="none", stroke="#b5efff", opacity=0.7), mask="url(#whole)")

    for _ in range(330):
        reach = 0.55 + 1.6 * rng.random() ** 1.4
        px, py = at(rng.gauss(40, 21 / reach**0.5), reach)
        loop = outline(rng, px, py, 2 + 62 * rng.random() ** 11 / reach + 5 * rng.random(), 8)
        yield tag("g", tag("polygon", points=points(loop), fill="#14123a"), *facets(rng, loop, px, py), opacity=min(1, 2.5 - reach))


def ringed_giant(width, height):
    """A far, cold world with a thin ring, lit from the upper right where the last light will be."""
    x, y, radius = width / 2, height / 2, height * 0.3
    bands = tag("filter", tag("feTurbulence", type="fractalNoise", baseFrequency="0.0015 0.045", numOctaves=4, seed=19),
                tag("feColorMatrix", values="0 0 0 0 0.56  0 0 0 0 0.66  0 0 0 0 0.98  1.6 0 0 0 -0.45"),
                tag("feComposite", in2="SourceGraphic", operator="in"), id="bands", color_interpolation_filters="sRGB")
    yield bands
    yield radial("body", [(0, "#6a78c8"), (0.45, "#34397e"), (0.85, "#15133c"), (1, "#0c0a26")], cx=0.72, cy=0.22, r=0.95)
    yield radial("night", [(0.2, "#080618", 0), (0.7, "#080618", 0.85), (1, "#080618", 0.95)], cx=0.72, cy=0.22, r=0.95)
    yield radial("air", [(0.76, "#7fb8ff", 0.3), (0.79, "#7f9cff", 0.1), (0.88, "#7f9cff", 0.02), (1, "#7f9cff", 0)])
    yield linear("lit", [(0, "#dff4ff", 0), (0.55, "#cfe8ff", 0.15), (1, "#eaf7ff", 0.95)], x1=0, y1=1, x2=1, y2=0)
    yield linear("ring", [(0, "#8fa8ff", 0.15), (0.5, "#c8d8ff", 0.7), (1, "#fff2e0", 0.9)], x2=1)
    yield tag("clipPath", tag("rect", width=width, height=y), id="behind")
    yield tag("clipPath", tag("rect", y=y, width=width, height=height), id="before")

    def ring(clip):
        hoops = [tag("ellipse", cx=x, cy=y, rx=radius * reach, ry=radius * reach * 0.16, stroke_width=weight, opacity=shade)
                 for reach, weight, shade in ((1.42, 9, 0.8), (1.58, 4, 0.5), (1.72, 2, 0.35))]
        return tag("g", *hoops, fill="none", stroke="url(#ring)", clip_path=f"url(#{clip})")

    yield tag("g", tag("circle", cx=x, cy=y, r=radius * 1.3, fill="url(#air)"), ring("behind"),
              tag("circle", cx=x, cy=y, r=radius, fill="url(#body)"),
              tag("circle", cx=x, cy=y, r=radius, fill="#fff", filter="url(#bands)", opacity=0.3),
              tag("circle", cx=x, cy=y, r=radius, fill="url(#night)"),
              tag("circle", cx=x, cy=y, r=radius - 1.5, fill="none", stroke="url(#lit)", stroke_width=3),
              ring("before"), transform=f"rotate(-13 {x} {y})")


for number in range(1, 7):
    save(f"rock_{number}", 256, 256, asteroid(number * 7, 256, 10 + number % 4))
for number in range(1, 4):
    save(f"shard_{number}", 64, 64, asteroid(number * 5, 64, 5))
save("rubble", 1024, 1024, list(rubble(1024)))
save("moon", 1400, 1400, list(broken_moon(1400)))
save("giant", 1024, 640, list(ringed_giant(1024, 640)))
