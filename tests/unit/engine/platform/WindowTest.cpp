// The window turns the platform's key events into the game's keys.
#include <SDL.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/platform/Window.h"

namespace {

// SDL_PushEvent copies the event into SDL's queue, so the local may go out of scope; nothing
// reaches the window until pollEvents drains that queue.
void pushKey(SDL_Keycode key, Uint32 type) {
    SDL_Event event{};
    event.type = type;
    event.key.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
}

}  // namespace

TEST(WindowKeys, EscapeBackspaceAndTheBackKeyGoBackOtherKeysDoNot) {
    engine::WindowConfig config;
    config.headless = true;
    config.width = 64;
    config.height = 64;
    auto window = engine::Window::create(config);
    ASSERT_TRUE(window);
    std::vector<std::pair<engine::WindowKey, bool>> keys;
    engine::WindowCallbacks callbacks;
    // Press and release are recorded with their key, so a lost, doubled or swapped event shows up
    // as a different list.
    callbacks.onKey = [&](engine::WindowKey key, bool pressed) { keys.emplace_back(key, pressed); };
    window->setCallbacks(std::move(callbacks));

    const std::pair<SDL_Keycode, engine::WindowKey> cases[] = {
        {SDLK_ESCAPE, engine::WindowKey::BACK},  {SDLK_BACKSPACE, engine::WindowKey::BACK},
        {SDLK_AC_BACK, engine::WindowKey::BACK}, {SDLK_a, engine::WindowKey::OTHER},
        {SDLK_DELETE, engine::WindowKey::OTHER},
    };
    for (const auto& [key, expected] : cases) {
        // Emptied for each case, so that the comparison sees this key's two events and not those
        // of the case before.
        keys.clear();
        pushKey(key, SDL_KEYDOWN);
        pushKey(key, SDL_KEYUP);
        window->pollEvents();
        // The press must arrive before the release, both with the same key: SDLK_a gives OTHER
        // true, then OTHER false.
        const std::vector<std::pair<engine::WindowKey, bool>> both = {{expected, true},
                                                                      {expected, false}};
        EXPECT_EQ(keys, both) << SDL_GetKeyName(key);
    }
}
