#pragma once
// A plain straight-alpha RGBA image and its PNG encoding; the one pixel format all art tools share.

#include <cstdint>
#include <string>
#include <vector>

namespace artpack {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  ///< width * height * 4 bytes, straight (not premultiplied) alpha

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}
    uint8_t* at(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* at(int x, int y) const {
        return &rgba[(static_cast<size_t>(y) * width + x) * 4];
    }
};

/// Writes the image as 8-bit RGBA PNG with fixed settings, so equal images give equal bytes.
bool writePng(const Image& image, const std::string& path);
/// Reads an 8-bit or 16-bit PNG of any colour type into RGBA; false when the file is not a PNG.
bool readPng(const std::string& path, Image& out);
/// Gives fully transparent pixels the colour of their visible neighbours, so linear filtering
/// at shape edges blends toward the shape's colour instead of black.
void bleedColourIntoTransparency(Image& image, int passes);
/// Copies `src` into `dst` at (x, y) and repeats its outer rows and columns `extrude` times
/// outward.
void blitExtruded(const Image& src, Image& dst, int x, int y, int extrude);

}  // namespace artpack
