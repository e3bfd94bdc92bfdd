// Offscreen targets: what is drawn lands in the texture, in both pixel formats, and creation
// failures reach the caller.
#include <gtest/gtest.h>

#include <string>

#include "PixelCheck.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/DrawNode.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace {
// Left half red, right half half-transparent green, in a 64x32 target.
RenderTexture* paintedTarget(PixelFormat format, DepthStencil depthStencil) {
    RenderTexture* target = RenderTexture::create(64, 32, format, depthStencil);
    // A failed creation is passed on as null, and the callers assert on it before using the
    // target.
    if (!target) return nullptr;
    DrawNode* shapes = DrawNode::create();
    shapes->drawSolidRect(Vec2(0, 0), Vec2(32, 32), Color4F(1, 0, 0, 1));
    // The green covers only the lower half of the right side, so the blue clear colour stays
    // visible above it. With three distinct areas a flipped picture can be told from an upright
    // one.
    shapes->drawSolidRect(Vec2(32, 0), Vec2(64, 16), Color4F(0, 1, 0, 1));
    // Drawing into the target has to happen between beginWithClear and end.
    target->beginWithClear(0, 0, 1, 1);
    target->visitNode(shapes);
    target->end();
    return target;
}
}  // namespace

TEST(RenderTexture, HoldsWhatWasDrawnInBothFormats) {
    REQUIRE_GL();
    for (PixelFormat format : {PixelFormat::RGBA8888, PixelFormat::RGBA5551}) {
        // The 16-bit format is paired with a packed depth and stencil buffer and the 32-bit one
        // with none, so one loop covers both attachments.
        RefPtr<RenderTexture> target =
            paintedTarget(format, format == PixelFormat::RGBA5551 ? DepthStencil::DEPTH24_STENCIL8
                                                                  : DepthStencil::NONE);
        ASSERT_TRUE(target);
        EXPECT_TRUE(target->isOnGpu());
        Image pixels = target->readPixels();
        // The size is asserted before any lookup, because the pixel positions below are only valid
        // in a 64x32 image.
        ASSERT_EQ(pixels.width, 64);
        ASSERT_EQ(pixels.height, 32);
        const uint8_t* red = pixels.pixel(10, 10);    // rows top first: y=21 in target space
        // Row 28 is y = 31 - 28 = 3, inside the green band of y 0..16.
        const uint8_t* green = pixels.pixel(50, 28);  // bottom band
        // Row 4 is y = 27, above the green band, so only the clear colour can show.
        const uint8_t* blue = pixels.pixel(50, 4);    // cleared top right
        EXPECT_GT(red[0], 240);
        EXPECT_LT(red[1], 10);
        EXPECT_GT(green[1], 240);
        EXPECT_LT(green[0], 10);
        EXPECT_GT(blue[2], 240);
        EXPECT_LT(blue[0], 10);
    }
}

TEST(RenderTexture, SpriteOfItsTextureShowsItUpsideDownAndGetSpriteUpright) {
    REQUIRE_GL();
    RefPtr<RenderTexture> target = paintedTarget(PixelFormat::RGBA5551, DepthStencil::NONE);
    ASSERT_TRUE(target);
    Node* root = Node::create();
    Sprite* raw = Sprite::createWithTexture(target->getTexture());
    raw->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    raw->setPosition(0, 0);
    root->addChild(raw);
    // Moves the target clear of the raw sprite, which fills x 0..64. Both are then checked in the
    // same frame at the same inner column, 50.
    target->setPosition(100, 0);
    root->addChild(target.get());
    Image frame = rendertest::drawFrame(root);
    rendertest::saveForInspection(frame, "render-texture");
    // Upright (getSprite): green band at the bottom right.
    EXPECT_TRUE(rendertest::colorNear(frame, 100 + 50, 4, 0, 255, 0, 8));
    // At y 28 an upright picture shows the cleared area above the green band.
    EXPECT_TRUE(rendertest::colorNear(frame, 100 + 50, 28, 0, 0, 255, 8));
    // Raw texture: flipped, so the green band is on top.
    EXPECT_TRUE(rendertest::colorNear(frame, 50, 28, 0, 255, 0, 8));
    EXPECT_TRUE(rendertest::colorNear(frame, 50, 4, 0, 0, 255, 8));
    target->removeFromParent();
}

