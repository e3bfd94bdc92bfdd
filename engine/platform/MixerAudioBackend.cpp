// Sound effects through SDL_mixer: the device opens on first use, chunks are decoded once and
// kept, and every effect plays on a free channel with its own volume. Decoded MP3 effects lose
// the encoder's silence in front and behind, and the output buffer is as short as the device
// takes, so an effect is heard within a few milliseconds of its frame. SDL_mixer and the dozens
// of codec and synthesizer libraries it pulls in are loaded at run time, on a helper thread
// started with the back end: linked in, they would add their loading time to every launch.
#include <SDL.h>
#include <SDL_mixer.h>
#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

#include <atomic>
#include <cmath>
#include <cstring>
#include <future>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/platform/Audio.h"
#include "engine/platform/BrowserPage.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Mp3Gapless.h"
#include "engine/platform/SoundFileGate.h"

namespace engine {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int OUTPUT_CHANNELS = 2;  // stereo
// Output buffer sizes to try, shortest first: each frame of buffer is latency between a tap and
// its sound. A device that refuses one gets the next.
constexpr int BUFFER_FRAME_CHOICES[] = {512, 1024, 2048};
constexpr int BYTES_PER_SAMPLE = 2;  // MIX_DEFAULT_FORMAT is 16-bit, and Mix_OpenAudio keeps it
constexpr int MIXING_CHANNELS = 16;  // effects that may sound at once
constexpr float MIXER_MAX_VOLUME = MIX_MAX_VOLUME;

/// 0..1 to SDL_mixer's 0..128; anything not a number in range is clamped (NaN is silent).
int mixerVolume(float volume) {
    if (!(volume > 0.0f)) {
        return 0;
    }
    if (volume >= 1.0f) {
        return MIX_MAX_VOLUME;
    }
    return static_cast<int>(std::lround(volume * MIXER_MAX_VOLUME));
}

constexpr const char* MIXER_LIBRARY = "libSDL2_mixer-2.0.so.0";

// The SDL_mixer functions this back end calls: one list, so the loaded and the linked forms
// below cannot drift apart. One function a line, which the formatter would fold into steps.
// clang-format off
#define TC_MIXER_FUNCTIONS(X)                   \
    X(Init, Mix_Init)                           \
    X(Quit, Mix_Quit)                           \
    X(OpenAudio, Mix_OpenAudio)                 \
    X(CloseAudio, Mix_CloseAudio)               \
    X(AllocateChannels, Mix_AllocateChannels)   \
    X(LoadWAV_RW, Mix_LoadWAV_RW)               \
    X(QuerySpec, Mix_QuerySpec)                 \
    X(SetPostMix, Mix_SetPostMix)               \
    X(FreeChunk, Mix_FreeChunk)                 \
    X(GroupAvailable, Mix_GroupAvailable)       \
    X(GroupOldest, Mix_GroupOldest)             \
    X(HaltChannel, Mix_HaltChannel)             \
    X(Volume, Mix_Volume)                       \
    X(PlayChannel, Mix_PlayChannel)             \
    X(Pause, Mix_Pause)                         \
    X(Resume, Mix_Resume)
// clang-format on

/// The SDL_mixer functions this back end calls, resolved from the loaded library.
struct MixerApi {
    void* library = nullptr;
    std::string error;  ///< why the library is unusable; empty when it loaded
#define TC_MIXER_MEMBER(member, function) decltype(&function) member = nullptr;
    TC_MIXER_FUNCTIONS(TC_MIXER_MEMBER)
#undef TC_MIXER_MEMBER
};

#ifdef __EMSCRIPTEN__
/// A page cannot load libraries at run time: there SDL_mixer is linked in.
MixerApi loadMixerApi(const std::string&) {
    MixerApi api;
    api.library = reinterpret_cast<void*>(&Mix_Init);  // present, as a loaded library would be
#define TC_MIXER_LINKED(member, function) api.member = &function;
    TC_MIXER_FUNCTIONS(TC_MIXER_LINKED)
#undef TC_MIXER_LINKED
    return api;
}
#else
template <typename F>
bool resolve(MixerApi& api, F& slot, const char* name) {
    slot = reinterpret_cast<F>(dlsym(api.library, name));
    if (!slot && api.error.empty()) {
        api.error = std::string("no ") + name + " in the library";
    }
    return slot != nullptr;
}

/// Loads SDL_mixer; safe on any thread (it touches nothing but the dynamic loader).
MixerApi loadMixerApi(const std::string& library) {
    MixerApi api;
    api.library = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!api.library) {
        const char* why = dlerror();
        api.error = why ? why : library;
        return api;
    }
    bool all = true;
#define TC_MIXER_RESOLVE(member, function) all = all && resolve(api, api.member, #function);
    TC_MIXER_FUNCTIONS(TC_MIXER_RESOLVE)
#undef TC_MIXER_RESOLVE
    if (!all) {
        dlclose(api.library);
        api.library = nullptr;
    }
    return api;
}
#endif

