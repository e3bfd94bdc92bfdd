#pragma once
// An audio back end that passes everything to another one and writes a line for each effect
// queued and each pause and resume, with the game frame and the output position at that
// moment: with SDL's disk driver a run can then be checked against what was written out.
#include <fstream>
#include <memory>
#include <string>

#include "engine/platform/Audio.h"

class AudioTrace : public engine::AudioBackend {
public:
    /// Null when `path` cannot be written.
    static std::unique_ptr<AudioTrace> create(std::unique_ptr<engine::AudioBackend> inner,
                                              const std::string& path);

    void preload(const std::string& file) override { inner_->preload(file); }
    /// Lines: "play FILE frame=N queued_at=F buffer=B rate=R channels=C id=I", where F is the
    /// output frame the effect can start at soonest.
    int play(const std::string& file, bool loop, float volume) override;
    /// Lines: "pause frame=N at=F" and "resume frame=N at=F".
    void pauseAll() override;
    void resumeAll() override;
    void shutdown() override { inner_->shutdown(); }
    engine::AudioOutputClock outputClock() const override { return inner_->outputClock(); }

private:
    AudioTrace(std::unique_ptr<engine::AudioBackend> inner, std::ofstream out)
        : inner_(std::move(inner)), out_(std::move(out)) {}
    void writeLine(const std::string& line);

    std::unique_ptr<engine::AudioBackend> inner_;
    std::ofstream out_;
};
