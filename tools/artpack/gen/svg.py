"""Small SVG building blocks shared by the art generators: colours, shapes, gradients, text as paths."""

import os
from fontTools.ttLib import TTFont
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen

# The game's palette.
BEIGE = (245, 233, 202)
BEIGE_DARK = (241, 224, 188)
PURPLE = (121, 78, 97)
TEAL = (47, 149, 148)
ORANGE = (255, 173, 76)
DARK = (93, 90, 81)
CREAM = (248, 243, 228)
GOLD = (255, 191, 54)
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)


def rgb(c):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in c[:3])


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def shade(c, f):
    """Darker (f < 1) or lighter toward white (f > 1)."""
    if f <= 1:
        return tuple(v * f for v in c)
    return mix(c, WHITE, f - 1)


def grey(v):
    return (v, v, v)


class Doc:
    """One SVG document of a fixed pixel size; ids are local and numbered in order of use."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._next = 0

    def uid(self, prefix):
        self._next += 1
        return "%s%d" % (prefix, self._next)

    def add(self, s):
        self.body.append(s)
        return self

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        """stops: [(offset, colour, opacity)]; vector in object bounding box units."""
        gid = self.uid("g")
        st = "".join('<stop offset="%g" stop-color="%s" stop-opacity="%g"/>' % (o, rgb(c), a) for o, c, a in stops)
        self.defs.append('<linearGradient id="%s" x1="%g" y1="%g" x2="%g" y2="%g">%s</linearGradient>' % (gid, x1, y1, x2, y2, st))
        return "url(#%s)" % gid

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        gid = self.uid("r")
        st = "".join('<stop offset="%g" stop-color="%s" stop-opacity="%g"/>' % (o, rgb(c), a) for o, c, a in stops)
        f = ' fx="%g" fy="%g"' % (fx, fy) if fx is not None else ""
        self.defs.append('<radialGradient id="%s" cx="%g" cy="%g" r="%g"%s>%s</radialGradient>' % (gid, cx, cy, r, f, st))
        return "url(#%s)" % gid

    def blur(self, sd):
        fid = self.uid("f")
        self.defs.append('<filter id="%s" x="-50%%" y="-50%%" width="200%%" height="200%%"><feGaussianBlur stdDeviation="%g"/></filter>' % (fid, sd))
        return "url(#%s)" % fid

    def clip(self, inner):
        cid = self.uid("c")
        self.defs.append('<clipPath id="%s">%s</clipPath>' % (cid, inner))
        return "url(#%s)" % cid

    def text(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
                "<defs>%s</defs>\n%s\n</svg>\n" % (self.w, self.h, self.w, self.h, "".join(self.defs), "\n".join(self.body)))


def paint(fill, opacity=1.0, stroke=None, sw=0, extra=""):
    s = ' fill="%s"' % (fill if isinstance(fill, str) else rgb(fill))
    if opacity != 1.0:
        s += ' fill-opacity="%g"' % opacity
    if stroke is not None:
        s += ' stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round"' % (
            stroke if isinstance(stroke, str) else rgb(stroke), sw)
    return s + extra


def rect(x, y, w, h, r, fill, opacity=1.0, stroke=None, sw=0, extra=""):
    return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g"%s/>' % (x, y, w, h, r, paint(fill, opacity, stroke, sw, extra))


def circle(cx, cy, r, fill, opacity=1.0, stroke=None, sw=0, extra=""):
    return '<circle cx="%g" cy="%g" r="%g"%s/>' % (cx, cy, r, paint(fill, opacity, stroke, sw, extra))


def ellipse(cx, cy, rx, ry, fill, opacity=1.0, extra=""):
    return '<ellipse cx="%g" cy="%g" rx="%g" ry="%g"%s/>' % (cx, cy, rx, ry, paint(fill, opacity, extra=extra))


def path(d, fill, opacity=1.0, stroke=None, sw=0, extra=""):
    return '<path d="%s"%s/>' % (d, paint(fill if fill is not None else "none", opacity, stroke, sw, extra))


def poly(points, fill, opacity=1.0, stroke=None, sw=0, extra=""):
    pts = " ".join("%g,%g" % p for p in points)
    return '<polygon points="%s"%s/>' % (pts, paint(fill, opacity, stroke, sw, extra))


def stroke_path(d, colour, width, opacity=1.0, extra="", cap="round"):
    return '<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="%s" stroke-linejoin="round"%s%s/>' % (
        d, rgb(colour), width, cap, ' stroke-opacity="%g"' % opacity if opacity != 1 else "", extra)


def group(inner, transform=None, extra=""):
    t = ' transform="%s"' % transform if transform else ""
    return "<g%s%s>%s</g>" % (t, extra, "".join(inner) if isinstance(inner, list) else inner)


# ---- text as outlines, so the art never depends on installed fonts ----

FONT_DIR = os.path.join(os.path.dirname(__file__), "..", "..", "..", "assets", "fonts")
_fonts = {}


def font(name):
    if name not in _fonts:
        _fonts[name] = TTFont(os.path.join(FONT_DIR, name))
    return _fonts[name]


def text_path(s, size, font_name="TitilliumWeb-Bold.ttf", tracking=0.0):
    """Returns (path data, width, ascent) for the text set at `size` px with its baseline at y = 0."""
    f = font(font_name)
    cmap = f.getBestCmap()
    gs = f.getGlyphSet()
    upm = f["head"].unitsPerEm
    scale = size / upm
    x = 0.0
    parts = []
    for ch in s:
        gname = cmap.get(ord(ch))
        if gname is None:
            continue
        pen = SVGPathPen(gs)
        gs[gname].draw(TransformPen(pen, (scale, 0, 0, -scale, x, 0)))
        parts.append(pen.getCommands())
        x += gs[gname].width * scale + tracking * size
    ascent = f["OS/2"].sCapHeight * scale if hasattr(f["OS/2"], "sCapHeight") else size * 0.7
    return " ".join(parts), x - tracking * size, ascent
