#pragma once
// Which screen follows which. The screens ask this table for the scene to switch to instead of
// building each other, so the game folders depend on each other one way only; the shell fills
// it at start-up (SceneFlowTable).
#include <functional>

namespace engine {
class Scene;
}

class SceneFlow {
public:
    /// The screens one screen may switch to.
    enum class Screen {
        TITLE_GAME_LIST,    ///< the title's list of games
        TITLE_ENTRY_PAGES,  ///< the entry pages of the selected pack
        TITLE_MAP_GRID,     ///< the map grid of the selected entry
        TANGRAM,            ///< the Tangram map the selection names
        BLOCKTRIS,          ///< a Blocktris run (or its tutorial)
    };
    using Factory = std::function<engine::Scene*()>;

    /// Sets what builds `screen`.
    static void set(Screen screen, Factory factory);
    /// A new scene of `screen`; null when nothing builds it or it cannot be built.
    static engine::Scene* create(Screen screen);
};
