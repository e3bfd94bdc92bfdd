// The demo scene draws every facility; written as a PNG for people to look at.
#include <gtest/gtest.h>

#include "PixelCheck.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/DemoScene.h"
#include "engine/render/RenderTexture.h"

using namespace engine;

// Draws the demo scene off screen at half size, counts the draw calls that takes and saves the
// result as a picture. The director is shared, so its frame and design sizes are changed for the
// scene and set to the test frame's again before the pixels are checked.
TEST(DemoScene, DrawsAPortraitScreenInAFewCalls) {
    REQUIRE_GL();
    FileUtils::getInstance()->addSearchPath("/usr/share/fonts/truetype/dejavu");
    Director* director = Director::getInstance();
    director->setFrameSize(Size(540, 960));
    director->setDesignResolutionSize(1080, 1920, ResolutionPolicy::FIXED_WIDTH);
    RefPtr<Scene> scene = createRenderDemoScene("DejaVuSans-Bold.ttf");
    RefPtr<RenderTexture> target =
        RenderTexture::create(540, 960, PixelFormat::RGBA8888, DepthStencil::STENCIL);
    ASSERT_TRUE(target);
    Node* half = Node::create();
    // The design is 1080 x 1920 and the target 540 x 960, so half scale fits exactly.
    half->setScale(0.5f);
    half->addChild(scene.get());
    Renderer* renderer = rendertest::glRenderer();
    // The counter is a running total; only the difference of two readings belongs to this scene.
    const uint64_t before = renderer->getTotalDrawCalls();
    target->beginWithClear(0, 0, 0, 1);
    target->visitNode(half);
    target->end();
    const uint64_t calls = renderer->getTotalDrawCalls() - before;
    half->removeAllChildren();
    director->setFrameSize(Size(rendertest::FRAME_PIXELS, rendertest::FRAME_PIXELS));
    director->setDesignResolutionSize(rendertest::FRAME_PIXELS, rendertest::FRAME_PIXELS,
                                      ResolutionPolicy::FIXED_WIDTH);

    Image pixels = target->readPixels();
    ASSERT_FALSE(pixels.empty());
    ImageDecoder::writePng(pixels,
                           std::string(TC_BINARY_DIR) + "/render-test-output/demo-scene.png");
    // The gradient background reaches the top left corner.
    const uint8_t* corner = pixels.pixel(2, 2);
    // The target was cleared with red 0, so a high red here can only come from the scene.
    EXPECT_GT(corner[0], 200);
    EXPECT_LT(calls, 40u);
}
