#pragma once
// The frame index written beside each sheet, and a reader for the same format (used by the
// contact sheet, so it sees exactly what the game sees).

#include <string>
#include <vector>

#include "SheetPacker.h"

namespace artpack {

/// The plist text for the sheet whose texture file is `textureFileName`.
std::string plistText(const Sheet& sheet, const std::string& textureFileName);
/// Frame rectangles of a plist written by plistText; empty when the file cannot be read.
std::vector<Placement> readPlistFrames(const std::string& path);

}  // namespace artpack
