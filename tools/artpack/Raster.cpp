/*
 * Renders SVG files with librsvg onto a cairo surface and converts the result to straight-alpha
 * RGBA. Both public functions go through render, which releases its handles on each way out and
 * assigns the image only on success.
 */
#include "Raster.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>

namespace artpack {

namespace {
void unpremultiplyInto(cairo_surface_t* surface, Image& out) {
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    for (int y = 0; y < out.height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < out.width; ++x) {
            const uint32_t argb = row[x];
            const uint32_t a = argb >> 24;
            uint8_t* p = out.at(x, y);
            p[3] = static_cast<uint8_t>(a);
            // Dividing by a zero alpha is impossible, and the colour is lost anyway, so such
            // pixels become transparent black.
            if (a == 0) {
                p[0] = p[1] = p[2] = 0;
                continue;
            }
            const uint32_t channels[3] = {(argb >> 16) & 0xff, (argb >> 8) & 0xff, argb & 0xff};
            for (int c = 0; c < 3; ++c) {
                // Adding half the alpha rounds to nearest: 50 at alpha 128 gives (12750 + 64) /
                // 128 = 100, where plain division would give 99.
                p[c] = static_cast<uint8_t>((channels[c] * 255 + a / 2) / a);
            }
        }
    }
}

/// Renders to `width` by `height`, or at the SVG's own size when both are 0.
bool render(const std::string& path, int width, int height, Image& out, std::string& error) {
    GError* gerror = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &gerror);
    if (!handle) {
        error = gerror ? gerror->message : "cannot open";
        if (gerror) {
            g_error_free(gerror);
        }
        return false;
    }
    gdouble w = 0, h = 0;
    // An SVG without a usable pixel size is refused even when the caller asks for a size of its
    // own.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) || w < 1 || h < 1) {
        error = "the svg needs width and height in pixels";
        g_object_unref(handle);
        return false;
    }
    // Rounds to whole pixels, so 23.6 becomes 24; the check above guarantees at least 1.
    if (width == 0 && height == 0) {
        width = static_cast<int>(std::lround(w));
        height = static_cast<int>(std::lround(h));
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    const bool ok = rsvg_handle_render_document(handle, cr, &viewport, &gerror);
    cairo_destroy(cr);
    g_object_unref(handle);
    if (!ok) {
        error = gerror ? gerror->message : "cannot render";
        if (gerror) {
            g_error_free(gerror);
        }
        cairo_surface_destroy(surface);
        return false;
    }
    // Drawing must be flushed before the pixels are read directly.
    cairo_surface_flush(surface);
    out = Image(width, height);
    unpremultiplyInto(surface, out);
    cairo_surface_destroy(surface);
    return true;
}
}  // namespace

bool rasterizeSvg(const std::string& path, Image& out, std::string& error) {
    return render(path, 0, 0, out, error);
}

bool rasterizeSvgSquare(const std::string& path, int side, Image& out, std::string& error) {
    // Besides refusing negative sizes, this keeps a side of 0 from reaching render, where it would
    // mean the SVG's own size.
    if (side < 1) {
        error = "the side must be at least one pixel";
        return false;
    }
    return render(path, side, side, out, error);
}

}  // namespace artpack
