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
