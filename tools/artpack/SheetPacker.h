#pragma once
// Places frames on one sheet: skyline packing by decreasing height, no rotation, edges extruded
// into the padding so that linear filtering never picks up a neighbour's pixels.

#include <optional>
#include <string>
#include <vector>

#include "Image.h"

namespace artpack {

struct Frame {
    std::string name;  ///< file name as the game asks for it, e.g. "interfaceIconMenu.png"
    Image image;
};

/// A rectangle of pixels, origin top-left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    int area() const { return width * height; }
};

/// The largest rectangle of fully opaque pixels (empty when there is none): what the game may
/// treat as hiding whatever lies below the picture.
PixelRect largestOpaqueRect(const Image& image);
/// The box around every pixel that is not fully transparent, a pixel wider on each side (that
/// far linear filtering reaches) within the picture: outside it the picture shows nothing.
PixelRect visibleRect(const Image& image);
/// The largest rectangles of fully transparent pixels, each apart from those before it and
/// worth drawing around, largest first.
std::vector<PixelRect> clearRects(const Image& image);

struct Placement {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;  ///< pixel rectangle in the sheet, y down
    PixelRect opaque;              ///< largest fully opaque part, in the frame's own pixels
    PixelRect visible;             ///< the part that shows anything, in the frame's own pixels
    std::vector<PixelRect> clear;  ///< fully transparent parts, in the frame's own pixels
};

struct Sheet {
    Image image;
    std::vector<Placement> placements;  ///< in name order
};

constexpr int MAX_SHEET_SIDE = 2048;
constexpr int FRAME_PADDING = 2;  ///< extruded pixels on every side of a frame

/// Packs the frames into the smallest sheet (power-of-two sides up to 2048) that holds them;
/// none when they do not fit. The result depends only on the frames, not on their input order.
std::optional<Sheet> packSheet(std::vector<Frame> frames);

}  // namespace artpack
