#pragma once
// The end of a Blocktris run: books the run's experience, level and milestones, and builds the
// level-end panel (score, crown hint, experience bar with the level-up dialog, and the repeat,
// menu and continue buttons, whose actions the play screen gives).
#include <functional>

namespace engine {
class Node;
}

class TenTenLevelEnd {
public:
    /// What the panel shows of the run.
    struct Run {
        int score = 0;
        /// The run was continued once already: no continue button.
        bool continued = false;
        /// Experience the run earned.
        int xp = 0;
    };
    /// What the panel's buttons do.
    struct Actions {
        std::function<void()> repeat;
        std::function<void()> menu;
        std::function<void()> carryOn;
    };

    /// Books the run and builds the panel, centred by the caller; a level-up dialog goes into
    /// `dialogParent` (the screen, whose content size is the visible size).
    static engine::Node* create(const Run& run, Actions actions, engine::Node* dialogParent);

private:
    static void sendGameOverAnalytics();
    static void showLevelUp(engine::Node* dialogParent, engine::Node* panel, engine::Node* bar);
};
