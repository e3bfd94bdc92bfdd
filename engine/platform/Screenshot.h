#pragma once
// Reading back what was drawn: the bound framebuffer (the window, or a render texture while
// it is the target) into an Image, and from there into a PNG file.
#include <string>

#include "engine/platform/ImageDecoder.h"

namespace engine {

class Screenshot {
public:
    /// Pixels of the rectangle (x, y from the bottom-left, in framebuffer pixels) of the bound
    /// framebuffer, rows returned top first. Empty when no GL context is current.
    static Image readFramebuffer(int x, int y, int width, int height);
    /// The whole bound framebuffer of `width` by `height` pixels written as a PNG file.
    static bool saveFramebuffer(int width, int height, const std::string& path);
};

}  // namespace engine
