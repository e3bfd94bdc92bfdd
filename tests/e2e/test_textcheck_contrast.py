"""The text check reads a text against what borders its glyphs: a rim all round lets light
words stand on a bright plate, a shadow cast to one side does not, and a plain light word on the
plate is reported. Small pictures drawn here stand for the screenshots."""
import e2e
import png
import textcheck

WIDTH, HEIGHT = 270, 480  # a quarter of the design size, so four design units to a pixel
PLATE = (255, 173, 76)
CREAM = (248, 243, 228)
RIM = (74, 44, 54)
GLYPH = (120, 224, 30, 16)  # a bar standing for the glyphs: left, top, width, height in pixels


def picture(marks):
    """The plate with `marks` painted over it in order: (colour, (left, top, width, height))."""
    rows = [bytearray(bytes(PLATE) * WIDTH) for _ in range(HEIGHT)]
    for colour, (left, top, width, height) in marks:
        for y in range(top, top + height):
            for x in range(left, left + width):
                rows[y][3 * x:3 * x + 3] = bytes(colour)
    return png.Picture(WIDTH, HEIGHT, 3, rows)


def grown(box, by, shift=(0, 0)):
    left, top, width, height = box
    return (left - by + shift[0], top - by + shift[1], width + 2 * by, height + 2 * by)


def label_over(box):
    """A label node whose ink box holds the glyph bar (design units, y up)."""
    left, top, width, height = box
    scale = textcheck.DESIGN[0] / WIDTH
    label_height = height * scale / (1 - 2 * textcheck.INK_INSET_Y)
    centre_y = (HEIGHT - top - height / 2) * scale
    return {"box": [left * scale - 8, centre_y - label_height / 2, width * scale + 16, label_height],
            "color": list(CREAM), "opacity": 255, "text": "word"}


size = textcheck._visible_size(picture([]))
node = label_over(GLYPH)
cases = [
    ("plain on the plate", [(CREAM, GLYPH)], False),
    ("with a rim all round", [(RIM, grown(GLYPH, 2)), (CREAM, GLYPH)], True),
    ("with a shadow to the lower right", [(RIM, (GLYPH[0] + 3, GLYPH[1] + 3, GLYPH[2], GLYPH[3])), (CREAM, GLYPH)],
     False),
]
for name, marks, readable in cases:
    ratio = textcheck.text_contrast(picture(marks), node, size)
    e2e.check(ratio is not None, f"{name}: the text is found")
    e2e.check((ratio >= textcheck.MIN_CONTRAST) == readable, f"{name}: stands {ratio:.2f}:1")
print("ok")
