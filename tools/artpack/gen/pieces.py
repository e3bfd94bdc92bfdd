"""Puzzle art: block overlays and decals of the Tangram pieces, Blocktris tiles, board pieces.

Overlays and decals are grey-scale with alpha: the game lays them over the piece's own colour
gradient (at reduced opacity), so they must carry light and shade only. Tiles repeat every cell,
so every pattern here is seamless on its 96 (or 86) pixel square.
"""

import math
from svg import Doc, rect, circle, path, poly, stroke_path, group, grey, WHITE, BLACK
from pictures import star_points, BLOCK_COLOURS


def bevel(d, s, r, inset=0):
    """Light upper-left edge, dark lower-right edge of a square tile of side s; the middle stays
    mostly clear so the piece's own colour shows through."""
    a = inset + 3
    d.add(rect(a + 5, a + 5, s - 2 * a - 10, s - 2 * a - 10, max(1, r - 3), d.linear([(0, WHITE, 0.35), (0.5, WHITE, 0.1), (1, BLACK, 0.08)])))
    d.add(rect(a, a, s - 2 * a, s - 2 * a, r, "none", stroke=BLACK, sw=6, extra=' stroke-opacity="0.38"'))
    d.add(stroke_path("M %g %g V %g Q %g %g %g %g H %g" % (a, s - a - r, a + r, a, a, a + r, a, s - a - r), WHITE, 6, 0.75))


BLOCK_MOTIFS = [
    lambda d, s: None,
    lambda d, s: d.add(rect(s * 0.28, s * 0.28, s * 0.44, s * 0.44, 6, "none", stroke=WHITE, sw=5, extra=' stroke-opacity="0.7"')),
    lambda d, s: d.add(circle(s / 2, s / 2, s * 0.13, WHITE, 0.75)),
    lambda d, s: d.add(poly([(s * 0.2, s * 0.62), (s * 0.62, s * 0.2), (s * 0.8, s * 0.2), (s * 0.2, s * 0.8)], WHITE, 0.45)),
    lambda d, s: [d.add(circle(s * x, s * y, s * 0.07, WHITE, 0.7)) for x in (0.32, 0.68) for y in (0.32, 0.68)],
    lambda d, s: d.add(circle(s / 2, s / 2, s * 0.2, "none", stroke=WHITE, sw=6, extra=' stroke-opacity="0.7"')),
    lambda d, s: [d.add(rect(s * 0.44, s * 0.26, s * 0.12, s * 0.48, 3, WHITE, 0.65)), d.add(rect(s * 0.26, s * 0.44, s * 0.48, s * 0.12, 3, WHITE, 0.65))],
    lambda d, s: d.add(poly([(s / 2, s * 0.24), (s * 0.76, s / 2), (s / 2, s * 0.76), (s * 0.24, s / 2)], WHITE, 0.6)),
    lambda d, s: [d.add(rect(s * 0.22, s * y, s * 0.56, s * 0.08, 3, WHITE, 0.6)) for y in (0.36, 0.56)],
    lambda d, s: [d.add(rect(s * x, s * 0.22, s * 0.08, s * 0.56, 3, WHITE, 0.6)) for x in (0.36, 0.56)],
    lambda d, s: [d.add(rect(s * x, s * y, s * 0.2, s * 0.2, 3, WHITE, 0.55)) for x, y in ((0.3, 0.3), (0.5, 0.5))],
    lambda d, s: d.add(poly(star_points(s / 2, s * 0.52, s * 0.24, s * 0.1), WHITE, 0.7)),
    lambda d, s: d.add(rect(s * 0.24, s * 0.24, s * 0.52, s * 0.52, 8, WHITE, 0.45)),
    lambda d, s: [d.add(rect(s * x, s * y, s * 0.1, s * 0.1, 2, WHITE, 0.7)) for x in (0.2, 0.7) for y in (0.2, 0.7)],
    lambda d, s: [d.add(rect(s * (0.5 - k), s * (0.5 - k), s * 2 * k, s * 2 * k, 4, "none", stroke=WHITE, sw=3.5, extra=' stroke-opacity="0.65"')) for k in (0.12, 0.24)],
    lambda d, s: d.add(circle(s / 2, s / 2, s * 0.2, BLACK, 0.22)),
    lambda d, s: d.add(poly([(s * 0.26, s * 0.74), (s * 0.74, s * 0.74), (s * 0.74, s * 0.26)], WHITE, 0.55)),
]


def block_overlay(k):
    d = Doc(96, 96)
    bevel(d, 96, 10, 1)
    BLOCK_MOTIFS[k](d, 96)
    return d


def hatch(d, s, period, width, colour, opacity):
    # 45 degree stripes that repeat exactly on an s x s tile
    for k in range(-s, 2 * s, period):
        d.add(poly([(k, 0), (k + width, 0), (k + width - s, s), (k - s, s)], colour, opacity))


def block_hint():
    d = Doc(96, 96)
    bevel(d, 96, 10, 1)
    hatch(d, 96, 24, 8, WHITE, 0.55)
    d.add(circle(48, 48, 14, WHITE, 0.8))
    d.add(circle(48, 48, 6, BLACK, 0.25))
    return d


def tangram_hint():
    d = Doc(96, 96)
    d.add(rect(0, 0, 96, 96, 0, grey(220), 0.9))
    hatch(d, 96, 24, 9, WHITE, 1.0)
    hatch(d, 96, 24, 2, BLACK, 0.25)
    return d


