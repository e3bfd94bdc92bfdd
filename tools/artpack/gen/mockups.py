#!/usr/bin/env python3
"""Review mock-ups: puts the generated frames together the way the scenes place them (caps and
stretched middles, tints, mirrored copies), so the art can be judged in context before the
scenes exist. Writes SVGs (and PNGs when rsvg-convert is present) to the folder given.

    /usr/bin/python3 tools/artpack/gen/mockups.py /tmp/mockups
"""

import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(__file__))
from svg import Doc, rect, group, rgb, text_path, path, WHITE  # noqa: E402

ART = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "..", "assets", "art"))
_cache = {}


def frame(name):
    """(inner svg markup, w, h) of a frame source, found in any sheet folder."""
    if name not in _cache:
        for folder in os.listdir(ART):
            p = os.path.join(ART, folder, name + ".svg")
            if os.path.exists(p):
                text = open(p).read()
                w, h = map(int, re.search(r'width="(\d+)" height="(\d+)"', text).groups())
                inner = text[text.index(">", text.index("<svg")) + 1:text.rindex("</svg>")]
                _cache[name] = (inner, w, h)
                break
        else:
            raise KeyError(name)
    return _cache[name]


class Screen:
    """Design space: origin bottom-left, y up, like the game."""

    def __init__(self, w, h, clear):
        self.doc = Doc(w, h)
        self.doc.add(rect(0, 0, w, h, 0, clear))
        self.n = 0

    def tint_filter(self, c):
        self.n += 1
        fid = "t%d" % self.n
        r, g, b = (v / 255.0 for v in c)
        self.doc.defs.append('<filter id="%s" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" values="%g 0 0 0 0 0 %g 0 0 0 0 0 %g 0 0 0 0 0 1 0"/></filter>' % (fid, r, g, b))
        return ' filter="url(#%s)"' % fid

    def sprite(self, name, x, y, anchor=(0, 0), sx=1, sy=1, tint=None, flip=False, opacity=1, rot=0):
        inner, w, h = frame(name)
        self.n += 1
        # name-spaced ids so frames do not clash
        inner = re.sub(r'id="([a-z]\d+)"', r'id="\1_%d"' % self.n, inner)
        inner = re.sub(r'url\(#([a-z]\d+)\)', r'url(#\1_%d)' % self.n, inner)
        H = self.doc.h
        tx, ty = x, H - y
        t = "translate(%g %g) rotate(%g) scale(%g %g) translate(%g %g)" % (tx, ty, rot, sx, sy, -anchor[0] * w, -(1 - anchor[1]) * h)
        if flip:
            t += " translate(%g 0) scale(-1 1)" % w
        extra = (self.tint_filter(tint) if tint else "") + (' opacity="%g"' % opacity if opacity != 1 else "")
        self.doc.add('<g transform="%s"%s><svg width="%d" height="%d" viewBox="0 0 %d %d" overflow="hidden">%s</svg></g>' % (t, extra, w, h, w, h, inner))
        return w * sx, h * sy

    def nine(self, name, x, y, w, h):
        """Nine-slice with insets of a third of the frame, like the engine's default."""
        inner, fw, fh = frame(name)
        cx, cy = fw / 3.0, fh / 3.0
        xs = [(0, cx, 0, cx), (cx, fw - cx, cx, w - cx), (fw - cx, fw, w - cx, w)]
        ys = [(0, cy, 0, cy), (cy, fh - cy, cy, h - cy), (fh - cy, fh, h - cy, h)]
        H = self.doc.h
        for sx0, sx1, dx0, dx1 in xs:
            for sy0, sy1, dy0, dy1 in ys:
                self.n += 1
                body = re.sub(r'id="([a-z]\d+)"', r'id="\1_%d"' % self.n, inner)
                body = re.sub(r'url\(#([a-z]\d+)\)', r'url(#\1_%d)' % self.n, body)
                self.doc.add('<svg x="%g" y="%g" width="%g" height="%g" viewBox="%g %g %g %g" preserveAspectRatio="none">%s</svg>' % (
                    x + dx0, H - y - h + dy0, dx1 - dx0, dy1 - dy0, sx0, sy0, sx1 - sx0, sy1 - sy0, body))

    def size(self, name):
        return frame(name)[1:]

    def label(self, s, x, y, size, colour=WHITE, font="TitilliumWeb-Bold.ttf", anchor=(0.5, 0.5)):
        data, w, cap = text_path(s, size, font)
        H = self.doc.h
        self.doc.add(group(path(data, colour), "translate(%g %g)" % (x - anchor[0] * w, H - y + cap * (0.5 - (anchor[1] - 0.5)) - cap * 0.0 + (anchor[1] - 0.5) * 0 )))
        return w

    def stretch(self, cap, mid, x, y, width, anchor_y=0, tint=None, sy=1):
        cw, ch = self.size(cap)
        mw, _ = self.size(mid)
        self.sprite(cap, x, y, (0, anchor_y), tint=tint, sy=sy)
        self.sprite(mid, x + cw, y, (0, anchor_y), sx=(width - 2 * cw) / mw, tint=tint, sy=sy)
        self.sprite(cap, x + width - cw, y, (0, anchor_y), tint=tint, flip=True, sy=sy)


