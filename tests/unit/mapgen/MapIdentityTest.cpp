/*
 * Tests when two maps count as the same puzzle. translationKey() ignores position and the order of
 * pieces, symmetryKey() also ignores turning and mirroring, and RepeatRegister applies the
 * narrower rule across worlds and the wider one within a world. The tests compare variants of one
 * 3 by 2 drawing.
 */
#include <gtest/gtest.h>

#include "MapIdentity.h"
#include "unit/mapgen/MapPictures.h"

using namespace mapgen;

namespace {

// A 3 by 2 rectangle cut into a bar of three, a domino and a square, and the same drawing
// turned, listed otherwise, or cut otherwise.
MapData original() { return mapOf({{"###", "..."}, {"...", "##."}, {"...", "..#"}}); }
// Rows and columns of the original are swapped, so the bar now stands upright on the left.
MapData turned() { return mapOf({{"#.", "#.", "#."}, {".#", ".#", ".."}, {"..", "..", ".#"}}); }
// mapOf() numbers pieces by their place in the list, so the ids change along with the order.
MapData listedOtherwise() { return mapOf({{"...", "..#"}, {"###", "..."}, {"...", "##."}}); }
MapData cutOtherwise() { return mapOf({{"##.", "##."}, {"..#", "..#"}}); }
// The domino's second cell is split along its diagonal, and one half goes to the square.
MapData halfCut() { return mapOf({{"###", "..."}, {"...", "#F."}, {"...", ".J#"}}); }

}  // namespace

TEST(MapgenIdentity, KeysTellWhichMapsAreTheSame) {
    struct Case {
        const char* what;
        MapData other;
        bool sameMoved;
        bool sameTurned;
    };
    const Case cases[] = {
        {"pieces listed otherwise", listedOtherwise(), true, true},
        {"turned and mirrored", turned(), false, true},
        {"the same silhouette cut otherwise", cutOtherwise(), false, false},
        {"a piece cut along a diagonal", halfCut(), false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(translationKey(c.other) == translationKey(original()), c.sameMoved) << c.what;
        EXPECT_EQ(symmetryKey(c.other) == symmetryKey(original()), c.sameTurned) << c.what;
    }
}

TEST(MapgenIdentity, AMovedMapHasTheSameKey) {
    MapData moved = original();
    for (auto& outline : moved.outlines)
        for (Pt& p : outline) p = {p.x + 3, p.y + 5};
    // Pieces are dragged one by one: where each lies says nothing about the puzzle.
    for (Piece& piece : moved.pieces)
        for (Pt& p : piece.hull) p = {p.x + 7 * piece.id, p.y - 2 * piece.id};
    EXPECT_EQ(translationKey(moved), translationKey(original()));
}

TEST(MapgenIdentity, TurnedCopiesRepeatOnlyWithinOneWorld) {
    // The claims build on one another: a first claim is recorded and returns nothing, a repeat
    // returns the earlier map. The order of the calls therefore matters.
    RepeatRegister seen;
    EXPECT_FALSE(seen.claim({"A", 0}, original()));
    EXPECT_FALSE(seen.claim({"B", 0}, cutOtherwise()));

    const auto turnedInA = seen.claim({"A", 1}, turned());
    ASSERT_TRUE(turnedInA);
    // Map indices start at 0 and labels at 1, so {"A", 0} is shown as A_1.
    EXPECT_EQ(mapLabel(*turnedInA), "A_1");
    EXPECT_FALSE(seen.claim({"C", 0}, turned())) << "another world may show a turned copy";

    const auto movedInD = seen.claim({"D", 3}, listedOtherwise());
    ASSERT_TRUE(movedInD) << "a moved copy repeats in any world";
    EXPECT_EQ(mapLabel(*movedInD), "A_1");
}
