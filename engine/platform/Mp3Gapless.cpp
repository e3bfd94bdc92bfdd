#include "engine/platform/Mp3Gapless.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

constexpr size_t FRAME_HEADER_BYTES = 4;
constexpr size_t CRC_BYTES = 2;
constexpr size_t ID3_HEADER_BYTES = 10;
constexpr size_t ID3_FOOTER_BYTES = 10;
constexpr uint8_t ID3_FOOTER_FLAG = 0x10;

constexpr std::array<int, 3> MPEG1_RATES = {44100, 48000, 32000};
// kbit/s by bitrate index; index 0 is free format, 15 is invalid.
constexpr std::array<int, 15> MPEG1_LAYER3_KBPS = {0,   32,  40,  48,  56,  64,  80, 96,
                                                   112, 128, 160, 192, 224, 256, 320};
constexpr std::array<int, 15> MPEG2_LAYER3_KBPS = {0,  8,  16, 24,  32,  40,  48, 56,
                                                   64, 80, 96, 112, 128, 144, 160};
constexpr int MPEG1_SAMPLES_PER_FRAME = 1152;
constexpr int MPEG2_SAMPLES_PER_FRAME = 576;
constexpr int BITS_PER_BYTE = 8;
constexpr int BITS_PER_KBIT = 1000;
// Bytes of layer III side information, which the info tag follows.
constexpr size_t MPEG1_SIDE_INFO_MONO = 17;
constexpr size_t MPEG1_SIDE_INFO_STEREO = 32;
constexpr size_t MPEG2_SIDE_INFO_MONO = 9;
constexpr size_t MPEG2_SIDE_INFO_STEREO = 17;

// The info tag: "Xing" or "Info", flags, then the optional fields the flags announce.
constexpr size_t TAG_ID_BYTES = 4;
constexpr size_t TAG_FLAGS_BYTES = 4;
constexpr uint32_t TAG_HAS_FRAMES = 0x1;
constexpr uint32_t TAG_HAS_BYTES = 0x2;
constexpr uint32_t TAG_HAS_TOC = 0x4;
constexpr uint32_t TAG_HAS_QUALITY = 0x8;
constexpr size_t TAG_FIELD_BYTES = 4;
constexpr size_t TAG_TOC_BYTES = 100;
// The encoder extension after it: a 9-byte encoder name, then at byte 21 the delay and
// padding as two 12-bit numbers.
constexpr size_t EXTENSION_DELAY_OFFSET = 21;
constexpr size_t EXTENSION_BYTES = 24;
constexpr std::array<const char*, 3> EXTENSION_ENCODERS = {"LAME", "Lavc", "Lavf"};

// Every layer III decoder's synthesis filter delays the output by this many samples; the
// encoder's figures leave it out.
constexpr int64_t DECODER_DELAY_SAMPLES = 529;
// What the common encoder puts in front when no info frame says so.
constexpr int64_t USUAL_ENCODER_DELAY_SAMPLES = 576;
// Quantization noise of the first sound spreads back into the encoder's silence, at low bit
// rates over most of it; this much at the head is still digital silence whenever the decoder
// kept the delay, and never when it removed it from an effect that starts at once.
constexpr int64_t KEPT_DELAY_SILENCE_SAMPLES = DECODER_DELAY_SAMPLES / 2;
// Samples this close to zero count as digital silence (about -60 dBFS).
constexpr int SILENCE_LEVEL = 32;
// A decoded length this close to one the info frame predicts tells how the decoder laid the
// stream out; the layouts differ by 25 ms or more.
constexpr int LENGTH_SLACK_PER_SECOND = 500;  // 2 ms

uint32_t bigEndian32(const uint8_t* p) {
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
           (static_cast<uint32_t>(p[2]) << 8) | p[3];
}

/// Bytes of an ID3v2 tag at the start of `data` (0 when there is none).
size_t id3v2Bytes(const uint8_t* data, size_t size) {
    if (size < ID3_HEADER_BYTES || std::memcmp(data, "ID3", 3) != 0) {
        return 0;
    }
    size_t body = 0;
    for (size_t i = 6; i < ID3_HEADER_BYTES; ++i) {
        if (data[i] & 0x80) {
            return 0;  // not a sync-safe size: not a tag
        }
        body = (body << 7) | data[i];
    }
    const size_t footer = (data[5] & ID3_FOOTER_FLAG) ? ID3_FOOTER_BYTES : 0;
    return ID3_HEADER_BYTES + body + footer;
}

