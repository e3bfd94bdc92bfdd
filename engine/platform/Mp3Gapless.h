#pragma once
// An MP3 encoder puts silence before and after the sound (its delay and padding), and every
// decoder adds a filter delay of its own; effects must start on their first audible sample.
// The encoder info frame at the head of the stream says how much was added. These functions
// read it and find the effect inside decoded PCM, whether or not the decoder removed it.
#include <cstddef>
#include <cstdint>
#include <optional>

namespace engine {

/// What the first frame of a layer III stream says about the stream.
struct Mp3Gapless {
    int sampleRate = 0;       ///< Hz
    int samplesPerFrame = 0;  ///< 1152 (MPEG-1) or 576 (MPEG-2 and 2.5)
    bool infoFrame = false;   ///< the first frame is an encoder info frame and carries no sound
    bool hasDelay = false;    ///< the info frame gives the encoder delay and padding
    int encoderDelay = 0;     ///< samples before the sound, as the encoder counts them
    int encoderPadding = 0;   ///< samples after the sound
    int64_t audioFrames = 0;  ///< frames after the info frame; 0 when it does not say

    /// Samples of the sound itself; 0 when the info frame does not say.
    int64_t soundSamples() const;
};

/// The first frame of `data` (after an ID3v2 tag, if any); empty when `data` does not start
/// with a layer III frame.
std::optional<Mp3Gapless> readMp3Gapless(const uint8_t* data, size_t size);

/// A run of frames of decoded PCM.
struct PcmFrames {
    size_t first = 0;
    size_t count = 0;
};

/// The frames of `frames` frames of decoded 16-bit interleaved PCM (`channels` channels at
/// `outputRate` Hz) that hold the effect: the encoder's delay and padding and the decoder's
/// delay are left out when the decoder kept them, and nothing is cut when it did not.
PcmFrames mp3SoundFrames(const Mp3Gapless& info, const int16_t* pcm, size_t frames, int channels,
                         int outputRate);

}  // namespace engine