def title_screen():
    W, H = 1080, 1920
    s = Screen(W, H, (245, 233, 202))
    dw, dh = s.size("lvlEndRaute")
    g = dh / 3
    for r in range(int(H / (dh + g)) + 1):
        y = H - g / 2 - dh / 2 - r * (dh + g)
        for j in range(int(W / (dw + g)) + 2):
            x = (W - j * (dw + g)) if r % 2 == 0 else j * (dw + g)
            s.sprite("lvlEndRaute", x, y, (0.5, 0.5), tint=(241, 224, 188))
    # game cards
    for (cy, pre, icon, light, dark, title, a, b) in ((755, "TitleTopSlot1", "TitleTopIcon1", (128, 210, 227), (27, 151, 177), "Tangram", "12/300", "3/105"),
                                                       (260, "TitleTopSlot2", "TitleTopIcon2", (247, 197, 131), (207, 134, 39), "Blocktris", "1250", "2/5")):
        cx0, cy0 = W / 2 - 305, cy - 233
        s.stretch(pre + "_1", pre + "_2", cx0, cy0, 610)
        s.sprite(icon, cx0 + 305, cy0 + 242, (0.5, 0.5))
        s.label(title, cx0 + 305, cy0 + 402, 52, font="Quicksand_Bold.ttf")
        px = cx0 + (333 if pre.endswith("1") else 305 - (170 + 56 + 10) / 2)
        s.stretch("numberBG1", "numberBG2", px, cy0 + 66, 170, 0.5, tint=dark)
        s.label(b, px + 85, cy0 + 66, 40, (240, 234, 213))
        s.sprite("iconMedals", px + 180, cy0 + 66, (0, 0.5))
        if pre.endswith("1"):
            s.sprite("iconLevels", cx0 + 24, cy0 + 66, (0, 0.5))
            s.stretch("numberBG1", "numberBG2", cx0 + 98, cy0 + 66, 223, 0.5, tint=dark)
            s.label(a, cx0 + 98 + 111, cy0 + 66, 40, (240, 234, 213))
        else:
            s.label("Score", cx0 + 24, cy0 + 150, 40, (240, 234, 213), anchor=(0, 0.5))
            s.label(a, cx0 + 586, cy0 + 150, 40, (240, 234, 213), anchor=(1, 0.5))
    # top bar
    bw, bh = s.size("barTop")
    s.sprite("barTop", 0, H - bh, sx=W / bw)
    s.sprite("levelBadge", W / 2, H, (1, 1))
    s.sprite("levelBadge", W / 2, H, (0, 1), flip=True)
    s.label("LEVEL", W / 2, H - bh / 2 + 4 + 30, 50, (235, 231, 211), "TitilliumWeb-Regular.ttf")
    s.label("7", W / 2, H - bh / 2 + 4 - 30, 50, (255, 186, 66))
    iw, ih = s.size("iconLevels2")
    s.sprite("iconLevels2", W - iw, H - bh + bh - ih, (0.5, 0.5))
    s.sprite("iconMedals", W - iw, H - bh + 64, (0.5, 0.5))
    s.stretch("numberBG1", "numberBG2", W - iw - iw / 2 - 8 - 200, H - bh + bh - ih, 200, 0.5, tint=(0, 0, 0))
    s.label("12/300", W - iw - iw / 2 - 8 - 100, H - bh + bh - ih, 40, (226, 206, 168), "TitilliumWeb-Regular.ttf")
    s.stretch("numberBG1", "numberBG2", W - iw - iw / 2 - 8 - 200, H - bh + 64, 200, 0.5, tint=(0, 0, 0))
    s.label("3/110", W - iw - iw / 2 - 8 - 100, H - bh + 64, 40, (240, 234, 213), "TitilliumWeb-Regular.ttf")
    s.sprite("buttonPrivacy", W - 10, H - bh - 10, (1, 1))
    # bottom bar
    s.doc.add(rect(0, H - 248, W, 248, 0, (238, 226, 199)))
    sw, sh = s.size("bottomBarShadow")
    s.sprite("bottomBarShadow", 0, 248, sx=W / sw)
    step = int(0.75 * W) // 3
    x0 = int((1 - 0.75) * W * 0.5) + step // 2
    for slot, (base, face, icon) in ((0, ("buttonLBBottom", "buttonLBTop", "iconLeaderboard")), (2, ("buttonSoundBottom", "buttonSoundTop", "iconSoundOn"))):
        cx = x0 + slot * step
        bw2, bh2 = s.size(base)
        fw, fh = s.size(face)
        left = cx - bw2
        bottom = 124 - bh2 / 2
        s.sprite(base, left, bottom)
        s.sprite(base, left + bw2, bottom, flip=True)
        s.sprite(face, left, bottom + bh2, (0, 1))
        s.sprite(face, left + bw2, bottom + bh2, (0, 1), flip=True)
        s.sprite(icon, left + bw2, bottom + bh2 - fh / 2 + 6, (0.5, 0.5), tint=(240, 234, 213))
    return s


