#pragma once
// SVG to image, at the SVG's own pixel size (one design unit per pixel) or scaled to a square.

#include <string>

#include "Image.h"

namespace artpack {

/// Renders the SVG file at its width/height attributes; false (with `error` set) when it cannot.
bool rasterizeSvg(const std::string& path, Image& out, std::string& error);
/// Renders the SVG file scaled to fit a `side` by `side` image (icons at their theme sizes).
bool rasterizeSvgSquare(const std::string& path, int side, Image& out, std::string& error);

}  // namespace artpack