def tiled(d, s, draw_one, positions):
    """Draws a motif at each position and at its wrapped copies, so the tile repeats without seams."""
    for (x, y) in positions:
        for dx in (-s, 0, s):
            for dy in (-s, 0, s):
                draw_one(d, x + dx, y + dy)


HEART = "M 0 9 C -9 3 -11 -3 -8 -7 C -5 -11 -1 -10 0 -6 C 1 -10 5 -11 8 -7 C 11 -3 9 3 0 9 Z"


def _flower(d, x, y):
    for i in range(5):
        a = math.radians(i * 72)
        d.add(circle(x + 9 * math.sin(a), y - 9 * math.cos(a), 7, WHITE))
    d.add(circle(x, y, 5, BLACK, 0.0))


def _leaf(d, x, y):
    d.add(path("M %g %g Q %g %g %g %g Q %g %g %g %g Z" % (x - 12, y + 12, x - 12, y - 10, x + 12, y - 12, x + 10, y + 10, x - 12, y + 12), WHITE))


def _hexagon(d, x, y):
    d.add(poly([(x + 14 * math.cos(math.radians(a)), y + 14 * math.sin(math.radians(a))) for a in range(0, 360, 60)], WHITE))


DECALS = {
    1: lambda d: tiled(d, 96, lambda d, x, y: d.add(circle(x, y, 13, WHITE)), [(24, 24), (72, 72)]),
    2: lambda d: tiled(d, 96, lambda d, x, y: d.add(poly(star_points(x, y + 2, 18, 8), WHITE)), [(24, 24), (72, 72)]),
    3: lambda d: tiled(d, 96, lambda d, x, y: d.add(path(HEART, WHITE, extra=' transform="translate(%g %g) scale(1.6)"' % (x, y))), [(24, 26), (72, 74)]),
    4: lambda d: tiled(d, 96, _flower, [(48, 48), (0, 0)]),
    5: lambda d: tiled(d, 96, lambda d, x, y: d.add(poly([(x, y - 16), (x + 16, y + 12), (x - 16, y + 12)], WHITE)), [(24, 24), (72, 72)]),
    6: lambda d: [d.add(stroke_path("M -4 %g Q 20 %g 48 %g T 100 %g" % (y, y - 16, y, y), WHITE, 8)) for y in (24, 72)],
    7: lambda d: tiled(d, 96, lambda d, x, y: d.add(poly([(x, y - 18), (x + 18, y), (x, y + 18), (x - 18, y)], WHITE)), [(24, 24), (72, 72)]),
    9: lambda d: tiled(d, 96, lambda d, x, y: d.add(circle(x, y, 14, "none", stroke=WHITE, sw=7)), [(24, 24), (72, 72)]),
    10: lambda d: tiled(d, 96, lambda d, x, y: [d.add(rect(x - 4, y - 14, 8, 28, 3, WHITE)), d.add(rect(x - 14, y - 4, 28, 8, 3, WHITE))], [(24, 24), (72, 72)]),
    11: lambda d: [d.add(stroke_path("M -12 %g L 12 %g L 36 %g L 60 %g L 84 %g L 108 %g" % (y + 10, y - 10, y + 10, y - 10, y + 10, y - 10), WHITE, 7)) for y in (24, 72)],
    12: lambda d: tiled(d, 96, _leaf, [(24, 24), (72, 72)]),
    13: lambda d: tiled(d, 96, _hexagon, [(24, 24), (72, 72), (72, 24), (24, 72)]),
}


def decal(k):
    d = Doc(96, 96)
    DECALS[k](d)
    return d


def white_square():
    d = Doc(10, 10)
    d.add(rect(0, 0, 10, 10, 0, WHITE))
    return d


def white_disc(size=40):
    d = Doc(size, size)
    d.add(circle(size / 2, size / 2, size / 2, WHITE))
    return d


def board_box():
    d = Doc(48, 48)
    d.add(rect(0, 0, 48, 48, 14, (124, 111, 102)))
    d.add(rect(0, 0, 48, 48, 14, d.linear([(0, BLACK, 0.12), (0.25, BLACK, 0), (1, BLACK, 0)])))
    return d


def block_colour(c):
    d = Doc(86, 86)
    lighter = tuple(min(255, v + (255 - v) * 0.25) for v in c)
    d.add(rect(2, 2, 82, 82, 12, d.linear([(0, lighter, 1), (1, c, 1)])))
    return d


TEXTURE_MOTIFS = [0, 2, 1, 5, 7, 11, 8, 4]


def block_texture(k):
    d = Doc(86, 86)
    d.add(rect(2, 2, 82, 82, 12, "none", stroke=BLACK, sw=3, extra=' stroke-opacity="0.22"'))
    d.add(path("M 14 6 H 72 Q 80 6 80 14 V 18 H 6 V 14 Q 6 6 14 6 Z", WHITE, 0.35))
    d.add(rect(2, 70, 82, 14, 12, BLACK, 0.14))
    inner = Doc(86, 86)
    BLOCK_MOTIFS[TEXTURE_MOTIFS[k]](inner, 86)
    d.add(group(inner.body, extra=' opacity="0.75"'))
    d.defs.extend(inner.defs)
    return d


def block_colours():
    return BLOCK_COLOURS