class MixerAudioBackend : public AudioBackend {
public:
    explicit MixerAudioBackend(const std::string& library)
        : library_(library),
          loading_(std::async(BrowserPage::workerLaunch(), loadMixerApi, library)) {}
    ~MixerAudioBackend() override {
        shutdown();
        if (loading_.valid()) {
            loading_.wait();  // the helper thread ends before the back end does
        }
    }

    void preload(const std::string& file) override { chunkFor(file); }

    int play(const std::string& file, bool loop, float volume) override {
        Mix_Chunk* chunk = chunkFor(file);
        if (!chunk) {
            return -1;
        }
        int channel = mix().GroupAvailable(-1);
        if (channel < 0) {
            // Every channel busy: the oldest effect gives way to the new one.
            channel = mix().GroupOldest(-1);
            if (channel >= 0) {
                mix().HaltChannel(channel);
            }
        }
        if (channel < 0) {
            return -1;
        }
        // The volume is set before the start so the first samples already have it.
        mix().Volume(channel, mixerVolume(volume));
        const int playing = mix().PlayChannel(channel, chunk, loop ? -1 : 0);
        if (playing < 0) {
            logOnce("audio-play:" + file, "Audio: cannot play " + file + ": " + Mix_GetError());
        }
        return playing;
    }

    void pauseAll() override {
        if (open_) {
            mix().Pause(-1);
        }
    }

    void resumeAll() override {
        if (open_) {
            mix().Resume(-1);
        }
    }

    void shutdown() override {
        if (!open_) {
            return;
        }
        mix().HaltChannel(-1);
        for (auto& entry : chunks_) {
            if (entry.second) {
                mix().FreeChunk(entry.second);
            }
        }
        chunks_.clear();
        mix().SetPostMix(nullptr, nullptr);
        mix().CloseAudio();
        mix().Quit();
        if (ownsAudioSubsystem_) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        ownsAudioSubsystem_ = false;
        open_ = false;
        openFailed_ = false;
        outputRate_ = 0;
        outputChannels_ = 0;
    }

    AudioOutputClock outputClock() const override {
        if (!open_) {
            return {};
        }
        return {framesMixed_.load(std::memory_order_acquire),
                bufferFrames_.load(std::memory_order_relaxed), outputRate_, outputChannels_};
    }

private:
    /// The loaded functions; waits for the helper thread the first time.
    const MixerApi& mix() {
        if (loading_.valid()) {
            api_ = loading_.get();
            if (!api_.library) {
                logOnce("audio-library:" + library_,
                        "Audio: cannot load " + library_ + ": " + api_.error);
            }
        }
        return api_;
    }

