"""The text check reports a word laid out against a picture beside it (an icon touching its
word), and leaves alone the plate a word stands on, caps included, and a picture at a fair
distance. Small node trees stand for the dumps."""
import e2e
import textcheck

WORD = [100, 0, 200, 80]
PLATE = [40, -16, 320, 112]


def node(kind, box, text=None, children=()):
    out = {"type": kind, "box": box, "shown": True, "opacity": 255, "children": list(children)}
    if text is not None:
        out["text"] = text
    return out


def button(*pictures):
    return node("Node", [0, -100, 1080, 400], children=[*pictures, node("Label", WORD, "Gratis-Tipps")])


cases = [
    ("an icon touching its word", button(node("Sprite", PLATE), node("Sprite", [32, 8, 64, 64])), 1),
    ("an icon under the word's first letters", button(node("Sprite", PLATE), node("Sprite", [70, 8, 64, 64])), 1),
    ("an icon at a fair distance", button(node("Sprite", PLATE), node("Sprite", [20, 8, 64, 64])), 0),
    ("a plate with caps either side", button(node("Sprite", [60, -16, 280, 112]), node("Sprite", [20, -16, 40, 112]),
                                             node("Sprite", [340, -16, 40, 112])), 0),
    ("a picture in another row", button(node("Sprite", PLATE), node("Sprite", [40, 120, 64, 64])), 0),
]
for name, tree, expected in cases:
    found = textcheck.crowded(tree)
    e2e.check(len(found) == expected, f"{name}: {len(found)} found")
print("ok")
