#include "engine/platform/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cassert>
#include <cstring>

namespace engine {
namespace {
constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::size_t kPngWidthOffset = 16;  // signature, chunk length, "IHDR"
constexpr std::size_t kPngHeaderBytes = 24;
constexpr int kBytesPerPixel = 4;

uint32_t readBigEndian32(const std::string& bytes, std::size_t at) {
    auto b = [&](std::size_t i) {
        return static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i]));
    };
    return (b(0) << 24) | (b(1) << 16) | (b(2) << 8) | b(3);
}

// Writes the pixels of `surface` as RGBA32 rows into `out`.
bool convertInto(SDL_Surface* surface, Image& out) {
    const std::size_t rowBytes = static_cast<std::size_t>(surface->w) * kBytesPerPixel;
    std::vector<uint8_t> rgba(rowBytes * surface->h);
    SDL_LockSurface(surface);
    const int converted =
        SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                          surface->pitch, SDL_PIXELFORMAT_RGBA32, rgba.data(),
                          static_cast<int>(rowBytes));
    SDL_UnlockSurface(surface);
    if (converted != 0) {
        return false;
    }
    out.width = surface->w;
    out.height = surface->h;
    out.rgba = std::move(rgba);
    return true;
}

bool copySurface(SDL_Surface* surface, Image& out) {
    // Converted straight into the image where possible: a sheet of 2048x1024 is 8 MB, and an
    // intermediate RGBA surface would hold a third copy of it while decoding.
    if (!SDL_ISPIXELFORMAT_INDEXED(surface->format->format) && !SDL_HasColorKey(surface)) {
        return convertInto(surface, out);
    }
    // Pixel conversion reads neither a palette nor a colour key: expand the surface first.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) {
        return false;
    }
    const bool ok = convertInto(rgba, out);
    SDL_FreeSurface(rgba);
    return ok;
}
}  // namespace

const uint8_t* Image::pixel(int x, int y) const {
    assert(x >= 0 && y >= 0 && x < width && y < height);
    return rgba.data() + (static_cast<std::size_t>(y) * width + x) * kBytesPerPixel;
}

bool ImageDecoder::decode(const std::string& bytes, Image& out) {
    out = Image{};
    if (bytes.empty()) {
        return false;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        return false;
    }
    SDL_Surface* surface = IMG_Load_RW(rw, 1);
    if (!surface) {
        return false;
    }
    bool ok = copySurface(surface, out);
    SDL_FreeSurface(surface);
    return ok && !out.empty();
}

bool ImageDecoder::readPngSize(const std::string& bytes, int& width, int& height) {
    if (bytes.size() < kPngHeaderBytes ||
        std::memcmp(bytes.data(), kPngSignature, sizeof kPngSignature) != 0) {
        return false;
    }
    width = static_cast<int>(readBigEndian32(bytes, kPngWidthOffset));
    height = static_cast<int>(readBigEndian32(bytes, kPngWidthOffset + 4));
    return width > 0 && height > 0;
}

bool ImageDecoder::writePng(const Image& image, const std::string& path) {
    if (image.empty() ||
        image.rgba.size() < static_cast<std::size_t>(image.width) * image.height * kBytesPerPixel) {
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(image.rgba.data()), image.width, image.height, 32,
        image.width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        return false;
    }
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine
