// PNG files in and out: sizes from the header, pixels through a round trip, and screenshots.
#include <gtest/gtest.h>

#include <filesystem>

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

TEST(Screenshot, WritesTheFramebufferAsAPng) {
    REQUIRE_GL();
    Renderer* renderer = rendertest::glRenderer();
    const int size = rendertest::kFramePixels;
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
