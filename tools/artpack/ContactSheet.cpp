/*
 * Loads each input into a Section of cropped frames, then lays the sections out as captioned
 * thumbnail rows on one cairo surface and saves that as a PNG. A plist brings its frames out of
 * the PNG beside it, while a loose PNG becomes a section with a single entry. The canvas height is
 * summed from the loaded sections before anything is drawn, so loading has to finish first, and
 * the drawing loop has to move down by the same amounts as that sum.
 */
#include "ContactSheet.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "Image.h"
#include "Plist.h"

namespace artpack {

namespace {

constexpr int COLUMNS = 8;
// A cell is 60 pixels larger than its thumbnail each way: the spare width separates neighbours,
// and the spare height holds the two caption lines that drawEntry puts 18 and 36 pixels below the
// thumbnail.
constexpr int CELL_W = 280;
constexpr int CELL_H = 280;
constexpr int THUMB = 220;
constexpr int HEADER_H = 56;
constexpr int kMargin = 16;
constexpr int CHECKER = 12;

struct Entry {
    std::string label;  // frame name
    std::string size;   // "w x h"
    Image image;        // the frame's own pixels
};

struct Section {
    std::string title;
    std::vector<Entry> entries;
};

// The rectangle must lie inside the sheet, because at() does no range check.
Image crop(const Image& sheet, const Placement& p) {
    Image out(p.width, p.height);
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const uint8_t* s = sheet.at(p.x + x, p.y + y);
            std::copy(s, s + 4, out.at(x, y));
        }
    }
    return out;
}

// Fills the section from a plist or a loose PNG, told apart by the exact extension ".plist". On
// false the title may already be set, so the caller drops the section.
bool loadSection(const std::string& input, Section& section) {
    namespace fs = std::filesystem;
    const fs::path path(input);
    section.title = path.filename().string();
    if (path.extension() == ".plist") {
        Image sheet;
        // The texture is found by swapping the extension, not by reading the name stored in the
        // plist, so the two files must share a base name.
        fs::path png = path;
        png.replace_extension(".png");
        if (!readPng(png.string(), sheet)) {
            return false;
        }
        section.title +=
            "  (" + std::to_string(sheet.width) + " x " + std::to_string(sheet.height) + ")";
        // A plist that yields no frames still succeeds; its section then has a header and no rows.
        for (const Placement& p : readPlistFrames(input)) {
            section.entries.push_back({p.name,
                                       std::to_string(p.width) + " x " + std::to_string(p.height),
                                       crop(sheet, p)});
        }
        return true;
    }
    Entry e;
    if (!readPng(input, e.image)) {
        return false;
    }
    e.label = section.title;
    e.size = std::to_string(e.image.width) + " x " + std::to_string(e.image.height);
    section.entries.push_back(std::move(e));
    return true;
}

// Cairo wants premultiplied ARGB; our images are straight RGBA.
cairo_surface_t* toSurface(const Image& image) {
    // The new surface belongs to the caller, which must destroy it.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < image.height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* p = image.at(x, y);
            const uint32_t a = p[3];
            // Integer division rounds down: a channel of 200 at alpha 128 becomes 25600 / 255 =
            // 100. A colour channel therefore cannot exceed its alpha, as premultiplied data
            // requires.
            const uint32_t r = p[0] * a / 255, g = p[1] * a / 255, b = p[2] * a / 255;
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    // Cairo has to be told that the pixels were changed behind its back before it uses the surface
    // as a source.
    cairo_surface_mark_dirty(s);
    return s;
}

void drawChecker(cairo_t* cr, double x, double y, double w, double h) {
    for (int j = 0; j * CHECKER < h; ++j) {
        for (int i = 0; i * CHECKER < w; ++i) {
            const double shade = ((i + j) % 2) ? 0.55 : 0.62;
            cairo_set_source_rgb(cr, shade, shade * 0.97, shade * 0.93);
            // The last tile of a row or column is cut to the area: at 220 pixels, tile 18 starts
            // at 216 and is 4 wide.
            cairo_rectangle(cr, x + i * CHECKER, y + j * CHECKER,
                            std::min<double>(CHECKER, w - i * CHECKER),
                            std::min<double>(CHECKER, h - j * CHECKER));
            cairo_fill(cr);
        }
    }
}

