#pragma once
// Drawing of a Tangram piece from its shape and look: the white triangles its images are cut
// from, its decorated image, and the rim of its flat shape in the tray. Plain builders, so the
// piece node only places what they make.
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class DrawNode;
class Node;
}  // namespace engine
class TangramPieceShape;

class TangramPieceArt {
public:
    /// What a piece's decoration is drawn from besides its shape.
    struct Look {
        bool movable = true;  ///< fixed pieces take their own decoration
        int colour = 0;       ///< palette index
        int seed = 0;         ///< decoration seed; 0 draws from rand() each time
    };
    /// White triangles of `points` (cells, y downward as in the map file) in units, each
    /// enlarged about its centroid by 1 + 1.5 / 96 so that no seam shows, moved by `offset`.
    static engine::DrawNode* representative(const std::vector<int>& points,
                                            const engine::Vec2& offset);
    /// The tray rim of hull `hull` (cells) of a piece `heightCells` tall at `position` and
    /// `pieceScale` in `node`: a dot at each corner and a line along each edge, both
    /// `rimScale` thick.
    static void addTrayRim(engine::Node* node, const std::vector<int>& hull, float heightCells,
                           const engine::Vec2& position, float pieceScale, float rimScale);
    /// The decoration (gradient and pattern) of `shape` with `look`, `size` in units; see
    /// TangramDecoration.
    static engine::Node* decoration(const TangramPieceShape& shape, const Look& look,
                                    const engine::Size& size);
    /// The coloured image of `shape`: its decoration clipped to the white triangles.
    static engine::Node* colourImage(const TangramPieceShape& shape, const Look& look);
};
