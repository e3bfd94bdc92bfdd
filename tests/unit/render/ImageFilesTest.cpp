// PNG files in and out: sizes from the header, pixels through a round trip, and screenshots.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <random>

#include "PixelCheck.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/ImageDecoder.h"
#include "engine/platform/Screenshot.h"
#include "engine/render/ColorLayer.h"

using namespace engine;

TEST(ImageDecoder, PngRoundTripKeepsSizeAndStraightAlphaPixels) {
    Image image = rendertest::solidImage(7, 5, 10, 20, 30, 40);
    rendertest::fillRect(image, 6, 4, 1, 1, 250, 0, 0, 255);
    const std::string path = rendertest::fixtureDir() + "/round-trip.png";
    ASSERT_TRUE(ImageDecoder::writePng(image, path));
    std::string bytes;
    ASSERT_TRUE(FileUtils::readWholeFile(path, bytes));
    int w = 0, h = 0;
    ASSERT_TRUE(ImageDecoder::readPngSize(bytes, w, h));
    EXPECT_EQ(w, 7);
    EXPECT_EQ(h, 5);
    Image back;
    ASSERT_TRUE(ImageDecoder::decode(bytes, back));
    EXPECT_EQ(back.rgba, image.rgba);
    EXPECT_FALSE(ImageDecoder::readPngSize("GIF89a not a png at all", w, h));
    EXPECT_FALSE(ImageDecoder::decode("", back));
    EXPECT_FALSE(ImageDecoder::writePng(Image{}, path));
}

// Palette PNGs and RGB PNGs with a transparent colour decode as RGBA like any other: red
// opaque, then green fully transparent (2x1 images).
TEST(ImageDecoder, PaletteAndColourKeyPngsComeOutAsRgba) {
    const std::string palette(
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00"
        "\x00\x01\x08\x03\x00\x00\x00\xc3\xfc\x8f\xb8\x00\x00\x00\x06\x50\x4c\x54\x45\xff\x00\x00"
        "\x00\xff\x00\xd2\x87\xef\x71\x00\x00\x00\x02\x74\x52\x4e\x53\xff\x00\xe5\xb7\x30\x4a\x00"
        "\x00\x00\x0b\x49\x44\x41\x54\x78\x9c\x63\x60\x60\x04\x00\x00\x04\x00\x02\xbf\x7a\x3f\x4a"
        "\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
        100);
    const std::string colourKey(
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00"
        "\x00\x01\x08\x02\x00\x00\x00\x7b\x40\xe8\xdd\x00\x00\x00\x06\x74\x52\x4e\x53\x00\x00\x00"
        "\xff\x00\x00\xd0\x3e\x33\x7c\x00\x00\x00\x0f\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\xc0"
        "\xf0\x9f\x01\x00\x07\xff\x01\xff\x01\x7f\x89\xa7\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42"
        "\x60\x82",
        90);
    for (const std::string* bytes : {&palette, &colourKey}) {
        Image image;
        ASSERT_TRUE(ImageDecoder::decode(*bytes, image));
        ASSERT_EQ(image.width, 2);
        ASSERT_EQ(image.height, 1);
        EXPECT_EQ(image.pixel(0, 0)[0], 255);
        EXPECT_EQ(image.pixel(0, 0)[1], 0);
        EXPECT_EQ(image.pixel(0, 0)[3], 255);
        EXPECT_EQ(image.pixel(1, 0)[3], 0);
    }
}

namespace {

// A PNG written by hand, so each row can carry the filter the test picks. The zlib stream uses
// stored blocks: what is tested is the decoder's unfiltering, not anyone's compressor.
uint32_t crc32(const std::string& bytes) {
    uint32_t crc = 0xffffffffu;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::string bigEndian(uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}

std::string chunk(const std::string& type, const std::string& body) {
    return bigEndian(static_cast<uint32_t>(body.size())) + type + body +
           bigEndian(crc32(type + body));
}

std::string zlibStored(const std::string& data) {
    std::string out("\x78\x01", 2);
    for (std::size_t at = 0; at < data.size() || at == 0; at += 65535) {
        const std::size_t n = std::min<std::size_t>(65535, data.size() - at);
        out += static_cast<char>(at + n >= data.size() ? 1 : 0);
        out += static_cast<char>(n & 0xff);
        out += static_cast<char>(n >> 8);
        out += static_cast<char>(~n & 0xff);
        out += static_cast<char>((~n >> 8) & 0xff);
        out += data.substr(at, n);
        if (data.empty()) break;
    }
    uint32_t a = 1, b = 0;
    for (unsigned char c : data) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    return out + bigEndian((b << 16) | a);
}

int paethPredictor(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : (pb <= pc ? b : c);
}

// RGBA 8-bit PNG of `image`, row y filtered with filters[y % filters.size()].
std::string filteredPng(const Image& image, const std::vector<int>& filters) {
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    std::string raw;
    for (int y = 0; y < image.height; ++y) {
        const int filter = filters[y % filters.size()];
        raw += static_cast<char>(filter);
        const uint8_t* row = image.rgba.data() + rowBytes * y;
        for (std::size_t i = 0; i < rowBytes; ++i) {
            const int left = i >= 4 ? row[i - 4] : 0;
            const int up = y > 0 ? row[i - rowBytes] : 0;
            const int upLeft = y > 0 && i >= 4 ? row[i - rowBytes - 4] : 0;
            const int predicted[] = {0, left, up, (left + up) / 2,
                                     paethPredictor(left, up, upLeft)};
            raw += static_cast<char>((row[i] - predicted[filter]) & 0xff);
        }
    }
    std::string header =
        bigEndian(image.width) + bigEndian(image.height) + std::string("\x08\x06\0\0\0", 5);
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) +
           chunk("IDAT", zlibStored(raw)) + chunk("IEND", "");
}

Image noiseImage(int w, int h) {
    std::mt19937 random(7);
    Image image;
    image.width = w;
    image.height = h;
    image.rgba.resize(static_cast<std::size_t>(w) * h * 4);
    for (auto& byte : image.rgba) byte = static_cast<uint8_t>(random() & 0xff);
    // Some flat runs as well, where predictors tie and the tie-break order matters.
    for (int x = 0; x < w / 2; ++x) std::fill_n(image.rgba.begin() + x * 4, 4, uint8_t{200});
    return image;
}

}  // namespace

