/*
 * Tests the exact integer geometry under the map generator. Triangles are reduced to boundary
 * steps, edges shared by two triangles cancel, and what remains is traced into loops; outlineOf()
 * gives an empty result unless that is one simple loop. The lattice test covers the grids of full
 * and half cells from which such triangles are made.
 */
#include <gtest/gtest.h>

#include "Geometry.h"
#include "Lattice.h"

using namespace mapgen;

namespace {

// These two halves of a 2 by 2 square share the diagonal from (2, 0) to (0, 2).
const Tri LOWER{{{0, 0}, {2, 0}, {0, 2}}};
const Tri UPPER{{{2, 0}, {2, 2}, {0, 2}}};

}  // namespace

TEST(MapgenGeometry, SharedEdgesCancelAndCollinearCornersMerge) {
    const std::vector<Pt> square = outlineOf({LOWER, UPPER});
    EXPECT_EQ(square, (std::vector<Pt>{{0, 0}, {2, 0}, {2, 2}, {0, 2}}));
    // A long edge against two short ones (a T-junction) still cancels exactly.
    const Tri big{{{0, 0}, {4, 0}, {2, 2}}};
    // This triangle and the next list their corners in the opposite turning direction to the big
    // one, so cancelling must not depend on how a triangle is written down.
    const Tri left{{{0, 0}, {2, 0}, {1, -1}}};
    const Tri right{{{2, 0}, {4, 0}, {3, -1}}};
    const Tri middle{{{1, -1}, {3, -1}, {2, 0}}};
    EXPECT_EQ(outlineOf({big, left, right, middle}),
              (std::vector<Pt>{{1, -1}, {3, -1}, {4, 0}, {2, 2}, {0, 0}}));
}

TEST(MapgenGeometry, RejectsShapesThatAreNotOneSimpleOutline) {
    const Tri farAway{{{5, 5}, {6, 5}, {5, 6}}};
    const Tri cornerOnly{{{2, 2}, {3, 2}, {2, 3}}};
    EXPECT_TRUE(outlineOf({LOWER, farAway}).empty()) << "two parts";
    EXPECT_TRUE(outlineOf({UPPER, cornerOnly}).empty()) << "touching at a corner";
    // The empty middle cell leaves an inner loop beside the outer one.
    Grid ring = gridFromRows({"###", "#.#", "###"});
    EXPECT_EQ(traceLoops(boundarySteps(gridTriangles(ring))).loops.size(), 2u)
        << "a hole is a second outline";
}

TEST(MapgenGeometry, OverlapNeedsSharedInterior) {
    EXPECT_FALSE(trianglesOverlap(LOWER, UPPER)) << "a shared edge is no overlap";
    EXPECT_TRUE(trianglesOverlap(LOWER, Tri{{{1, 0}, {3, 0}, {1, 2}}}));
    EXPECT_FALSE(trianglesOverlap(LOWER, Tri{{{2, 2}, {3, 2}, {2, 3}}}));
}

TEST(MapgenLattice, HalvesTransformConsistently) {
    const Grid roof = gridFromRows({"JL"});
    // Mirroring must swap the two cells and also flip each half; doing only one of these would
    // change the picture.
    EXPECT_EQ(mirrored(roof).cells, roof.cells);
    const Grid turned = rotated(rotated(rotated(rotated(roof))));
    EXPECT_EQ(turned.cells, roof.cells);
    EXPECT_EQ(gridFromRows({"J"}).quarters(), 2);
    // Two halves cut by one diagonal join into a full cell; crossing halves would not.
    Grid cell = gridFromRows({"F"});
    paste(cell, gridFromRows({"J"}), 0, 0);
    EXPECT_EQ(cell.at(0, 0), Q_FULL);
    // Three quarters of a cell are neither a half nor a full cell.
    EXPECT_FALSE(isCellMask(Q_TOP | Q_RIGHT | Q_BOTTOM));
}