    bool ensureOpen() {
        if (open_) {
            return true;
        }
        if (openFailed_) {
            return false;
        }
        if (!mix().library) {
            openFailed_ = true;  // silent from here on, as when the device cannot open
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
        if ((mix().Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) {
            logOnce("audio-mp3", std::string("Audio: no MP3 decoder: ") + Mix_GetError());
        }
        // Counting starts with the device's first buffer, so the count is the output's position.
        startOutputClock();
        if (!openShortestBuffer()) {
            mix().SetPostMix(nullptr, nullptr);
            mix().Quit();
            return failOpen("SDL_mixer");
        }
        readOutputSpec();
        mix().AllocateChannels(MIXING_CHANNELS);
        open_ = true;
        return true;
    }

    bool openShortestBuffer() {
        for (const int frames : BUFFER_FRAME_CHOICES) {
            if (mix().OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, OUTPUT_CHANNELS, frames) == 0) {
                return true;
            }
        }
        return false;
    }

    void startOutputClock() {
        framesMixed_ = 0;
        bufferFrames_ = 0;
        outputChannels_ = OUTPUT_CHANNELS;  // until the device says otherwise
        mix().SetPostMix(&MixerAudioBackend::countMixed, this);
    }

    void readOutputSpec() {
        int rate = 0;
        Uint16 format = 0;
        int channels = 0;
        mix().QuerySpec(&rate, &format, &channels);
        outputRate_ = rate;
        outputFormat_ = format;
        outputChannels_ = channels;
    }

    /// Runs on the audio thread after each buffer is mixed, just before the device gets it.
    static void countMixed(void* self, Uint8*, int bytes) {
        auto* backend = static_cast<MixerAudioBackend*>(self);
        const int frameBytes = backend->outputChannels_ * BYTES_PER_SAMPLE;
        if (frameBytes <= 0) {
            return;
        }
        const int frames = bytes / frameBytes;
        backend->bufferFrames_.store(frames, std::memory_order_relaxed);
        backend->framesMixed_.fetch_add(frames, std::memory_order_release);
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
        std::string bytes;
        AdmittedSound sound;
        if (path.empty()) {
            // A refused name was already reported by FileUtils.
            if (FileUtils::isSafeAssetName(file)) {
                logOnce("audio-missing:" + file, "Audio: sound file not found: " + file);
            }
        } else if (!FileUtils::readWholeFile(path, bytes)) {
            logOnce("audio-load:" + file, "Audio: cannot read sound " + file);
        } else if ((sound = admitSoundFile(bytes)).kind == SoundFileKind::UNSUPPORTED) {
            logOnce("audio-load:" + file, "Audio: not a sound file the game plays: " + file);
        } else if (!(chunk = decode(bytes))) {
            logOnce("audio-load:" + file,
                    "Audio: cannot load sound " + file + ": " + Mix_GetError());
        } else if (sound.mp3) {
            trimToSound(*chunk, *sound.mp3);
        }
        // Failures are kept too, so a broken file is not decoded again on every play.
        chunks_.emplace(file, chunk);
        return chunk;
    }

    Mix_Chunk* decode(const std::string& bytes) {
        SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        return source ? mix().LoadWAV_RW(source, 1) : nullptr;
    }

    /// Drops what the MP3 encoder and decoder put around the effect (`info`: its first frame),
    /// so it starts with its first audible sample.
    void trimToSound(Mix_Chunk& chunk, const Mp3Gapless& info) const {
        const int frameBytes = outputChannels_ * BYTES_PER_SAMPLE;
        if (outputFormat_ != AUDIO_S16SYS || frameBytes <= 0 || !chunk.abuf) {
            return;
        }
        const size_t frames = chunk.alen / static_cast<Uint32>(frameBytes);
        const auto* pcm = reinterpret_cast<const int16_t*>(chunk.abuf);
        const PcmFrames sound = mp3SoundFrames(info, pcm, frames, outputChannels_, outputRate_);
        // In place: the buffer stays the one SDL_mixer allocated and frees.
        std::memmove(chunk.abuf, chunk.abuf + sound.first * frameBytes, sound.count * frameBytes);
        chunk.alen = static_cast<Uint32>(sound.count * frameBytes);
    }

    std::string library_;
    std::future<MixerApi> loading_;
    MixerApi api_;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    bool open_ = false;
    bool openFailed_ = false;
    bool ownsAudioSubsystem_ = false;
    int outputRate_ = 0;
    std::atomic<int> outputChannels_{0};  // read by the audio thread
    Uint16 outputFormat_ = 0;
    std::atomic<int64_t> framesMixed_{0};
    std::atomic<int> bufferFrames_{0};
};

}  // namespace

std::unique_ptr<AudioBackend> createMixerAudioBackend() {
    return createMixerAudioBackend(MIXER_LIBRARY);
}

std::unique_ptr<AudioBackend> createMixerAudioBackend(const std::string& library) {
    return std::make_unique<MixerAudioBackend>(library);
}

}  // namespace engine
