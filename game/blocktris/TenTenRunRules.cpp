/*
 * Decides the numbers and choices of a run without touching a node: experience, crown target,
 * praise, sound, tutorial landings and milestones. Praise, banner, sound and highscore delay are
 * separate functions over the same line limits, so a changed limit moves them together. The scene
 * calls them after a placement and at the end of a run.
 */
#include "game/blocktris/TenTenRunRules.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "game/blocktris/TenTenTutorialSteps.h"
#include "game/progress/SoundEffects.h"

namespace tenten {
namespace {

constexpr int GOOD_LINES = 3;
constexpr int GREAT_LINES = 4;
constexpr int AMAZING_LINES = 5;
constexpr int PHENOMENAL_LINES = 6;
constexpr float LATE_HIGHSCORE_DELAY = 1.5f;
constexpr float CELL = 86.0f;

struct Milestone {
    int finishedBefore;
    const char* event;
};
constexpr Milestone GAME_OVER_MILESTONES[] = {
    {2, "blocks_3_gameover"},
    {5, "blocks_6_gameover"},
    {9, "blocks_10_gameover"},
};

}  // namespace

// Clamped before dividing, so a negative score gives 0, and 1250 points give 12.
int xpForScore(int score) { return std::max(0, score) / POINTS_PER_XP; }

int crownTarget(int highscore) {
    for (int threshold : CROWN_THRESHOLDS) {
        // Strictly greater: a best of exactly 1000 has won that crown, so the target is 2000.
        if (threshold > highscore) {
            return threshold;
        }
    }
    return 0;
}

Praise praiseFor(int lines, int goodNiceDraw) {
    // The top grade is open-ended, so seven or more lines also earn it.
    if (lines >= PHENOMENAL_LINES) {
        return Praise::PHENOMENAL;
    }
    if (lines == AMAZING_LINES) {
        return Praise::AMAZING;
    }
    if (lines == GREAT_LINES) {
        return Praise::GREAT;
    }
    if (lines == GOOD_LINES) {
        return goodNiceDraw % 2 != 0 ? Praise::GOOD : Praise::NICE;
    }
    return Praise::None;
}

bool praiseHasBanner(int lines) { return lines >= GOOD_LINES; }

int praiseSound(int lines) {
    if (lines >= AMAZING_LINES) {
        return SE_1010_TEXT2;
    }
    if (lines >= GOOD_LINES) {
        return SE_1010_TEXT1;
    }
    return SE_NONE;
}

// 1.5 s is as long as the longest praise animation, so the highscore message does not cover it.
float highscoreDelay(int lines) { return lines >= GOOD_LINES ? LATE_HIGHSCORE_DELAY : 0.0f; }

int tutorialStepFromStored(int stored) { return stored == TUTORIAL_DONE ? 0 : stored; }

bool tutorialAllows(int step, int slot, int column, int row) {
    const TutorialStep* rules = tutorialStep(step);
    if (!rules) {
        return true;
    }
    // Slots beyond the step's own pieces use the shared landing. Where no landing is set, the drop
    // is refused.
    std::optional<TutorialCell> landing = rules->otherSlotsLanding;
    if (slot >= 0 && slot < static_cast<int>(rules->pieces.size())) {
        landing = rules->pieces[static_cast<std::size_t>(slot)].landing;
    }
    return landing && landing->column == column && landing->row == row;
}

const char* gameOverMilestone(int finishedBefore) {
    for (const Milestone& m : GAME_OVER_MILESTONES) {
        if (m.finishedBefore == finishedBefore) {
            return m.event;
        }
    }
    return nullptr;
}

int nearestCell(float boardCoordinate) {
    // Rounds to the nearest corner: 180 / 86 gives cell 2. Negative results are kept, so -50 gives
    // -1 and the caller can refuse the drop.
    return static_cast<int>(std::lround(boardCoordinate / CELL));
}

}  // namespace tenten
