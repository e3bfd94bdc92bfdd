/*
 * Tests the checks that a map must pass, from its text through its geometry to the placing of its
 * pieces. A small good map is shown to pass, then single properties are broken and the matching
 * fault is looked for. Faults are recognised by a word in their message, so rewording a message in
 * the validator can break these tests.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Lattice.h"
#include "MapFormat.h"
#include "PlacementCheck.h"
#include "Validator.h"

using namespace mapgen;

namespace {

// A 3 by 2 rectangle cut into an L piece, a square and a half-cell pair.
MapData smallMap() {
    MapData m;
    const std::vector<std::vector<std::string>> pieces = {
        {"##.", "#.."}, {"..#", "..7"}, {"...", ".#L"}};
    for (size_t i = 0; i < pieces.size(); ++i)
        m.pieces.push_back(
            {static_cast<int>(i), gridTriangles(gridFromRows(pieces[i])), {}, false});
    // The pieces start with empty hulls and the map without outlines; finishMap() supplies both,
    // and the cases below rely on them being there.
    EXPECT_TRUE(finishMap(m));
    return m;
}

// A plain, case-sensitive search; one matching message is enough.
bool mentions(const std::vector<std::string>& faults, const std::string& word) {
    for (const std::string& f : faults)
        if (f.find(word) != std::string::npos) return true;
    return false;
}

}  // namespace

TEST(MapgenValidator, AcceptsAGoodMapAndItsText) {
    const MapData m = smallMap();
    EXPECT_EQ(m.outlines.size(), 1u);
    EXPECT_TRUE(checkMapGeometry(m).empty());
    EXPECT_TRUE(checkPlacement(m).empty());
    EXPECT_TRUE(checkMapText(writeMapText(m)).empty());
}

TEST(MapgenValidator, FindsEachKindOfBrokenMap) {
    // breakIt changes a good map in place, and fault is a word expected in one of the messages.
    struct Case {
        const char* what;
        std::function<void(MapData&)> breakIt;
        const char* fault;
    };
    const std::vector<Case> cases = {
        {"hull corner order",
         [](MapData& m) { std::swap(m.pieces[0].hull[1], m.pieces[0].hull[2]); }, "hull"},
        {"hull with a straight corner",
         [](MapData& m) {
             m.pieces[1].hull.insert(m.pieces[1].hull.begin() + 1, {3, 0});
         },
         "hull"},
        {"overlapping pieces", [](MapData& m) { m.pieces[1].tris.push_back(m.pieces[0].tris[0]); },
         "overlap"},
        {"piece in two parts",
         [](MapData& m) {
             // The added triangle lies far from the piece and shares no edge with it.
             m.pieces[0].tris.push_back(Tri{{{5, 5}, {6, 5}, {5, 6}}});
         },
         "connected"},
        {"sliver triangle",
         [](MapData& m) {
             // With legs of 3 and 1, its sharpest angle is only about 18 degrees.
             m.pieces[0].tris.push_back(Tri{{{0, 2}, {3, 2}, {0, 3}}});
         },
         "sliver"},
        {"outline misses a piece", [](MapData& m) { m.pieces.pop_back(); }, "boundary"},
        {"outline point twice", [](MapData& m) { m.outlines[0].push_back(m.outlines[0][0]); },
         "repeats"},
        {"map not at the origin",
         [](MapData& m) {
             for (Piece& p : m.pieces)
                 for (Tri& t : p.tris)
                     for (Pt& q : t.p) q.x += 1;
             // Hulls and outlines are rebuilt from the shifted triangles; otherwise they would no
             // longer match, and the map would be faulty for more than its position.
             for (Piece& p : m.pieces) p.hull = outlineOf(p.tris);
             m.outlines = traceLoops(boundarySteps(allTriangles(m))).loops;
         },
         "(0, 0)"},
        {"same id twice", [](MapData& m) { m.pieces[1].id = 0; }, "twice"},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh map, so the damage does not add up.
        MapData m = smallMap();
        c.breakIt(m);
        EXPECT_TRUE(mentions(checkMapGeometry(m), c.fault)) << c.what;
    }
}

TEST(MapgenValidator, PlacementCatchesPiecesThatTheGameWouldRefuse) {
    MapData m = smallMap();
    m.pieces[1].tris = m.pieces[0].tris;  // two pieces in one place
    EXPECT_TRUE(mentions(checkPlacement(m), "touches"));
    MapData narrow = smallMap();
    // The map is 3 wide, and this outline's right edge at x 2 runs through the last piece, which
    // reaches from x 1 to x 3.
    narrow.outlines = {{{0, 0}, {2, 0}, {2, 2}, {0, 2}}};  // an outline cutting through a piece
    EXPECT_TRUE(mentions(checkPlacement(narrow), "crosses"));
}

TEST(MapgenValidator, TextFaultsAreReportedBeforeGeometry) {
    std::string text = writeMapText(smallMap());
    // Doubles the first space, which leaves the numbers themselves unchanged.
    text.insert(text.find(' '), " ");
    const auto faults = checkMapText(text);
    // Exactly one fault: text that cannot be read gives no map whose geometry could be judged.
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_TRUE(mentions(faults, "format"));
}
