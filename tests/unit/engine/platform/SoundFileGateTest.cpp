/*
 * Feeds byte strings, some read from fixture files and some built by hand, to admitSoundFile, then
 * checks the kind it reports and what became of the buffer. The gate takes the string by reference
 * and rewrites size fields in place, so a test that needs the old bytes keeps its own copy. The
 * offsets and little-endian helpers serve to forge a size before the call and to read the
 * corrected one after it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/platform/SoundFileGate.h"
#include "unit/engine/platform/PlatformTestDir.h"

using engine::admitSoundFile;
using engine::SoundFileKind;

namespace {

constexpr size_t RIFF_SIZE_AT = 4;
constexpr size_t DATA_SIZE_AT = 40;  // tone.wav: "fmt " of 16 bytes, then "data"

std::string fixtureBytes(const std::string& name) {
    std::string bytes;
    EXPECT_TRUE(engine::FileUtils::readWholeFile(platform_test::fixture(name), bytes)) << name;
    return bytes;
}

// The top byte is widened before its shift: as a promoted int, a value of 0x80 or more shifted by
// 24 would run into the sign bit.
uint32_t le32(const std::string& bytes, size_t at) {
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.data() + at);
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}

void setLe32(std::string& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<char>(value >> (8 * i));
    }
}

}  // namespace

TEST(SoundFileGate, SortsByContentNotByName) {
    // The hand-built headers pass an explicit length, since their NUL bytes would otherwise end
    // the string early.
    const struct {
        const char* what;
        std::string bytes;
        SoundFileKind kind;
    } cases[] = {
        {"mp3", fixtureBytes("tone.mp3"), SoundFileKind::MP3},
        {"mp3 behind an ID3v2 tag", fixtureBytes("tone-tagged.mp3"), SoundFileKind::MP3},
        {"wav", fixtureBytes("tone.wav"), SoundFileKind::WAV},
        {"an ID3 tag and no audio", fixtureBytes("broken.mp3"), SoundFileKind::UNSUPPORTED},
        {"AIFF",
         std::string("FORM\x00\x00\x00\x04"
                     "AIFF",
                     12),
         SoundFileKind::UNSUPPORTED},
        {"Ogg", std::string("OggS\x00\x02\x00\x00", 8), SoundFileKind::UNSUPPORTED},
        {"a RIFF that is not WAVE",
         std::string("RIFF\x04\x00\x00\x00"
                     "AVI ",
                     12),
         SoundFileKind::UNSUPPORTED},
        {"RIFF cut before its form", "RIFF", SoundFileKind::UNSUPPORTED},
        {"empty", "", SoundFileKind::UNSUPPORTED},
    };
    for (const auto& c : cases) {
        std::string bytes = c.bytes;
        EXPECT_EQ(admitSoundFile(bytes).kind, c.kind) << c.what;
    }
}

TEST(SoundFileGate, AnIntactWavIsLeftAsItIs) {
    const std::string intact = fixtureBytes("tone.wav");
    std::string bytes = intact;
    ASSERT_EQ(admitSoundFile(bytes).kind, SoundFileKind::WAV);
    EXPECT_EQ(bytes, intact);
}

TEST(SoundFileGate, SizesPastTheEndOfACutWavShrinkToWhatIsThere) {
    // A few hundred bytes that claim 4 GB of samples: the decoder would allocate the claim.
    std::string bytes = fixtureBytes("tone.wav").substr(0, 300);
    setLe32(bytes, DATA_SIZE_AT, 0xFFFE0320u);
    ASSERT_EQ(admitSoundFile(bytes).kind, SoundFileKind::WAV);
    // The RIFF size leaves out its own 8-byte header, so 300 bytes give 292; the samples start at
    // 44, so 256 remain for the data chunk.
    EXPECT_EQ(le32(bytes, RIFF_SIZE_AT), 300u - 8);
    EXPECT_EQ(le32(bytes, DATA_SIZE_AT), 300u - DATA_SIZE_AT - 4);
    EXPECT_EQ(bytes.size(), 300u);
}

TEST(SoundFileGate, AChunkHeaderCutInHalfEndsTheWalk) {
    std::string bytes = fixtureBytes("tone.wav").substr(0, 38);  // "data" and half its size
    ASSERT_EQ(admitSoundFile(bytes).kind, SoundFileKind::WAV);
    // 38 - 8 = 30: the stub of the cut header stays in the buffer and is counted.
    EXPECT_EQ(le32(bytes, RIFF_SIZE_AT), 30u);
    EXPECT_EQ(bytes.size(), 38u);
}
