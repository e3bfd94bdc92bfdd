/*
 * Hands map text from string literals to TangramMapFile::parse and checks the struct it returns: a
 * result code, the outlines and the pieces. The cases run from well-formed text, through accepted
 * line endings and a table of format errors, to randomly damaged copies of a good text. A refused
 * text must come back without pieces, so that a caller never sees half a map.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/tangram/TangramMapFile.h"

namespace {

// A 2 by 2 outline, then m and two pieces: each i carries an id and two triangles of six numbers,
// each u the hull corners. The closing line feed must stay the last character, because the
// line-ending test cuts exactly one character off.
const std::string TWO_PIECES =
    "0 0 2 0 2 2 0 2 mi0 0 0 1 0 1 2 0 0 1 2 0 2 u0 0 1 0 1 2 0 2 i1 1 0 2 0 2 2 1 0 2 2 1 2 u0 0 "
    "1 0 1 2 0 2\n";

TEST(TangramMapFile, ReadsOutlinePiecesHullsAndFixedMarks) {
    const TangramMapFile f = TangramMapFile::parse(
        "0 0 4 0 4 0 4 2 0 2 0 0 s1 1 2 1 2 1 mi3 0 0 2 0 0 2 u0 0 2 0 0 2 wi-4 2 0 4 0 4 2 u0 0 2 "
        "0 2 2 w");
    ASSERT_EQ(f.code, TangramMapFile::OK);
    ASSERT_EQ(f.outlines.size(), 2u);
    // Repeated corners, even the closing one, are kept once.
    EXPECT_EQ(f.outlines[0].size(), 4u);
    // Three pairs, (1,1), (2,1) and (2,1) again, leave two corners, so an outline needs no area to
    // be parsed.
    EXPECT_EQ(f.outlines[1].size(), 2u);
    EXPECT_EQ(f.outlines[0][1], (TangramGridPoint{4, 0}));
    ASSERT_EQ(f.pieces.size(), 2u);
    EXPECT_EQ(f.pieces[0].id, 3);
    EXPECT_EQ(f.pieces[0].points, (std::vector<int>{0, 0, 2, 0, 0, 2}));
    EXPECT_EQ(f.pieces[0].hull, (std::vector<int>{0, 0, 2, 0, 0, 2}));
    EXPECT_TRUE(f.pieces[0].fixed);
    // The minus sign directly after i belongs to the id.
    EXPECT_EQ(f.pieces[1].id, -4);
    EXPECT_TRUE(f.pieces[1].fixed);
}

TEST(TangramMapFile, AcceptsTheShippedLineEndings) {
    for (const std::string tail : {"", "\n", "\r\n", " ", " \n"}) {
        std::string text = TWO_PIECES.substr(0, TWO_PIECES.size() - 1) + tail;
        const TangramMapFile f = TangramMapFile::parse(text);
        EXPECT_EQ(f.code, TangramMapFile::OK) << "tail of " << tail.size();
        EXPECT_EQ(f.pieces.size(), 2u);
        // Four corners of two numbers each; a tail read as another number would change the count.
        EXPECT_EQ(f.pieces[1].hull.size(), 8u);
    }
}

TEST(TangramMapFile, RejectsFilesThatBreakTheFormat) {
    struct Case {
        const char* what;
        const char* text;
    } const cases[] = {
        {"number before the first i", "0 0 1 0 1 1 m5 i0 0 0 1 0 0 1 u0 0 1 0 0 1"},
        {"triangles not a multiple of six", "0 0 1 0 1 1 mi0 0 0 1 0 0 u0 0 1 0 0 1"},
        {"hull with an odd count", "0 0 1 0 1 1 mi0 0 0 1 0 0 1 u0 0 1 0 0"},
        {"outline with an odd count", "0 0 1 0 1 mi0 0 0 1 0 0 1 u0 0 1 0 0 1"},
        {"junk inside a number", "0 0 1 0 1 1 mi0 0 0 1x 0 0 1 u0 0 1 0 0 1"},
        {"unknown letter", "0 0 1 0 1 1 mi0 0 0 1 0 0 1 q0 0 1 0 0 1"},
        {"line feed inside the data", "0 0 1 0 1 1 mi0 0 0 1\n0 0 1 u0 0 1 0 0 1"},
        {"no piece section", "0 0 1 0 1 1"},
        {"piece section without pieces", "0 0 1 0 1 1 m"},
        {"piece without an id", "0 0 1 0 1 1 mi"},
        {"piece without triangles", "0 0 1 0 1 1 mi0 u0 0 1 0 0 1"},
        {"fixed mark before any piece", "0 0 1 0 1 1 mwi0 0 0 1 0 0 1"},
        {"outline letter in the piece section", "0 0 1 0 1 1 mi0 0 0 1 0 0 1 s"},
        {"sign without digits", "0 0 1 0 1 1 mi0 0 0 1 0 0 - 1"},
        {"number too large", "0 0 1 0 1 1 mi0 0 0 99999999999 0 0 1"},
    };
    for (const Case& c : cases) {
        const TangramMapFile f = TangramMapFile::parse(c.text);
        EXPECT_EQ(f.code, TangramMapFile::MALFORMED) << c.what;
        EXPECT_TRUE(f.pieces.empty()) << c.what;
        EXPECT_TRUE(f.outlines.empty()) << c.what;
    }
    EXPECT_EQ(TangramMapFile::parse("").code, TangramMapFile::EMPTY);
}

// Damaged copies of a good file: every result is either a clean parse or a clean rejection
// (the sanitizer build catches any read past the text).
TEST(TangramMapFile, SurvivesRandomDamage) {
    // A fixed seed repeats the same damage on each run with the same C library, so a failing round
    // can be found again.
    std::srand(7);
    const std::string alphabet = "0123456789 -+imsuwx\n";
    for (int round = 0; round < 3000; ++round) {
        std::string text = TWO_PIECES;
        const int edits = 1 + std::rand() % 4;
        for (int e = 0; e < edits; ++e) {
            const std::size_t at = static_cast<std::size_t>(std::rand()) % text.size();
            switch (std::rand() % 3) {
                case 0:
                    text[at] = alphabet[static_cast<std::size_t>(std::rand()) % alphabet.size()];
                    break;
                case 1:
                    text.erase(at, 1);
                    break;
                default:
                    text.resize(at);
                    break;
            }
            // Erasing the only remaining character or cutting at 0 leaves nothing, and the next
            // edit would then take a remainder by zero.
            if (text.empty()) break;
        }
        const TangramMapFile f = TangramMapFile::parse(text);
        // Damage can still give valid text, such as one digit swapped for another, so either
        // result passes as long as its structure holds.
        if (f.code == TangramMapFile::OK) {
            ASSERT_FALSE(f.pieces.empty());
            for (const TangramPieceData& p : f.pieces) {
                ASSERT_EQ(p.points.size() % 6, 0u);
                ASSERT_EQ(p.hull.size() % 2, 0u);
            }
        } else {
            ASSERT_TRUE(f.pieces.empty());
        }
    }
}

}  // namespace
