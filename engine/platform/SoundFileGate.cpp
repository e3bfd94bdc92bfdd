#include "engine/platform/SoundFileGate.h"

#include <cstdint>

namespace engine {
namespace {

constexpr size_t CHUNK_HEADER_BYTES = 8;  // four-letter id, then a little-endian 32-bit size
constexpr size_t RIFF_HEADER_BYTES = 12;  // "RIFF", size, "WAVE"

uint32_t readLe32(const std::string& bytes, size_t at) {
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.data() + at);
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

void writeLe32(std::string& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

bool isWav(const std::string& bytes) {
    return bytes.size() >= RIFF_HEADER_BYTES && bytes.compare(0, 4, "RIFF") == 0 &&
           bytes.compare(8, 4, "WAVE") == 0;
}

/// Cuts a declared size at `sizeAt` to the `available` bytes; true when it had to.
bool fitSize(std::string& bytes, size_t sizeAt, size_t available) {
    if (readLe32(bytes, sizeAt) <= available) {
        return false;
    }
    writeLe32(bytes, sizeAt, static_cast<uint32_t>(available));
    return true;
}

void fitWavChunks(std::string& bytes) {
    fitSize(bytes, 4, bytes.size() - CHUNK_HEADER_BYTES);
    size_t at = RIFF_HEADER_BYTES;
    while (at + CHUNK_HEADER_BYTES <= bytes.size()) {
        const size_t body = at + CHUNK_HEADER_BYTES;
        if (fitSize(bytes, at + 4, bytes.size() - body)) {
            return;  // this chunk now ends the file
        }
        const size_t size = readLe32(bytes, at + 4);
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
}

}  // namespace

AdmittedSound admitSoundFile(std::string& bytes) {
    if (isWav(bytes)) {
        fitWavChunks(bytes);
        return {SoundFileKind::WAV, std::nullopt};
    }
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    if (auto mp3 = readMp3Gapless(data, bytes.size())) {
        return {SoundFileKind::MP3, mp3};
    }
    return {};
}

}  // namespace engine
