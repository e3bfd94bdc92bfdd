/*
 * Forwards every sound call to one replaceable back end; activeBackend creates a recording one
 * when none is set.
 */
#include "engine/platform/Audio.h"

namespace engine {

Audio* Audio::getInstance() {
    static Audio instance;
    return &instance;
}

void Audio::setBackend(std::unique_ptr<AudioBackend> backend) {
    // The old back end is shut down before the assignment below destroys it.
    if (backend_) {
        backend_->shutdown();
    }
    backend_ = backend ? std::move(backend) : std::make_unique<RecordingAudioBackend>();
}

AudioBackend& Audio::activeBackend() {
    // Until the app picks one, calls are recorded so nothing is lost and nothing plays.
    if (!backend_) {
        backend_ = std::make_unique<RecordingAudioBackend>();
    }
    return *backend_;
}

void Audio::preloadEffect(const std::string& file) { activeBackend().preload(file); }

int Audio::playEffect(const std::string& file, bool loop, float volume) {
    return activeBackend().play(file, loop, volume);
}

void Audio::pauseAll() { activeBackend().pauseAll(); }

void Audio::resumeAll() { activeBackend().resumeAll(); }

// Leaves backend_ in place, so a later play reaches the same back end.
void Audio::end() { activeBackend().shutdown(); }

}  // namespace engine
