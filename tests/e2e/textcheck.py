"""Checks a screenshot and the node tree dumped with it for the faults a reviewer's eye misses:
two texts that overlap, a text cut by the screen's edge, and a text that stands less than 3:1
against what is drawn behind it.

    textcheck.problems(png_path, dump_path) -> list of messages

Texts are the shown labels with something to read. A text under a later full-screen layer (the
dimming behind a dialog) is background and left out; text inside a scroll view is clipped by
it on purpose, and a text wholly off screen (a page slid away) is not cut."""
import json
import math

import png

MIN_CONTRAST = 3.0
DESIGN = (1080, 1920)
# A label's box holds the font's whole line height; the ink lies within its middle.
INK_INSET_X = 0.02
INK_INSET_Y = 0.22
NEAR_TEXT_COLOUR = 60   # a pixel this close to the text's colour is taken for ink
EDGE_SLACK = 1.0
ICON_GAP = 6            # design units a text keeps from a picture beside it
EDGE_REACH = (2, 3, 4)  # screenshot pixels past a glyph's edge read as what stands behind it
BORDER_SHARE = 0.1      # the share of a text's edges allowed to stand below the figure reported
MIN_EDGES = 20


def _luminance(rgb):
    def channel(c):
        c /= 255.0
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = _luminance(a), _luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def _visible_size(picture):
    # Tall windows keep the design width, wider ones the design height.
    if picture.height * DESIGN[0] >= picture.width * DESIGN[1] - 1:
        return DESIGN[0], DESIGN[0] * picture.height / picture.width
    return DESIGN[1] * picture.width / picture.height, DESIGN[1]


def _covers(box, size):
    x, y, w, h = box
    return x <= 0 and y <= 0 and x + w >= size[0] and y + h >= size[1]


OCCLUDERS = ("Sprite", "ColorLayer", "NineSliceSprite", "Scale9Sprite")


def texts(tree, size):
    """(label node, scroll view box or None) of every readable text that shows, in drawing
    order: texts under a later full-screen layer or under a later opaque picture are left out."""
    found, occluders = [], []
    order = [0]

    def walk(node, scroll):
        if not node.get("shown"):
            return
        order[0] += 1
        index = order[0]
        if node["type"] == "ColorLayer" and node.get("opacity", 0) > 0 and _covers(node["box"], size):
            found.clear()  # everything drawn so far lies under this layer
            occluders.clear()
        if "Scroll" in node["type"]:
            scroll = node["box"]
        if node["type"] == "Label" and node.get("text", "").strip() and node.get("opacity", 0) > 0:
            if node["box"][2] > 0 and node["box"][3] > 0:
                found.append((index, node, scroll))
        elif node["type"] in OCCLUDERS and node.get("opacity", 0) == 255:
            occluders.append((index, node["box"]))
        for child in node.get("children", []):
            walk(child, scroll)

    walk(tree, None)
    shown = []
    for index, node, scroll in found:
        cx, cy = _centre(ink_box(node["box"]))
        if not any(later > index and _holds(box, cx, cy) for later, box in occluders):
            shown.append((node, scroll))
    return shown


def _centre(box):
    return box[0] + box[2] / 2, box[1] + box[3] / 2


def _holds(box, x, y):
    return box[0] <= x <= box[0] + box[2] and box[1] <= y <= box[1] + box[3]


def ink_box(box):
    x, y, w, h = box
    return x + w * INK_INSET_X, y + h * INK_INSET_Y, w * (1 - 2 * INK_INSET_X), h * (1 - 2 * INK_INSET_Y)


