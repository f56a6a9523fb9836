"""What the picture generators share: saving a picture, and the SVG that they all write."""

pictures = {}
"""The SVG text of every saved picture, by name. The build renders them."""


def save(name, width, height, body, tiles="", scale=1):
    """Adds a picture of that size in pixels. The body is SVG text, or a list of such texts.

    `tiles` is "x", "y" or "xy" for a picture of noise that must join itself: the renderer's stitchTiles leaves a seam.
    `scale` saves it with fewer pixels than it is drawn in: for what is soft, or never seen from near.
    """
    content = body if isinstance(body, str) else "\n".join(body)
    for axis in tiles:
        content = _seamless(content, axis, width, height)
    pictures[name] = (
        f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{round(width * scale)}" height="{round(height * scale)}" viewBox="0 0 {width} {height}" '
        f'preserveAspectRatio="none">\n{content}\n</svg>'
    )


def tag(name, *children, **attributes):
    """An element. Underscores in attribute names become hyphens, and a trailing one is dropped."""
    written = "".join(f' {key.rstrip("_").replace("_", "-")}="{_text(value)}"' for key, value in attributes.items())
    return f'<{name}{written}>{"".join(children)}</{name}>'


def points(corners):
    """The `points` of a polygon or polyline."""
    return " ".join(f"{x:.1f},{y:.1f}" for x, y in corners)


def linear(name, stops, x1=0, y1=0, x2=0, y2=1, **attributes):
    """A gradient, top to bottom unless told otherwise. A stop is (offset, colour) or (offset, colour, opacity)."""
    return tag("linearGradient", *_stops(stops), id=name, x1=x1, y1=y1, x2=x2, y2=y2, **attributes)


def radial(name, stops, **attributes):
    return tag("radialGradient", *_stops(stops), id=name, **attributes)


def blur(name, radius):
    """A blur filter with room to spread."""
    spread = tag("feGaussianBlur", stdDeviation=radius)
    return tag("filter", spread, id=name, x="-50%", y="-50%", width="200%", height="200%")


def _seamless(content, axis, width, height):
    """Toward both ends of an axis the content gives way to its own middle, whose two halves join."""
    side, length = ("width", width) if axis == "x" else ("height", height)
    whole = {"x": 0, "y": 0, "width": width, "height": height}
    middle = {**whole, axis: length // 8, side: length * 3 // 4}
    spread = f"{length / 24} 0" if axis == "x" else f"0 {length / 24}"
    steps = [
        tag("feOffset", in_="SourceGraphic", result="ahead", **{f"d{axis}": length // 2}),
        tag("feOffset", in_="SourceGraphic", result="behind", **{f"d{axis}": length // 2 - length}),
        tag("feComposite", in_="ahead", in2="behind", result="rolled"),
        tag("feFlood", flood_color="white", **middle),
        tag("feGaussianBlur", stdDeviation=spread, result="middle", **whole),
        tag("feComposite", in_="rolled", in2="middle", operator="out", result="ends"),
        tag("feComposite", in_="SourceGraphic", in2="middle", operator="in"),
        tag("feComposite", in2="ends", operator="arithmetic", k2=1, k3=1),
    ]
    joining = tag("filter", *steps, id=f"join_{axis}", filterUnits="userSpaceOnUse", color_interpolation_filters="sRGB", **whole)
    return joining + tag("g", content, filter=f"url(#join_{axis})")


def _stops(stops):
    return [tag("stop", offset=at, stop_color=colour, stop_opacity=rest[0] if rest else 1) for at, colour, *rest in stops]


def _text(value):
    return f"{value:.4f}".rstrip("0").rstrip(".") if isinstance(value, float) else value
