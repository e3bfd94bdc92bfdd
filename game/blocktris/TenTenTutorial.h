#pragma once
// The scripted Blocktris tutorial on the play screen: lays out each step of the steps table,
// shows ghost shapes where the dealt pieces belong and a hand that shows the drag, and saves
// the step reached. The screen plays the pieces as in a free run and tells this when a step's
// pieces are placed.
#include "engine/core/Math.h"

namespace engine {
class Sprite;
}
class TenTenScene;

class TenTenTutorial {
public:
    /// A tutorial on `scene`, which outlives it.
    explicit TenTenTutorial(TenTenScene& scene) : scene(scene) {}

    /// The stored step with "done" read as 0.
    static int storedStep();
    /// 1..3 while a step runs, 0 once the tutorial is over (or never ran).
    int getStep() const { return step; }
    /// The score when the current step was laid out.
    int getStepScore() const { return stepScore; }
    /// The hand that shows the drag; null when no step runs.
    engine::Sprite* getHand() const { return hand; }

    /// Sets up step 1, 2 or 3; 4 ends the tutorial and starts a free run; other values only
    /// move the hand.
    void start(int newStep);
    /// Lays the current step out afresh, with the points it had given taken back.
    void restartStep();
    /// Points the hand at the next piece to place.
    void pointHand();
    /// Every piece of the step is placed: saves the step reached and moves on to the next.
    void finishStep();

private:
    void showHand();
    void runHand(const engine::Vec2& start, const engine::Vec2& boardTarget);
    void addGhost(int look, int column, int row);
    void removeGhosts();
    void celebrateTheEnd();

    TenTenScene& scene;
    int step = 0;
    /// The score when the current step was laid out.
    int stepScore = 0;
    engine::Sprite* hand = nullptr;
};
