// Effect files: any bytes read as a first MP3 frame, and whatever that frame says, the frames
// kept of a decoded effect lie inside it.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/platform/Mp3Gapless.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto info = engine::readMp3Gapless(data, size);
    if (!info) return 0;
    // Decoded PCM stand-in: the input bytes again, as 16-bit stereo samples at two rates.
    std::vector<int16_t> pcm(size - size % 4 + 4, 0);
    for (size_t i = 0; i < size; ++i) pcm[i / 2] = static_cast<int16_t>(pcm[i / 2] << 8 | data[i]);
    const size_t frames = pcm.size() / 2;
    for (const int rate : {info->sampleRate, 44100}) {
        const engine::PcmFrames kept = engine::mp3SoundFrames(*info, pcm.data(), frames, 2, rate);
        if (kept.first > frames || kept.count > frames - kept.first) __builtin_trap();
    }
    return 0;
}