TEST(ImageDecoder, EveryRowFilterDecodesToTheOriginalPixels) {
    const Image image = noiseImage(37, 12);  // an odd width: no whole groups of pixels
    for (const std::vector<int>& filters : {std::vector<int>{0, 1, 2, 3, 4}, {4}, {3, 4}, {2}}) {
        Image back;
        ASSERT_TRUE(ImageDecoder::decode(filteredPng(image, filters), back));
        ASSERT_EQ(back.width, 37);
        ASSERT_EQ(back.height, 12);
        EXPECT_EQ(back.rgba, image.rgba) << "filters starting with " << filters[0];
    }
}

TEST(ImageDecoder, DamagedPngsAreRefused) {
    const Image small = noiseImage(9, 5);
    const std::string good = filteredPng(small, {4, 1});
    const std::string signatureAndHeader = good.substr(0, 8 + 25);
    // Unfiltered rows, each led by the filter byte `filterOfRow(y)`.
    auto rows = [&](auto filterOfRow) {
        std::string raw;
        for (int y = 0; y < 5; ++y) {
            raw += static_cast<char>(filterOfRow(y));
            raw.append(reinterpret_cast<const char*>(small.rgba.data()) + y * 36, 36);
        }
        return raw;
    };
    auto withRows = [&](const std::string& raw) {
        return signatureAndHeader + chunk("IDAT", zlibStored(raw)) + chunk("IEND", "");
    };
    ASSERT_TRUE([&] {
        Image i;
        return ImageDecoder::decode(withRows(rows([](int) { return 0; })), i);
    }());

    std::string badCrc = good;
    badCrc[good.find("IDAT") + 20] ^= 0x10;  // a pixel byte changed, the chunk's CRC kept
    std::string shortRows = rows([](int) { return 0; });
    shortRows.pop_back();  // the stream ends one byte before the last row does
    const std::string cases[] = {
        badCrc,
        withRows(rows([](int y) { return y == 2 ? 5 : 0; })),  // filter type 5 does not exist
        withRows(shortRows),
        good.substr(0, good.size() - 20),  // cut inside the image data
        // an ancillary chunk before the header: the header bytes would not be where the
        // size is read from
        good.substr(0, 8) + chunk("teXt", "a") + good.substr(8),
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        Image image;
        EXPECT_FALSE(ImageDecoder::decode(cases[i], image)) << "case " << i;
    }
    int w = 0, h = 0;
    EXPECT_FALSE(ImageDecoder::readPngSize(cases[std::size(cases) - 1], w, h));
}

TEST(Screenshot, WritesTheFramebufferAsAPng) {
    REQUIRE_GL();
    Renderer* renderer = rendertest::glRenderer();
    const int size = rendertest::FRAME_PIXELS;
    renderer->beginFrame(size, size, Rect(0, 0, size, size), Color4F(0, 0, 0, 1));
    ColorLayer* top = ColorLayer::create(Color4B(0, 200, 100, 255), size, size / 2.0f);
    top->setPosition(0, size / 2.0f);
    top->visit(*renderer, AffineTransform::IDENTITY, 0);
    renderer->flush();
    const std::string path = rendertest::fixtureDir() + "/screenshot.png";
    ASSERT_TRUE(Screenshot::saveFramebuffer(size, size, path));
    renderer->endFrame();
    std::string bytes;
    ASSERT_TRUE(FileUtils::readWholeFile(path, bytes));
    Image shot;
    ASSERT_TRUE(ImageDecoder::decode(bytes, shot));
    ASSERT_EQ(shot.width, size);
    EXPECT_EQ(shot.pixel(10, 10)[1], 200);  // first rows are the top of the screen
    EXPECT_EQ(shot.pixel(10, size - 10)[1], 0);
}
