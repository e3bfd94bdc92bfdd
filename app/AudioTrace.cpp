#include "app/AudioTrace.h"

#include "engine/core/Director.h"

namespace {

std::string frameField() {
    return "frame=" + std::to_string(engine::Director::getInstance()->getFrameCount());
}

}  // namespace

std::unique_ptr<AudioTrace> AudioTrace::create(std::unique_ptr<engine::AudioBackend> inner,
                                               const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!inner || !out) {
        return nullptr;
    }
    return std::unique_ptr<AudioTrace>(new AudioTrace(std::move(inner), std::move(out)));
}

int AudioTrace::play(const std::string& file, bool loop, float volume) {
    // Read before queueing: the effect cannot start before this point, and the mixer may hand
    // over a buffer between the two calls, never more.
    const engine::AudioOutputClock clock = inner_->outputClock();
    const int id = inner_->play(file, loop, volume);
    writeLine("play " + file + " " + frameField() + " queued_at=" +
              std::to_string(clock.framesMixed) + " buffer=" + std::to_string(clock.bufferFrames) +
              " rate=" + std::to_string(clock.sampleRate) +
              " channels=" + std::to_string(clock.channels) + " id=" + std::to_string(id));
    return id;
}

void AudioTrace::pauseAll() {
    const engine::AudioOutputClock clock = inner_->outputClock();
    inner_->pauseAll();
    writeLine("pause " + frameField() + " at=" + std::to_string(clock.framesMixed));
}

void AudioTrace::resumeAll() {
    const engine::AudioOutputClock clock = inner_->outputClock();
    inner_->resumeAll();
    writeLine("resume " + frameField() + " at=" + std::to_string(clock.framesMixed));
}

void AudioTrace::writeLine(const std::string& line) {
    // Flushed at once: a test reads the file while the program still runs.
    out_ << line << '\n' << std::flush;
}
