"""Coloured pictures: badges, medals, the gift box, hands, pack and game icons, and the praise words."""

import math
from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.transformPen import TransformPen

from svg import (Doc, rect, circle, ellipse, path, poly, stroke_path, group, rgb, mix, shade, grey, font,
                 text_path, WHITE, BLACK, PURPLE, TEAL, ORANGE, CREAM, BEIGE, DARK, GOLD)
import icons

OUTLINE = (86, 52, 68)

# The piece colours of the puzzle (start colours), reused so the icons look like the game.
PIECE = [(255, 106, 144), (254, 136, 88), (250, 184, 85), (236, 211, 75), (194, 198, 53), (68, 227, 149),
         (55, 199, 224), (183, 133, 238), (241, 128, 210), (160, 157, 152), (215, 156, 126), (255, 146, 87)]

BLOCK_COLOURS = [(255, 166, 66), (44, 180, 172), (238, 96, 138), (152, 110, 206), (126, 196, 74), (66, 158, 228), (250, 206, 64)]


def star_points(cx, cy, r_out, r_in, n=5, rot=0):
    return [(cx + (r_out if i % 2 == 0 else r_in) * math.sin(math.radians(rot + i * 180 / n)),
             cy - (r_out if i % 2 == 0 else r_in) * math.cos(math.radians(rot + i * 180 / n))) for i in range(2 * n)]


def pieces_group(polys, unit, ox, oy, stroke=OUTLINE, sw=3):
    out = []
    for i, (pts, colour) in enumerate(polys):
        out.append(poly([(ox + x * unit, oy + y * unit) for x, y in pts], colour, stroke=stroke, sw=sw))
    return "".join(out)


# ---- small coloured icons ----

def medal(w=56, h=64):
    d = Doc(w, h)
    s = w / 56.0
    g = lambda inner: group(inner, "scale(%g)" % s)
    d.add(g([poly([(14, 0), (26, 0), (32, 22), (20, 26)], TEAL), poly([(42, 0), (30, 0), (24, 22), (36, 26)], (214, 87, 120)),
             circle(28, 42, 20, (214, 140, 30)), circle(28, 40, 19, d.linear([(0, (255, 222, 110), 1), (1, (250, 178, 48), 1)])),
             poly(star_points(28, 41, 11, 5), (255, 246, 210)),
             circle(28, 40, 15.5, "none", stroke=(214, 140, 30), sw=1.5)]))
    return d


def levels_icon(size):
    """A tangram square: the maps counter's icon."""
    d = Doc(size, size)
    u = (size - 8) / 4.0
    tan = [([(0, 0), (4, 0), (2, 2)], PIECE[6]), ([(0, 0), (2, 2), (0, 4)], PIECE[0]), ([(4, 0), (4, 2), (3, 1)], PIECE[3]),
           ([(3, 1), (4, 2), (3, 3), (2, 2)], PIECE[5]), ([(2, 2), (3, 3), (1, 3)], PIECE[7]), ([(4, 2), (4, 4), (2, 4)], PIECE[1]),
           ([(0, 4), (1, 3), (3, 3), (2, 4)], PIECE[2])]
    d.add(rect(1, 1, size - 2, size - 2, 6, OUTLINE))
    d.add(pieces_group(tan, u, 4, 4, stroke=OUTLINE, sw=1.6))
    return d


def bulb_colour(w=64, h=84):
    d = Doc(w, h)
    s = min(w / 64.0, h / 84.0)
    d.add(group([
        circle(32, 30, 30, (255, 230, 120), 0.35, extra=' filter="%s"' % d.blur(3)),
        path("M 32 4 C 16 4 7 16 7 28 C 7 38 13 43 18 49 L 20 55 L 44 55 L 46 49 C 51 43 57 38 57 28 C 57 16 48 4 32 4 Z",
             d.linear([(0, (255, 240, 150), 1), (1, (255, 196, 52), 1)]), stroke=(206, 140, 30), sw=2.5),
        stroke_path("M 17 26 C 18 18 23 13 30 11", WHITE, 4, 0.7),
        rect(20, 57, 24, 8, 3, (150, 150, 160), stroke=(100, 100, 112), sw=1.5),
        rect(21, 65, 22, 7, 3, (130, 130, 142), stroke=(100, 100, 112), sw=1.5),
        rect(26, 73, 12, 6, 3, (100, 100, 112)),
    ], "scale(%g)" % s))
    return d