struct FrameHeader {
    bool mpeg1 = false;
    bool mono = false;
    bool crc = false;
    int sampleRate = 0;
    size_t bytes = 0;  ///< 0 for free format, whose length the header does not give
};

std::optional<FrameHeader> readLayer3Header(const uint8_t* h) {
    if (h[0] != 0xFF || (h[1] & 0xE0) != 0xE0) {
        return std::nullopt;
    }
    const int version = (h[1] >> 3) & 3;  // 0: MPEG-2.5, 1: reserved, 2: MPEG-2, 3: MPEG-1
    const int layer = (h[1] >> 1) & 3;    // 1: layer III
    const int bitrateIndex = h[2] >> 4;
    const int rateIndex = (h[2] >> 2) & 3;
    if (version == 1 || layer != 1 || bitrateIndex == 15 || rateIndex == 3) {
        return std::nullopt;
    }
    FrameHeader header;
    header.mpeg1 = version == 3;
    header.crc = (h[1] & 1) == 0;
    header.mono = (h[3] >> 6) == 3;
    const int divisor = version == 3 ? 1 : version == 2 ? 2 : 4;
    header.sampleRate = MPEG1_RATES[rateIndex] / divisor;
    const int kbps =
        header.mpeg1 ? MPEG1_LAYER3_KBPS[bitrateIndex] : MPEG2_LAYER3_KBPS[bitrateIndex];
    const int padding = (h[2] >> 1) & 1;
    const int64_t samples = header.mpeg1 ? MPEG1_SAMPLES_PER_FRAME : MPEG2_SAMPLES_PER_FRAME;
    if (kbps > 0) {
        const int64_t bits = samples * kbps * BITS_PER_KBIT / header.sampleRate;
        header.bytes = static_cast<size_t>(bits / BITS_PER_BYTE + padding);
    }
    return header;
}

/// Reads the info tag in `frame` (`size` bytes) into `info`.
void readInfoTag(const uint8_t* frame, size_t size, const FrameHeader& header, Mp3Gapless& info) {
    const size_t sideInfo = header.mpeg1
                                ? (header.mono ? MPEG1_SIDE_INFO_MONO : MPEG1_SIDE_INFO_STEREO)
                                : (header.mono ? MPEG2_SIDE_INFO_MONO : MPEG2_SIDE_INFO_STEREO);
    size_t at = FRAME_HEADER_BYTES + (header.crc ? CRC_BYTES : 0) + sideInfo;
    if (at + TAG_ID_BYTES + TAG_FLAGS_BYTES > size) {
        return;
    }
    if (std::memcmp(frame + at, "Xing", TAG_ID_BYTES) != 0 &&
        std::memcmp(frame + at, "Info", TAG_ID_BYTES) != 0) {
        return;
    }
    info.infoFrame = true;
    const uint32_t flags = bigEndian32(frame + at + TAG_ID_BYTES);
    at += TAG_ID_BYTES + TAG_FLAGS_BYTES;
    if (flags & TAG_HAS_FRAMES) {
        if (at + TAG_FIELD_BYTES > size) {
            return;
        }
        info.audioFrames = bigEndian32(frame + at);
        at += TAG_FIELD_BYTES;
    }
    at += (flags & TAG_HAS_BYTES) ? TAG_FIELD_BYTES : 0;
    at += (flags & TAG_HAS_TOC) ? TAG_TOC_BYTES : 0;
    at += (flags & TAG_HAS_QUALITY) ? TAG_FIELD_BYTES : 0;
    if (at + EXTENSION_BYTES > size) {
        return;
    }
    const uint8_t* extension = frame + at;
    const bool known =
        std::any_of(EXTENSION_ENCODERS.begin(), EXTENSION_ENCODERS.end(),
                    [&](const char* name) { return std::memcmp(extension, name, 4) == 0; });
    if (!known) {
        return;
    }
    const uint8_t* d = extension + EXTENSION_DELAY_OFFSET;
    info.hasDelay = true;
    info.encoderDelay = (d[0] << 4) | (d[1] >> 4);
    info.encoderPadding = ((d[1] & 0x0F) << 8) | d[2];
}

/// `samples` at `fromRate` as frames at `toRate`, rounded.
int64_t atRate(int64_t samples, int fromRate, int toRate) {
    return (samples * toRate + fromRate / 2) / fromRate;
}

