"""The gas of the meteor chapter: seamless far clouds, and the white wisps that near nebulae are made of."""

from svgkit import radial, save, tag

TILE = 1024
WISP = 512


def noise(frequency, octaves, seed, result, kind="fractalNoise"):
    return tag("feTurbulence", type=kind, baseFrequency=frequency, numOctaves=octaves, seed=seed, result=result)


def ramp(source, result, **channels):
    """Colours a noise by its red channel; each keyword is the table of one channel."""
    grey = tag("feColorMatrix", in_=source, values="1 0 0 0 0 " * 4)
    tables = [tag(f"feFunc{name}", type="table", tableValues=table) for name, table in channels.items()]
    return grey + tag("feComponentTransfer", *tables, result=result)


def filtered(size, *steps):
    """A square that shows what the filter steps make."""
    effect = tag("filter", *steps, id="gas", x=0, y=0, width=1, height=1, color_interpolation_filters="sRGB")
    return [effect, tag("rect", width=size, height=size, filter="url(#gas)")]


def veins(frequency, seed, result):
    """Thin bright filaments along the creases of a turbulence."""
    return noise(frequency, 5, seed, "creases", "turbulence") + ramp(
        "creases", result, R="1", G="1", B="1", A="1 .8 .5 .36 .3 .3 .3 .3")


def far_cloud(seed, **colours):
    return filtered(TILE, noise(3 / TILE, 7, seed, "billows"), ramp("billows", "cloud", **colours),
                    veins(5 / TILE, seed + 1, "veins"), tag("feComposite", in_="cloud", in2="veins", operator="in"))


def wisp(seed):
    """A ragged, veined puff that fades out well inside its picture."""
    fade = radial("fade", [(0, "#fff"), (0.35, "#fff", 0.75), (0.7, "#fff", 0.2), (1, "#fff", 0)])
    mask = tag("mask", tag("circle", cx=WISP / 2, cy=WISP / 2, r=WISP / 2, fill="url(#fade)"), id="round")
    effect, square = filtered(WISP, noise(4 / WISP, 6, seed, "billows"),
                              ramp("billows", "cloud", R="1", G="1", B="1", A="0 0 .1 .5 1 1 1"),
                              veins(5 / WISP, seed + 1, "veins"),
                              tag("feComposite", in_="cloud", in2="veins", operator="in"))
    return [fade, mask, effect, tag("g", square, mask="url(#round)")]


save("nebula_violet", TILE, TILE, far_cloud(
    4, R=".05 .05 .1 .14 .26 .5 .85 1 1", G=".03 .03 .05 .08 .12 .2 .45 .8 .9", B=".2 .2 .3 .42 .6 .8 .95 1 1",
    A="0 0 0 .1 .5 .9 1 1 1"), tiles="xy")
save("nebula_ember", TILE, TILE, far_cloud(
    21, R=".2 .2 .2 .25 .4 .7 1 1 1", G="0 0 .02 .04 .07 .14 .36 .7 .9", B=".1 .1 .15 .2 .26 .3 .34 .5 .7",
    A="0 0 0 0 .16 .7 1 1 1"), tiles="xy")
# Higher up the gas cools to teal and blue, and nearest the last blaze it warms to rose and gold.
save("nebula_teal", TILE, TILE, far_cloud(
    47, R=".02 .02 .03 .05 .08 .16 .42 .8 .95", G=".06 .06 .12 .2 .36 .6 .86 1 1", B=".14 .14 .24 .36 .56 .78 .95 1 1",
    A="0 0 0 .08 .45 .85 1 1 1"), tiles="xy", scale=0.5)
save("nebula_rose", TILE, TILE, far_cloud(
    58, R=".16 .16 .24 .38 .62 .86 1 1 1", G=".03 .03 .05 .08 .14 .3 .6 .86 .95", B=".1 .1 .16 .22 .3 .36 .42 .6 .8",
    A="0 0 0 .08 .45 .85 1 1 1"), tiles="xy", scale=0.5)
save("nebula_white", TILE, TILE, far_cloud(33, R="1", G="1", B="1", A="0 0 0 .04 .3 .75 1 1 1"), tiles="xy")
for number, wisp_seed in enumerate([3, 12, 27], 1):
    save(f"wisp_{number}", WISP, WISP, wisp(wisp_seed))
