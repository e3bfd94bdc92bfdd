#pragma once
// Image files to and from plain pixels (PNG decoded here, other kinds by SDL_image), so the
// render layer can know an image's size and pixels without a GL context and upload them later.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// Pixels as bytes R, G, B, A (straight alpha), rows from the top of the picture.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    bool empty() const { return width <= 0 || height <= 0; }
    /// The pixel at column x, row y (row 0 at the top); no bounds check beyond an assert.
    const uint8_t* pixel(int x, int y) const;
};

class ImageDecoder {
public:
    /// Decodes a whole image file held in memory (PNG, JPEG, ...). False on malformed data.
    /// PNG data may be decoded on any thread.
    static bool decode(const std::string& bytes, Image& out);
    /// Width and height from a PNG header alone; false when `bytes` is not a PNG.
    static bool readPngSize(const std::string& bytes, int& width, int& height);
    /// Writes `image` as a PNG file at a filesystem path. False when it cannot be written.
    static bool writePng(const Image& image, const std::string& path);
};

}  // namespace engine
