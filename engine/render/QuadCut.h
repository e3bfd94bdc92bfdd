#pragma once
// Geometry for leaving out what a later opaque draw hides: the part of an upright quad (a
// sprite or colour rectangle not turned on screen) that paints fully opaque, and what remains
// of an earlier quad once that part is taken out. Texture coordinates of the pieces follow the
// original quad's, so each remaining pixel samples where it did.
#include <cstddef>

#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"

namespace engine {

/// Axis-aligned box of world coordinates.
struct QuadBox {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool isEmpty() const { return !(maxX > minX && maxY > minY); }
};

/// True for a quad (bottom-left, bottom-right, top-left, top-right) that is an upright
/// rectangle of area, one colour, whose texture coordinates run along its sides (turned a
/// quarter or not): the quads the two functions below accept.
bool isUprightQuad(const Vertex quad[4]);

/// The box of `quad` (upright) whose pixels it paints with the texture's part `opaqueUv`
/// (u0, v0, u1, v1 as texture coordinates), or all of it when `opaqueUv` is null; empty when
/// they do not meet.
QuadBox paintedBox(const Vertex quad[4], const float* opaqueUv);

/// Writes the part of upright `quad` inside `keep` (its texture coordinates following) to `out`;
/// false, writing nothing, when no part of it is.
bool quadPartInside(const Vertex quad[4], const QuadBox& keep, Vertex out[4]);

/// Most pieces an upright quad falls into around a box.
constexpr std::size_t MAX_QUAD_PIECES = 4;
/// Writes the upright quads that cover what `quad` covers outside `hole` (in `quad`'s vertex
/// order, up to MAX_QUAD_PIECES of them) and returns their count; returns MAX_QUAD_PIECES + 1
/// and writes nothing when the two do not overlap.
std::size_t cutQuad(const Vertex quad[4], const QuadBox& hole, Vertex pieces[][4]);

}  // namespace engine
