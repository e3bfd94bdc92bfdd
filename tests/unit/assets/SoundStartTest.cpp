// Every shipped effect must be heard from its first audible sample once loaded, whichever way
// the decoder treats the encoder's info frame. Decoders here are SDL_mixer's, fed the shipped
// bytes and two variants that make it keep the encoder's silence the way other decoders do.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "AssetFolder.h"
#include "engine/platform/Audio.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Mp3Gapless.h"

namespace fs = std::filesystem;
using namespace assets_test;

namespace {

const char* const kEffects[] = {"buttonPress",  "levelStart", "levelSuccess", "levelUp",
                                "buttonBack",   "placePipe",  "1010gameOver", "1010placeStone",
                                "1010stonePop", "1010Text1",  "1010Text2"};
constexpr int AUDIBLE = 328;                 // 1 % of full scale
constexpr double LATEST_START_MS = 2.0;      // first audible sample after loading
constexpr size_t SHIPPED_FRAME_BYTES = 417;  // 128 kbit/s at 44.1 kHz, no padding bit
constexpr size_t TAG_FLAGS_AT = 4;
constexpr size_t TAG_FRAMES_AT = 8;
constexpr uint8_t TAG_HAS_FRAMES = 0x1;

size_t infoTagAt(const std::string& mp3) { return mp3.find("Info"); }

/// The stream without its info frame, as a decoder sees it that skips that frame unread.
std::string withoutInfoFrame(const std::string& mp3) { return mp3.substr(SHIPPED_FRAME_BYTES); }

/// The info frame no longer recognisable: decoders play it as a frame of silence.
std::string withInfoFrameUnrecognised(const std::string& mp3) {
    std::string out = mp3;
    out.replace(infoTagAt(out), 4, std::string(4, '\0'));
    return out;
}

/// The info frame without its frame count: it is still skipped, but a decoder cannot place
/// the end, so it keeps all the encoder's silence. Our reader still learns the delay.
std::string withoutFrameCount(const std::string& mp3) {
    const size_t tag = infoTagAt(mp3);
    std::string out = mp3;
    out[tag + TAG_FLAGS_AT + 3] = static_cast<char>(out[tag + TAG_FLAGS_AT + 3] & ~TAG_HAS_FRAMES);
    out.erase(tag + TAG_FRAMES_AT, 4);
    out.insert(SHIPPED_FRAME_BYTES - 4, std::string(4, '\0'));
    return out;
}

struct Pcm {
    std::vector<int16_t> samples;
    int channels = 2;
    int rate = 44100;
    size_t frames() const { return samples.size() / static_cast<size_t>(channels); }
};

double firstAudibleMs(const int16_t* samples, size_t frames, int channels, int rate) {
    for (size_t i = 0; i < frames * static_cast<size_t>(channels); ++i) {
        if (std::abs(samples[i]) >= AUDIBLE) {
            return 1000.0 * static_cast<double>(i / static_cast<size_t>(channels)) / rate;
        }
    }
    return 1e9;
}

size_t wavFrames(const std::string& name) {
    // 16-bit mono at 44.1 kHz with a 44-byte header, as the synthesizer writes it.
    return (readFile(std::string(TC_BINARY_DIR) + "/asset-work/wav/" + name + ".wav").size() - 44) /
           2;
}

class ShippedEffects : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        Mix_Init(MIX_INIT_MP3);
        ASSERT_EQ(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 512), 0) << Mix_GetError();
    }
    static void TearDownTestSuite() {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    static Pcm decode(const std::string& mp3) {
        Pcm pcm;
        Uint16 format = 0;
        Mix_QuerySpec(&pcm.rate, &format, &pcm.channels);
        Mix_Chunk* chunk =
            Mix_LoadWAV_RW(SDL_RWFromConstMem(mp3.data(), static_cast<int>(mp3.size())), 1);
        EXPECT_TRUE(chunk) << Mix_GetError();
        if (chunk) {
            const auto* s = reinterpret_cast<const int16_t*>(chunk->abuf);
            pcm.samples.assign(s, s + chunk->alen / 2);
            Mix_FreeChunk(chunk);
        }
        return pcm;
    }
};

