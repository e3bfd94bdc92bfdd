#pragma once
// What a sound file must be before the mixer decodes it. The decoders behind SDL_mixer trust
// the sizes a file declares: a WAV chunk that claims 4 GB makes the loader allocate 4 GB for a
// file of a few hundred bytes. Effects ship as MP3; WAV is kept for tools and tests.
#include <optional>
#include <string>

#include "engine/platform/Mp3Gapless.h"

namespace engine {

enum class SoundFileKind {
    MP3,         ///< MPEG audio, optionally behind an ID3v2 tag
    WAV,         ///< RIFF WAVE, its chunk sizes cut to the bytes the file holds
    UNSUPPORTED  ///< anything else: not handed to a decoder
};

/// What the gate learnt of a file.
struct AdmittedSound {
    SoundFileKind kind = SoundFileKind::UNSUPPORTED;
    std::optional<Mp3Gapless> mp3;  ///< an MP3's first frame, read once for the trim after decoding
};

/// Sorts `bytes` and, for a WAV, rewrites every chunk size that runs past the end of the file
/// to what is there, as the decoder would read a cut file, minus the allocation it asked for.
AdmittedSound admitSoundFile(std::string& bytes);

}  // namespace engine
