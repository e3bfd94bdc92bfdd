#pragma once
// One review picture of every frame of every sheet and every loose image, each with its name.

#include <string>
#include <vector>

namespace artpack {

/// Draws the frames of each plist (next to its PNG) and each loose PNG into `outPath`,
/// labelling them with the TrueType font at `fontPath`. False when nothing could be drawn.
bool drawContactSheet(const std::vector<std::string>& inputs, const std::string& fontPath,
                      const std::string& outPath);

}  // namespace artpack
