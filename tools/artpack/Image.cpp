/*
 * Reads and writes PNG files through libpng and offers two pixel operations that protect shape
 * edges against linear filtering. Both PNG functions follow one pattern: open the file, create the
 * libpng structs, set the jump target for errors, then move the rows directly to or from the Image
 * buffer. The pixel operations work in memory and do not depend on the PNG code.
 */
#include "Image.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace artpack {

namespace {
constexpr int PNG_COMPRESSION = 9;

struct FileCloser {
    // unique_ptr skips the deleter for a null pointer, so a failed fopen never reaches fclose.
    void operator()(FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<FILE, FileCloser>;
}  // namespace

bool writePng(const Image& image, const std::string& path) {
    FilePtr file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Info is also null when the png struct could not be made, so this one test covers both
    // failures.
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Errors in the libpng calls below jump back here, which is why those calls have no checks of
    // their own. The jump target must be set before the first of them.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file.get());
    png_set_compression_level(png, PNG_COMPRESSION);
    png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y) {
        png_write_row(png, image.at(0, y));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

// The image is assigned only once the header has been read, so after false it may be untouched or
// partly filled and should not be used.
bool readPng(const std::string& path, Image& out) {
    FilePtr file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        return false;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_init_io(png, file.get());
    png_read_info(png, info);
    // These conversions bring other layouts to the four bytes per pixel that Image stores:
    // palettes and low bit depths are expanded, 16-bit samples cut to 8, grey spread over three
    // channels, and opaque alpha added where the file has none.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    // This has to follow the conversions and precede the first row, so that libpng delivers rows
    // in the converted layout.
    png_read_update_info(png, info);
    out = Image(static_cast<int>(png_get_image_width(png, info)),
                static_cast<int>(png_get_image_height(png, info)));
    for (int y = 0; y < out.height; ++y) {
        png_read_row(png, out.at(0, y), nullptr);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

// Each pass widens the coloured area by one pixel, diagonals included, so the number of passes is
// the reach in pixels. Alpha stays 0, and the picture looks the same when drawn unfiltered.
void bleedColourIntoTransparency(Image& image, int passes) {
    static constexpr int NEIGHBOURS[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                             {1, 0},   {-1, 1}, {0, 1},  {1, 1}};
    std::vector<uint8_t> filled(static_cast<size_t>(image.width) * image.height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            filled[static_cast<size_t>(y) * image.width + x] = image.at(x, y)[3] != 0;
        }
    }
    for (int pass = 0; pass < passes; ++pass) {
        // New pixels are marked in a copy, so they become sources only in the next pass. Marking
        // them in place would smear colour along the scan direction.
        std::vector<uint8_t> next = filled;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                if (filled[static_cast<size_t>(y) * image.width + x]) {
                    continue;
                }
                int sum[3] = {0, 0, 0};
                int count = 0;
                for (const auto& d : NEIGHBOURS) {
                    const int nx = x + d[0], ny = y + d[1];
                    if (nx < 0 || ny < 0 || nx >= image.width || ny >= image.height) {
                        continue;
                    }
                    if (!filled[static_cast<size_t>(ny) * image.width + nx]) {
                        continue;
                    }
                    const uint8_t* p = image.at(nx, ny);
                    for (int c = 0; c < 3; ++c) {
                        sum[c] += p[c];
                    }
                    ++count;
                }
                if (count == 0) {
                    continue;
                }
                uint8_t* p = image.at(x, y);
                for (int c = 0; c < 3; ++c) {
                    // The plain average, rounded down: two neighbours with 200 and 101 give 301 /
                    // 2 = 150.
                    p[c] = static_cast<uint8_t>(sum[c] / count);
                }
                next[static_cast<size_t>(y) * image.width + x] = 1;
            }
        }
        filled.swap(next);
    }
}

void blitExtruded(const Image& src, Image& dst, int x, int y, int extrude) {
    for (int dy = -extrude; dy < src.height + extrude; ++dy) {
        // Positions outside the source are clamped to its nearest edge, which produces the
        // repeated border and fills the corners with the corner pixel. For a height of 10 and an
        // extrusion of 2, dy runs from -2 to 11 and reads rows 0, 0, 0, 1 and so on to 9, 9, 9.
        const int sy = dy < 0 ? 0 : (dy >= src.height ? src.height - 1 : dy);
        for (int dx = -extrude; dx < src.width + extrude; ++dx) {
            const int sx = dx < 0 ? 0 : (dx >= src.width ? src.width - 1 : dx);
            const int tx = x + dx, ty = y + dy;
            // Parts of the border that fall outside the target are dropped.
            if (tx < 0 || ty < 0 || tx >= dst.width || ty >= dst.height) {
                continue;
            }
            const uint8_t* s = src.at(sx, sy);
            uint8_t* d = dst.at(tx, ty);
            for (int c = 0; c < 4; ++c) {
                d[c] = s[c];
            }
        }
    }
}

}  // namespace artpack
