/*
 * Draws maps as PNG pictures with cairo, either one map per picture or many as tiles on a sheet.
 * Both writers set up a transform in which one cell is one unit and leave the drawing to drawMap,
 * which lays down the silhouette, then the pieces, then the rim. finish writes the picture and
 * frees the surface, so the drawing context is destroyed just before it.
 */
#include "Preview.h"

#include <cairo.h>

#include <algorithm>
#include <array>

namespace mapgen {

namespace {

constexpr double CELL_PIXELS = 48.0;
constexpr double MARGIN_CELLS = 0.5;
constexpr int MAX_CELLS = 12;
// The game's piece start colours, so previews look like the tray.
constexpr std::array<std::array<int, 3>, 18> PIECE_COLOURS = {{{255, 106, 144},
                                                               {254, 136, 88},
                                                               {250, 184, 85},
                                                               {236, 211, 75},
                                                               {194, 198, 53},
                                                               {68, 227, 149},
                                                               {55, 199, 224},
                                                               {183, 133, 238},
                                                               {241, 128, 210},
                                                               {160, 157, 152},
                                                               {215, 156, 126},
                                                               {255, 146, 87},
                                                               {205, 209, 139},
                                                               {220, 212, 70},
                                                               {108, 229, 107},
                                                               {98, 224, 207},
                                                               {132, 207, 228},
                                                               {150, 169, 144}}};
constexpr std::array<int, 3> BACKGROUND = {183, 171, 161};
constexpr std::array<int, 3> SILHOUETTE = {73, 64, 62};
constexpr std::array<int, 3> RIM = {238, 231, 216};
// Colours spread round the table so that neighbours rarely look alike.
constexpr size_t COLOUR_STRIDE = 7;

// Cairo wants channels from 0 to 1, the tables hold 0 to 255.
void setColour(cairo_t* cr, const std::array<int, 3>& c, double alpha = 1.0) {
    cairo_set_source_rgba(cr, c[0] / 255.0, c[1] / 255.0, c[2] / 255.0, alpha);
}

// Adds to the current path and does not start a new one, so that several outlines can be filled
// together. The caller has to fill or stroke to clear the path.
void tracePolygon(cairo_t* cr, const std::vector<Pt>& poly) {
    for (size_t k = 0; k < poly.size(); ++k) {
        if (k == 0)
            cairo_move_to(cr, poly[k].x, poly[k].y);
        else
            cairo_line_to(cr, poly[k].x, poly[k].y);
    }
    cairo_close_path(cr);
}

// Steps on a common edge run in opposite directions when both boundaries go round the same way,
// hence the crossed comparison. Pieces that meet only at a corner do not count.
bool touching(const Piece& a, const Piece& b) {
    std::vector<Step> sa = boundarySteps(a.tris), sb = boundarySteps(b.tris);
    for (const Step& s : sa)
        for (const Step& t : sb)
            if (s.a == t.b && s.b == t.a) return true;
    return false;
}

// A colour per piece that differs from the colours of the pieces it touches.
std::vector<size_t> pieceColours(const MapData& map) {
    std::vector<size_t> colour(map.pieces.size(), 0);
    for (size_t i = 0; i < map.pieces.size(); ++i)
        for (size_t tryColour = 0; tryColour < PIECE_COLOURS.size(); ++tryColour) {
            // 7 and 18 have no common factor, so the 18 tries visit each colour once. Pieces 0, 1,
            // 2 and 3 start at colours 0, 7, 14 and 3. A table whose size is a multiple of 7 would
            // leave colours out.
            const size_t c = (i * COLOUR_STRIDE + tryColour * COLOUR_STRIDE) % PIECE_COLOURS.size();
            bool clash = false;
            // Only earlier pieces have a colour yet. The cheap colour test comes first, so
            // boundaries are compared only on a match. If all colours clash, the piece keeps
            // colour 0.
            for (size_t j = 0; j < i && !clash; ++j)
                clash = colour[j] == c && touching(map.pieces[i], map.pieces[j]);
            if (!clash) {
                colour[i] = c;
                break;
            }
        }
    return colour;
}

// Draws the map with one cell as one unit at the current transform.
void drawMap(cairo_t* cr, const MapData& map) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    // All outlines go into one path before the fill: under the even-odd rule an outline inside
    // another then leaves a hole.
    for (const auto& poly : map.outlines) tracePolygon(cr, poly);
    setColour(cr, SILHOUETTE);
    cairo_fill(cr);
    const std::vector<size_t> colours = pieceColours(map);
    for (size_t i = 0; i < map.pieces.size(); ++i) {
        const Piece& p = map.pieces[i];
        tracePolygon(cr, p.hull);
        setColour(cr, PIECE_COLOURS[colours[i]], p.fixed ? 0.45 : 1.0);
        // Keeps the path for the stroke below, which clears it before the next piece is traced.
        cairo_fill_preserve(cr);
        setColour(cr, SILHOUETTE);
        // Widths are in cells because of the scale: 0.06 is about 2.9 pixels at 48 pixels a cell.
        cairo_set_line_width(cr, 0.06);
        cairo_stroke(cr);
    }
    // Traced again since the fill cleared the path, and drawn last so that the rim lies over the
    // piece edges.
    for (const auto& poly : map.outlines) tracePolygon(cr, poly);
    setColour(cr, RIM);
    cairo_set_line_width(cr, 0.12);
    cairo_stroke(cr);
}

// Takes over the surface and destroys it whether or not the write worked; callers must not use it
// afterwards. A surface that could not be created also ends as false here.
bool finish(cairo_surface_t* surface, const std::string& path) {
    const bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
}

}  // namespace

