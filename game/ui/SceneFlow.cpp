/*
 * Keeps one factory per screen in a table indexed by the enum's value; set() fills a slot and
 * create() calls it.
 */
#include "game/ui/SceneFlow.h"

#include <array>
#include <string>

#include "engine/core/Log.h"

namespace {

// Counted from the last enumerator: a screen added after BLOCKTRIS must take its place here, or
// its index runs past the table.
constexpr std::size_t SCREENS = static_cast<std::size_t>(SceneFlow::Screen::BLOCKTRIS) + 1;

std::array<SceneFlow::Factory, SCREENS>& factories() {
    static std::array<SceneFlow::Factory, SCREENS> table;
    return table;
}

}  // namespace

void SceneFlow::set(Screen screen, Factory factory) {
    factories()[static_cast<std::size_t>(screen)] = std::move(factory);
}

engine::Scene* SceneFlow::create(Screen screen) {
    const Factory& factory = factories()[static_cast<std::size_t>(screen)];
    if (!factory) {
        engine::logOnce(
            "scene-flow-" + std::to_string(static_cast<int>(screen)),
            "SceneFlow: nothing builds screen " + std::to_string(static_cast<int>(screen)));
        return nullptr;
    }
    return factory();
}
