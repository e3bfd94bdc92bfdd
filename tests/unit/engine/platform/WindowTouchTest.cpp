// Touch screens drive the same pointer as the mouse: the first finger down is the pointer until
// it lifts, further fingers and the fingers SDL derives from the mouse are left out.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "support/GlTestWindow.h"

namespace {

constexpr int SIDE = 64;

void pushFinger(Uint32 type, SDL_TouchID device, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = device;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    SDL_PushEvent(&event);
}

}  // namespace

TEST(WindowTouch, TheFirstFingerIsThePointerUntilItLifts) {
    engine::Window* window = testsupport::glTestWindow("window touch", SIDE, SIDE).window.get();
    ASSERT_NE(window, nullptr);
    std::vector<engine::PointerEvent> seen;
    engine::WindowCallbacks callbacks;
    callbacks.onPointer = [&](const engine::PointerEvent& e) { seen.push_back(e); };
    window->setCallbacks(callbacks);
    window->pollEvents();  // whatever opening the window queued
    seen.clear();

    constexpr SDL_TouchID SCREEN = 7;
    pushFinger(SDL_FINGERDOWN, SCREEN, 1, 0.25f, 0.5f);
    pushFinger(SDL_FINGERDOWN, SCREEN, 2, 0.9f, 0.9f);  // a second finger: left out
    pushFinger(SDL_FINGERMOTION, SCREEN, 2, 0.8f, 0.8f);
    pushFinger(SDL_FINGERMOTION, SCREEN, 1, 0.5f, 0.5f);
    pushFinger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 3, 0.1f, 0.1f);  // the mouse, seen as a finger
    pushFinger(SDL_FINGERUP, SCREEN, 1, 0.75f, 0.25f);
    pushFinger(SDL_FINGERUP, SCREEN, 2, 0.8f, 0.8f);
    window->pollEvents();

    const float w = static_cast<float>(window->pixelWidth());
    const float h = static_cast<float>(window->pixelHeight());
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].phase, engine::PointerPhase::DOWN);
    EXPECT_FLOAT_EQ(seen[0].x, 0.25f * w);
    EXPECT_FLOAT_EQ(seen[0].y, 0.5f * h);
    EXPECT_EQ(seen[1].phase, engine::PointerPhase::MOVE);
    EXPECT_FLOAT_EQ(seen[1].x, 0.5f * w);
    EXPECT_EQ(seen[2].phase, engine::PointerPhase::UP);
    EXPECT_FLOAT_EQ(seen[2].x, 0.75f * w);
    EXPECT_FLOAT_EQ(seen[2].y, 0.25f * h);

    // Once it lifted, the next finger down is the pointer.
    seen.clear();
    pushFinger(SDL_FINGERDOWN, SCREEN, 4, 0.5f, 0.5f);
    pushFinger(SDL_FINGERUP, SCREEN, 4, 0.5f, 0.5f);
    window->pollEvents();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].phase, engine::PointerPhase::DOWN);
    EXPECT_EQ(seen[1].phase, engine::PointerPhase::UP);
}