bool writePreview(const std::string& path, const MapData& map) {
    const Pt size = mapSize(map);
    // Half a cell of margin on both sides: a map 6 cells wide gives (6 + 1) * 48 = 336 pixels.
    const int w = static_cast<int>((size.x + 2 * MARGIN_CELLS) * CELL_PIXELS);
    const int h = static_cast<int>((size.y + 2 * MARGIN_CELLS) * CELL_PIXELS);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(surface);
    setColour(cr, BACKGROUND);
    cairo_paint(cr);
    cairo_scale(cr, CELL_PIXELS, CELL_PIXELS);
    // Comes after the scale, so the margin is given in cells and not in pixels.
    cairo_translate(cr, MARGIN_CELLS, MARGIN_CELLS);
    drawMap(cr, map);
    cairo_destroy(cr);
    return finish(surface, path);
}

bool writeSheet(const std::string& path, const std::vector<MapData>& maps, int columns) {
    // Half size for a map of MAX_CELLS with its margins: 13 * 48 / 2 = 312 pixels a side.
    const double tile = (MAX_CELLS + 2 * MARGIN_CELLS) * CELL_PIXELS / 2;
    // Rounds up, so 10 maps in 4 columns take 3 rows. `columns` must be above zero. An empty list
    // still gets a picture one row high.
    const int rows = (static_cast<int>(maps.size()) + columns - 1) / columns;
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(tile * columns),
                                   static_cast<int>(tile * std::max(1, rows)));
    cairo_t* cr = cairo_create(surface);
    setColour(cr, BACKGROUND);
    cairo_paint(cr);
    for (size_t i = 0; i < maps.size(); ++i) {
        const Pt size = mapSize(maps[i]);
        // The longer side with its margins fills the tile: 12 cells give 24 pixels a cell, 6 cells
        // about 44.6, so scales differ between tiles.
        const double scale = tile / (std::max(size.x, size.y) + 2 * MARGIN_CELLS);
        // Without save and restore each tile's shift and scale would add to those of the tiles
        // before.
        cairo_save(cr);
        cairo_translate(cr, tile * (static_cast<int>(i) % columns),
                        tile * (static_cast<int>(i) / columns));
        cairo_scale(cr, scale, scale);
        cairo_translate(cr, MARGIN_CELLS, MARGIN_CELLS);
        drawMap(cr, maps[i]);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    return finish(surface, path);
}

}  // namespace mapgen
