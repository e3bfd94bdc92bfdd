#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Mp3Gapless.h"
#include "unit/engine/platform/PlatformTestDir.h"

using engine::Mp3Gapless;
using engine::mp3SoundFrames;
using engine::readMp3Gapless;

namespace {

// tone-tagged.mp3: tone.wav (80 ms at 22050 Hz) encoded to MPEG-2 layer III with an info frame.
constexpr int TONE_SAMPLES = 1764;
constexpr int TONE_DELAY = 576;
constexpr int TONE_PADDING = 1116;
constexpr int TONE_FRAMES = 6;

std::string fixtureBytes(const std::string& name) {
    std::string bytes;
    EXPECT_TRUE(engine::FileUtils::readWholeFile(platform_test::fixture(name), bytes)) << name;
    return bytes;
}

std::optional<Mp3Gapless> read(const std::string& bytes) {
    return readMp3Gapless(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

TEST(Mp3Gapless, ReadsTheEncoderDelayAndPaddingOfTheInfoFrame) {
    const std::string tagged = fixtureBytes("tone-tagged.mp3");
    // An ID3v2 tag in front (10-byte header, sync-safe size 200) changes nothing.
    std::string id3 = std::string("ID3\x04\x00\x00\x00\x00\x01\x48", 10) + std::string(200, '\0');
    for (const std::string& bytes : {tagged, id3 + tagged}) {
        const auto info = read(bytes);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->sampleRate, 22050);
        EXPECT_EQ(info->samplesPerFrame, 576);
        EXPECT_TRUE(info->infoFrame);
        EXPECT_TRUE(info->hasDelay);
        EXPECT_EQ(info->encoderDelay, TONE_DELAY);
        EXPECT_EQ(info->encoderPadding, TONE_PADDING);
        EXPECT_EQ(info->audioFrames, TONE_FRAMES);
        EXPECT_EQ(info->soundSamples(), TONE_SAMPLES);
    }
}

TEST(Mp3Gapless, StreamsWithoutAnInfoFrameAndOtherFilesSayNothingOfDelay) {
    const std::string tagged = fixtureBytes("tone-tagged.mp3");
    const auto untagged = read(fixtureBytes("tone.mp3"));
    ASSERT_TRUE(untagged);
    EXPECT_FALSE(untagged->infoFrame);
    EXPECT_FALSE(untagged->hasDelay);
    EXPECT_EQ(untagged->soundSamples(), 0);

    std::string renamed = tagged;  // a tag this reader does not know
    renamed.replace(renamed.find("Info"), 4, "Junk");
    EXPECT_FALSE(read(renamed)->infoFrame);
    std::string noExtension = tagged;
    noExtension.replace(noExtension.find("LAME"), 4, "XXXX");
    EXPECT_TRUE(read(noExtension)->infoFrame);
    EXPECT_FALSE(read(noExtension)->hasDelay);

    // Not layer III at all, or cut short anywhere in the frame: never read past the end.
    for (const std::string& other :
         {fixtureBytes("tone.wav"), fixtureBytes("broken.mp3"),
          std::string("ID3\x04\x00\x00\x7f\x7f\x7f\x7f", 10), std::string()}) {
        EXPECT_FALSE(read(other));
    }
    for (size_t size = 0; size < 200; ++size) {
        const auto cut = readMp3Gapless(reinterpret_cast<const uint8_t*>(tagged.data()), size);
        if (cut && cut->hasDelay) {
            EXPECT_EQ(cut->encoderDelay, TONE_DELAY) << size;
        }
    }
}

// Decoded PCM as a decoder lays it out: `lead` silent frames, the sound, `tail` silent frames;
// the last `noisy` frames of the lead hold faint quantization noise.
std::vector<int16_t> decoded(size_t lead, size_t sound, size_t tail, int channels,
                             size_t noisy = 0) {
    std::vector<int16_t> pcm((lead + sound + tail) * channels, 0);
    for (size_t i = (lead - noisy) * channels; i < lead * channels; ++i) {
        pcm[i] = 100;
    }
    for (size_t i = lead * channels; i < (lead + sound) * channels; ++i) {
        pcm[i] = (i % 2) ? 12000 : -12000;
    }
    return pcm;
}

Mp3Gapless tone() {
    Mp3Gapless info;
    info.sampleRate = 22050;
    info.samplesPerFrame = 576;
    info.infoFrame = info.hasDelay = true;
    info.encoderDelay = TONE_DELAY;
    info.encoderPadding = TONE_PADDING;
    info.audioFrames = TONE_FRAMES;
    return info;
}

TEST(Mp3Gapless, FindsTheSoundWhateverTheDecoderLeftAroundIt) {
    constexpr int DECODER_DELAY = 529;
    constexpr size_t RAW_SAMPLES = TONE_FRAMES * 576;
    const size_t lead = TONE_DELAY + DECODER_DELAY;
    const size_t tail = RAW_SAMPLES - lead - TONE_SAMPLES;
    struct Case {
        const char* decoder;
        size_t lead, sound, tail;
        size_t noisy = 0;
    };
    const Case cases[] = {
        {"honours the info frame", 0, TONE_SAMPLES, 0},
        {"skips the info frame only", lead, TONE_SAMPLES, tail},
        {"skips it, noise from 300", lead, TONE_SAMPLES, tail, lead - 300},
        {"plays the info frame as silence", 576 + lead, TONE_SAMPLES, tail},
        {"also loses the end", 576 + lead, TONE_SAMPLES - 100, 0},
    };
    for (const int rate : {22050, 44100}) {
        const size_t scale = rate / 22050;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.decoder) + " at " + std::to_string(rate));
            const auto pcm =
                decoded(c.lead * scale, c.sound * scale, c.tail * scale, 2, c.noisy * scale);
            const auto kept = mp3SoundFrames(tone(), pcm.data(), pcm.size() / 2, 2, rate);
            EXPECT_EQ(kept.first, c.lead * scale);
            EXPECT_EQ(kept.count, c.sound * scale);
        }
    }
}

