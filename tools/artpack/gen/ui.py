"""Bars, boxes, buttons and cards: the stretchable pieces of the interface.

A stretchable piece comes as a cap and a middle. Both are drawn by one profile function over a
span that runs past the canvas, so the cap's straight part and the middle match pixel for pixel.
"""

from svg import (Doc, rect, circle, ellipse, path, group, rgb, mix, shade, grey, WHITE, BLACK, PURPLE, TEAL, ORANGE,
                 CREAM, BEIGE, DARK)

SPAN = 4000  # a width far past any canvas, so only the rounded left end shows


def cap_and_middle(profile, cap_w, mid_w, h):
    """(cap doc, middle doc) from profile(doc, x, width)."""
    cap = Doc(cap_w, h)
    profile(cap, 0, SPAN)
    mid = Doc(mid_w, h)
    profile(mid, -SPAN / 2, SPAN)
    return cap, mid


# ---- boxes ----

PLUM_TOP = (136, 90, 110)
PLUM_BOTTOM = (106, 68, 86)
PLUM_EDGE = (78, 48, 62)
PLUM_RIM = (170, 128, 146)


def box_profile(top, bottom, edge, rim, band=None, radius=44, groove=None):
    def draw(doc, x, w):
        h = doc.h
        doc.add(rect(x + 2, 10, w, h - 10, radius, BLACK, 0.22, extra=' filter="%s"' % doc.blur(4)))
        doc.add(rect(x, 0, w, h - 4, radius, edge))
        doc.add(rect(x, 0, w, h - 14, radius, doc.linear([(0, top, 1), (1, bottom, 1)])))
        if band:
            doc.add(rect(x + 10, 10, w - 20, band[0], radius - 10, doc.linear([(0, band[1], 1), (1, band[2], 1)])))
        doc.add(rect(x + 5, 5, w - 10, h - 24, radius - 5, "none", stroke=rim, sw=3, extra=' stroke-opacity="0.55"'))
        doc.add(rect(x + 14, 12, w - 28, 40, 20, WHITE, 0.07))
        if groove:
            gy, gx = groove
            doc.add(rect(x + gx, gy, w - 2 * gx, 20, 10, (58, 36, 47)))
            doc.add(rect(x + gx, gy + 12, w - 2 * gx, 8, 4, WHITE, 0.08))
    return draw


def dialog_box():
    return cap_and_middle(box_profile(PLUM_TOP, PLUM_BOTTOM, PLUM_EDGE, PLUM_RIM, band=(118, (150, 104, 124), (136, 90, 110))), 60, 16, 440)


def level_up_box():
    # as tall as the other dialogs: the box holds only its title band and the Okay button
    return cap_and_middle(box_profile(PLUM_TOP, PLUM_BOTTOM, PLUM_EDGE, (255, 206, 120), band=(118, (255, 190, 92), (236, 138, 52))), 60, 16, 440)


def level_end_box():
    # the groove under the experience bar: the bar is 728 wide at x = 37, y = 476 .. 488 (y up)
    h = 640
    return cap_and_middle(box_profile(PLUM_TOP, PLUM_BOTTOM, PLUM_EDGE, PLUM_RIM, band=(140, (150, 104, 124), (136, 90, 110)),
                                      groove=(h - 492, 33)), 60, 16, h)


def gdpr_box():
    d = Doc(96, 96)
    d.add(rect(4, 8, 88, 84, 26, BLACK, 0.16, extra=' filter="%s"' % d.blur(3)))
    d.add(rect(4, 4, 88, 84, 26, WHITE))
    d.add(rect(6, 6, 84, 80, 24, "none", stroke=grey(225), sw=2))
    return d


# ---- bars ----

def bar_top_title():
    d = Doc(32, 180)
    d.add(rect(-10, 0, 52, 180, 0, d.linear([(0, (138, 92, 112), 1), (1, (112, 72, 90), 1)])))
    d.add(rect(-10, 0, 52, 3, 0, WHITE, 0.18))
    d.add(rect(-10, 172, 52, 8, 0, PLUM_EDGE))
    return d