TEST(RenderTexture, WithAStencilBufferClipsWhatIsDrawnIntoIt) {
    REQUIRE_GL();
    DrawNode* stencil = DrawNode::create();
    // The stencil spans x 16..48 of the 64 wide target, so x 32 must show the red layer while x 4
    // and x 60 must keep the blue clear colour.
    stencil->drawSolidRect(Vec2(16, 0), Vec2(48, 32), Color4F(1, 1, 1, 1));
    // Held by a RefPtr because the same clipping node is drawn again for both buffer kinds and in
    // both passes.
    RefPtr<ClippingNode> clip = ClippingNode::create(stencil);
    clip->addChild(ColorLayer::create(Color4B(255, 0, 0, 255), 64, 32));
    for (DepthStencil kind : {DepthStencil::STENCIL, DepthStencil::DEPTH24_STENCIL8}) {
        RefPtr<RenderTexture> target = RenderTexture::create(64, 32, PixelFormat::RGBA8888, kind);
        ASSERT_TRUE(target);
        ASSERT_TRUE(target->isOnGpu());
        // Twice: the second pass must start from a cleared stencil.
        for (int pass = 0; pass < 2; ++pass) {
            target->beginWithClear(0, 0, 1, 1);
            target->visitNode(clip.get());
            target->end();
            Image pixels = target->readPixels();
            ASSERT_EQ(pixels.width, 64);
            const std::string where =
                "kind " + std::to_string(static_cast<int>(kind)) + ", pass " + std::to_string(pass);
            // The kind and pass are put in the message, since the same three checks run four
            // times.
            EXPECT_GT(pixels.pixel(32, 16)[0], 240) << "inside the stencil, " << where;
            EXPECT_GT(pixels.pixel(4, 16)[2], 240) << "left of it, " << where;
            EXPECT_GT(pixels.pixel(60, 16)[2], 240) << "right of it, " << where;
        }
    }
}

TEST(RenderTexture, CreationFailureIsReportedAndAStandInExistsWithoutGpu) {
    RenderTexture::setFailCreationForTesting(true);
    EXPECT_EQ(RenderTexture::create(32, 32), nullptr);
    // The switch is global, so it is turned off at once. Otherwise the next null could come from
    // it instead of from the zero width, and later tests would fail to create targets.
    RenderTexture::setFailCreationForTesting(false);
    EXPECT_EQ(RenderTexture::create(0, 32), nullptr);

    // The current renderer is shared state, so it is remembered here and put back at the end of
    // the test.
    Renderer* previous = Renderer::getCurrent();
    auto headless = Renderer::createHeadless();
    Renderer::setCurrent(headless.get());
    RefPtr<RenderTexture> standIn =
        RenderTexture::create(96, 48, PixelFormat::RGBA5551, DepthStencil::STENCIL);
    ASSERT_TRUE(standIn);
    EXPECT_FALSE(standIn->isOnGpu());
    EXPECT_EQ(standIn->getTexture()->getPixelsWide(), 96);
    EXPECT_EQ(standIn->getTexture()->getPixelsHigh(), 48);
    EXPECT_EQ(standIn->getSprite()->getContentSize(), Size(96, 48));
    // The drawing calls must be accepted without a GPU, and reading back then yields an empty
    // image.
    standIn->beginWithClear(1, 1, 1, 1);
    standIn->visitNode(ColorLayer::create(Color4B(255, 0, 0, 255), 10, 10));
    standIn->end();
    EXPECT_TRUE(standIn->readPixels().empty());
    Renderer::setCurrent(previous);
}