void drawEntry(cairo_t* cr, const Entry& e, double cx, double cy) {
    drawChecker(cr, cx, cy, THUMB, THUMB);
    // The 1.0 keeps small frames at their real size; larger ones shrink to fit. A 440 x 110 frame
    // gets scale 0.5, is drawn 220 x 55 and sits 82.5 pixels down in the thumbnail.
    const double scale = std::min({1.0, static_cast<double>(THUMB) / e.image.width,
                                   static_cast<double>(THUMB) / e.image.height});
    cairo_surface_t* s = toSurface(e.image);
    // The save and restore pair confines the shift and scale to the picture, so the captions below
    // use sheet coordinates and an unscaled font.
    cairo_save(cr);
    cairo_translate(cr, cx + (THUMB - e.image.width * scale) / 2,
                    cy + (THUMB - e.image.height * scale) / 2);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    cairo_set_font_size(cr, 15);
    cairo_move_to(cr, cx, cy + THUMB + 18);
    cairo_show_text(cr, e.label.c_str());
    cairo_set_source_rgb(cr, 0.45, 0.43, 0.4);
    cairo_move_to(cr, cx, cy + THUMB + 36);
    cairo_show_text(cr, e.size.c_str());
}

}  // namespace

bool drawContactSheet(const std::vector<std::string>& inputs, const std::string& fontPath,
                      const std::string& outPath) {
    std::vector<Section> sections;
    for (const std::string& input : inputs) {
        Section s;
        if (loadSection(input, s)) {
            sections.push_back(std::move(s));
        } else {
            std::fprintf(stderr, "contact sheet: cannot read %s\n", input.c_str());
        }
    }
    // An unreadable input is reported and skipped, so the sheet fails here only when none could be
    // loaded.
    if (sections.empty()) {
        return false;
    }
    int height = kMargin;
    for (const Section& s : sections) {
        // Rows are rounded up: 9 entries give (9 + 7) / 8 = 2 rows, so a lone section of 9 makes
        // the sheet 16 + 56 + 2 * 280 = 632 high.
        height += HEADER_H + static_cast<int>((s.entries.size() + COLUMNS - 1) / COLUMNS) * CELL_H;
    }
    const int width = kMargin * 2 + COLUMNS * CELL_W;

    FT_Library ft;
    FT_Face face = nullptr;
    FT_Init_FreeType(&ft);
    FT_New_Face(ft, fontPath.c_str(), 0, &face);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    // Without a loaded face the text falls back to cairo's default font.
    if (face) {
        cairo_set_font_face(cr, cairo_ft_font_face_create_for_ft_face(face, 0));
    }
    cairo_set_source_rgb(cr, 0.96, 0.91, 0.79);
    cairo_paint(cr);
    double y = kMargin;
    for (const Section& s : sections) {
        cairo_set_source_rgb(cr, 0.36, 0.35, 0.32);
        cairo_set_font_size(cr, 30);
        cairo_move_to(cr, kMargin, y + 38);
        cairo_show_text(cr, s.title.c_str());
        y += HEADER_H;
        for (size_t i = 0; i < s.entries.size(); ++i) {
            const double cx = kMargin + static_cast<double>(i % COLUMNS) * CELL_W;
            const size_t row = i / COLUMNS;
            const double cy = y + static_cast<double>(row) * CELL_H;
            drawEntry(cr, s.entries[i], cx, cy);
        }
        // This must stay the same rounding as in the height sum, or later sections would run off
        // the canvas or leave a gap.
        const size_t rows = (s.entries.size() + COLUMNS - 1) / COLUMNS;
        y += static_cast<double>(rows) * CELL_H;
    }
    const bool ok = cairo_surface_write_to_png(surface, outPath.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    if (face) {
        FT_Done_Face(face);
    }
    FT_Done_FreeType(ft);
    return ok;
}

}  // namespace artpack
