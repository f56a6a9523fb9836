"""What the picture generators share: saving a picture, and the SVG that they all write."""

pictures = {}
"""The SVG text of every saved picture, by name. The build renders them."""


def save(name, width, height, body):
    """Adds a picture of that size in pixels. The body is SVG text, or a list of such texts."""
    content = body if isinstance(body, str) else "\n".join(body)
    pictures[name] = (
        f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">\n{content}\n</svg>'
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


def _stops(stops):
    return [tag("stop", offset=at, stop_color=colour, stop_opacity=rest[0] if rest else 1) for at, colour, *rest in stops]


def _text(value):
    return f"{value:.4f}".rstrip("0").rstrip(".") if isinstance(value, float) else value
