"""Building blocks of the screen templates (format: docs/art.md), shared by
the layout scripts: a rectangle, a node, an image and a label."""


def rect(anchor=None, pos=None, size=None, pivot=None, amin=None, amax=None, under_insets=False):
    r = {}
    if anchor is not None:
        r["anchor"] = list(anchor)
    if amin is not None:
        r["anchorMin"], r["anchorMax"] = list(amin), list(amax)
    if pivot is not None:
        r["pivot"] = list(pivot)
    if pos is not None:
        r["pos"] = list(pos)
    if size is not None:
        r["size"] = list(size)
    if under_insets:
        r["underInsets"] = True
    return r


# A button's label keeps off its rounded ends, so a larger text shrinks to
# fit between them instead of running into them.
BUTTON_END = 8


def button_label_rect(x=0, y=-4, left=BUTTON_END, right=BUTTON_END):
    """A label over a whole button, `left` and `right` px in from its sides."""
    return rect(pos=((left - right) / 2 + x, y), size=(-(left + right), 0))


def node(name, r=None, comps=(), children=(), active=True, scale=None):
    n = {"name": name}
    if not active:
        n["active"] = False
    if r is not None:
        n["rect"] = r
    if scale is not None:
        n["scale"] = list(scale)
    if comps:
        n["components"] = list(comps)
    if children:
        n["children"] = list(children)
    return n


def image(picture, **props):
    return {"type": "Image", "picture": picture, **props}


def drag_area():
    """An invisible press target over a whole list: a drag that starts on a
    cell's pictures or texts, or between cells, scrolls the list (a cell's
    buttons lie above it and still take their clicks)."""
    return image("")


def text(content="", style="body", **props):
    t = {"type": "Text", "style": style}
    if content:
        t["text"] = content
    t.update(props)
    return t
