// A window that shows more of the world than the running scene was laid out for: the bars
// show the clear colour, never what the scene has beyond its area.
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/SceneRenderer.h"

using namespace engine;

namespace {
constexpr float kFrame = rendertest::FRAME_PIXELS;

class LetterboxTest : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_GL();
        director = Director::getInstance();
        director->reset();
        drawer = std::make_unique<SceneRenderer>(*rendertest::glRenderer());
        drawer->setClearColor(Color4F(0, 0, 1, 1));
    }
    void TearDown() override {
        if (!director) return;
        director->reset();
        drawer.reset();
        director->setDesignResolutionSize(kFrame, kFrame, ResolutionPolicy::FIXED_WIDTH);
    }
    // A scene whose backdrop reaches far past the visible area, as drifting tiles do.
    Scene* sceneWithWideBackdrop() {
        Scene* scene = Scene::create();
        ColorLayer* backdrop = ColorLayer::create(Color4B(255, 0, 0, 255), 8 * kFrame, 8 * kFrame);
        backdrop->setPosition(-4 * kFrame, -4 * kFrame);
        scene->addChild(backdrop);
        return scene;
    }
    Image frame() {
        Director::markDirty();
        director->step(0);
        return rendertest::glRenderer()->readPixels(0, 0, rendertest::FRAME_PIXELS,
                                                    rendertest::FRAME_PIXELS);
    }
    static bool isRed(const uint8_t* p) { return p[0] > 200 && p[2] < 50; }
    static bool isBar(const uint8_t* p) { return p[0] < 50 && p[2] > 200; }

    Director* director = nullptr;
    std::unique_ptr<SceneRenderer> drawer;
};
}  // namespace

TEST_F(LetterboxTest, AGrownWindowShowsBarsBesideTheLaidOutArea) {
    director->setDesignResolutionSize(kFrame, kFrame, ResolutionPolicy::FIXED_WIDTH);
    director->runWithScene(sceneWithWideBackdrop());
    EXPECT_TRUE(isRed(rendertest::worldPixel(frame(), 250, 250))) << "no bar before the resize";
    // The window now shows twice the world each way: the scene keeps its own area.
    director->setDesignResolutionSize(2 * kFrame, 2 * kFrame, ResolutionPolicy::FIXED_WIDTH);
    const Image shown = frame();
    const auto pixelAt = [&](float wx, float wy) {  // world point to frame pixel (half scale)
        return shown.rgba.data() +
               (static_cast<std::size_t>(kFrame - 1 - wy / 2) * rendertest::FRAME_PIXELS +
                static_cast<std::size_t>(wx / 2)) *
                   4;
    };
    EXPECT_TRUE(isRed(pixelAt(kFrame / 2, kFrame / 2)));
    EXPECT_TRUE(isBar(pixelAt(1.5f * kFrame, kFrame / 2)));
    EXPECT_TRUE(isBar(pixelAt(kFrame / 2, 1.5f * kFrame)));
    // A scene made after the resize is laid out for the whole window.
    director->replaceScene(sceneWithWideBackdrop());
    const Image next = frame();
    EXPECT_TRUE(isRed(next.rgba.data() + (10 * rendertest::FRAME_PIXELS + 250) * 4));
}

TEST_F(LetterboxTest, ShowAllBarsAtStartUpStayBars) {
    // A landscape window: the design area in the middle, bars at the sides.
    director->setDesignResolutionSize(kFrame / 2, kFrame, ResolutionPolicy::SHOW_ALL);
    director->runWithScene(sceneWithWideBackdrop());
    const Image shown = frame();
    const auto pixel = [&](int x, int yFromTop) {
        return shown.rgba.data() +
               (static_cast<std::size_t>(yFromTop) * rendertest::FRAME_PIXELS + x) * 4;
    };
    EXPECT_TRUE(isBar(pixel(5, 128)));
    EXPECT_TRUE(isRed(pixel(128, 128)));
    EXPECT_TRUE(isBar(pixel(250, 128)));
}
