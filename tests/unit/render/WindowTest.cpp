// The headless window: the surface the game asks for, and resize reports in pixels.
#include <gtest/gtest.h>

#include "RenderTestSupport.h"

using namespace engine;

TEST(Window, HeadlessContextHasTheRequestedSurface) {
    Window* window = rendertest::glWindow();
    // The window comes from shared test support, and without a GL context there is nothing to
    // check, so the test is skipped and does not fail.
    if (!window) GTEST_SKIP() << "no GL context";
    EXPECT_TRUE(window->isHeadless());
    EXPECT_EQ(window->stencilBits(), 8);
    EXPECT_EQ(window->pixelWidth(), rendertest::FRAME_PIXELS);
    EXPECT_EQ(window->pixelHeight(), rendertest::FRAME_PIXELS);
    EXPECT_FALSE(window->glRendererName().empty());
    EXPECT_FALSE(window->isInBackground());
}

TEST(Window, ResizeIsReportedOnceInPixels) {
    Window* window = rendertest::glWindow();
    if (!window) GTEST_SKIP() << "no GL context";
    std::vector<std::pair<int, int>> sizes;
    int backgrounds = 0;
    WindowCallbacks callbacks;
    // Both lambdas capture locals by reference, so they must be taken off the window before this
    // function returns.
    callbacks.onResize = [&](int w, int h) { sizes.emplace_back(w, h); };
    callbacks.onBackground = [&] { ++backgrounds; };
    window->setCallbacks(callbacks);
    window->setSize(300, 200);
    EXPECT_TRUE(window->pollEvents());
    // Going back to the frame size is the second resize, and it also leaves the window as
    // HeadlessContextHasTheRequestedSurface expects it.
    window->setSize(rendertest::FRAME_PIXELS, rendertest::FRAME_PIXELS);
    EXPECT_TRUE(window->pollEvents());
    window->setCallbacks({});
    // This is an ASSERT because the next lines index both entries; a missing report would
    // otherwise read past the end.
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_EQ(sizes[0], std::make_pair(300, 200));
    EXPECT_EQ(sizes[1], std::make_pair(rendertest::FRAME_PIXELS, rendertest::FRAME_PIXELS));
    EXPECT_EQ(backgrounds, 0);  // a hidden headless window is not "in the background"
}
