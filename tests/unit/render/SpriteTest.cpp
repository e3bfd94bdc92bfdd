// Sprites from images and sheet frames, drawn for real and read back.
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "TestSheet.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"

using namespace engine;
using rendertest::drawFrame;
using rendertest::worldPixel;

namespace {
// Uses EXPECT, not ASSERT, so one wrong channel does not hide the others or stop the test; the
// tolerance of 2 absorbs rounding from blending.
void expectColor(const Image& frame, int x, int y, int r, int g, int b, int tolerance = 2) {
    const uint8_t* p = worldPixel(frame, x, y);
    EXPECT_NEAR(p[0], r, tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(p[1], g, tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(p[2], b, tolerance) << "at " << x << "," << y;
}

Sprite* placed(Sprite* s, float x, float y, float scale = 1) {
    s->setPosition(x, y);
    s->setScale(scale);
    return s;
}
}  // namespace

TEST(Sprite, TintAndOpacityColourItsCentre) {
    REQUIRE_GL();
    rendertest::fixtureDir();
    rendertest::writeFixturePng("white32.png", rendertest::solidImage(32, 32, 255, 255, 255));
    Sprite* tinted = placed(Sprite::create("white32.png"), 64, 64);
    ASSERT_NE(tinted, nullptr);
    // The image is white, so the tint itself reads back. With opacity 128 it is scaled by 128 /
    // 255, which turns 200, 100, 50 into about 100, 50, 25.
    tinted->setColor(Color3B(200, 100, 50));
    Sprite* faded = placed(Sprite::create("white32.png"), 160, 64);
    faded->setColor(Color3B(200, 100, 50));
    faded->setOpacity(128);
    Node* root = Node::create();
    root->addChild(tinted);
    root->addChild(faded);
    Image frame = drawFrame(root);
    rendertest::saveForInspection(frame, "sprite-tint");
    expectColor(frame, 64, 64, 200, 100, 50);
    expectColor(frame, 160, 64, 100, 50, 25);  // over black
    // Centred at 64, the sprite spans 48 to 80, so y 100 is above it.
    expectColor(frame, 64, 100, 0, 0, 0);      // outside the 32x32 sprite
}

TEST(Sprite, SheetFramesKeepOrientationFlipsAndTrimOffset) {
    REQUIRE_GL();
    rendertest::loadTestSheet();
    Node* root = Node::create();
    // Scaled by 4 so every half is many pixels wide and sampling edges do not matter.
    Sprite* rotated = placed(Sprite::createWithSpriteFrameName("rot.png"), 70, 200, 4);
    Sprite* flipped = placed(Sprite::createWithSpriteFrameName("rot.png"), 70, 120, 4);
    // The flip applies to the upright picture, not to the turned cell on the sheet, so left and
    // right swap on screen.
    flipped->setFlippedX(true);
    // The trim offset (4, -4) times the scale of 4 moves the blue square's centre 16 right and 16
    // down from (200, 60), which is where it is probed.
    Sprite* trimmed = placed(Sprite::createWithSpriteFrameName("trim.png"), 200, 60, 4);
    root->addChild(rotated);
    root->addChild(flipped);
    root->addChild(trimmed);
    // Content sizes are those of the upright, untrimmed picture: not the 16x32 cell of rot.png,
    // nor the 8x8 cell of trim.png.
    EXPECT_EQ(rotated->getContentSize(), Size(32, 16));
    EXPECT_EQ(trimmed->getContentSize(), Size(16, 16));
    Image frame = drawFrame(root);
    rendertest::saveForInspection(frame, "sprite-sheet-frames");
    // 32 units is a quarter of the scaled width of 128, which puts the probes in the middle of
    // each half.
    expectColor(frame, 70 - 32, 200, 255, 0, 0);  // left half red
    expectColor(frame, 70 + 32, 200, 0, 255, 0);  // right half green
    expectColor(frame, 70 - 32, 120, 0, 255, 0);  // mirrored
    expectColor(frame, 70 + 32, 120, 255, 0, 0);
    // The 8x8 picture fills the bottom-right quarter of its 16x16 frame, which spans 64 pixels.
    expectColor(frame, 200 + 16, 60 - 16, 0, 0, 255);
    expectColor(frame, 200 - 16, 60 + 16, 0, 0, 0);
}

TEST(Sprite, UnknownFrameIsLoggedOnceAndDrawsNothing) {
    // Log lines are counted as a difference because earlier tests in the same process may have
    // logged too. Two requests for the missing name must add one line.
    const int before = logLineCount();
    Sprite* a = Sprite::createWithSpriteFrameName("no-such-frame.png");
    Sprite* b = Sprite::createWithSpriteFrameName("no-such-frame.png");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(logLineCount(), before + 1);
    EXPECT_EQ(a->getTexture(), nullptr);
    EXPECT_EQ(a->getContentSize(), Size::ZERO);
    Renderer* renderer = rendertest::glRenderer();
    // The checks above need no GPU, so they run in any case; without a renderer the test ends
    // here.
    if (!renderer) return;
    a->setPosition(128, 128);
    Image frame = drawFrame(a);
    expectColor(frame, 128, 128, 0, 0, 0);
    EXPECT_EQ(renderer->getLastFrameDrawCalls(), 0);
}

TEST(Sprite, FiveHundredSheetSpritesTakeOneDrawCall) {
    REQUIRE_GL();
    rendertest::loadTestSheet();
    Node* root = Node::create();
    const char* names[] = {"red.png", "green.png", "white.png", "rot.png", "trim.png"};
    // Neighbouring sprites use different frames, positions and angles but share one texture and
    // blend mode, so they can stay in one batch. For example, i = 40 gives x = 8 + 280 % 240 = 48.
    for (int i = 0; i < 500; ++i) {
        Sprite* s = Sprite::createWithSpriteFrameName(names[i % 5]);
        s->setPosition(static_cast<float>(8 + (i * 7) % 240),
                       static_cast<float>(8 + (i * 13) % 240));
        s->setRotation(static_cast<float>(i));
        root->addChild(s);
    }
    drawFrame(root);
    EXPECT_EQ(rendertest::glRenderer()->getLastFrameDrawCalls(), 1);
}

TEST(Sprite, TextureOrBlendChangeStartsANewBatch) {
    REQUIRE_GL();
    rendertest::loadTestSheet();
    rendertest::writeFixturePng("white32.png", rendertest::solidImage(32, 32, 255, 255, 255));
    Node* root = Node::create();
    root->addChild(Sprite::createWithSpriteFrameName("red.png"));
    root->addChild(Sprite::createWithSpriteFrameName("green.png"));  // same sheet: joins
    root->addChild(Sprite::create("white32.png"));                   // other texture
    Sprite* additive = Sprite::create("white32.png");
    additive->setBlendFunc(BlendFunc::ADDITIVE);  // other blend
    root->addChild(additive);
    root->addChild(Sprite::createWithSpriteFrameName("red.png"));  // back to the sheet
    drawFrame(root);
    // The runs in drawing order are red with green, white, additive white, and red again. The last
    // red cannot join the first run without changing what is drawn over what.
    EXPECT_EQ(rendertest::glRenderer()->getLastFrameDrawCalls(), 4);
}

TEST(Texture, SizeIsKnownWithoutGpuAndPixelsArePremultiplied) {
    rendertest::fixtureDir();
    rendertest::writeFixturePng("half-red-24x10.png",
                                rendertest::solidImage(24, 10, 255, 0, 0, 128));
    RefPtr<Texture> texture = Texture::createWithImageFile("half-red-24x10.png");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->getPixelsWide(), 24);
    EXPECT_EQ(texture->getPixelsHigh(), 10);
    ASSERT_FALSE(texture->pendingPixels().empty());
    // Red 255 at alpha 128 is stored as 255 * 128 / 255 = 128, while alpha keeps its value.
    EXPECT_EQ(texture->pendingPixels()[0], 128);
    EXPECT_EQ(texture->pendingPixels()[3], 128);
    EXPECT_EQ(Texture::createWithImageFile("missing-image.png"), nullptr);
}

TEST(Texture, ImageTexturesComeBackAfterTheGpuForgetsThem) {
    REQUIRE_GL();
    rendertest::fixtureDir();
    rendertest::writeFixturePng("cyan32.png", rendertest::solidImage(32, 32, 0, 255, 255));
    Sprite* sprite = placed(Sprite::create("cyan32.png"), 128, 128);
    ASSERT_NE(sprite, nullptr);
    // Holds the sprite, and through it the texture, across both frames.
    RefPtr<Node> keep(sprite);
    drawFrame(sprite);
    EXPECT_TRUE(sprite->getTexture()->isOnGpu());
    EXPECT_TRUE(sprite->getTexture()->pendingPixels().empty());  // the CPU copy went after upload
    // The pixels are gone from both the CPU and the GPU side after this, so the second frame has
    // to get them from cyan32.png again.
    Texture::forgetAllGpuStorage();
    EXPECT_FALSE(sprite->getTexture()->isOnGpu());
    Image frame = drawFrame(sprite);
    expectColor(frame, 128, 128, 0, 255, 255);
}

TEST(Texture, PngWithABrokenBodyKeepsItsSizeAndDrawsNothing) {
    rendertest::fixtureDir();
    // A valid PNG header (signature and IHDR size 20x12) followed by garbage.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x14\0\0\0\x0c", 24);
    // The explicit length of 24 above is needed because the header contains zero bytes, at which a
    // plain C string would end. The size can be read from the header, but decoding this filler
    // fails.
    bytes += std::string(64, '\x5a');
    rendertest::writeFixtureText("broken.png", bytes);
    const int before = logLineCount();
    Sprite* sprite = Sprite::create("broken.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(20, 12));
    if (rendertest::glRenderer()) {
        sprite->setPosition(128, 128);
        sprite->setScale(4);
        Image frame = drawFrame(sprite);
        expectColor(frame, 128, 128, 0, 0, 0);
    } else {
        // Without a renderer nothing would ask for the pixels; this call forces the decode, so the
        // single log line below is expected either way.
        sprite->getTexture()->pendingPixels();
    }
    EXPECT_EQ(logLineCount(), before + 1);
}
