/*
 * Builds the nodes that show a piece, working from grid cells. representative turns corner triples
 * into slightly enlarged white triangles, and colourImage uses them as the stencil that cuts the
 * rectangle made by decoration to the outline of the piece. addTrayRim works apart from these and
 * adds its sprites straight to the node it is given. No state is kept between calls.
 */
#include "game/tangram/TangramPieceArt.h"

#include <cmath>
#include <random>

#include "engine/render/ClippingNode.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Sprite.h"
#include "game/tangram/TangramDecoration.h"
#include "game/tangram/TangramPieceShape.h"
#include "game/tangram/TangramTile.h"

namespace {

constexpr float kCellSize = static_cast<float>(TangramTile::kCellSize);
// Triangles of the white images are enlarged so that neighbouring triangles overlap a little.
constexpr float SEAMLESS_GROW = 1.0f + 1.5f / kCellSize;
constexpr float REPRESENTATIVE_LINE_WIDTH = 2.0f;
// Rim of the tray shape.
constexpr engine::Color3B TRAY_RIM_COLOUR{201, 187, 167};
constexpr const char* RIM_CIRCLE_FRAME = "BorderCircle.png";
constexpr const char* RIM_LINE_FRAME = "t10x10.png";
constexpr int RIM_LINE_Z = 1;
constexpr int RIM_CIRCLE_Z = 2;

// Pushes a corner away from the centroid by the factor 1.015625. For the triangle (0, 0), (96, 0),
// (0, 96) the centroid is (32, 32), and the corner (0, 0) moves to (-0.5, -0.5).
engine::Vec2 grown(const engine::Vec2& p, const engine::Vec2& centroid) {
    return centroid + (p - centroid) * SEAMLESS_GROW;
}

}  // namespace

engine::DrawNode* TangramPieceArt::representative(const std::vector<int>& points,
                                                  const engine::Vec2& offset) {
    engine::DrawNode* node = engine::DrawNode::create(REPRESENTATIVE_LINE_WIDTH);
    const engine::Color4F white(1, 1, 1, 1);
    // Six numbers make a triangle; the bound i + 5 leaves out an incomplete group at the end. The
    // y values are not flipped here, unlike in addTrayRim.
    for (std::size_t i = 0; i + 5 < points.size(); i += 6) {
        engine::Vec2 c[3];
        for (std::size_t k = 0; k < 3; ++k) {
            c[k] = engine::Vec2(static_cast<float>(points[i + 2 * k] * kCellSize),
                                static_cast<float>(points[i + 2 * k + 1] * kCellSize));
        }
        const engine::Vec2 g = (c[0] + c[1] + c[2]) / 3.0f;
        node->drawTriangle(grown(c[0], g) + offset, grown(c[1], g) + offset,
                           grown(c[2], g) + offset, white);
    }
    return node;
}

void TangramPieceArt::addTrayRim(engine::Node* node, const std::vector<int>& hull,
                                 float heightCells, const engine::Vec2& position, float pieceScale,
                                 float rimScale) {
    const std::size_t n = hull.size() / 2;
    const float h = heightCells;
    // Hull y counts downward and node y upward, hence h - y. With h = 2 and pieceScale 0.5, the
    // hull point (1, 0) lands at position + (48, 96).
    auto corner = [&](std::size_t k) {
        return position + engine::Vec2(static_cast<float>(hull[2 * k]) * kCellSize,
                                       (h - static_cast<float>(hull[2 * k + 1])) * kCellSize) *
                              pieceScale;
    };
    for (std::size_t k = 0; k < n; ++k) {
        // The modulo closes the outline from the last corner to the first. With an empty hull the
        // loop body does not run, so there is no modulo by zero.
        const std::size_t next = (k + 1) % n;
        const engine::Vec2 a = corner(k);
        const engine::Vec2 b = corner(next);
        engine::Sprite* circle = engine::Sprite::createWithSpriteFrameName(RIM_CIRCLE_FRAME);
        circle->setPosition(a);
        circle->setColor(TRAY_RIM_COLOUR);
        circle->setScale(rimScale);
        node->addChild(circle, RIM_CIRCLE_Z);
        engine::Sprite* line = engine::Sprite::createWithSpriteFrameName(RIM_LINE_FRAME);
        line->setAnchorPoint({0.0f, 0.5f});
        line->setPosition(a);
        const engine::Size frame = line->getContentSize();
        // The line takes the scaled height of the dot, so the two match in thickness. The test
        // below keeps an empty frame from causing a division by zero.
        const float thickness = circle->getContentSize().height * rimScale;
        if (frame.width > 0 && frame.height > 0) {
            line->setScaleX(a.distance(b) / frame.width);
            line->setScaleY(thickness / frame.height);
        }
        // The angle comes from the raw cell differences with y downward, not from a and b, whose y
        // is flipped. An edge one cell right and one down gives 45 degrees.
        const float dxCells = static_cast<float>(hull[2 * next] - hull[2 * k]);
        const float dyCells = static_cast<float>(hull[2 * next + 1] - hull[2 * k + 1]);
        line->setRotation(engine::radiansToDegrees(std::atan2(dyCells, dxCells)));
        line->setColor(TRAY_RIM_COLOUR);
        node->addChild(line, RIM_LINE_Z);
    }
}

engine::Node* TangramPieceArt::decoration(const TangramPieceShape& shape, const Look& look,
                                          const engine::Size& size) {
    if (look.seed == 0) {
        return TangramDecoration::choose(shape.isBlockPiece(), look.movable, look.colour,
                                         shape.widthCells(), shape.heightCells())
            .buildNode(size);
    }
    // Seeded afresh for every image, so a redraw (or a resumed map) shows the same look.
    std::minstd_rand generator(static_cast<std::minstd_rand::result_type>(look.seed));
    // minstd_rand yields 1 to 2147483646, so the cast to a 32-bit int keeps the value. The lambda
    // refers to the local generator, which is still alive while buildNode runs.
    return TangramDecoration::choose(shape.isBlockPiece(), look.movable, look.colour,
                                     shape.widthCells(), shape.heightCells(),
                                     [&generator] { return static_cast<int>(generator()); })
        .buildNode(size);
}

engine::Node* TangramPieceArt::colourImage(const TangramPieceShape& shape, const Look& look) {
    engine::ClippingNode* clip =
        engine::ClippingNode::create(representative(shape.corners(), engine::Vec2::ZERO));
    clip->setContentSize(shape.imageSize());
    clip->addChild(decoration(shape, look, shape.imageSize()));
    return clip;
}
