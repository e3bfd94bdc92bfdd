#include "game/blocktris/TenTenTutorialSteps.h"

#include <initializer_list>

namespace tenten {

namespace {

// Fixed looks of the first step's board (texture + colour x 256).
constexpr int LOOK_LEFT = 514;
constexpr int LOOK_RIGHT = 771;
constexpr int LOOK_EDGE = 1028;
constexpr int RANDOM_LOOK = -1;

// Tiles of `look` on every cell of `columns` x `rows`, column by column.
void addBlock(std::vector<TutorialTile>& tiles, std::initializer_list<int> columns,
              std::initializer_list<int> rows, int look = RANDOM_LOOK) {
    for (int c : columns) {
        for (int r : rows) {
            tiles.push_back({look, {c, r}});
        }
    }
}

// Tiles of `look` on every cell of `columns` x `rows`, row by row.
void addRows(std::vector<TutorialTile>& tiles, std::initializer_list<int> rows,
             std::initializer_list<int> columns, int look = RANDOM_LOOK) {
    for (int r : rows) {
        for (int c : columns) {
            tiles.push_back({look, {c, r}});
        }
    }
}

std::vector<TutorialStep> buildSteps() {
    std::vector<TutorialStep> steps(LAST_TUTORIAL_STEP);

    // 1: a row with a gap of two; any piece must fill it.
    TutorialStep& one = steps[0];
    addRows(one.tiles, {5}, {0, 1, 2, 3}, LOOK_LEFT);
    addRows(one.tiles, {5}, {6, 7, 8}, LOOK_RIGHT);
    addRows(one.tiles, {5}, {9}, LOOK_EDGE);
    one.pieces = {{2, 1, {4, 5}, {{4, 5}, {5, 5}}, {430, 473}}};
    one.ghostOrder = {0};
    one.otherSlotsLanding = TutorialCell{4, 5};

    // 2: two columns with a gap; two pieces close it, one after the other.
    TutorialStep& two = steps[1];
    addBlock(two.tiles, {4, 5}, {0, 1, 2, 6, 7, 8, 9});
    two.pieces = {{6, 1, {4, 4}, {{4, 4}, {4, 5}, {5, 5}}, {387, 473}},
                  {6, 3, {4, 3}, {{4, 3}, {5, 3}, {5, 4}}, {473, 301}}};
    two.ghostOrder = {1, 0};
    two.oneAtATime = true;

    // 3: a cross of rows and a column; a square and a bar clear both at once.
    TutorialStep& three = steps[2];
    addRows(three.tiles, {4, 5}, {0, 1, 2, 6, 7, 8, 9});
    addBlock(three.tiles, {3}, {0, 1, 2, 7, 8, 9});
    three.pieces = {{11, 0, {4, 4}, {{4, 4}, {4, 5}, {5, 4}, {5, 5}}, {430, 430}},
                    {4, 0, {3, 3}, {{3, 3}, {3, 4}, {3, 5}, {3, 6}}, {301, 430}}};
    three.ghostOrder = {0, 1};
    three.oneAtATime = true;
    return steps;
}

}  // namespace

const TutorialStep* tutorialStep(int step) {
    static const std::vector<TutorialStep> STEPS = buildSteps();
    if (step < FIRST_TUTORIAL_STEP || step > LAST_TUTORIAL_STEP) {
        return nullptr;
    }
    return &STEPS[static_cast<std::size_t>(step - FIRST_TUTORIAL_STEP)];
}

}  // namespace tenten