def bar_top_tangram():
    d = Doc(32, 140)
    d.add(rect(-10, 0, 52, 128, 0, d.linear([(0, (249, 240, 216), 1), (1, (238, 226, 199), 1)])))
    d.add(rect(-10, 122, 52, 6, 0, (214, 198, 168)))
    d.add(rect(-10, 128, 52, 12, 0, d.linear([(0, BLACK, 0.18), (1, BLACK, 0)])))
    return d


def shadow_strip(h, top_alpha, bottom_alpha):
    d = Doc(16, h)
    d.add(rect(-10, 0, 36, h, 0, d.linear([(0, BLACK, top_alpha), (1, BLACK, bottom_alpha)])))
    return d


def number_plate():
    def draw(doc, x, w):
        doc.add(rect(x, 0, w, doc.h, doc.h / 2, WHITE))
    return cap_and_middle(draw, 32, 8, 56)


def score_bar():
    def draw(doc, x, w):
        h = doc.h
        doc.add(rect(x, 4, w, h - 4, (h - 4) / 2, PLUM_EDGE))
        doc.add(rect(x, 0, w, h - 10, (h - 10) / 2, doc.linear([(0, (128, 84, 104), 1), (1, (104, 66, 84), 1)])))
        doc.add(rect(x + 26, 6, w - 52, 20, 10, WHITE, 0.09))
    return cap_and_middle(draw, 56, 16, 104)


def text_banner():
    d = Doc(32, 240)
    d.add(rect(-10, 20, 52, 200, 0, d.linear([(0, PURPLE, 0), (0.12, PURPLE, 0.9), (0.88, (96, 60, 78), 0.9), (1, PURPLE, 0)])))
    d.add(rect(-10, 44, 52, 5, 0, ORANGE, 0.9))
    d.add(rect(-10, 191, 52, 5, 0, ORANGE, 0.9))
    return d


def counter_back():
    d = Doc(190, 64)
    d.add(rect(2, 4, 186, 58, 29, (214, 199, 170)))
    d.add(rect(2, 2, 186, 56, 28, (232, 220, 196)))
    d.add(rect(6, 4, 178, 14, 7, (214, 199, 170), 0.6))
    return d


# ---- buttons ----

PRESS_DROP = 5  # the game draws a pressed button's label this much lower


def lip_button(w, h, face, lip, radius, pressed, shadow=True):
    """A raised button: a face over a darker lip; pressed, the face sinks and the lip is hidden."""
    d = Doc(w, h)
    depth = 12
    if not pressed:
        if shadow:
            d.add(rect(2, depth, w - 4, h - depth, radius, BLACK, 0.18))
        d.add(rect(0, depth - 2, w, h - depth - 2, radius, lip))
        fy = 0
    else:
        fy = PRESS_DROP
    fh = h - depth - 2
    d.add(rect(0, fy, w, fh, radius, d.linear([(0, shade(face, 1.12), 1), (1, face, 1)])))
    d.add(rect(8, fy + 5, w - 16, fh * 0.36, min(radius, fh * 0.18), WHITE, 0.14))
    return d


def white_button(w, h, radius, lip=True):
    d = Doc(w, h)
    if lip:
        d.add(rect(0, 8, w, h - 8, radius, grey(196)))
    d.add(rect(0, 0, w, h - 9 if lip else h, radius, d.linear([(0, WHITE, 1), (1, grey(236), 1)])))
    d.add(rect(10, 6, w - 20, (h - 9) * 0.3, radius * 0.5, WHITE, 0.5))
    return d


def round_white():
    d = Doc(120, 120)
    d.add(circle(60, 60, 59, d.linear([(0, WHITE, 1), (1, grey(232), 1)])))
    d.add(circle(60, 60, 57, "none", stroke=WHITE, sw=2, extra=' stroke-opacity="0.7"'))
    return d


