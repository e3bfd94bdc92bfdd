// Scene transitions drawn for real through the Director, frame by frame.
#include <gtest/gtest.h>

#include <array>

#include "PixelCheck.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/TransitionCrossFade.h"
#include "engine/render/TransitionFade.h"

using namespace engine;

namespace {
// A quarter of the one-second fades and half of the 0.5 s one, so four steps or two end them
// exactly. 0.25 has an exact binary value, so the sum reaches the duration without rounding error.
constexpr float STEP = 0.25f;

// The layer is the scene's first child and as large as the frame, so the centre pixel shows its
// colour. The test on unchanged frames reaches that layer through getChildren()[0].
Scene* coloured(const Color4B& color) {
    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create(color, rendertest::FRAME_PIXELS, rendertest::FRAME_PIXELS));
    return scene;
}

// Centre pixel of the frame the Director drew last.
std::array<int, 3> centreAfterStep(float dt) {
    Director::getInstance()->step(dt);
    Image frame = rendertest::glRenderer()->readPixels(0, 0, rendertest::FRAME_PIXELS,
                                                       rendertest::FRAME_PIXELS);
    // p points into frame, so the three channels are copied into the returned array before frame
    // is destroyed.
    const uint8_t* p = rendertest::worldPixel(frame, 128, 128);
    return {p[0], p[1], p[2]};
}

class TransitionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, but gtest still calls TearDown.
        if (!rendertest::glRenderer()) GTEST_SKIP() << "no GL context";
        Director::getInstance()->reset();
        Director::getInstance()->runWithScene(coloured(Color4B(255, 0, 0, 255)));
        // A step of zero length lets the red scene take over before a test asks for its
        // replacement.
        Director::getInstance()->step(0);
    }
    void TearDown() override { Director::getInstance()->reset(); }
};

// Each channel may be off by up to 8, which absorbs rounding in the blend: an expected 191 accepts
// 183 to 199.
void expectNear(const std::array<int, 3>& got, int r, int g, int b, const char* when) {
    EXPECT_NEAR(got[0], r, 8) << when;
    EXPECT_NEAR(got[1], g, 8) << when;
    EXPECT_NEAR(got[2], b, 8) << when;
}
}  // namespace

TEST_F(TransitionTest, FadeGoesThroughTheColourAndEndsOnTheNewScene) {
    Scene* blue = coloured(Color4B(0, 0, 255, 255));
    Director::getInstance()->replaceScene(TransitionFade::create(1.0f, blue, Color3B::BLACK));
    Director::getInstance()->step(0);  // the transition starts
    // The veil takes the first half second to close, so at 0.25 s it is half opaque and red drops
    // from 255 to about 128. The second half mirrors this over blue.
    expectNear(centreAfterStep(STEP), 128, 0, 0, "a quarter in: red half veiled");
    expectNear(centreAfterStep(STEP), 0, 0, 0, "halfway: all colour");
    expectNear(centreAfterStep(STEP), 0, 0, 128, "three quarters: blue half veiled");
    centreAfterStep(STEP);
    // The fourth step brings the fade to its full second. The extra step of zero length then draws
    // the new scene without moving time on.
    expectNear(centreAfterStep(0), 0, 0, 255, "done");
    EXPECT_EQ(Director::getInstance()->getRunningScene(), blue);
}

TEST_F(TransitionTest, CrossFadeBlendsBothScenes) {
    Scene* blue = coloured(Color4B(0, 0, 255, 255));
    Director::getInstance()->replaceScene(TransitionCrossFade::create(1.0f, blue));
    Director::getInstance()->step(0);
    // At a quarter the old scene weighs 0.75 and the new one 0.25: 255 x 0.75 is about 191 red and
    // 255 x 0.25 about 64 blue.
    expectNear(centreAfterStep(STEP), 191, 0, 64, "a quarter in");
    expectNear(centreAfterStep(STEP), 128, 0, 128, "halfway");
    centreAfterStep(STEP);
    centreAfterStep(STEP);
    expectNear(centreAfterStep(0), 0, 0, 255, "done");
    EXPECT_EQ(Director::getInstance()->getRunningScene(), blue);
}

TEST_F(TransitionTest, CrossFadeFreesItsTargetWhenItEnds) {
    // The test holds its own reference, so the transition can still be asked about its target
    // after the Director has moved on to the new scene.
    RefPtr<TransitionCrossFade> fade(
        TransitionCrossFade::create(0.5f, coloured(Color4B(0, 0, 255, 255))));
    Director::getInstance()->replaceScene(fade.get());
    Director::getInstance()->step(0);
    centreAfterStep(STEP);
    EXPECT_TRUE(fade->hasTarget()) << "mid-fade";
    centreAfterStep(STEP);
    centreAfterStep(0);
    EXPECT_FALSE(fade->hasTarget()) << "the new scene runs alone";
}

TEST_F(TransitionTest, NothingChangedMeansNoNewFrame) {
    // SetUp has already stepped the Director, so the test compares against this starting count and
    // not against zero.
    const uint64_t drawn = Director::getInstance()->getDrawnFrameCount();
    Director::getInstance()->step(1.0f / 60);
    Director::getInstance()->step(1.0f / 60);
    EXPECT_EQ(Director::getInstance()->getDrawnFrameCount(), drawn);
    // Changing a node's opacity is enough to make the next step draw. The step after that finds
    // nothing new, so the count rises by one in total.
    Director::getInstance()->getRunningScene()->getChildren()[0]->setOpacity(100);
    Director::getInstance()->step(1.0f / 60);
    EXPECT_EQ(Director::getInstance()->getDrawnFrameCount(), drawn + 1);
    Director::getInstance()->step(1.0f / 60);
    EXPECT_EQ(Director::getInstance()->getDrawnFrameCount(), drawn + 1);
}