/// Frames at the head of `pcm` in which every channel is digitally silent.
size_t leadingSilentFrames(const int16_t* pcm, size_t frames, int channels) {
    const size_t samples = frames * static_cast<size_t>(channels);
    size_t i = 0;
    while (i < samples && std::abs(pcm[i]) <= SILENCE_LEVEL) {
        ++i;
    }
    return i / static_cast<size_t>(channels);
}

}  // namespace

int64_t Mp3Gapless::soundSamples() const {
    if (!hasDelay || audioFrames <= 0) {
        return 0;
    }
    return std::max<int64_t>(0, audioFrames * samplesPerFrame - encoderDelay - encoderPadding);
}

std::optional<Mp3Gapless> readMp3Gapless(const uint8_t* data, size_t size) {
    if (!data) {
        return std::nullopt;
    }
    const size_t start = id3v2Bytes(data, size);
    if (start >= size || size - start < FRAME_HEADER_BYTES) {
        return std::nullopt;
    }
    const uint8_t* frame = data + start;
    const auto header = readLayer3Header(frame);
    if (!header) {
        return std::nullopt;
    }
    Mp3Gapless info;
    info.sampleRate = header->sampleRate;
    info.samplesPerFrame = header->mpeg1 ? MPEG1_SAMPLES_PER_FRAME : MPEG2_SAMPLES_PER_FRAME;
    const size_t available = size - start;
    const size_t frameBytes = header->bytes > 0 ? std::min(header->bytes, available) : available;
    readInfoTag(frame, frameBytes, *header, info);
    return info;
}

PcmFrames mp3SoundFrames(const Mp3Gapless& info, const int16_t* pcm, size_t frames, int channels,
                         int outputRate) {
    const PcmFrames whole{0, frames};
    if (!pcm || channels <= 0 || outputRate <= 0 || info.sampleRate <= 0) {
        return whole;
    }
    auto out = [&](int64_t samples) {
        return static_cast<size_t>(
            std::max<int64_t>(0, atRate(samples, info.sampleRate, outputRate)));
    };
    const size_t silent = leadingSilentFrames(pcm, frames, channels);
    if (!info.hasDelay) {
        // Nothing says how much was added: only digital silence goes, and no more than an
        // encoder usually puts in front.
        const int64_t most = (info.infoFrame ? info.samplesPerFrame : 0) +
                             USUAL_ENCODER_DELAY_SAMPLES + DECODER_DELAY_SAMPLES;
        const size_t first = std::min(silent, out(most));
        return {first, frames - first};
    }
    const int64_t sound = info.soundSamples();
    const size_t soundFrames = out(sound);
    const size_t slack = static_cast<size_t>(outputRate / LENGTH_SLACK_PER_SECOND);
    auto lasts = [&](int64_t samples) {
        const size_t expected = out(samples);
        return frames + slack >= expected && frames <= expected + slack;
    };
    if (sound > 0 && lasts(sound)) {
        return whole;  // the decoder honoured the info frame itself
    }
    auto from = [&](int64_t lead) {
        const size_t first = std::min(out(lead), frames);
        const size_t count = frames - first;
        return PcmFrames{first, sound > 0 ? std::min(count, soundFrames) : count};
    };
    // Decoders that ignore the info frame either play it as a frame of silence or skip it.
    const int64_t lead = info.encoderDelay + DECODER_DELAY_SAMPLES;
    struct Layout {
        int64_t lead;
        int64_t length;
    };
    const Layout layouts[] = {
        {info.samplesPerFrame + lead, (info.audioFrames + 1) * info.samplesPerFrame},
        {lead, info.audioFrames * info.samplesPerFrame}};
    for (const Layout& layout : layouts) {
        if (info.audioFrames > 0 && lasts(layout.length) &&
            silent >= out(std::min(layout.lead, KEPT_DELAY_SILENCE_SAMPLES))) {
            return from(layout.lead);
        }
    }
    // A length no layout predicts (a decoder that also drops the end): the silence in front
    // must reach into the last frame before the sound.
    for (const Layout& layout : layouts) {
        const int64_t mustBeSilent =
            std::max(KEPT_DELAY_SILENCE_SAMPLES, layout.lead - info.samplesPerFrame);
        if (out(layout.lead) < frames && silent >= out(mustBeSilent)) {
            return from(layout.lead);
        }
    }
    return whole;
}

}  // namespace engine