def gift_box():
    d = Doc(92, 92)
    d.add(ellipse(46, 86, 36, 5, BLACK, 0.18))
    d.add(rect(10, 38, 72, 46, 6, d.linear([(0, (236, 88, 110), 1), (1, (204, 56, 86), 1)]), stroke=(150, 40, 64), sw=2.5))
    d.add(rect(5, 26, 82, 18, 5, d.linear([(0, (250, 112, 130), 1), (1, (226, 76, 100), 1)]), stroke=(150, 40, 64), sw=2.5))
    d.add(rect(39, 26, 14, 58, 2, (255, 206, 84), stroke=(200, 140, 30), sw=2))
    d.add(path("M 46 26 C 30 4 14 14 24 24 C 30 28 40 27 46 26 Z", (255, 206, 84), stroke=(200, 140, 30), sw=2.5))
    d.add(path("M 46 26 C 62 4 78 14 68 24 C 62 28 52 27 46 26 Z", (255, 206, 84), stroke=(200, 140, 30), sw=2.5))
    d.add(rect(14, 29, 30, 5, 2.5, WHITE, 0.35))
    return d


def crown(w=84, h=64):
    d = Doc(w, h)
    s = w / 84.0
    d.add(group([
        poly([(6, 20), (24, 34), (42, 8), (60, 34), (78, 20), (72, 52), (12, 52)], d.linear([(0, (255, 226, 110), 1), (1, (246, 168, 40), 1)]),
             stroke=(190, 112, 24), sw=3),
        rect(10, 50, 64, 10, 4, (236, 150, 36), stroke=(190, 112, 24), sw=3),
        circle(6, 19, 5, (255, 226, 110), stroke=(190, 112, 24), sw=2), circle(42, 8, 5.5, (255, 226, 110), stroke=(190, 112, 24), sw=2),
        circle(78, 19, 5, (255, 226, 110), stroke=(190, 112, 24), sw=2),
        circle(42, 38, 5.5, (226, 70, 110)), circle(24, 42, 4, TEAL), circle(60, 42, 4, TEAL),
    ], "scale(%g)" % s))
    return d


def padlock():
    d = Doc(84, 100)
    d.add(stroke_path("M 22 46 V 30 A 20 20 0 0 1 62 30 V 46", (150, 146, 150), 11))
    d.add(stroke_path("M 22 46 V 30 A 20 20 0 0 1 62 30 V 46", (196, 192, 196), 5))
    d.add(rect(8, 42, 68, 54, 12, d.linear([(0, (255, 210, 96), 1), (1, (232, 156, 40), 1)]), stroke=(170, 104, 24), sw=3))
    d.add(circle(42, 62, 7, (120, 70, 20)))
    d.add(rect(38.5, 64, 7, 16, 3.5, (120, 70, 20)))
    d.add(rect(14, 47, 56, 8, 4, WHITE, 0.3))
    return d


def completed_badge():
    d = Doc(100, 100)
    d.add(circle(51, 53, 45, BLACK, 0.22))
    d.add(poly(star_points(50, 50, 48, 41, 12), (246, 168, 40)))
    d.add(circle(50, 50, 38, d.linear([(0, (255, 226, 110), 1), (1, (250, 178, 48), 1)]), stroke=(214, 140, 30), sw=3))
    d.add(icons.placed(d, "check", 16, 16, 68, WHITE))
    d.add(group(icons.check(d, (190, 112, 24)), "translate(16 19) scale(0.68)", extra=' opacity="0.35"'))
    d.add(icons.placed(d, "check", 16, 16, 68, WHITE))
    return d


def back_button():
    d = Doc(100, 100)
    d.add(circle(50, 53, 46, shade(ORANGE, 0.75)))
    d.add(circle(50, 48, 46, d.linear([(0, shade(ORANGE, 1.12), 1), (1, ORANGE, 1)])))
    d.add(group(poly([(20, 48), (48, 22), (48, 38), (78, 38), (78, 58), (48, 58), (48, 74)], WHITE,
                     stroke=WHITE, sw=6), ""))
    return d


def privacy_button():
    d = Doc(96, 96)
    d.add(circle(48, 51, 44, shade(TEAL, 0.7)))
    d.add(circle(48, 46, 44, d.linear([(0, shade(TEAL, 1.15), 1), (1, TEAL, 1)])))
    d.add(path("M 48 16 L 72 25 V 46 C 72 62 62 72 48 78 C 34 72 24 62 24 46 V 25 Z", WHITE))
    d.add(stroke_path("M 40 46 V 40 A 8 8 0 0 1 56 40 V 46", TEAL, 5))
    d.add(rect(35, 45, 26, 19, 4, TEAL))
    d.add(circle(48, 53, 3.2, WHITE))
    return d


