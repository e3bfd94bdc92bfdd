#pragma once
// Drawing of a Tangram piece from its shape alone: the white triangles its images are cut from
// and the rim of its flat shape in the tray. Plain builders, so the piece node only places
// what they make.
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class DrawNode;
class Node;
}  // namespace engine

class TangramPieceArt {
public:
    /// White triangles of `points` (cells, y downward as in the map file) in units, each
    /// enlarged about its centroid by 1 + 1.5 / 96 so that no seam shows, moved by `offset`.
    static engine::DrawNode* representative(const std::vector<int>& points,
                                            const engine::Vec2& offset);
    /// The tray rim of hull `hull` (cells) of a piece `heightCells` tall at `position` and
    /// `pieceScale` in `node`: a dot at each corner and a line along each edge, both
    /// `rimScale` thick.
    static void addTrayRim(engine::Node* node, const std::vector<int>& hull, float heightCells,
                           const engine::Vec2& position, float pieceScale, float rimScale);
};
