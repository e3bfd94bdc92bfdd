#pragma once
// The three steps of the Blocktris tutorial as one table: the board each step lays out, the
// pieces it deals, where each piece belongs (its ghost cells and the cell its box must land on)
// and where the hand points. Plain data: the placement rule and the screen read the same steps.
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace tenten {

/// A board cell, column and row from the lower left.
struct TutorialCell {
    int column = 0;
    int row = 0;
};

/// One board tile a step lays out; a negative look draws a random one.
struct TutorialTile {
    int look = -1;
    TutorialCell cell;
};

/// One dealt piece of a step.
struct TutorialPiece {
    int type = 1;
    int rotation = 0;
    /// Where the piece's box must land with its lower-left cell.
    TutorialCell landing;
    /// The cells it covers there, shown as ghosts in its look.
    std::vector<TutorialCell> ghost;
    /// Where the hand drags to, in board (tile layer) coordinates.
    engine::Vec2 handTarget;
};

struct TutorialStep {
    /// Tiles in the order their looks are drawn (before the pieces draw theirs).
    std::vector<TutorialTile> tiles;
    /// The pieces dealt, slot 0 first.
    std::vector<TutorialPiece> pieces;
    /// Slots whose ghosts are laid out, in this order.
    std::vector<int> ghostOrder;
    /// Each piece after the first waits until the one before it is placed.
    bool oneAtATime = false;
    /// Where a piece from a slot the step did not deal may land; none refuses it.
    std::optional<TutorialCell> otherSlotsLanding;
};

/// First and last step of the tutorial.
constexpr int FIRST_TUTORIAL_STEP = 1;
constexpr int LAST_TUTORIAL_STEP = 3;

/// Step 1, 2 or 3; null for any other number.
const TutorialStep* tutorialStep(int step);

}  // namespace tenten