def level_badge_half():
    """Left half of the title bar's level shield; the game mirrors it for the right half."""
    d = Doc(120, 176)
    shape = "M 0 0 H 130 V 176 L 120 176 L 8 128 Q 0 124 0 114 Z"
    d.add(path("M 0 0 H 130 V 170 L 120 170 L 8 122 Q 0 118 0 108 Z", BLACK, 0.25, extra=' transform="translate(0 6)"'))
    d.add(path(shape, (255, 173, 76)))
    d.add(path("M 8 0 H 130 V 164 L 120 164 L 14 120 Q 8 117 8 109 Z", d.linear([(0, (104, 64, 82), 1), (1, (84, 50, 66), 1)])))
    d.add(rect(8, 0, 130, 6, 0, BLACK, 0.15))
    return d


def level_badge_tangram():
    d = Doc(124, 124)
    d.add(poly(star_points(62, 65, 60, 52, 10), BLACK, 0.2))
    d.add(poly(star_points(62, 61, 60, 52, 10), (255, 173, 76)))
    d.add(circle(62, 61, 46, d.linear([(0, (134, 88, 108), 1), (1, (100, 62, 80), 1)])))
    d.add(circle(62, 61, 46, "none", stroke=(255, 214, 150), sw=3))
    return d


def hand(pressed):
    d = Doc(150, 190)
    tip_y = 44 if pressed else 26
    if pressed:
        for r, a in ((30, 0.5), (44, 0.25)):
            d.add(circle(52, 34, r, "none", stroke=WHITE, sw=5, extra=' stroke-opacity="%g"' % a))
    skin, line = (255, 255, 255), (93, 90, 81)
    shapes = [
        rect(76, 92, 26, 52, 13, skin, stroke=line, sw=5),
        rect(96, 100, 26, 48, 13, skin, stroke=line, sw=5),
        rect(114, 110, 24, 42, 12, skin, stroke=line, sw=5),
        path("M 38 110 L 30 104 C 20 96 6 104 14 116 L 40 150 C 50 170 70 182 96 180 C 124 178 138 160 138 134 L 138 128 L 40 128 Z",
             skin, stroke=line, sw=5),
        rect(38, tip_y, 28, 112 - tip_y + 30, 14, skin, stroke=line, sw=5),
        path("M 44 128 L 136 128 L 136 140 C 136 160 122 176 96 178 C 72 180 54 168 46 150 Z", skin),
        stroke_path("M 78 128 V 136 M 98 132 V 140 M 116 136 V 142", line, 4),
        rect(43, tip_y + 6, 8, 30, 4, grey(230)),
    ]
    d.add(group(shapes))
    return d


# ---- pack and game icons ----

def classic_square(unit):
    return [([(0, 0), (4, 0), (2, 2)], PIECE[6]), ([(0, 0), (2, 2), (0, 4)], PIECE[0]), ([(4, 0), (4, 2), (3, 1)], PIECE[3]),
            ([(3, 1), (4, 2), (3, 3), (2, 2)], PIECE[5]), ([(2, 2), (3, 3), (1, 3)], PIECE[7]), ([(4, 2), (4, 4), (2, 4)], PIECE[1]),
            ([(0, 4), (1, 3), (3, 3), (2, 4)], PIECE[2])]


def pack_icon(kind, size=190, shift_x=0):
    d = Doc(size + shift_x, size)
    ox = shift_x
    if kind == "square":
        d.add(group(pieces_group(classic_square(1), 34, 0, 0, sw=3.5), "translate(%g 27) rotate(0)" % (ox + 27)))
    elif kind == "shapes":
        # a fish of tangram shapes
        polys = [([(1.4, 1.7), (2.6, 0.2), (3.0, 1.7)], PIECE[7]), ([(0.5, 2.6), (2.2, 0.9), (2.2, 2.6)], PIECE[6]), ([(0.5, 2.6), (2.2, 2.6), (2.2, 4.3)], PIECE[5]),
                 ([(2.2, 0.9), (3.9, 2.6), (2.2, 2.6)], PIECE[0]), ([(2.2, 2.6), (3.9, 2.6), (2.2, 4.3)], PIECE[1]),
                 ([(3.9, 2.6), (5.0, 1.5), (5.0, 2.6)], PIECE[3]), ([(3.9, 2.6), (5.0, 2.6), (5.0, 3.7)], PIECE[2])]
        d.add(pieces_group(polys, 36, ox + 5, 6, sw=3.5))
        d.add(circle(ox + 5 + 1.45 * 36, 6 + 2.3 * 36, 5, OUTLINE))
    elif kind == "blocks":
        cells = [((0, 0), 2), ((1, 0), 2), ((2, 0), 2), ((1, 1), 2), ((0, 2), 5), ((0, 3), 5), ((1, 3), 5), ((3, 1), 0), ((3, 2), 0),
                 ((3, 3), 0), ((2, 3), 0)]
        for (cx, cy), ci in cells:
            c = PIECE[ci]
            x, y = ox + 19 + cx * 38, 19 + cy * 38
            d.add(rect(x, y, 36, 36, 7, c, stroke=OUTLINE, sw=3))
            d.add(rect(x + 5, y + 4, 26, 8, 4, WHITE, 0.35))
    elif kind == "classic":
        # a house: roof, walls, a door and a chimney
        polys = [([(0, 2), (2, 0), (4, 2)], PIECE[0]), ([(0.5, 2), (3.5, 2), (3.5, 4.6), (0.5, 4.6)], PIECE[2]),
                 ([(1.6, 3.2), (2.4, 3.2), (2.4, 4.6), (1.6, 4.6)], PIECE[7]), ([(2.9, 0.2), (3.5, 0.2), (3.5, 1.5), (2.9, 0.9)], PIECE[6])]
        d.add(pieces_group(polys, 38, ox + 19, 8, sw=3.5))
    elif kind == "walls":
        cols = [PIECE[1], PIECE[10], PIECE[11], PIECE[2]]
        layouts = {0: [(8, 54), (66, 54), (124, 54)], 1: [(8, 25), (37, 54), (95, 54), (153, 25)]}
        for r in range(4):
            for i, (x, w) in enumerate(layouts[r % 2]):
                d.add(rect(ox + x + 2, 26 + r * 36, w, 32, 6, cols[(r + i) % 4], stroke=OUTLINE, sw=3))
    elif kind == "rectangles":
        d.add(rect(ox + 20, 30, 110, 64, 8, PIECE[6], stroke=OUTLINE, sw=3.5))
        d.add(rect(ox + 70, 70, 100, 56, 8, PIECE[8], stroke=OUTLINE, sw=3.5))
        d.add(rect(ox + 34, 110, 80, 50, 8, PIECE[4], stroke=OUTLINE, sw=3.5))
    elif kind == "star":
        d.add(poly(star_points(ox + size / 2, size / 2 + 6, 84, 38), PIECE[3], stroke=OUTLINE, sw=4))
    elif kind == "heart":
        d.add(path("M 50 88 C 10 60 4 40 14 24 C 24 10 44 12 50 28 C 56 12 76 10 86 24 C 96 40 90 60 50 88 Z", PIECE[0],
                   stroke=OUTLINE, sw=4, extra=' transform="translate(%g 0) scale(%g)"' % (ox, size / 100.0)))
    return d


def title_icon_tangram():
    d = Doc(300, 210)
    u = 22
    cat = [([(4.8, 1.8), (4.8, 0.4), (6.0, 1.8)], PIECE[7]), ([(6.0, 1.8), (7.2, 0.4), (7.2, 1.8)], PIECE[7]),
           ([(4.8, 1.8), (7.2, 1.8), (7.2, 4.2), (4.8, 4.2)], PIECE[3]),
           ([(3.6, 4.2), (8.4, 4.2), (3.6, 9.0)], PIECE[0]), ([(8.4, 4.2), (8.4, 9.0), (3.6, 9.0)], PIECE[6]),
           ([(8.4, 6.6), (10.8, 9.0), (8.4, 9.0)], PIECE[5]), ([(0.6, 9.0), (3.6, 9.0), (2.4, 7.8), (0.6, 7.8)], PIECE[1])]
    d.add(ellipse(150, 202, 110, 7, BLACK, 0.15))
    d.add(pieces_group(cat, u, 28, -4, sw=4))
    d.add(circle(28 + 5.5 * u, -4 + 3.0 * u, 3.5, OUTLINE))
    d.add(circle(28 + 6.5 * u, -4 + 3.0 * u, 3.5, OUTLINE))
    return d


