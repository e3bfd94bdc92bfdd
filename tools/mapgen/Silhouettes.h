#pragma once
// The silhouettes the puzzles are cut from: drawn pictures (houses, animals, letters, arrows),
// block pictures, isometric drawings, and shapes built from rules (squares, walls, spikes).
#include <array>
#include <string>
#include <vector>

#include "Lattice.h"
#include "Rng.h"

namespace mapgen {

struct Shape {
    std::string name;
    Grid grid;
    bool turnable = false;  ///< still reads well turned or mirrored
};

/// Pictures with 45-degree edges.
const std::vector<Shape>& pictureShapes();
/// Pictures made of whole cells.
const std::vector<Shape>& blockShapes();
/// Isometric drawings on the lattice before the x axis is doubled.
const std::vector<Shape>& isometricShapes();

/// Stacks of unit cubes drawn in isometric view, as cube positions (x, y, z up).
struct CubeStack {
    std::string name;
    std::vector<std::array<int, 3>> cubes;
};
const std::vector<CubeStack>& cubeStacks();
/// The visible faces of the stack (or each face cut in two triangles), one grid per face, on
/// the lattice before the x axis is doubled; empty when a face would be clipped oddly.
std::vector<Grid> cubeFaces(const CubeStack& stack, bool halves);

/// The polygon (integer corners, edges at multiples of 45 degrees) as a grid.
Grid gridFromPolygon(const std::vector<Pt>& poly);
/// Each cell replaced by `factor` by `factor` cells of the same shape.
Grid scaledUp(const Grid& g, int factor);
/// True when the grid equals its mirror image.
bool isMirrorSymmetric(const Grid& g);

Grid rectangleGrid(int w, int h);
/// A wall: a wide, low body with battlements, towers, sloped ends or a gate.
Grid wallGrid(int w, int h, Rng& rng);
/// A square with triangular spikes along its sides.
Grid spikedSquare(int side, int spikes, Rng& rng);
/// A diamond or octagon fitting in w by h cells, corners cut by `cut` cells at 45 degrees.
Grid octagonGrid(int w, int h, int cut);
/// A random union of rectangles without holes, fitting in w by h cells.
Grid blobGrid(int w, int h, int rects, Rng& rng);
/// The two grids side by side (or one above the other) with one empty cell between them.
Grid pairGrid(const Grid& a, const Grid& b, bool stacked);
/// The left half mirrored onto the right.
Grid mirrorCompleted(const Grid& left);

}  // namespace mapgen
