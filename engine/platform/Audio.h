#pragma once
// Sound effects: preload, play once, pause all, resume all, shut down. The back end is chosen
// by the app: SDL_mixer for players, a recording back end that tests inspect.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void preload(const std::string& file) = 0;
    /// Returns an id of the playing sound, or -1 when it cannot be played.
    virtual int play(const std::string& file, bool loop, float volume) = 0;
    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;
    virtual void shutdown() = 0;
};

/// One recorded call of the recording back end.
struct AudioCall {
    std::string op;  ///< "preload", "play", "pauseAll", "resumeAll", "shutdown"
    std::string file;
    bool loop = false;
    float volume = 1.0f;
};

class RecordingAudioBackend : public AudioBackend {
public:
    void preload(const std::string& file) override;
    int play(const std::string& file, bool loop, float volume) override;
    void pauseAll() override;
    void resumeAll() override;
    void shutdown() override;
    const std::vector<AudioCall>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

private:
    std::vector<AudioCall> calls_;
};

/// Real back end over SDL_mixer; files are resolved through FileUtils.
std::unique_ptr<AudioBackend> createMixerAudioBackend();

class Audio {
public:
    /// The process-wide audio engine; until a back end is set it records calls.
    static Audio* getInstance();
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend* backend() { return backend_.get(); }

    void preloadEffect(const std::string& file);
    int playEffect(const std::string& file, bool loop = false, float volume = 1.0f);
    void pauseAll();
    void resumeAll();
    void end();

private:
    std::unique_ptr<AudioBackend> backend_;
};

}  // namespace engine
