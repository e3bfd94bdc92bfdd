#pragma once
// SVG to image, at the SVG's own pixel size (one design unit per pixel).

#include <string>

#include "Image.h"

namespace artpack {

/// Renders the SVG file at its width/height attributes; false (with `error` set) when it cannot.
bool rasterizeSvg(const std::string& path, Image& out, std::string& error);

}  // namespace artpack
