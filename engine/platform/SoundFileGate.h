#pragma once
// What a sound file must be before the mixer decodes it. The decoders behind SDL_mixer trust
// the sizes a file declares: a WAV chunk that claims 4 GB makes the loader allocate 4 GB for a
// file of a few hundred bytes. Effects ship as MP3; WAV is kept for tools and tests.
#include <string>

namespace engine {

enum class SoundFileKind {
    MP3,         ///< MPEG audio, optionally behind an ID3v2 tag
    WAV,         ///< RIFF WAVE, its chunk sizes cut to the bytes the file holds
    UNSUPPORTED  ///< anything else: not handed to a decoder
};

/// Sorts `bytes` and, for a WAV, rewrites every chunk size that runs past the end of the file
/// to what is there, as the decoder would read a cut file, minus the allocation it asked for.
SoundFileKind admitSoundFile(std::string& bytes);

}  // namespace engine
