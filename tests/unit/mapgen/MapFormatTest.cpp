/*
 * Tests the text forms in which maps and the world register are stored. Maps are written as one
 * line and read back in two ways: readMapTextLikeGame() follows the game's tolerant reading, while
 * readMapTextStrict() accepts just the form that the writer produces. The small map below and its
 * text are kept side by side, so a change to the format needs both updated.
 */
#include <gtest/gtest.h>

#include "MapFormat.h"

using namespace mapgen;

namespace {

// Two pieces in a 2 by 1 rectangle, the first one fixed.
MapData twoSquares() {
    MapData m;
    // Outlines and hulls list corners without repeating the first one at the end.
    m.outlines = {{{0, 0}, {2, 0}, {2, 1}, {0, 1}}};
    Piece a{0,
            {Tri{{{0, 0}, {1, 0}, {0, 1}}}, Tri{{{1, 0}, {1, 1}, {0, 1}}}},
            {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
            true};
    Piece b{1,
            {Tri{{{1, 0}, {2, 0}, {1, 1}}}, Tri{{{2, 0}, {2, 1}, {1, 1}}}},
            {{1, 0}, {2, 0}, {2, 1}, {1, 1}},
            false};
    m.pieces = {a, b};
    return m;
}

// The second square lies at x 1; its hull is written relative to its own corner, as the game
// reads hulls.
const std::string TWO_SQUARES_TEXT =
    "0 0 2 0 2 1 0 1 mi0 0 0 1 0 0 1 1 0 1 1 0 1 u0 0 1 0 1 1 0 1 wi1 1 0 2 0 1 1 2 0 2 1 1 1 u0 0 "
    "1 0 1 1 0 1\n";

}  // namespace

TEST(MapgenFormat, WritesTheSingleLineTheLoaderReads) {
    EXPECT_EQ(writeMapText(twoSquares()), TWO_SQUARES_TEXT);
    const MapData back = readMapTextLikeGame(TWO_SQUARES_TEXT);
    ASSERT_EQ(back.pieces.size(), 2u);
    EXPECT_TRUE(back.pieces[0].fixed);
    EXPECT_FALSE(back.pieces[1].fixed);
    EXPECT_EQ(back.pieces[1].id, 1);
    // The text gives this hull from 0 0, so the reader must add the piece's corner (1, 0) to get
    // back the hull in map coordinates.
    EXPECT_EQ(back.pieces[1].hull, twoSquares().pieces[1].hull);
    // Writing what was read must give the same bytes, so nothing is lost or reordered on the way.
    EXPECT_EQ(writeMapText(back), TWO_SQUARES_TEXT);
}

TEST(MapgenFormat, SecondOutlinesAndRepeatedPointsAsTheGameSeesThem) {
    // The letter s starts the second outline, here with the three points (3, 0), (4, 0) and (4,
    // 1). The first outline has five points in the text and keeps four.
    const MapData m =
        readMapTextLikeGame("0 0 1 0 1 1 0 0 0 1 s3 0 4 0 4 1 mi0 0 0 1 0 0 1 u0 0 1 0 0 1\n");
    ASSERT_EQ(m.outlines.size(), 2u);
    EXPECT_EQ(m.outlines[0].size(), 4u) << "the repeated (0, 0) is dropped";
    EXPECT_EQ(m.outlines[1].size(), 3u);
}

TEST(MapgenFormat, StrictReadingRejectsEverythingButTheCanonicalLine) {
    const std::string good = TWO_SQUARES_TEXT;
    // The third entry differs from the good line by one space, so the strict reader cannot simply
    // trim its input.
    const std::vector<std::string> bad = {
        "",
        good.substr(0, good.size() - 1),          // no line feed
        good.substr(0, good.size() - 1) + " \n",  // space before the line feed
        "0  0 2 0 2 1 0 1 mi0 0 0 1 0 0 1 1 0 1 1 0 1 u0 0 1 0 1 1 0 1\n",  // two spaces
        "0 0 2 0 2 1 0 1 mi0 0 0 1 0 0 1 1 0 1 1 0 u0 0 1 0 1 1 0 1\n",     // five triangle numbers
        good + good,                                                        // two lines
    };
    std::string why;
    // The good line comes first: a reader that refused everything would otherwise pass the loop
    // below.
    EXPECT_TRUE(readMapTextStrict(good, why).has_value()) << why;
    for (const std::string& text : bad)
        EXPECT_FALSE(readMapTextStrict(text, why).has_value()) << text;
}

TEST(MapgenFormat, RegisterRoundTripsThroughTheXmlReader) {
    const std::vector<RegisterWorld> worlds = {{"Intro", {"1", "2"}}, {"Square5", {"1"}}};
    std::string why;
    const auto back = readRegisterText(writeRegisterText(worlds), why);
    // The ASSERT must stop the test here, since the lines below dereference the result.
    ASSERT_TRUE(back.has_value()) << why;
    ASSERT_EQ(back->size(), 2u);
    EXPECT_EQ((*back)[0].name, "Intro");
    EXPECT_EQ((*back)[0].maps, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ((*back)[1].maps, (std::vector<std::string>{"1"}));
    // The world element is never closed, so this is not well-formed XML and must be refused as a
    // whole.
    EXPECT_FALSE(readRegisterText("<register><world n=\"a\"></register>", why).has_value());
}