TEST_F(ShippedEffects, StartWithTheirFirstAudibleSampleWhateverTheDecoderKeeps) {
    struct Variant {
        const char* name;
        std::string (*make)(const std::string&);
    };
    const Variant variants[] = {
        {"shipped", [](const std::string& s) { return s; }},
        {"info frame skipped", withoutInfoFrame},
        {"info frame as silence", withInfoFrameUnrecognised},
    };
    std::printf("%-16s", "first audible ms");
    for (const Variant& v : variants) {
        std::printf(" | %22s: before after", v.name);
    }
    std::printf("\n");
    for (const char* effect : kEffects) {
        SCOPED_TRACE(effect);
        const std::string mp3 = readFile(assetDir() + "/" + effect + ".mp3");
        ASSERT_EQ(mp3.compare(0, 2, "\xff\xfb"), 0);  // MPEG-1 layer III, as the frame size assumes
        const auto info =
            engine::readMp3Gapless(reinterpret_cast<const uint8_t*>(mp3.data()), mp3.size());
        ASSERT_TRUE(info && info->hasDelay);
        std::printf("%-16s", effect);
        for (const Variant& v : variants) {
            SCOPED_TRACE(v.name);
            const Pcm pcm = decode(v.make(mp3));
            const auto kept = engine::mp3SoundFrames(*info, pcm.samples.data(), pcm.frames(),
                                                     pcm.channels, pcm.rate);
            const double before =
                firstAudibleMs(pcm.samples.data(), pcm.frames(), pcm.channels, pcm.rate);
            const double after = firstAudibleMs(pcm.samples.data() + kept.first * pcm.channels,
                                                kept.count, pcm.channels, pcm.rate);
            std::printf(" | %22s %6.2f %5.2f", "", before, after);
            EXPECT_LE(after, LATEST_START_MS);
            // The effect keeps all of itself and loses the encoder's padding.
            EXPECT_NEAR(static_cast<double>(kept.count), static_cast<double>(wavFrames(effect)),
                        LATEST_START_MS * pcm.rate / 1000);
        }
        std::printf("\n");
    }
}

// The mixer back end on SDL's disk driver, which writes what would go to the speaker: an effect
// whose decoder kept the encoder's silence still starts within one output buffer of the moment
// it was queued.
TEST(ShippedEffectOutput, StartsWithinOneOutputBufferOfItsQueueing) {
    const fs::path dir = fs::temp_directory_path() / ("tc-sound-out-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path raw = dir / "out.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
    {
        std::ofstream(dir / "buttonPress.mp3", std::ios::binary)
            << withoutFrameCount(readFile(assetDir() + "/buttonPress.mp3"));
    }
    const auto saved = engine::FileUtils::getInstance()->getSearchPaths();
    engine::FileUtils::getInstance()->setSearchPaths({dir.string()});
    auto mixer = engine::createMixerAudioBackend();
    mixer->preload("buttonPress.mp3");

    // Real time passes on the device's side: wait for it (generously), never time it.
    auto waitUntil = [&](auto done) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    };
    ASSERT_TRUE(waitUntil([&] { return mixer->outputClock().bufferFrames > 0; }));
    const engine::AudioOutputClock queued = mixer->outputClock();
    ASSERT_GE(mixer->play("buttonPress.mp3", false, 1.0f), 0);
    const int64_t effectFrames = static_cast<int64_t>(wavFrames("buttonPress"));
    ASSERT_TRUE(waitUntil([&] {
        return mixer->outputClock().framesMixed >
               queued.framesMixed + effectFrames + 2 * queued.bufferFrames;
    }));
    mixer->shutdown();
    engine::FileUtils::getInstance()->setSearchPaths(saved);

    EXPECT_LE(queued.bufferFrames, 512);
    EXPECT_EQ(queued.sampleRate, 44100);
    const std::string out = readFile(raw.string());
    const auto* samples = reinterpret_cast<const int16_t*>(out.data());
    const size_t frames = out.size() / (2 * static_cast<size_t>(queued.channels));
    const double startMs = firstAudibleMs(samples, frames, queued.channels, queued.sampleRate);
    const double queuedMs = 1000.0 * static_cast<double>(queued.framesMixed) / queued.sampleRate;
    const double bufferMs = 1000.0 * queued.bufferFrames / queued.sampleRate;
    EXPECT_GE(startMs, queuedMs);
    EXPECT_LE(startMs, queuedMs + bufferMs + LATEST_START_MS);
    fs::remove_all(dir);
}

}  // namespace
