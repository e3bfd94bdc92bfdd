// Texture pixels: premultiplication, and pixels decoded ahead on a worker thread.
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

using namespace engine;

TEST(TexturePixels, PremultipliedValuesAreRoundedForEveryColourAndAlpha) {
    Image image;
    image.width = 256;
    image.height = 256;
    image.rgba.resize(256 * 256 * 4);
    // One row for each alpha and one column for each colour value, so the 256x256 image holds all
    // 65536 pairs. Green runs opposite to red, which makes a swap of the two show up.
    for (int a = 0; a < 256; ++a) {
        for (int c = 0; c < 256; ++c) {
            uint8_t* p = image.rgba.data() + (a * 256 + c) * 4;
            p[0] = static_cast<uint8_t>(c);
            p[1] = static_cast<uint8_t>(255 - c);
            p[2] = static_cast<uint8_t>(c);
            p[3] = static_cast<uint8_t>(a);
        }
    }
    RefPtr<Texture> texture = Texture::createWithImage(image, PixelFormat::RGBA8888);
    ASSERT_TRUE(texture);
    const std::vector<uint8_t>& pixels = texture->pendingPixels();
    // Mismatches are counted rather than checked one by one, so a wrong formula gives one failure
    // instead of up to 196608.
    int wrong = 0;
    for (int a = 0; a < 256; ++a) {
        for (int c = 0; c < 256; ++c) {
            const uint8_t* p = pixels.data() + (a * 256 + c) * 4;
            // Adding 127 before dividing by 255 rounds to the nearest integer. For colour 3 at
            // alpha 128, 384 / 255 is about 1.506; (384 + 127) / 255 gives 2, where plain integer
            // division would give 1.
            wrong += p[0] != (c * a + 127) / 255;
            wrong += p[1] != ((255 - c) * a + 127) / 255;
            wrong += p[3] != a;
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST(TexturePixels, PrefetchedPixelsAreTheOnesADrawWouldDecode) {
    rendertest::fixtureDir();
    Image image = rendertest::solidImage(40, 30, 200, 100, 50, 160);
    // A patch with its own colour and alpha makes misplaced rows or columns visible in the
    // comparison.
    rendertest::fillRect(image, 3, 4, 10, 5, 0, 250, 0, 255);
    rendertest::writeFixturePng("prefetch-40x30.png", image);
    RefPtr<Texture> lazy = Texture::createWithImageFile("prefetch-40x30.png");
    RefPtr<Texture> ahead = Texture::createWithImageFile("prefetch-40x30.png");
    ASSERT_TRUE(lazy && ahead);
    EXPECT_FALSE(ahead->isPrefetching());
    ahead->prefetchPixels();
    ahead->prefetchPixels();  // a second call starts nothing new
    // This must hold even if the worker is already done: the state ends when the pixels are taken,
    // not when decoding finishes.
    EXPECT_TRUE(ahead->isPrefetching());
    // Asking for the pixels waits for the worker and takes its result, so afterwards the texture
    // is no longer prefetching.
    EXPECT_EQ(ahead->pendingPixels(), lazy->pendingPixels());
    EXPECT_FALSE(ahead->isPrefetching());
    EXPECT_EQ(ahead->pendingPixels().size(), 40u * 30u * 4u);

    // Textures that do not wait for a file have nothing to prefetch.
    RefPtr<Texture> generated = Texture::createWithImage(image, PixelFormat::RGBA8888);
    generated->prefetchPixels();
    EXPECT_FALSE(generated->isPrefetching());
}

TEST(TexturePixels, APrefetchOfABrokenFileIsReportedOnceAndLeavesNoPixels) {
    rendertest::fixtureDir();
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x14\0\0\0\x0c", 24);
    bytes += std::string(64, '\x5a');
    rendertest::writeFixtureText("broken-prefetch.png", bytes);
    RefPtr<Texture> texture = Texture::createWithImageFile("broken-prefetch.png");
    ASSERT_TRUE(texture);
    const int before = logLineCount();
    texture->prefetchPixels();
    EXPECT_TRUE(texture->pendingPixels().empty());
    // The second read has to stay silent: another report would raise the count below to 2.
    EXPECT_TRUE(texture->pendingPixels().empty());
    EXPECT_EQ(logLineCount(), before + 1);
}

TEST(TexturePixels, ATextureMayGoWhileItsPixelsAreStillDecoding) {
    rendertest::fixtureDir();
    rendertest::writeFixturePng("prefetch-gone.png", rendertest::solidImage(512, 512, 1, 2, 3));
    // Apart from the creation check, the test passes by not crashing or hanging. Four rounds with
    // a 512x512 image give the release several chances to land at different points of the decode.
    for (int i = 0; i < 4; ++i) {
        RefPtr<Texture> texture = Texture::createWithImageFile("prefetch-gone.png");
        ASSERT_TRUE(texture);
        texture->prefetchPixels();
        // Clearing the RefPtr drops one reference; the autorelease pool can hold another from
        // creation, so the drain has to follow before the texture can go.
        texture = nullptr;
        AutoreleasePool::instance().drain();  // the last reference goes with the decode in flight
    }
}

TEST(TexturePixels, UploadNowTakesThePrefetchAndFreesTheCpuCopy) {
    REQUIRE_GL();
    rendertest::fixtureDir();
    rendertest::writeFixturePng("prefetch-blue.png", rendertest::solidImage(32, 32, 0, 0, 255));
    Sprite* sprite = Sprite::create("prefetch-blue.png");
    ASSERT_NE(sprite, nullptr);
    RefPtr<Node> keep(sprite);
    Texture* texture = sprite->getTexture();
    texture->prefetchPixels();
    // The upload uses up the pending prefetch, so one call leaves the texture on the GPU, no
    // longer prefetching and without its CPU copy.
    ASSERT_TRUE(texture->uploadNow());
    EXPECT_TRUE(texture->isOnGpu());
    EXPECT_FALSE(texture->isPrefetching());
    EXPECT_TRUE(texture->pendingPixels().empty());
    sprite->setPosition(128, 128);
    const Image frame = rendertest::drawFrame(sprite);
    const uint8_t* p = rendertest::worldPixel(frame, 128, 128);
    EXPECT_EQ(p[2], 255);
    EXPECT_EQ(p[0], 0);
}

TEST(TexturePixels, OnlyAFileWithEveryPixelOpaqueIsOpaque) {
    rendertest::fixtureDir();
    Image whole = rendertest::solidImage(8, 8, 10, 20, 30);
    Image holed = whole;
    // A single pixel at alpha 254 in the last corner: a check that samples, stops early or accepts
    // nearly opaque would miss it.
    rendertest::fillRect(holed, 7, 7, 1, 1, 10, 20, 30, 254);
    rendertest::writeFixturePng("opaque-8x8.png", whole);
    rendertest::writeFixturePng("holed-8x8.png", holed);
    RefPtr<Texture> opaque = Texture::createWithImageFile("opaque-8x8.png");
    RefPtr<Texture> translucent = Texture::createWithImageFile("holed-8x8.png");
    RefPtr<Texture> generated = Texture::createWithImage(whole, PixelFormat::RGBA8888);
    ASSERT_TRUE(opaque && translucent && generated);
    EXPECT_FALSE(opaque->isOpaque()) << "not known before its pixels are read";
    // Called for their effect: opacity is known once the pixels have been read, and until then the
    // answer is the cautious false.
    opaque->pendingPixels();
    translucent->pendingPixels();
    EXPECT_TRUE(opaque->isOpaque());
    EXPECT_FALSE(translucent->isOpaque());
    EXPECT_FALSE(generated->isOpaque()) << "pixels that may be replaced are never taken as opaque";
}

namespace {
using rendertest::ViewScale;

// Columns alternate red and blue: any halving shows as purple.
Image stripes(int w, int h) {
    Image image = rendertest::solidImage(w, h, 255, 0, 0);
    // Each pair of columns averages to (255 + 0) / 2 = 127.5, stored as 128, in both red and blue.
    for (int x = 1; x < w; x += 2) rendertest::fillRect(image, x, 0, 1, h, 0, 0, 255, 255);
    return image;
}
}  // namespace

// An image is halved while both sides are even and the result still has at least the detail the
// view shows. At 0.2, 8x4 goes to 4x2 and then 2x1; a third halving would leave 0.125 of the
// width, too little. At 0.25, 6x4 stops at 3x2 because 3 is odd. At 0.51, half is already too
// small, so 8x4 stays.
TEST(TexturePixels, AnImageStoredAtViewScaleKeepsOnlyTheDetailTheViewShows) {
    rendertest::fixtureDir();
    rendertest::writeFixturePng("detail-8x4.png", stripes(8, 4));
    rendertest::writeFixturePng("detail-6x4.png", stripes(6, 4));
    rendertest::writeFixturePng("detail-7x4.png", stripes(7, 4));
    struct Case {
        const char* file;
        bool stored;
        float viewScale;
        bool prefetch;
        int wide, high;
    } cases[] = {
        {"detail-8x4.png", true, 0.5f, false, 4, 2},  {"detail-8x4.png", true, 0.5f, true, 4, 2},
        {"detail-8x4.png", true, 0.25f, false, 2, 1}, {"detail-8x4.png", true, 0.2f, true, 2, 1},
        {"detail-6x4.png", true, 0.25f, false, 3, 2},  // halves once, not twice
        {"detail-7x4.png", true, 0.5f, false, 7, 4},   // odd sides stay whole
        {"detail-8x4.png", true, 0.51f, false, 8, 4},  // a little more than half needs it all
        {"detail-8x4.png", false, 0.5f, false, 8, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " at " + std::to_string(c.viewScale));
        // The view scale holds until the end of this loop pass. Both it and the stored flag are
        // set before decoding is asked for, on the prefetch path as well as the direct one.
        ViewScale view(c.viewScale);
        RefPtr<Texture> texture = Texture::createWithImageFile(c.file);
        ASSERT_TRUE(texture);
        texture->setStoredAtViewScale(c.stored);
        if (c.prefetch) texture->prefetchPixels();
        const std::vector<uint8_t>& pixels = texture->pendingPixels();
        EXPECT_EQ(texture->getStoredWide(), c.wide);
        EXPECT_EQ(texture->getStoredHigh(), c.high);
        // Character 7 of the file name is the width digit, as in detail-8x4.png, so names in the
        // table need a one-digit width at that place.
        EXPECT_EQ(texture->getPixelsWide(), c.file[7] - '0') << "the picture keeps its size";
        ASSERT_EQ(pixels.size(), static_cast<std::size_t>(c.wide * c.high * 4));
        const bool halved = c.wide < texture->getPixelsWide();
        // Halving twice also gives 128, since the second step averages equal purple pixels.
        EXPECT_EQ(pixels[0], halved ? 128 : 255);
        EXPECT_EQ(pixels[2], halved ? 128 : 0);
        EXPECT_EQ(pixels[3], 255);
        EXPECT_TRUE(texture->isOpaque());
    }
}

TEST(TexturePixels, AResizedWindowUploadsAStoredImageAgainAtItsNewDetail) {
    REQUIRE_GL();
    rendertest::fixtureDir();
    rendertest::writeFixturePng("detail-resize.png", stripes(64, 64));
    Sprite* sprite = Sprite::create("detail-resize.png");
    ASSERT_NE(sprite, nullptr);
    RefPtr<Node> keep(sprite);
    Texture* texture = sprite->getTexture();
    texture->setStoredAtViewScale(true);
    {
        // Leaving this block ends the half scale, which alone makes the stored size stale; nothing
        // is called on the texture in between.
        ViewScale half(0.5f);
        ASSERT_TRUE(texture->uploadNow());
        EXPECT_EQ(texture->getStoredWide(), 32);
        EXPECT_FALSE(texture->isStoredSizeStale());
    }
    EXPECT_TRUE(texture->isStoredSizeStale());
    sprite->setPosition(128, 128);
    // Drawing is enough to replace the stale 32-column upload with one of 64 columns; the test
    // makes no second uploadNow call.
    const Image frame = rendertest::drawFrame(sprite);
    EXPECT_EQ(texture->getStoredWide(), 64);
    EXPECT_FALSE(texture->isStoredSizeStale());
    // Drawn at full size, neighbouring columns show their own colours again.
    const uint8_t* left = rendertest::worldPixel(frame, 128, 128);
    const uint8_t* right = rendertest::worldPixel(frame, 129, 128);
    // With 32 stored columns both pixels would be the same purple. Either order of red and blue is
    // accepted, so the test does not depend on which column lands on pixel 128.
    EXPECT_NE(left[0], right[0]);
    EXPECT_TRUE((left[0] == 255 && left[2] == 0) || (left[0] == 0 && left[2] == 255));
}