def round_lip_button(w, h, face, lip, pressed):
    d = Doc(w, h)
    r = w / 2 - 8
    cx = w / 2
    if not pressed:
        d.add(circle(cx + 2, h - r - 4, r, BLACK, 0.2))
        d.add(circle(cx, h - r - 8, r, lip))
        cy = h - r - 18
    else:
        cy = h - r - 8
    d.add(circle(cx, cy, r, d.linear([(0, shade(face, 1.15), 1), (1, face, 1)])))
    d.add(ellipse(cx, cy - r * 0.52, r * 0.62, r * 0.3, WHITE, 0.16))
    return d


def two_layer(face, base, half_w=90, base_h=150, face_h=140, radius=46):
    """Left halves of the title's bottom-row buttons: base (dark side) and face (the top)."""
    b = Doc(half_w, base_h)
    b.add(rect(0, 0, half_w * 2 + 100, base_h, radius, b.linear([(0, base, 1), (0.85, base, 1), (1, shade(base, 0.85), 1)])))
    f = Doc(half_w, face_h)
    f.add(rect(0, 0, half_w * 2 + 100, face_h, radius, f.linear([(0, shade(face, 1.12), 1), (1, face, 1)])))
    f.add(rect(16, 6, half_w * 2 + 100, 34, 17, WHITE, 0.15))
    return b, f


# ---- cards ----

def card_slot(light, dark, h=466, cap_w=90, mid_w=16):
    """The game card of the title list: title band, picture area, counter band (left cap + middle)."""
    mid = mix(light, dark, 0.55)

    def draw(doc, x, w):
        r = 40
        doc.add(rect(x + 3, 8, w, h - 8, r, BLACK, 0.2, extra=' filter="%s"' % doc.blur(3)))
        doc.add(rect(x, 0, w, h - 4, r, shade(dark, 0.8)))
        clip = doc.clip('<rect x="%g" y="0" width="%g" height="%g" rx="%g"/>' % (x, w, h - 14, r))
        inner = [
            rect(x, 0, w, h, 0, doc.linear([(0, shade(light, 1.1), 1), (1, light, 1)])),
            rect(x, 0, w, 112, 0, doc.linear([(0, shade(dark, 1.08), 1), (1, dark, 1)])),
            rect(x, 112, w, 6, 0, BLACK, 0.12),
            rect(x, 336, w, 200, 0, doc.linear([(0, mid, 1), (1, shade(mid, 0.92), 1)])),
            rect(x, 336, w, 4, 0, WHITE, 0.25),
        ]
        doc.add(group(inner, extra=' clip-path="%s"' % clip))
        doc.add(rect(x + 6, 6, w - 12, h - 26, r - 6, "none", stroke=WHITE, sw=3, extra=' stroke-opacity="0.25"'))
    return cap_and_middle(draw, cap_w, mid_w, h)


def pack_plate(colour):
    """Left half of a pack card's round medallion (340 across)."""
    d = Doc(170, 340)
    d.add(circle(172, 176, 166, BLACK, 0.22, extra=' filter="%s"' % d.blur(3)))
    d.add(circle(170, 170, 168, shade(colour, 0.72)))
    d.add(circle(170, 166, 164, d.linear([(0, shade(colour, 1.2), 1), (1, colour, 1)])))
    d.add(circle(170, 166, 148, shade(colour, 0.86)))
    d.add(circle(170, 166, 148, "none", stroke=WHITE, sw=3, extra=' stroke-opacity="0.2"'))
    return d


