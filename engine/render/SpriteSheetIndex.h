#pragma once
// The frame index of a sprite sheet (plist format 2 as our sheet packer writes it), as plain
// data: what each named frame is and which texture holds them.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct SheetFrame {
    std::string name;
    Rect frame;            ///< upright size at its place in the texture (pixels, origin top-left)
    Vec2 offset;           ///< trimmed centre minus untrimmed centre (y up)
    bool rotated = false;  ///< stored turned 90 degrees clockwise
    Size sourceSize;       ///< untrimmed size
    /// Largest fully opaque part (pixels of the frame, origin top-left); empty when unknown.
    Rect opaque;
    /// The part that shows anything (pixels of the frame, origin top-left); empty when unknown.
    Rect visible;
    /// Fully transparent parts, largest first (pixels of the frame, origin top-left).
    std::vector<Rect> clear;
};

struct SpriteSheetIndex {
    std::string textureFileName;
    Size textureSize;
    std::vector<SheetFrame> frames;

    /// Reads the index; false with `error` set when it is not a sheet index. A frame with an
    /// unreadable rectangle is skipped and named in `error` while the rest still load.
    static bool parse(const std::string& plistXml, SpriteSheetIndex& out, std::string& error);
};

/// Numbers of a "{{x,y},{w,h}}" or "{w,h}" string in order; false when fewer than `count`.
bool parseBracedNumbers(const std::string& text, float* values, int count);

}  // namespace engine
