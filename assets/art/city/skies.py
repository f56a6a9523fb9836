"""The city's weather and distance: gold and storm clouds, cloud streaks, far skylines and the sun."""

import random

from svgkit import blur, linear, points, radial, save, tag

CLOUD_WIDTH, CLOUD_HEIGHT = 768, 320


def billow(seed):
    """Frays whatever it is applied to."""
    noise = tag("feTurbulence", type="fractalNoise", baseFrequency="0.016 0.026", numOctaves=4, seed=seed)
    push = tag("feDisplacementMap", in_="SourceGraphic", scale=44, xChannelSelector="R", yChannelSelector="G")
    soften = tag("feGaussianBlur", stdDeviation=1.9)
    return tag("filter", noise, push, soften, id="billow", filterUnits="userSpaceOnUse", x=0, y=0,
               width=CLOUD_WIDTH, height=CLOUD_HEIGHT, color_interpolation_filters="sRGB")


def cloud(name, seed, crest, body, shade):
    """Rows of puffs, back to front, each lit along its crest; the underside melts away."""
    chance = random.Random(seed)
    puffs = []
    for row in range(4):
        reach = 150 + 48 * row
        for _ in range(7 + 3 * row):
            along = chance.uniform(-1, 1)
            radius = chance.uniform(30, 62) * (1 - 0.55 * abs(along))
            y = 112 + 30 * row + 48 * along**2 * (1 - row / 4) + chance.uniform(-12, 12)
            puffs.append(tag("ellipse", cx=CLOUD_WIDTH / 2 + along * reach, cy=y, rx=radius * 1.5, ry=radius, fill="url(#puff)"))
    core = tag("ellipse", cx=CLOUD_WIDTH / 2, cy=195, rx=270, ry=56, fill=shade, filter="url(#soft)")
    paint = radial("puff", [(0, crest), (0.3, body), (0.7, shade, 0.9), (1, shade, 0)], cx=0.58, cy=0.05, r=0.92)
    save(name, CLOUD_WIDTH, CLOUD_HEIGHT, [paint, billow(seed), blur("soft", 22), core, tag("g", *puffs, filter="url(#billow)")])


def streaks():
    """Long thin clouds, white and seamless from side to side."""
    noise = tag("feTurbulence", type="fractalNoise", baseFrequency="0.0039 0.034", numOctaves=5, seed=12, stitchTiles="stitch")
    thin = tag("feColorMatrix", values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  2.9 0 0 0 -1.25")
    sheet = {"width": 1024, "height": 512}
    save("streaks", 1024, 512, [
        tag("filter", noise, thin, id="noise", x=0, y=0, width=1, height=1, color_interpolation_filters="sRGB"),
        linear("band", [(0, "black"), (0.3, "white"), (0.6, "white"), (1, "black")]),
        tag("mask", tag("rect", fill="url(#band)", **sheet), id="edges"),
        tag("g", tag("rect", filter="url(#noise)", **sheet), mask="url(#edges)"),
    ], tiles="x", scale=0.75)


def far_building(chance, x, ground, tallest):
    width, height = chance.uniform(14, 34), tallest * (0.2 + 0.8 * chance.random() ** 2.2)
    top, shapes = ground, []
    for share, narrowing in ((0.62, 1), (0.22, 0.72), (0.16, 0.46)):
        top -= height * share
        shapes.append(tag("rect", x=x - width * narrowing / 2, y=top, width=width * narrowing, height=600))
    if chance.random() < 0.4:
        shapes.append(tag("ellipse", cx=x, cy=top, rx=width * 0.26, ry=width * 0.36))
    if chance.random() < 0.75:
        foot = width * chance.choice((0.05, 0.23))
        shapes.append(tag("polygon", points=points([(x - foot, top), (x, top - width * 1.15), (x + foot, top)])))
    return "".join(shapes)


def skyline(name, seed, count, tallest):
    """A white band of roofs that tiles sideways and thins into haze below.

    A paler row stands behind the first, and a crowd of low roofs hides where the band meets its haze, so that no
    ruled line runs across the view.
    """
    chance = random.Random(seed)
    width, height, ground = 1536, 400, 270

    def row(number, reach, foot):
        return "".join(far_building(chance, (n + chance.random()) * width / number, foot, reach) for n in range(number))

    behind = tag("g", row(count * 2 // 3, min(tallest * 1.3, ground - 45), ground - 6), opacity=0.42)
    crowd = row(count * 3, tallest * 0.16, ground + 14)
    roofs = tag("g", behind, row(count, tallest, ground), crowd, id="roofs")
    wrapped = [tag("use", href="#roofs", x=shift) for shift in (-width, width)]
    save(name, width, height, [
        linear("haze", [(0.45, "white"), (1, "black")]),
        linear("rise", [(0, "white", 0), (1, "white")], gradientUnits="userSpaceOnUse", y1=ground - 40, y2=ground + 30),
        tag("mask", tag("rect", width=width, height=height, fill="url(#haze)"), id="foot"),
        tag("g", roofs, *wrapped, tag("rect", y=ground - 40, width=width, height=height, fill="url(#rise)"),
            fill="white", mask="url(#foot)"),
    ])


def sun():
    paint = radial("sun", [(0, "#fff3cf"), (0.5, "#ffe2a0"), (0.56, "#ffd088"), (0.585, "#ffb870", 0.45), (0.75, "#ff9a5c", 0.14), (1, "#ff8a50", 0)])
    save("sun", 384, 384, [paint, tag("circle", cx=192, cy=192, r=192, fill="url(#sun)")])


def bolt():
    chance = random.Random(4)

    def fork(x, y, length, weight):
        corners, forks = [(x, y)], []
        for _ in range(length):
            x, y = x + chance.uniform(-13, 13), y + chance.uniform(7, 19)
            corners.append((x, y))
            if weight > 1 and chance.random() < 0.25:
                forks.append(fork(x, y, 4, weight / 2.5))
        return tag("polyline", points=points(corners), stroke_width=weight) + "".join(forks)

    strokes = tag("g", fork(96, 20, 15, 2.2), id="bolt", fill="none", stroke="white", stroke_linejoin="round")
    save("bolt", 192, 320, [blur("glow", 5), strokes, *[tag("use", href="#bolt", filter="url(#glow)")] * 2])


for number in (1, 2, 3):
    cloud(f"gold_cloud_{number}", 20 + number, "#ffbf84", "#c96a66", "#7e3e62")
for number in (1, 2):
    cloud(f"storm_cloud_{number}", 30 + number, "#6a6aa8", "#2c2650", "#120f28")
streaks()
skyline("skyline_far", 1, 110, 130)
skyline("skyline_near", 2, 52, 215)
sun()
bolt()
