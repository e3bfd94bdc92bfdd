#pragma once
// The random decoration of a piece's coloured image: a gradient of the piece's colour pair and
// a faint pattern (block tiles, hint tiles, stripes or decals). Choosing it is a plain value
// computed from rand(), so its frames, opacities and scales can be checked; buildNode turns
// it into sprites.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/tangram/TangramPalette.h"

namespace engine {
class Node;
}

struct TangramDecoration {
    enum class Pattern { BLOCK, BLOCK_HINT, TANGRAM_HINT, STRIPES, DECAL };
    enum class Stripes {
        VERTICAL,
        HORIZONTAL,
        SQUARES,
        SQUARES_45,
        DIAGONAL_45,
        DIAGONAL_MINUS_45
    };

    /// Sheet that holds the decoration frames.
    static constexpr const char* SHEET = "mtangram-0001-default.png";
    static constexpr const char* STRIPE_FRAME = "t10x10.png";

    TangramColourPair colours;
    /// Gradient direction (r, 1), r in [-0.1, 0.099].
    float gradientX = 0.0f;
    Pattern pattern = Pattern::BLOCK;
    std::string frame;
    uint8_t opacity = 128;
    bool flippedY = false;
    engine::Color3B tint = engine::Color3B::WHITE;
    /// Scale of each pattern sprite (decals) and of the whole pattern batch.
    float spriteScale = 1.0f;
    float batchScale = 1.0f;
    Stripes stripes = Stripes::VERTICAL;
    float stripeThickness = 0.0f;  ///< units
    float stripeStart = 0.0f;      ///< units: 0 or one thickness

    /// Draws a decoration with rand() for a piece of `widthCells` x `heightCells`.
    static TangramDecoration choose(bool blockPiece, bool enabled, int colourIndex, int widthCells,
                                    int heightCells);
    /// The same with `draw` (non-negative values) in place of rand(): a piece that keeps its
    /// draws gets the same decoration again.
    static TangramDecoration choose(bool blockPiece, bool enabled, int colourIndex, int widthCells,
                                    int heightCells, const std::function<int()>& draw);

    /// One pattern sprite: where it goes in the batch (units), its scale and rotation.
    struct Placement {
        engine::Vec2 position;
        float scaleX = 1.0f;
        float scaleY = 1.0f;
        float rotation = 0.0f;  ///< degrees clockwise
        engine::Vec2 anchor;
    };
    /// Pattern sprites covering `size` (units) for a frame of `frameSize`.
    std::vector<Placement> layout(const engine::Size& size, const engine::Size& frameSize) const;

    /// A node of `size` holding the gradient (z 0) and the pattern batch (z 1).
    engine::Node* buildNode(const engine::Size& size) const;
};