def _intersects(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def _inside(box, outer):
    return (box[0] >= outer[0] - EDGE_SLACK and box[1] >= outer[1] - EDGE_SLACK and
            box[0] + box[2] <= outer[0] + outer[2] + EDGE_SLACK and
            box[1] + box[3] <= outer[1] + outer[3] + EDGE_SLACK)


def _pixels(picture, box, size, ring_only=False):
    """Pixels of the screenshot within `box` (design units, y up); with ring_only, its border."""
    scale = picture.width / size[0]
    x0 = max(0, int(math.floor(box[0] * scale)))
    x1 = min(picture.width - 1, int(math.ceil((box[0] + box[2]) * scale)))
    top = max(0, int(math.floor((size[1] - box[1] - box[3]) * scale)))
    bottom = min(picture.height - 1, int(math.ceil((size[1] - box[1]) * scale)))
    if x1 < x0 or bottom < top:
        return []
    out = []
    for py in range(top, bottom + 1, max(1, (bottom - top) // 30)):
        edge_row = py in (top, bottom)
        for px in range(x0, x1 + 1, max(1, (x1 - x0) // 60)):
            if ring_only and not edge_row and px not in (x0, x1):
                continue
            out.append(picture.pixel(px, py))
    return out


def _mode(colours):
    groups = {}
    for c in colours:
        groups.setdefault(tuple(v // 8 for v in c), []).append(c)
    best = max(groups.values(), key=len)
    return tuple(sorted(channel)[len(channel) // 2] for channel in zip(*best))


def _distance(a, b):
    return math.sqrt(sum((x - y) ** 2 for x, y in zip(a, b)))


def _ink_mask(picture, box, size, colour):
    """Rows of booleans over the screenshot's pixels within `box`: True where the pixel is the
    text's colour; with the pixel rectangle's left, top corner."""
    scale = picture.width / size[0]
    x0 = max(0, int(math.floor(box[0] * scale)))
    x1 = min(picture.width - 1, int(math.ceil((box[0] + box[2]) * scale)))
    top = max(0, int(math.floor((size[1] - box[1] - box[3]) * scale)))
    bottom = min(picture.height - 1, int(math.ceil((size[1] - box[1]) * scale)))
    near = NEAR_TEXT_COLOUR * NEAR_TEXT_COLOUR
    mask = []
    for py in range(top, bottom + 1):
        row = picture.rows[py]
        line = []
        for px in range(x0, x1 + 1):
            at = px * picture.channels
            d = (row[at] - colour[0]) ** 2 + (row[at + 1] - colour[1]) ** 2 + (row[at + 2] - colour[2]) ** 2
            line.append(d < near)
        mask.append(line)
    return mask, x0, top


def _edge_contrasts(picture, mask, x0, top, colour):
    """For every edge of the glyphs along a row or a column, the contrast of the text against
    what lies just beyond the edge: the best of the pixels EDGE_REACH past it, so that the
    anti-aliased rim is passed over and an outline, where there is one, is what is read."""
    out = []
    height, width = len(mask), len(mask[0]) if mask else 0

    def take(x, y, step_x, step_y):
        best = None
        for reach in EDGE_REACH:
            bx, by = x + step_x * reach, y + step_y * reach
            if not (0 <= bx < width and 0 <= by < height) or mask[by][bx]:
                break
            ratio = contrast(colour, picture.pixel(x0 + bx, top + by))
            best = ratio if best is None else max(best, ratio)
        if best is not None:
            out.append(best)

    for y in range(height):
        row = mask[y]
        for x in range(width - 1):
            if row[x] != row[x + 1]:
                take(x, y, 1, 0) if row[x] else take(x + 1, y, -1, 0)
    for x in range(width):
        for y in range(height - 1):
            if mask[y][x] != mask[y + 1][x]:
                take(x, y, 0, 1) if mask[y][x] else take(x, y + 1, 0, -1)
    return out


def text_contrast(picture, node, size):
    """Contrast of the text's colour against what borders its glyphs, or None when nothing of
    it is on screen. The figure is the one all but BORDER_SHARE of the glyphs' border reaches,
    so a shadow on one side does not pass for a background all round."""
    x, y, w, h = node["box"]
    ring = _pixels(picture, (x - 2, y, w + 4, h), size, ring_only=True)
    inside = _pixels(picture, ink_box(node["box"]), size)
    if not ring or not inside:
        return None
    background = _mode(ring)
    alpha = node.get("opacity", 255) / 255.0
    colour = tuple(c * alpha + b * (1 - alpha) for c, b in zip(node["color"], background))
    if not any(_distance(p, colour) < NEAR_TEXT_COLOUR for p in inside):
        # Coloured glyph art (a bitmap font): the pixel standing out most is the text.
        colour = max(inside, key=lambda p: contrast(p, background))
        return contrast(colour, background)
    # The ink's middle, widened by the reach: the rest of the box may hold other art.
    ix, iy, iw, ih = ink_box(node["box"])
    margin = (EDGE_REACH[-1] + 1) * size[0] / picture.width
    mask, x0, top = _ink_mask(picture, (ix - margin, iy - margin, iw + 2 * margin, ih + 2 * margin),
                              size, colour)
    ratios = sorted(_edge_contrasts(picture, mask, x0, top, colour))
    if len(ratios) < MIN_EDGES:
        # Nothing stands apart from the text's colour: it is its own background.
        return contrast(colour, background)
    return ratios[int(len(ratios) * BORDER_SHARE)]


def _is_text(node):
    return node["type"] in ("Label", "RichText") and node.get("text", "").strip() != ""


def _plate_pieces(pictures, centre):
    """The pictures that hold `centre` and those joined to them edge to edge at the same height
    (a plate's caps beside its middle)."""
    plate = [p for p in pictures if _holds(p, *centre)]
    grown = True
    while grown:
        grown = False
        for p in pictures:
            if any(p is q for q in plate):
                continue
            if any(_joined(p, q) for q in plate):
                plate.append(p)
                grown = True
    return plate


def _joined(a, b):
    same_rows = abs(a[1] - b[1]) <= EDGE_SLACK and abs(a[3] - b[3]) <= 2 * EDGE_SLACK
    touching = a[0] <= b[0] + b[2] + EDGE_SLACK and b[0] <= a[0] + a[2] + EDGE_SLACK
    return same_rows and touching


def crowded(tree):
    """(text, picture box) of every text that runs into, or comes within ICON_GAP of, a picture
    laid out beside it in the same node (an icon, a crown, a lock's plate); the picture the
    text stands on holds its centre and is no neighbour."""
    out = []

    def walk(node):
        if not node.get("shown"):
            return
        children = [c for c in node.get("children", []) if c.get("shown") and c.get("opacity", 0) > 0]
        words = [c for c in children if _is_text(c) and c["box"][2] > 0 and c["box"][3] > 0]
        pictures = [c["box"] for c in children if c["type"] == "Sprite"]
        for word in words:
            box = word["box"]
            ink = ink_box(box)
            plate = _plate_pieces(pictures, _centre(box))
            for picture in pictures:
                if any(picture is piece for piece in plate):
                    continue
                rows_meet = ink[1] < picture[1] + picture[3] and picture[1] < ink[1] + ink[3]
                gap = max(picture[0] - (box[0] + box[2]), box[0] - (picture[0] + picture[2]))
                if rows_meet and gap < ICON_GAP:
                    out.append((word, picture))
        for child in children:
            walk(child)

    walk(tree)
    return out


def problems(png_path, dump_path):
    picture = png.read(png_path)
    with open(dump_path, encoding="utf-8") as f:
        tree = json.load(f)
    size = _visible_size(picture)
    boxes = [(n, ink_box(n["box"]), scroll) for n, scroll in texts(tree, size)]
    out = []
    for i, (a, box_a, _) in enumerate(boxes):
        for b, box_b, _ in boxes[i + 1:]:
            if _intersects(box_a, box_b) and a["box"] != b["box"]:
                out.append(f"{a['text']!r} and {b['text']!r} overlap")
    shown = {id(n) for n, _, _ in boxes}
    for node, beside in crowded(tree):
        if id(node) in shown or node["type"] == "RichText":
            out.append(f"{node['text']!r} runs into the picture at {[round(v) for v in beside]}")
    screen = (0, 0, size[0], size[1])
    for node, box, scroll in boxes:
        if not _intersects(box, screen):
            continue
        if scroll is not None:
            if not (_inside(box, scroll) and _inside(box, screen)):
                continue
        elif not _inside(box, screen):
            out.append(f"{node['text']!r} is cut by the screen's edge at {[round(v) for v in box]}")
            continue
        ratio = text_contrast(picture, node, size)
        if ratio is not None and ratio < MIN_CONTRAST:
            out.append(f"{node['text']!r} stands {ratio:.2f}:1 against its background")
    return out