def pack_bar(colour):
    def draw(doc, x, w):
        h = doc.h
        doc.add(rect(x + 3, 10, w, h - 10, 60, BLACK, 0.2, extra=' filter="%s"' % doc.blur(3)))
        doc.add(rect(x, 0, w, h - 4, 60, shade(colour, 0.72)))
        doc.add(rect(x, 0, w, h - 14, 60, doc.linear([(0, shade(colour, 1.12), 1), (1, colour, 1)])))
        doc.add(rect(x, 150, w, 82, 0, BLACK, 0.1))
        doc.add(rect(x + 26, 10, w - 52, 30, 15, WHITE, 0.12))

    cap = Doc(70, 250)
    draw(cap, -SPAN + 70, SPAN)  # the rounded end is on the right for this piece
    mid = Doc(16, 250)
    draw(mid, -SPAN / 2, SPAN)
    return mid, cap


def preview_quarter():
    d = Doc(114, 114)
    d.add(circle(114, 0, 113, (150, 130, 110)))
    d.add(circle(114, 0, 109, d.linear([(0, (250, 243, 224), 1), (1, BEIGE, 1)], 1, 0, 0, 1)))
    return d


def entry_card_pieces():
    """The white/grey pieces of an entry card; the game tints them with the entry's colours."""
    pieces = {}
    # bottom row: 170 high, rounded left end
    def bottom(doc, x, w):
        doc.add(rect(x, 0, w, doc.h, 34, doc.linear([(0, WHITE, 1), (1, grey(226), 1)])))
    pieces["diffSelectSlotBottomEnd"], pieces["diffSelectSlotBottomMiddle"] = cap_and_middle(bottom, 40, 8, 170)

    def top(doc, x, w):
        doc.add(rect(x, 0, w, doc.h, 28, doc.linear([(0, WHITE, 1), (0.8, WHITE, 1), (1, grey(234), 1)])))
        doc.add(rect(x + 12, 8, w - 24, 30, 15, WHITE, 0.5))
    pieces["diffSelectSlotTopEnd"], pieces["diffSelectSlotTopMiddle"] = cap_and_middle(top, 36, 8, 150)

    r = Doc(150, 155)
    r.add(rect(-60, 0, 210, 155, 28, WHITE))
    r.add(rect(0, 0, 4, 155, 0, grey(200)))
    r.add(circle(75, 77, 56, grey(226)))
    r.add(circle(75, 80, 56, grey(242)))
    pieces["diffSelectSlotTopEndRight"] = r

    def shadow(doc, x, w):
        doc.add(rect(x + 8, 6, w, doc.h - 14, 34, BLACK, 0.28, extra=' filter="%s"' % doc.blur(5)))
    pieces["diffSelectSlotShadowEnd"], pieces["diffSelectSlotShadowMiddle"] = cap_and_middle(shadow, 50, 8, 190)
    return pieces


def level_select():
    """Map-grid button: the side slab (bottom), the face (top, drawn 14 above the slab's foot) and the shadow."""
    bottom = Doc(156, 152)
    bottom.add(rect(0, 0, 156, 152, 30, grey(255)))
    top = Doc(156, 168)
    top.add(rect(0, 0, 156, 154, 30, top.linear([(0, WHITE, 1), (1, grey(240), 1)])))
    top.add(rect(10, 8, 136, 40, 20, WHITE, 0.35))
    sh = Doc(166, 186)
    sh.add(rect(4, 10, 156, 168, 32, BLACK, 0.3, extra=' filter="%s"' % sh.blur(4)))
    return bottom, top, sh


def diamond():
    d = Doc(64, 64)
    d.add(path("M 32 3 Q 35 3 38 6 L 58 26 Q 61 29 61 32 Q 61 35 58 38 L 38 58 Q 35 61 32 61 Q 29 61 26 58 L 6 38 Q 3 35 3 32 Q 3 29 6 26 L 26 6 Q 29 3 32 3 Z", WHITE))
    return d


def slot_1010():
    d = Doc(264, 250)
    d.add(rect(0, 0, 264, 250, 36, (164, 151, 140)))
    d.add(rect(0, 6, 264, 244, 36, (201, 190, 178)))
    d.add(rect(10, 14, 244, 226, 28, "none", stroke=WHITE, sw=3, extra=' stroke-opacity="0.25"'))
    return d
