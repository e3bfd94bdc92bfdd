#pragma once
// Sound effects: preload, play once, pause all, resume all, shut down. The back end is chosen
// by the app: SDL_mixer for players, a recording back end that tests inspect.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Where the output stream stands: what the mixer has handed to the device since it opened.
struct AudioOutputClock {
    int64_t framesMixed = 0;  ///< frames handed over so far; an effect queued now starts here
    int bufferFrames = 0;     ///< frames in each hand-over (0 until the first)
    int sampleRate = 0;       ///< Hz (0 while no device is open)
    int channels = 0;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void preload(const std::string& file) = 0;
    /// Returns an id of the playing sound, or -1 when it cannot be played.
    virtual int play(const std::string& file, bool loop, float volume) = 0;
    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;
    virtual void shutdown() = 0;
    /// The output stream's position; all zero for a back end without a device.
    virtual AudioOutputClock outputClock() const { return {}; }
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
    /// Calls with operation `op` (e.g. "play") whose file is `file`.
    int countCalls(const std::string& op, const std::string& file = "") const;

private:
    std::vector<AudioCall> calls_;
    int nextId_ = 1;  // ids of recorded plays: 1, 2, 3, ...
};

/// Real back end over SDL_mixer; files are resolved through FileUtils. The device opens on the
/// first preload or play; a missing or unreadable file is logged once by name and plays nothing.
/// SDL_mixer itself is loaded at run time, on a helper thread that starts here; without it the
/// back end is silent and says so once.
std::unique_ptr<AudioBackend> createMixerAudioBackend();
/// The same, loading SDL_mixer from `library` (a soname or path).
std::unique_ptr<AudioBackend> createMixerAudioBackend(const std::string& library);

class Audio {
public:
    /// The process-wide audio engine; until a back end is set it records calls.
    static Audio* getInstance();
    /// Replaces the back end (the old one is shut down); null restores a recording back end.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    /// The back end in use, never null (a recording one until the app sets another).
    AudioBackend* backend() { return &activeBackend(); }

    void preloadEffect(const std::string& file);
    int playEffect(const std::string& file, bool loop = false, float volume = 1.0f);
    void pauseAll();
    void resumeAll();
    /// Shuts the back end down (the mixer reopens lazily if something plays afterwards).
    void end();

private:
    AudioBackend& activeBackend();
    std::unique_ptr<AudioBackend> backend_;
};

}  // namespace engine