def blocktris_screen():
    W, H = 1080, 1920
    s = Screen(W, H, (183, 171, 161))
    m = (W - 894) // 2
    B = 50
    sw_, sh_ = s.size("1010BottomSlot")
    for i in range(3):
        s.sprite("1010BottomSlot", i * ((W - 2 * m) // 3) + m + 17, B + m)
    shadow_y = B + m + sh_ + 50
    bgw, bgh = s.size("BGTopStretchY")
    s.sprite("BGTopStretchY", 0, shadow_y, sx=W / bgw, sy=(H - shadow_y) / bgh)
    shw, shh = s.size("BGBottomShadow")
    s.sprite("BGBottomShadow", 0, shadow_y, (0, 1), sx=W / shw)
    cw, ch = s.size("1010ScoreBar1")
    up = H - 32 - ch / 2
    low = up - 12 - ch
    bw_, bh_ = s.size("interfaceButtonTopTangram")
    rx = W - m - bw_ / 2
    mx = rx - (bw_ + 20)
    s.stretch("1010ScoreBar1", "1010ScoreBar2", m, up, mx - bw_ / 2 - 20 - m, 0.5)
    s.stretch("1010ScoreBar1", "1010ScoreBar2", m, low, W - 2 * m, 0.5)
    s.label("Best", m + 0.7 * cw, up, 64, anchor=(0, 0.5))
    s.label("1250", mx - bw_ / 2 - 20 - 0.7 * cw, up, 56, anchor=(1, 0.5))
    s.label("Score", m + 0.7 * cw, low, 64, anchor=(0, 0.5))
    s.label("320", W / 2 + 100, low, 64, (255, 191, 54))
    for cx, icon in ((mx, "interfaceIconMenu"), (rx, "interfaceIconRepeat")):
        s.sprite("interfaceButtonTopTangram", cx, up - 4, (0.5, 0.5), tint=(0, 0, 0), opacity=35 / 255)
        s.sprite("interfaceButtonTopTangram", cx, up + 4, (0.5, 0.5), tint=(216, 87, 166))
        s.sprite(icon, cx, up + 4, (0.5, 0.5), tint=(246, 243, 231))
    Aw, Ah = W - 66, low - ch / 2 - 66 - shadow_y
    scale = min(Aw / 860, Ah / 860)
    bx, by = Aw / 2 + 33 - 430 * scale, shadow_y + Ah / 2 + 33 - 430 * scale
    g = Screen(860, 860, (0, 0, 0))
    g.doc.body = []
    cr = s.size("BorderCircle")[0]
    inner = []
    sub = Screen(1, 1, (0, 0, 0))
    # board: draw into the main screen with a scale
    def bs(name, x, y, **kw):
        kw.setdefault("sx", 1)
        kw.setdefault("sy", 1)
        kw["sx"] *= scale
        kw["sy"] *= scale
        return s.sprite(name, bx + x * scale, by + y * scale, **kw)
    for (x, y) in ((0, 0), (860, 0), (0, 860), (860, 860)):
        bs("BorderCircle", x, y, anchor=(0.5, 0.5), tint=(236, 225, 205))
    bs("t10x10", 0, 0, anchor=(0, 0.5), sx=86, sy=cr / 10, tint=(236, 225, 205))
    bs("t10x10", 0, 860, anchor=(0, 0.5), sx=86, sy=cr / 10, tint=(236, 225, 205))
    bs("t10x10", 0, 0, anchor=(0.5, 0), sx=cr / 10, sy=86, tint=(236, 225, 205))
    bs("t10x10", 860, 0, anchor=(0.5, 0), sx=cr / 10, sy=86, tint=(236, 225, 205))
    bs("Box3x3", 0, 0, sx=860 / 48, sy=860 / 48)
    for i in range(10):
        bs("t10x10", i * 86, 0, anchor=(0.5, 0), sx=0.4, sy=86, tint=(102, 90, 83))
        bs("t10x10", 0, i * 86, anchor=(0, 0.5), sx=86, sy=0.4, tint=(102, 90, 83))
    import random
    rnd = random.Random(3)
    for c in range(10):
        for r in range(10):
            if rnd.random() < 0.35 or r == 5:
                look = rnd.randrange(7), rnd.randrange(8)
                bs("1010Block%d" % (look[0] + 1), c * 86, r * 86)
                bs("1010BlockTexture%d" % (look[1] + 1), c * 86, r * 86)
    tw, th = s.size("1010TextBG")
    s.sprite("1010TextBG", 0, by + 430 * scale, (0, 0.5), sx=W / tw)
    s.sprite("1010TextAmazing", W / 2, by + 430 * scale, (0.5, 0.5))
    # a piece in slot 1
    for (c, r) in ((0, 0), (1, 0), (1, 1)):
        s.sprite("1010Block3", m + 17 + (W - 2 * m) // 3 + 60 + c * 70, B + m + 70 + r * 70, sx=70 / 86, sy=70 / 86)
        s.sprite("1010BlockTexture2", m + 17 + (W - 2 * m) // 3 + 60 + c * 70, B + m + 70 + r * 70, sx=70 / 86, sy=70 / 86)
    s.sprite("tHand", 600, 500, (0.348, 0.82))
    return s


def dialogs_screen():
    W, H = 1080, 1920
    s = Screen(W, H, (183, 171, 161))
    # hint dialog
    ew, eh = s.size("pBoxUseHint1")
    x0, y0 = W / 2 - (654 + 2 * ew) / 2, 1350
    s.stretch("pBoxUseHint1", "pBoxUseHint2", x0, y0, 654 + 2 * ew)
    dw = 654 + 2 * ew
    s.label("Use Hint?", x0 + dw / 2, y0 + eh - 69, 70, (239, 239, 239), "TitilliumWeb-Regular.ttf")
    pw, ph = s.size("pButton")
    s.sprite("pButton", x0 + dw / 2 + 7, y0 + 49, tint=(19, 165, 191))
    s.label("Yes", x0 + dw / 2 + 7 + pw / 2, y0 + 49 + ph / 2 + 4, 70, (244, 244, 244))
    s.sprite("pButton", x0 + dw / 2 - 7, y0 + 49, (1, 0), tint=(124, 105, 118))
    s.label("No", x0 + dw / 2 - 7 - pw / 2, y0 + 49 + ph / 2 + 4, 70, (222, 222, 222))
    s.label("Watch a video to receive +2", x0 + dw / 2, y0 + eh - 190, 52, (239, 239, 239))
    # level end panel
    ew, eh = s.size("levelEndBox1")
    x0, y0 = W / 2 - 401, 300
    s.stretch("levelEndBox1", "levelEndBox2", x0, y0, 802)
    rw, rh = s.size("levelEndSchleife")
    s.label("Well Done!", x0 + 401, y0 + 555, 75)
    s.sprite("levelEndSchleife", x0 + 401, y0 + eh, (0.5, 0.6), sx=W / rw, sy=W / rw)
    s.label("+7XP", x0 + 118, y0 + 510, 30, (248, 243, 228))
    s.doc.add(rect(x0 + 37, H - (y0 + 476) - 12, 728 * 0.6, 12, 0, (255, 173, 76)))
    s.label("37.50%  left to", x0 + 401, y0 + 340, 64, (248, 243, 228), "TitilliumWeb-Regular.ttf")
    s.label("get the crown.", x0 + 380, y0 + 250, 64, (248, 243, 228), "TitilliumWeb-Regular.ttf")
    s.sprite("levelEndCrown", x0 + 600, y0 + 250, (0, 0.5))
    bw, bh = s.size("levelEndButton")
    s.sprite("levelEndButton", x0 + 401, y0 + 40, (0.5, 0.5))
    s.label("Next", x0 + 380, y0 + 40 + 6, 60)
    s.sprite("levelEndButtonNext", x0 + 460, y0 + 40 + 6, (0, 0.5))
    ebw, ebh = s.size("EyeButton")
    s.sprite("EyeButton", x0 + 401 - bw / 2 - 15, y0 + 40, (1, 0.5))
    s.sprite("interfaceIconEye", x0 + 401 - bw / 2 - 15 - ebw + 99, y0 + 40 - ebh / 2 + 110, (0.5, 0.5))
    s.sprite("ContinueButton", x0 + 802 - 60, y0 + 40, (0.5, 0.5))
    s.sprite("interfaceIconHint", x0 + 802 - 60, y0 + 40 + 30, (0.5, 0.5), sx=0.9, sy=0.9)
    s.label("Continue", x0 + 802 - 60, y0 + 40 - 40, 30)
    return s


def tangram_screen():
    W, H = 1080, 1920
    s = Screen(W, H, (183, 171, 161))
    tray = 2 * 216 + 96 + 24
    bgw, bgh = s.size("BGTopStretchY")
    s.sprite("BGTopStretchY", 0, tray + 50 + 72 - 72, sx=W / bgw, sy=(H - tray - 50) / bgh)
    shw, shh = s.size("BGBottomShadow")
    s.sprite("BGBottomShadow", 0, tray + 50, (0, 1), sx=W / shw)
    tw, th = s.size("TopBarTangram")
    s.sprite("TopBarTangram", 0, H, (0, 1), sx=W / tw)
    cbw, cbh = s.size("interfaceBar")
    hw, hh = s.size("interfaceHint")
    s.sprite("interfaceBar", W - hw, H - 64, (1, 0.5))
    s.sprite("interfaceHint", W - hw + 6, H - 64, (0.5, 0.5))
    s.label("5", W - hw - 0.55 * hw, H - 64, 40, (89, 87, 81), anchor=(1, 0.5))
    lbw, lbh = s.size("LevelBadgeTangram")
    s.sprite("LevelBadgeTangram", 0.666 * lbw, H - 128 + 15, (0.5, 0.5))
    s.label("8", 0.666 * lbw, H - 128 + 19, 62, (248, 243, 228), "TitilliumWeb-Regular.ttf")
    b, bh = s.size("interfaceButtonTopTangram")
    sgap = int(b * 1.2083)
    h2 = sgap // 2
    ry = H - 128 - 0.85 * bh
    for x, icon, colour in ((W / 2 - 1.5 * sgap, "interfaceIconMenu", (121, 78, 97)), (W / 2 - h2, "interfaceIconBack", (121, 78, 97)),
                            (W / 2 + h2, "interfaceIconRepeat", (121, 78, 97)), (W / 2 + 1.5 * sgap, "interfaceIconHint", (47, 149, 148))):
        s.sprite("interfaceButtonTopTangram", x, ry, (0.5, 0.5), tint=(0, 0, 0), opacity=50 / 255)
        s.sprite("interfaceButtonTopTangram", x, ry + 7, (0.5, 0.5), tint=colour)
        s.sprite(icon, x, ry + 7, (0.5, 0.5), tint=(246, 243, 231))
    s.sprite("interfaceIconMagnetOn", 0.666 * lbw + lbw / 2 + h2, H - 64 - 7, (0.5, 0.5), tint=(121, 78, 97))
    # a decorated block piece and a tangram piece (2x2 cells) on the board
    for (ox, oy, colours) in ((200, 900, ((255, 106, 144), (229, 99, 189))), (600, 900, ((55, 199, 224), (101, 135, 209)))):
        s.doc.add('<rect x="%g" y="%g" width="192" height="192" fill="%s"/>' % (ox, H - oy - 192, s.doc.linear([(0, colours[0], 1), (1, colours[1], 1)])))
    for cx in (0, 96):
        for cy in (0, 96):
            s.sprite("pBlock%d" % (3 + cx // 96 + cy // 48), 200 + cx, 900 + cy, opacity=0.5)
            s.sprite("pTangram2", 600 + cx, 900 + cy, tint=(1, 1, 1), opacity=13 / 255 * 3)
    return s


def menus_screen():
    import math
    W, H = 1080, 1920
    s = Screen(W, H, (245, 233, 202))
    # pack card
    for k, (row, title) in enumerate(((0, "Square"), (3, "Classic"))):
        pw, ph = s.size("slot%dMain" % (row + 1))
        ox, oy = W / 2 - 425, 1500 - k * 420 - ph / 2
        M = (ox + pw, oy + ph / 2)
        ew, eh = s.size("slot%dBarEnd" % (row + 1))
        mw, mh = s.size("slot%dBarMiddle" % (row + 1))
        s.sprite("slot%dBarMiddle" % (row + 1), M[0], M[1], (0, 0.5), sx=(850 - pw - ew) / mw)
        s.sprite("slot%dBarEnd" % (row + 1), ox + 850 - ew, M[1], (0, 0.5))
        s.sprite("slot%dMain" % (row + 1), M[0], M[1], (1, 0.5))
        s.sprite("slot%dMain" % (row + 1), M[0], M[1], (0, 0.5), flip=True)
        for rot in (0, 90, 180, 270):
            s.sprite("previewBox", M[0], M[1] + 6, (1, 1), rot=rot)
        anchor = (0.6, 0.5) if row == 3 else (0.5, 0.5)
        s.sprite("slot%dIcon" % (row + 1), M[0], M[1] + 6, anchor)
        s.label(title, ox + 570, M[1] + 8 + 20, 70, font="Quicksand_Bold.ttf")
        ly = oy + ph / 2 - 60
        s.sprite("iconLevels", ox + 365, ly, (0, 0.5))
        s.stretch("numberBG1", "numberBG2", ox + 365 + 73, ly, 150, 0.5, tint=(0, 0, 0))
        s.label("12/90", ox + 365 + 73 + 75, ly, 36, font="TitilliumWeb-Regular.ttf")
        s.sprite("iconMedals", ox + 775, ly, (0, 0.5))
        s.stretch("numberBG1", "numberBG2", ox + 775 - 130, ly, 120, 0.5, tint=(0, 0, 0))
        s.label("2/15", ox + 775 - 70, ly, 36, (255, 204, 105))
        for i in range(60):
            a = math.radians(6 * i)
            on = i < 20
            s.sprite("progressDot", M[0] + 130 * math.sin(a), M[1] + 6 + 130 * math.cos(a), (0.5, 0.5),
                     tint=(240, 234, 213) if on else (0, 0, 0), opacity=1 if on else 50 / 255)
    # entry cards
    sets = [((165, 191, 73), (149, 181, 72), (134, 169, 74)), ((87, 82, 83), (82, 75, 77), (70, 66, 67))]
    for k, (light, mid, dark) in enumerate(sets):
        x0, y0 = W / 2 - 335, 700 - k * 260
        bew, beh = s.size("diffSelectSlotBottomEnd")
        bmw, _ = s.size("diffSelectSlotBottomMiddle")
        tew, teh = s.size("diffSelectSlotTopEnd")
        tmw, _ = s.size("diffSelectSlotTopMiddle")
        sew, seh = s.size("diffSelectSlotShadowEnd")
        smw, _ = s.size("diffSelectSlotShadowMiddle")
        y = 6
        sc = (670 - 2 * bew) / bmw
        s.sprite("diffSelectSlotShadowEnd", x0 - 10, y0 + beh + 6, (0, 1))
        s.sprite("diffSelectSlotShadowMiddle", x0 - 10 + sew, y0 + beh + 6, (0, 1), sx=sc * bmw / smw)
        s.sprite("diffSelectSlotShadowEnd", x0 - 10 + sew + (670 - 2 * bew), y0 + beh + 6, (0, 1), flip=True)
        for yy, c in ((0, dark), (y, mid)):
            s.sprite("diffSelectSlotBottomEnd", x0 + bew, y0 + yy, (1, 0), tint=c)
            s.sprite("diffSelectSlotBottomMiddle", x0 + bew, y0 + yy, sx=sc, tint=c)
            s.sprite("diffSelectSlotBottomEnd", x0 + bew + 670 - 2 * bew, y0 + yy, tint=c, flip=True)
        s.sprite("diffSelectSlotTopEnd", x0 + 5, y0 + y + 17, tint=light)
        s.sprite("diffSelectSlotTopMiddle", x0 + 5 + tew, y0 + y + 17, sx=(670 - (2 * tew + 10)) / tmw, tint=light)
        rw, rh = s.size("diffSelectSlotTopEndRight")
        s.sprite("diffSelectSlotTopEndRight", x0 + 665, y0 + y + 12, (1, 0), tint=mid)
        bx, by = x0 + 665 - rw / 2, y0 + y + 12 + rh / 2
        if k == 0:
            s.label("3 Pieces", x0 + 5 + (670 - rw) / 2, y0 + y + 17 + teh / 2 - 2, 72, (240, 234, 213), "Quicksand_Bold.ttf")
            s.label("66%", bx, by, 46, (240, 234, 213))
        else:
            s.label("Puzzler Pack", x0 + 5 + (670 - rw) / 2, y0 + y + 17 + 98, 50, (151, 147, 148), "Quicksand_Bold.ttf")
            s.sprite("levelEndCrown", x0 + 5 + tew + 5, y0 + y + 17 + 36, (0, 0.5))
            s.label("53 to unlock", x0 + 140, y0 + y + 17 + 36, 50, WHITE, "Quicksand_Bold.ttf", anchor=(0, 0.5))
            s.sprite("lockedPack", bx, by, (0.5, 0.5))
    # map grid row
    for i in range(5):
        done = i < 2
        x, y = (W - 900) / 2 + 180 * i + 90 - 78, 60
        top = (90, 180, 175) if done else (114, 110, 117)
        face = (75, 163, 158) if done else (104, 98, 107)
        tw, th = s.size("levelSelectButtonTop")
        s.sprite("levelSelectButtonBottom", x, y, tint=face)
        s.sprite("levelSelectButtonShadow", x - 5, y + th + 1, (0, 1))
        s.sprite("levelSelectButtonTop", x, y, tint=top)
        s.label(str(i + 1), x + tw / 2, y + 86, 80, (240, 234, 213), "Quicksand_Bold.ttf")
    s.sprite("diffSelectPackCompleted", 900, 300, (0.5, 0.5))
    return s


def consent_screen():
    W, H = 1080, 1920
    s = Screen(W, H, (245, 233, 202))
    dw, dh = s.size("lvlEndRaute")
    g = dh / 3
    for r in range(int(H / (dh + g)) + 1):
        y = H - g / 2 - dh / 2 - r * (dh + g)
        for j in range(int(W / (dw + g)) + 2):
            x = (W - j * (dw + g)) if r % 2 == 0 else j * (dw + g)
            s.sprite("lvlEndRaute", x, y, (0.5, 0.5), tint=(241, 224, 188))
    bw, bh = W - 260, 220 + 80 + 120 + 64 + 32 + 64 + 150
    x0, y0 = W / 2 - bw / 2, H / 2 - bh / 2
    s.nine("GDPRbox", x0, y0, bw, bh)
    tw, th = s.size("titlePreview2")
    s.sprite("titleMainPreview1", x0 - 5, y0 + 0.45 * bh, (0.5, 0.5), rot=15)
    s.sprite("titlePreview2", x0 + 75, y0 + 0.645 * bh, (0.5, 0.5))
    s.sprite("titlePreview3", x0 + 88, y0 + 0.28 * bh, (0.5, 0.5), sx=0.6, sy=0.6, rot=-5)
    ty = y0 + bh - 40 - 64
    s.label("Before you start...", x0 + bw / 2, ty, 60, (127, 110, 116))
    for i in range(12):
        s.sprite("t10x10", x0 + 64 + 52 * i, ty - 40 - 16, (0, 0.5), sx=2.6, sy=0.5, tint=(226, 217, 201))
    bx = x0 + tw / 2 + 107
    for k, line in enumerate(("To start playing, please confirm", "that you have read and accept", "our privacy policy.")):
        s.label(line, bx, ty - 100 - k * 50, 40, (127, 110, 116), anchor=(0, 0.5))
    s.label("Privacy Policy", bx, ty - 260, 40, (0, 116, 209), anchor=(0, 0.5))
    gw, gh = s.size("GDPRbutton")
    s.sprite("GDPRbutton", x0 + bw / 2, y0 + gh / 2 + 64, (0.5, 0.5), tint=(105, 165, 63))
    s.sprite("GDPRbutton", x0 + bw / 2, y0 + gh / 2 + 64 + 6, (0.5, 0.5), tint=(144, 185, 64))
    s.label("Accept", x0 + bw / 2, y0 + gh / 2 + 70, 60)
    # the level-up dialog, as the panel shows it
    ew, eh = s.size("pBoxLevelUp1")
    lx, ly = W / 2 - (654 + 2 * ew) / 2, 40
    return s


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "/tmp/mockups"
    os.makedirs(out, exist_ok=True)
    for name, build in (("title", title_screen), ("blocktris", blocktris_screen), ("dialogs", dialogs_screen), ("tangram", tangram_screen), ("menus", menus_screen), ("consent", consent_screen)):
        svg = os.path.join(out, name + ".svg")
        with open(svg, "w") as fh:
            fh.write(build().doc.text())
        subprocess.run(["rsvg-convert", "-w", "540", svg, "-o", os.path.join(out, name + ".png")], check=False)
    print("mock-ups in", out)


if __name__ == "__main__":
    main()
