// Image files. Only PNG data: other formats go to SDL_image's own loaders, which are not ours.
// Chunk checksums are recomputed first, or nearly every mutation would stop at the first one.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/platform/ImageDecoder.h"

namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

uint32_t crc32(const char* data, size_t size) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i)
        c = table[(c ^ static_cast<uint8_t>(data[i])) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

uint32_t readBig(const char* p) {
    return (uint32_t(uint8_t(p[0])) << 24) | (uint32_t(uint8_t(p[1])) << 16) |
           (uint32_t(uint8_t(p[2])) << 8) | uint32_t(uint8_t(p[3]));
}

void fixChecksums(std::string& bytes) {
    size_t at = sizeof kSignature;
    while (at + 12 <= bytes.size()) {
        const uint32_t length = readBig(&bytes[at]);
        if (length > bytes.size() - at - 12) return;
        const uint32_t crc = crc32(&bytes[at + 4], length + 4);
        char* out = &bytes[at + 8 + length];
        for (int i = 0; i < 4; ++i) out[i] = static_cast<char>(crc >> (24 - 8 * i));
        at += 12 + length;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < sizeof kSignature || std::memcmp(data, kSignature, sizeof kSignature) != 0) return 0;
    std::string bytes(reinterpret_cast<const char*>(data), size);
    fixChecksums(bytes);
    int width = 0;
    int height = 0;
    const bool sized = engine::ImageDecoder::readPngSize(bytes, width, height);
    engine::Image image;
    if (engine::ImageDecoder::decode(bytes, image)) {
        // A decoded picture always holds exactly its pixels, at the size its header gave.
        if (image.rgba.size() !=
            static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4)
            __builtin_trap();
        if (!sized || image.width != width || image.height != height) __builtin_trap();
    }
    return 0;
}
