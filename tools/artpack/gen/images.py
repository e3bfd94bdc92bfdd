"""Whole-file images: backdrop texture, cross-promotion poster, the game previews of the consent box,
and the desktop icon."""

from svg import Doc, rect, circle, ellipse, path, poly, group, shade, mix, grey, WHITE, BLACK, PURPLE, TEAL, ORANGE, BEIGE, CREAM
from pictures import PIECE, BLOCK_COLOURS, OUTLINE, pieces_group, star_points, title_icon_tangram, classic_square


def backdrop_stretch():
    """Repeats across the screen and is stretched to its height: vertical structure only."""
    d = Doc(128, 256)
    d.add(rect(0, 0, 128, 256, 0, d.linear([(0, (249, 241, 219), 1), (1, (236, 223, 192), 1)])))
    for x in (0, 64):
        d.add(rect(x + 8, 0, 48, 256, 0, WHITE, 0.10))
    return d


def phone_frame(d, w, h, bg):
    d.add(rect(4, 8, w - 8, h - 8, 22, BLACK, 0.25, extra=' filter="%s"' % d.blur(3)))
    d.add(rect(4, 4, w - 8, h - 10, 22, (70, 60, 64)))
    d.add(rect(12, 12, w - 24, h - 26, 14, bg))


def preview_tangram():
    w, h = 200, 300
    d = Doc(w, h)
    phone_frame(d, w, h, BEIGE)
    d.add(rect(12, 12, w - 24, 30, 0, (238, 226, 199)))
    for i, c in enumerate([PURPLE, PURPLE, PURPLE, TEAL]):
        d.add(circle(52 + i * 32, 52, 11, c))
    silhouette = [([(x, y) for x, y in pts], (73, 64, 62)) for pts, _ in classic_square(1)]
    d.add(pieces_group(silhouette, 22, 56, 78, stroke=(73, 64, 62), sw=1))
    d.add(pieces_group(classic_square(1)[:3], 22, 56, 78, stroke=OUTLINE, sw=1.5))
    d.add(rect(12, 196, w - 24, h - 210, 0, (183, 171, 161)))
    for i, (pts, c) in enumerate(classic_square(1)[3:]):
        ox, oy = 24 + (i % 2) * 80, 206 + (i // 2) * 36
        d.add(group(pieces_group([(pts, c)], 14, 0, 0, sw=1.5), "translate(%g %g)" % (ox - 14, oy - 14)))
    return d


def preview_title():
    w, h = 220, 320
    d = Doc(w, h)
    phone_frame(d, w, h, BEIGE)
    screen = d.clip('<rect x="12" y="12" width="%d" height="%d" rx="14"/>' % (w - 24, h - 26))
    diamonds = []
    for r in range(10):
        for c in range(7):
            x, y = 12 + c * 36 + (r % 2) * 18, 60 + r * 30
            diamonds.append(poly([(x, y - 9), (x + 9, y), (x, y + 9), (x - 9, y)], (238, 220, 182)))
    d.add(group(diamonds, extra=' clip-path="%s"' % screen))
    d.add(group(rect(12, 12, w - 24, 36, 0, PURPLE), extra=' clip-path="%s"' % screen))
    d.add(path("M 92 12 H 128 V 44 L 110 54 L 92 44 Z", (255, 173, 76)))
    d.add(path("M 95 12 H 125 V 42 L 110 50 L 95 42 Z", (96, 60, 78)))
    d.add(rect(30, 66, 160, 100, 14, (27, 151, 177)))
    d.add(rect(30, 90, 160, 50, 0, (128, 210, 227)))
    d.add(group(title_icon_tangram().body, "translate(70 88) scale(0.27)"))
    d.add(rect(30, 178, 160, 100, 14, (207, 134, 39)))
    d.add(rect(30, 202, 160, 50, 0, (247, 197, 131)))
    for i in range(4):
        d.add(rect(82 + i * 15, 214, 13, 13, 3, BLOCK_COLOURS[i]))
    d.add(rect(12, h - 52, w - 24, 38, 0, (238, 226, 199)))
    d.add(circle(70, h - 33, 13, TEAL))
    d.add(circle(150, h - 33, 13, ORANGE))
    return d


def preview_blocks():
    w, h = 240, 340
    d = Doc(w, h)
    phone_frame(d, w, h, (236, 224, 198))
    d.add(rect(12, 12, w - 24, 40, 0, (112, 72, 90)))
    cell = 22
    ox, oy = (w - 8 * cell) / 2, 70
    d.add(rect(ox - 6, oy - 6, 8 * cell + 12, 8 * cell + 12, 10, (124, 111, 102)))
    filled = ["........", "..11....", "..1...22", "33....22", "3..44...", "3..44.55", "666...55", "6.777777"]
    for r, row in enumerate(filled):
        for c, ch in enumerate(row):
            x, y = ox + c * cell, oy + r * cell
            if ch == ".":
                d.add(rect(x + 1, y + 1, cell - 2, cell - 2, 4, (140, 126, 116)))
            else:
                d.add(rect(x + 1, y + 1, cell - 2, cell - 2, 4, BLOCK_COLOURS[int(ch) % 7]))
    for i in range(3):
        d.add(rect(24 + i * 66, 270, 60, 50, 10, (201, 190, 178)))
    for (x, y, c) in ((44, 284, 0), (58, 284, 0), (44, 298, 0), (112, 290, 3), (126, 290, 3), (140, 290, 3), (184, 284, 5), (184, 298, 5)):
        d.add(rect(x, y, 13, 13, 3, BLOCK_COLOURS[c]))
    return d


def cross_promo():
    w, h = 880, 1240
    d = Doc(w, h)
    d.add(rect(6, 14, w - 12, h - 14, 48, BLACK, 0.3, extra=' filter="%s"' % d.blur(6)))
    d.add(rect(0, 0, w, h - 10, 48, d.linear([(0, (72, 174, 186), 1), (0.6, (94, 96, 160), 1), (1, (121, 78, 97), 1)])))
    for i in range(14):
        x, y = (i * 149) % (w - 60) + 30, (i * 263) % 700 + 40
        d.add(poly(star_points(x, y, 14 + (i % 3) * 6, 6 + (i % 3) * 2), WHITE, 0.5))
    d.add(circle(w / 2, 470, 300, WHITE, 0.12))
    d.add(circle(w / 2, 470, 240, WHITE, 0.12))
    bird = [([(2, 0), (4, 2), (2, 2)], PIECE[3]), ([(2, 2), (4, 2), (4, 4)], PIECE[0]), ([(0, 4), (4, 4), (4, 8)], PIECE[6]),
            ([(4, 4), (8, 4), (4, 8)], PIECE[7]), ([(4, 2), (6, 2), (5, 3)], PIECE[1]), ([(8, 4), (10, 2), (10, 4)], PIECE[5]),
            ([(3, 8), (4, 8), (4, 10), (3, 9)], PIECE[2])]
    d.add(pieces_group(bird, 52, w / 2 - 260, 200, sw=6))
    d.add(circle(w / 2 - 260 + 3.1 * 52, 200 + 1.6 * 52, 9, OUTLINE))
    d.add(rect(40, 820, w - 80, 150, 30, WHITE, 0.18))
    for i in range(8):
        x = 90 + i * 90
        d.add(rect(x, 852, 74, 74, 14, BLOCK_COLOURS[i % 7], stroke=OUTLINE, sw=4))
        d.add(rect(x + 10, 860, 54, 16, 8, WHITE, 0.35))
    d.add(rect(0, 1010, w, h - 1020, 0, BEIGE, extra=' clip-path="%s"' % d.clip('<rect x="0" y="0" width="%d" height="%d" rx="48"/>' % (w, h - 10))))
    d.add(rect(0, 1010, w, 8, 0, BLACK, 0.12))
    return d


def app_icon():
    """The desktop icon: a tangram square with a corner of Blocktris blocks, on the title's
    teal-to-plum backdrop. Drawn at 512 with a margin, as icon themes expect."""
    s, m = 512, 32
    d = Doc(s, s)
    d.add(rect(m, m + 8, s - 2 * m, s - 2 * m, 96, BLACK, 0.25, extra=' filter="%s"' % d.blur(6)))
    d.add(rect(m, m, s - 2 * m, s - 2 * m, 96, d.linear([(0, (72, 174, 186), 1), (1, PURPLE, 1)])))
    d.add(rect(m + 12, m + 12, s - 2 * m - 24, (s - 2 * m) / 2, 84, WHITE, 0.10))
    d.add(pieces_group(classic_square(1), 60, 80, 76, sw=6))
    cell = 84
    for (cx, cy), colour in (((0, 1), 0), ((1, 1), 1), ((1, 0), 2)):
        x, y = 256 + cx * cell, 252 + cy * cell
        d.add(rect(x + 3, y + 3, cell - 6, cell - 6, 14, BLOCK_COLOURS[colour], stroke=OUTLINE, sw=6))
        d.add(rect(x + 15, y + 13, cell - 30, 16, 8, WHITE, 0.35))
    return d
