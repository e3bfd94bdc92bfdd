/*
 * Keeps a log of audio calls in the order they arrive instead of playing anything, and lets the
 * caller count entries afterwards by operation and file.
 */
#include "engine/platform/Audio.h"

namespace engine {

void RecordingAudioBackend::preload(const std::string& file) {
    calls_.push_back({"preload", file, false, 1.0f});
}

int RecordingAudioBackend::play(const std::string& file, bool loop, float volume) {
    calls_.push_back({"play", file, loop, volume});
    return nextId_++;
}

void RecordingAudioBackend::pauseAll() { calls_.push_back({"pauseAll", {}, false, 1.0f}); }

void RecordingAudioBackend::resumeAll() { calls_.push_back({"resumeAll", {}, false, 1.0f}); }

void RecordingAudioBackend::shutdown() { calls_.push_back({"shutdown", {}, false, 1.0f}); }

int RecordingAudioBackend::countCalls(const std::string& op, const std::string& file) const {
    int count = 0;
    for (const AudioCall& call : calls_) {
        // An empty `file` matches every entry of that operation, so two plays of different files
        // count as 2.
        if (call.op == op && (file.empty() || call.file == file)) {
            ++count;
        }
    }
    return count;
}

}  // namespace engine
