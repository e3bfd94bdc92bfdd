"""Interface icons drawn in a 100 x 100 box, in one colour so they can be tinted (white by default)."""

import math
from svg import rect, circle, path, poly, stroke_path, group, rgb, WHITE


def _arc_points(cx, cy, r, a0, a1, steps=24):
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]


def _mask(doc, shapes_white, shapes_black):
    mid = doc.uid("m")
    doc.defs.append('<mask id="%s" maskUnits="userSpaceOnUse" x="0" y="0" width="%d" height="%d">%s%s</mask>' % (
        mid, max(doc.w, 100) * 4, max(doc.h, 100) * 4, "".join(shapes_white), "".join(shapes_black)))
    return ' mask="url(#%s)"' % mid


def menu(doc, c=WHITE):
    return "".join(rect(16, y, 68, 13, 6.5, c) for y in (22, 43.5, 65))


def back(doc, c=WHITE):
    # an undo arrow: a hook that ends in an arrowhead pointing left
    return stroke_path("M 36 36 H 60 A 21 21 0 0 1 60 78 H 34", c, 13) + poly([(40, 14), (40, 58), (12, 36)], c, extra=' stroke="%s" stroke-width="4" stroke-linejoin="round"' % rgb(c))


def repeat(doc, c=WHITE):
    pts = _arc_points(50, 52, 29, -50, 235)
    d = "M %g %g " % pts[0] + " ".join("L %g %g" % p for p in pts[1:])
    end = pts[0]
    head = [(end[0] + 16, end[1] - 2), (end[0] - 14, end[1] - 16), (end[0] - 6, end[1] + 16)]
    return stroke_path(d, c, 13) + poly(head, c, extra=' stroke="%s" stroke-width="3" stroke-linejoin="round"' % rgb(c))


def bulb(doc, c=WHITE):
    body = path("M 50 8 C 28 8 16 25 16 41 C 16 54 24 61 31 68 L 33 73 L 67 73 L 69 68 C 76 61 84 54 84 41 C 84 25 72 8 50 8 Z", c)
    shine = stroke_path("M 32 38 C 33 29 39 23 47 21", (0, 0, 0), 6, 0.18)
    return body + shine + rect(34, 77, 32, 8, 4, c) + rect(39, 88, 22, 8, 4, c)


def _magnet_shape(c):
    u = stroke_path("M 30 22 V 52 A 20 20 0 0 0 70 52 V 22", c, 20, cap="butt")
    tips = rect(18, 8, 24, 12, 3, c) + rect(58, 8, 24, 12, 3, c)
    return u + tips


def magnet_on(doc, c=WHITE):
    sparks = "".join(stroke_path(d, c, 5) for d in ("M 8 40 L 2 36", "M 92 40 L 98 36", "M 10 58 L 2 60", "M 90 58 L 98 60"))
    return group(_magnet_shape(c), "translate(6 6) scale(0.88)") + sparks


def magnet_off(doc, c=WHITE):
    m = _mask(doc, ['<rect x="-50" y="-50" width="400" height="400" fill="white"/>'],
              [stroke_path("M 10 10 L 90 90", (0, 0, 0), 22)])
    return group(group(_magnet_shape(c), "translate(6 6) scale(0.88)"), extra=m) + stroke_path("M 14 14 L 86 86", c, 9)


def eye(doc, c=WHITE):
    m = _mask(doc, ['<path d="M 4 50 Q 50 4 96 50 Q 50 96 4 50 Z" fill="white"/>'],
              ['<circle cx="50" cy="50" r="21" fill="black"/>'])
    return path("M 4 50 Q 50 4 96 50 Q 50 96 4 50 Z", c, extra=m) + circle(50, 50, 13, c) + circle(56, 44, 4.5, (0, 0, 0), 0.25)


def leaderboard(doc, c=WHITE):
    star = [(50 + r * math.sin(math.radians(i * 36)), 18 - r * math.cos(math.radians(i * 36)))
            for i, r in zip(range(10), [13, 5.5] * 5)]
    return rect(36, 40, 28, 52, 4, c) + rect(6, 58, 28, 34, 4, c) + rect(66, 68, 28, 24, 4, c) + poly(star, c)


def _speaker(c):
    return poly([(8, 36), (28, 36), (52, 14), (52, 86), (28, 64), (8, 64)], c, extra=' stroke="%s" stroke-width="5" stroke-linejoin="round"' % rgb(c))


def sound_on(doc, c=WHITE):
    return _speaker(c) + stroke_path("M 64 36 A 18 18 0 0 1 64 64", c, 8) + stroke_path("M 74 22 A 34 34 0 0 1 74 78", c, 8)


def sound_off(doc, c=WHITE):
    return _speaker(c) + stroke_path("M 66 36 L 92 62", c, 9) + stroke_path("M 92 36 L 66 62", c, 9)


def video(doc, c=WHITE):
    return rect(4, 24, 62, 52, 11, c) + poly([(70, 50), (96, 30), (96, 70)], c, extra=' stroke="%s" stroke-width="5" stroke-linejoin="round"' % rgb(c))


def next_arrow(doc, c=WHITE):
    return poly([(10, 38), (52, 38), (52, 16), (92, 50), (52, 84), (52, 62), (10, 62)], c,
                extra=' stroke="%s" stroke-width="6" stroke-linejoin="round"' % rgb(c))


def check(doc, c=WHITE):
    return stroke_path("M 22 52 L 42 72 L 80 30", c, 14)


ALL = {
    "menu": menu, "back": back, "repeat": repeat, "bulb": bulb, "magnet_on": magnet_on, "magnet_off": magnet_off,
    "eye": eye, "leaderboard": leaderboard, "sound_on": sound_on, "sound_off": sound_off, "video": video,
    "next": next_arrow, "check": check,
}


def placed(doc, name, x, y, size, c=WHITE):
    """The icon `name` scaled into a size x size square at (x, y)."""
    return group(ALL[name](doc, c), "translate(%g %g) scale(%g)" % (x, y, size / 100.0))