TEST(Mp3Gapless, KeepsSoundThatOnlyLooksLikeTheEncodersSilence) {
    // A decoder that removed the delay itself, of an effect that starts with 30 ms of silence.
    const size_t ownSilence = 661;
    auto pcm = decoded(ownSilence, TONE_SAMPLES - ownSilence, 0, 1);
    auto kept = mp3SoundFrames(tone(), pcm.data(), pcm.size(), 1, 22050);
    EXPECT_EQ(kept.first, 0u);
    EXPECT_EQ(kept.count, static_cast<size_t>(TONE_SAMPLES));

    // Sound where the encoder's silence should be: the layout is not one the info frame
    // describes, so nothing is cut.
    pcm = decoded(10, TONE_SAMPLES + 2000, 0, 1);
    kept = mp3SoundFrames(tone(), pcm.data(), pcm.size(), 1, 22050);
    EXPECT_EQ(kept.first, 0u);
    EXPECT_EQ(kept.count, pcm.size());
}

TEST(Mp3Gapless, WithoutAnInfoFrameOnlyLeadingDigitalSilenceGoes) {
    Mp3Gapless plain;
    plain.sampleRate = 44100;
    plain.samplesPerFrame = 1152;
    for (const size_t silence : {0u, 300u, 1105u, 3000u}) {
        SCOPED_TRACE(silence);
        auto pcm = decoded(silence, 4000, 500, 1);
        if (silence > 0) {
            pcm[0] = 20;  // below the silence level
        }
        const auto kept = mp3SoundFrames(plain, pcm.data(), pcm.size(), 1, 44100);
        EXPECT_EQ(kept.first, std::min<size_t>(silence, 1105));  // never more than an encoder adds
        EXPECT_EQ(kept.first + kept.count, pcm.size());
    }
}

}  // namespace
