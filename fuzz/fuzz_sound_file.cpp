// Sound files: any bytes where an effect should be, preloaded and played through the real mixer
// back end (on SDL's dummy audio device), then dropped, as a damaged sound file would be.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/platform/Audio.h"
#include "fuzz/FuzzWorkFolder.h"

namespace {
constexpr const char* kSoundName = "fuzz.mp3";
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // no sound card needed, the decoding is the same
    engine::Audio::getInstance()->setBackend(engine::createMixerAudioBackend());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzzsupport::WorkFolder& folder = fuzzsupport::WorkFolder::get("fuzz_sound_file");
    folder.write(kSoundName, std::string(reinterpret_cast<const char*>(data), size));
    engine::Audio* audio = engine::Audio::getInstance();
    audio->preloadEffect(kSoundName);
    audio->playEffect(kSoundName);
    audio->end();  // drops the decoded effect, so the next input is decoded afresh
    return 0;
}
