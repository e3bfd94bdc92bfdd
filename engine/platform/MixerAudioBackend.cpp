// Sound effects through SDL_mixer: the device opens on first use, chunks are decoded once and
// kept, and every effect plays on a free channel with its own volume.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/platform/Audio.h"
#include "engine/platform/FileUtils.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kOutputChannels = 2;  // stereo
constexpr int kBufferFrames = 1024;
constexpr int kMixingChannels = 16;  // effects that may sound at once
constexpr float kMixerMaxVolume = MIX_MAX_VOLUME;

/// 0..1 to SDL_mixer's 0..128; anything not a number in range is clamped (NaN is silent).
int mixerVolume(float volume) {
    if (!(volume > 0.0f)) {
        return 0;
    }
    if (volume >= 1.0f) {
        return MIX_MAX_VOLUME;
    }
    return static_cast<int>(std::lround(volume * kMixerMaxVolume));
}

class MixerAudioBackend : public AudioBackend {
public:
    ~MixerAudioBackend() override { shutdown(); }

    void preload(const std::string& file) override { chunkFor(file); }

    int play(const std::string& file, bool loop, float volume) override {
        Mix_Chunk* chunk = chunkFor(file);
        if (!chunk) {
            return -1;
        }
        int channel = Mix_GroupAvailable(-1);
        if (channel < 0) {
            // Every channel busy: the oldest effect gives way to the new one.
            channel = Mix_GroupOldest(-1);
            if (channel >= 0) {
                Mix_HaltChannel(channel);
            }
        }
        if (channel < 0) {
            return -1;
        }
        // The volume is set before the start so the first samples already have it.
        Mix_Volume(channel, mixerVolume(volume));
        const int playing = Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
        if (playing < 0) {
            logOnce("audio-play:" + file, "Audio: cannot play " + file + ": " + Mix_GetError());
        }
        return playing;
    }

    void pauseAll() override {
        if (open_) {
            Mix_Pause(-1);
        }
    }

    void resumeAll() override {
        if (open_) {
            Mix_Resume(-1);
        }
    }

    void shutdown() override {
        if (!open_) {
            return;
        }
        Mix_HaltChannel(-1);
        for (auto& entry : chunks_) {
            if (entry.second) {
                Mix_FreeChunk(entry.second);
            }
        }
        chunks_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        if (ownsAudioSubsystem_) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        ownsAudioSubsystem_ = false;
        open_ = false;
        openFailed_ = false;
    }

private:
    bool ensureOpen() {
        if (open_) {
            return true;
        }
        if (openFailed_) {
            return false;
        }
        if (!SDL_WasInit(SDL_INIT_AUDIO)) {
            if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
                return failOpen("SDL audio");
            }
            ownsAudioSubsystem_ = true;
        }
        // MP3 decoding comes from a loadable decoder; without it MP3 files fail to load, each
        // logged by name, and other formats still play.
        if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) {
            logOnce("audio-mp3", std::string("Audio: no MP3 decoder: ") + Mix_GetError());
        }
        if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) != 0) {
            Mix_Quit();
            return failOpen("SDL_mixer");
        }
        Mix_AllocateChannels(kMixingChannels);
        open_ = true;
        return true;
    }

    bool failOpen(const char* what) {
        // Sound is not essential: the game goes on silent instead of retrying every effect.
        logOnce("audio-open", std::string("Audio: cannot open ") + what + ": " + SDL_GetError());
        if (ownsAudioSubsystem_) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        ownsAudioSubsystem_ = false;
        openFailed_ = true;
        return false;
    }

    /// The decoded chunk of `file`, loaded on first use; null (logged once) when it cannot be.
    Mix_Chunk* chunkFor(const std::string& file) {
        if (!ensureOpen()) {
            return nullptr;
        }
        const auto found = chunks_.find(file);
        if (found != chunks_.end()) {
            return found->second;
        }
        Mix_Chunk* chunk = nullptr;
        const std::string path = FileUtils::getInstance()->fullPathForFilename(file);
        if (path.empty()) {
            // A refused name was already reported by FileUtils.
            if (FileUtils::isSafeAssetName(file)) {
                logOnce("audio-missing:" + file, "Audio: sound file not found: " + file);
            }
        } else if (!(chunk = Mix_LoadWAV(path.c_str()))) {
            logOnce("audio-load:" + file,
                    "Audio: cannot load sound " + file + ": " + Mix_GetError());
        }
        // Failures are kept too, so a broken file is not decoded again on every play.
        chunks_.emplace(file, chunk);
        return chunk;
    }

    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    bool open_ = false;
    bool openFailed_ = false;
    bool ownsAudioSubsystem_ = false;
};

}  // namespace

std::unique_ptr<AudioBackend> createMixerAudioBackend() {
    return std::make_unique<MixerAudioBackend>();
}

}  // namespace engine
