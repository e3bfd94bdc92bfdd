/*
 * Copies pixels of the bound framebuffer into memory, turns them top row first and can pass them
 * on to be written as PNG. Saving goes through the same read, so both need a current GL context.
 */
#include "engine/platform/Screenshot.h"

#include <SDL.h>

#include <cstring>

#include "engine/platform/internal/GlCheck.h"

namespace engine {
namespace {
constexpr int BYTES_PER_PIXEL = 4;

// GL rows start at the bottom; images start at the top.
void flipRows(Image& image) {
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * BYTES_PER_PIXEL;
    std::vector<uint8_t> row(rowBytes);
    // The middle row of an odd height stays put: height 5 swaps rows 0 and 4, then 1 and 3.
    for (int top = 0, bottom = image.height - 1; top < bottom; ++top, --bottom) {
        uint8_t* a = image.rgba.data() + top * rowBytes;
        uint8_t* b = image.rgba.data() + bottom * rowBytes;
        std::memcpy(row.data(), a, rowBytes);
        std::memcpy(a, b, rowBytes);
        std::memcpy(b, row.data(), rowBytes);
    }
}
}  // namespace

Image Screenshot::readFramebuffer(int x, int y, int width, int height) {
    Image image;
    if (width <= 0 || height <= 0 || !SDL_GL_GetCurrentContext()) {
        return image;
    }
    image.width = width;
    image.height = height;
    image.rgba.resize(static_cast<std::size_t>(width) * height * BYTES_PER_PIXEL);
    // Rows must follow each other without gaps, as flipRows steps by exactly width * 4 bytes. The
    // setting stays in the GL context afterwards.
    GL_CHECK(glPixelStorei(GL_PACK_ALIGNMENT, 1));
    GL_CHECK(glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data()));
    flipRows(image);
    return image;
}

bool Screenshot::saveFramebuffer(int width, int height, const std::string& path) {
    Image image = readFramebuffer(0, 0, width, height);
    return !image.empty() && ImageDecoder::writePng(image, path);
}

}  // namespace engine