def title_icon_blocks():
    d = Doc(300, 190)
    cell = 36
    grid = ["..00.11", "2200.11", "22.3333", "4444.55"]
    cols = BLOCK_COLOURS
    ox, oy = (300 - 7 * cell) / 2, 22
    d.add(rect(ox - 8, oy - 8, 7 * cell + 16, 4 * cell + 16, 16, (120, 104, 96)))
    for r, row in enumerate(grid):
        for c, ch in enumerate(row):
            x, y = ox + c * cell, oy + r * cell
            if ch == ".":
                d.add(rect(x + 2, y + 2, cell - 4, cell - 4, 7, (146, 131, 121)))
            else:
                col = cols[int(ch) % len(cols)]
                d.add(rect(x + 2, y + 2, cell - 4, cell - 4, 7, col))
                d.add(rect(x + 6, y + 5, cell - 12, 8, 4, WHITE, 0.35))
    d.add(ellipse(150, 182, 120, 6, BLACK, 0.15))
    return d


# ---- praise words ----

def _bounds(s, size, font_name):
    f = font(font_name)
    gs = f.getGlyphSet()
    cmap = f.getBestCmap()
    scale = size / f["head"].unitsPerEm
    pen = BoundsPen(gs)
    x = 0.0
    for ch in s:
        g = cmap[ord(ch)]
        gs[g].draw(TransformPen(pen, (scale, 0, 0, -scale, x, 0)))
        x += gs[g].width * scale
    return pen.bounds


def word_picture(s, size, top, bottom, outline=OUTLINE, font_name="TitilliumWeb-Bold.ttf"):
    margin = 26
    x0, y0, x1, y1 = _bounds(s, size, font_name)
    w, h = int(x1 - x0 + 2 * margin + 8), int(y1 - y0 + 2 * margin + 10)
    d = Doc(w, h)
    data, _, _ = text_path(s, size, font_name)
    t = "translate(%g %g)" % (margin - x0, margin - y0)
    fill = d.linear([(0, top, 1), (0.55, mix(top, bottom, 0.6), 1), (1, bottom, 1)])
    d.add(group(path(data, BLACK, 0.3, stroke=BLACK, sw=22, extra=' stroke-opacity="0.3"'), t + " translate(4 9)"))
    d.add(group(path(data, outline, stroke=outline, sw=22), t))
    d.add(group(path(data, fill, stroke=shade(bottom, 0.8), sw=3), t))
    d.add(group(path(data, WHITE, 0.0, stroke=WHITE, sw=2, extra=' stroke-opacity="0.35"'), t + " translate(0 -2)"))
    return d


def ribbon():
    """Spans the screen over the top edge of the level-end box (its anchor line is y = 92 here).

    Only the band, the side tails and the bow are painted: the middle below the band stays clear,
    because the box's title line sits just under it.
    """
    w, h = 1080, 230
    d = Doc(w, h)
    base, dark, light = (255, 173, 76), (214, 118, 40), (255, 206, 130)
    band = d.linear([(0, light, 1), (0.5, base, 1), (1, shade(base, 0.9), 1)])
    for sx in (1, -1):
        t = "" if sx == 1 else "translate(%d 0) scale(-1 1)" % w
        d.add(group([
            poly([(0, 96), (118, 96), (118, 160), (0, 160), (34, 128)], dark, stroke=shade(dark, 0.8), sw=3),
            poly([(86, 118), (118, 118), (118, 160)], shade(dark, 0.7)),
        ], t))
    d.add(rect(84, 66, w - 168, 52, 6, band, stroke=shade(dark, 0.85), sw=3))
    d.add(rect(90, 72, w - 180, 8, 4, WHITE, 0.35))
    cx = w / 2
    for sx in (1, -1):
        d.add(group([
            path("M 0 0 C -30 -52 -118 -64 -112 -18 C -108 12 -44 18 0 0 Z", band, stroke=shade(dark, 0.85), sw=3),
            path("M -14 -4 C -38 -34 -84 -42 -88 -18 C -90 -4 -52 2 -14 -4 Z", dark, 0.5),
        ], "translate(%g 62) scale(%d 1)" % (cx, sx)))
    d.add(rect(cx - 26, 36, 52, 52, 14, band, stroke=shade(dark, 0.85), sw=3))
    d.add(rect(cx - 18, 42, 36, 10, 5, WHITE, 0.4))
    return d
