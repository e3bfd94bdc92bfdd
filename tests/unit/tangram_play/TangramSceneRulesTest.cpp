// Small rules of the play screen: undo order, the hint's pick, milestones and event texts.
#include <gtest/gtest.h>

#include <vector>

#include "game/tangram/TangramSceneRules.h"
#include "game/tangram/TangramUndoHistory.h"

namespace {

// The pushes leave 2, 5, 2, 7. Popping 7 and then 2 also drops the older 2, so only 5 remains; an
// empty history answers -1.
TEST(TangramUndoHistory, TakesBackTheLatestAndForgetsEveryCopyOfIt) {
    TangramUndoHistory h;
    EXPECT_EQ(h.popLast(), -1);
    for (int i : {2, 5, 2, 7}) h.push(i);
    EXPECT_EQ(h.popLast(), 7);
    EXPECT_EQ(h.popLast(), 2);
    EXPECT_EQ(h.items(), std::vector<int>{5});
    h.push(3);
    h.push(5);
    h.removeAll(5);
    EXPECT_EQ(h.items(), std::vector<int>{3});
}

TEST(TangramSceneRules, AHintTakesTheFirstEvenDrawOrTheLastCandidate) {
    auto drawing = [](std::vector<int> draws) {
        // Repeats the given draws in a cycle, so the pick is predictable. The lambda is mutable
        // because it advances its own index.
        return [draws, i = std::size_t{0}]() mutable { return draws[i++ % draws.size()]; };
    };
    // Draw 1 is odd and passes over 4, draw 2 is even and takes 6. With odd draws only, the last
    // candidate, 8, is taken; with no candidates the answer is -1.
    EXPECT_EQ(tangram_rules::pickByDraw({4, 6, 8}, drawing({1, 2, 3})), 6);
    EXPECT_EQ(tangram_rules::pickByDraw({4, 6, 8}, drawing({1})), 8);
    EXPECT_EQ(tangram_rules::pickByDraw({}, drawing({0})), -1);
}

TEST(TangramSceneRules, MilestonesAndEventTexts) {
    // The number is the count before the level just finished, so 9 gives the event for 10, and 50
    // is already past the last milestone tested.
    struct Case {
        int before;
        const char* event;
    } const cases[] = {{8, nullptr},
                       {9, "tangram_10_lvlend"},
                       {24, "tangram_25_lvlend"},
                       {49, "tangram_50_lvlend"},
                       {50, nullptr}};
    for (const Case& c : cases) {
        const char* e = tangram_rules::levelEndMilestone(c.before);
        EXPECT_STREQ(e ? e : "", c.event ? c.event : "") << c.before;
    }
    EXPECT_EQ(tangram_rules::mapCaption("Easy", 3), "Easy - 3");
    EXPECT_EQ(tangram_rules::mapStartEvent("Square", "Easy", 3), "Square.Easy.3");
    EXPECT_EQ(tangram_rules::mapErrorEvent(5, "Square", "Easy", 3), "ERROR.5/Square/Easy/3");
}

}  // namespace
