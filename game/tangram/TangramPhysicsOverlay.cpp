/*
 * Draws the physics state of a map as coloured shapes, rebuilt from scratch on each redraw.
 * attachTo creates the overlay when the switch is on, onEnter starts the updates, and update calls
 * redraw. Redraw reads the Box2D bodies, the sample points, the last tested cell and the outlines,
 * and passes each point through toBoard to get from grid cells to the overlay's own coordinates.
 * It changes nothing on the board or the tiles.
 */
#include "game/tangram/TangramPhysicsOverlay.h"

#include <box2d/box2d.h>

#include "game/tangram/TangramBoard.h"
#include "game/tangram/TangramMap.h"
#include "game/tangram/TangramTile.h"

namespace {

bool g_enabled = false;

constexpr float kCell = static_cast<float>(TangramTile::kCellSize);
constexpr float UNITS = TangramBodyShape::WORLD_UNITS_PER_CELL;
constexpr float FIXTURE_BORDER = 1.5f;
constexpr float RAY_WIDTH = 3.0f;
constexpr float SAMPLE_DOT = 4.0f;
constexpr float TESTED_CELL_BORDER = 3.0f;
const engine::Color4F PLACED_FILL(0.2f, 0.8f, 0.3f, 0.25f);
const engine::Color4F LOOSE_FILL(0.3f, 0.5f, 1.0f, 0.25f);
const engine::Color4F TRIANGLE_BORDER(0.1f, 0.4f, 0.1f, 0.9f);
const engine::Color4F SEAM_BORDER(1.0f, 0.55f, 0.0f, 0.95f);
const engine::Color4F SAMPLE_COLOUR(1.0f, 1.0f, 0.2f, 1.0f);
const engine::Color4F RAY_CLEAR(0.2f, 0.9f, 0.9f, 0.9f);
const engine::Color4F RAY_HIT(1.0f, 0.1f, 0.2f, 1.0f);
const engine::Color4F TESTED_CELL(1.0f, 0.0f, 1.0f, 0.9f);
const engine::Color4F kNone(0, 0, 0, 0);

// Finds the shape a fixture was made from by counting the fixtures after it in the body's list. Of
// three fixtures, the first listed has two behind it and so belongs to shape 2; the last listed
// belongs to shape 0. This holds as long as each shape made one fixture, in order.
bool isSeam(const TangramBoard::Piece& piece, const b2Fixture* fixture) {
    // Fixtures are listed newest first; the shapes in creation order.
    int fromEnd = 0;
    for (const b2Fixture* f = fixture->GetNext(); f; f = f->GetNext()) {
        ++fromEnd;
    }
    const auto& shapes = piece.fixtureShapes;
    if (fromEnd >= static_cast<int>(shapes.size())) {
        return false;
    }
    return shapes[static_cast<std::size_t>(fromEnd)].kind == TangramFixtureShape::Kind::SEAM;
}

}  // namespace

void TangramPhysicsOverlay::setEnabled(bool on) { g_enabled = on; }
bool TangramPhysicsOverlay::isEnabled() { return g_enabled; }

TangramPhysicsOverlay* TangramPhysicsOverlay::attachTo(TangramMap* map, engine::Node* parent) {
    if (!g_enabled || !map || !parent) {
        return nullptr;
    }
    // The old overlay goes first, so the parent holds at most one under this tag. With the switch
    // off, this is not reached and an existing overlay stays.
    parent->removeChildByTag(OVERLAY_TAG);
    TangramPhysicsOverlay* overlay = create(map);
    if (overlay) {
        parent->addChild(overlay, kOverlayZ, OVERLAY_TAG);
    }
    return overlay;
}

TangramPhysicsOverlay* TangramPhysicsOverlay::create(TangramMap* map) {
    return engine::createAndInit<TangramPhysicsOverlay>(map);
}

bool TangramPhysicsOverlay::init(TangramMap* map) {
    if (!engine::DrawNode::init() || !map) {
        return false;
    }
    map_ = map;
    return true;
}

void TangramPhysicsOverlay::onEnter() {
    engine::DrawNode::onEnter();
    scheduleUpdate();
}

void TangramPhysicsOverlay::update(float) { redraw(); }

engine::Vec2 TangramPhysicsOverlay::toBoard(float gx, float gy) const {
    // Grid y runs downward and node y upward, so y is flipped at the map height: on a map 10 cells
    // high, row 3 lies 7 cells above the bottom.
    const engine::Vec2 board(gx * kCell, (static_cast<float>(map_->getMapHeight()) - gy) * kCell);
    engine::Node* boardNode = map_->getBoardNode();
    // The overlay does not hang under the board node, so the point goes through world space. This
    // also keeps the drawing on the map when the map is moved or scaled.
    return boardNode ? convertToNodeSpace(boardNode->convertToWorldSpace(board)) : board;
}

void TangramPhysicsOverlay::redraw() {
    clear();
    const TangramBoard* board = map_->getBoard();
    if (!map_->getBoardNode() || !board) {
        return;  // the map was cleaned up
    }
    for (const TangramTile* tile : map_->tiles) {
        const TangramBoard::Piece& piece = board->piece(tile->getBoardIndex());
        const b2Body* body = piece.body;
        if (!body) {
            continue;
        }
        const b2Transform& xf = body->GetTransform();
        for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            // The cast is unchecked: it relies on every fixture of a piece body being a polygon.
            // Box2D limits those to b2_maxPolygonVertices corners, which sizes the array below.
            const auto* polygon = static_cast<const b2PolygonShape*>(f->GetShape());
            engine::Vec2 corners[b2_maxPolygonVertices];
            for (int k = 0; k < polygon->m_count; ++k) {
                // The body transform gives world units; dividing by the units per cell brings the
                // corner back to grid cells.
                const b2Vec2 p = (1.0f / UNITS) * b2Mul(xf, polygon->m_vertices[k]);
                corners[k] = toBoard(p.x, p.y);
            }
            const bool seam = isSeam(piece, f);
            // Seams get an outline without a fill, so the triangles they join stay visible beneath
            // them.
            drawPolygon(corners, polygon->m_count,
                        seam ? kNone : (piece.placed ? PLACED_FILL : LOOSE_FILL), FIXTURE_BORDER,
                        seam ? SEAM_BORDER : TRIANGLE_BORDER);
        }
        const TangramGridPoint at = board->bodyPosition(tile->getBoardIndex());
        for (const TangramGridPoint& s : piece.samplePoints) {
            // Sample points are given for the piece at its solution, so they are shifted by the
            // way the body has moved from there. A point at x 5 with solution 4 and the body at 10
            // is drawn at 11.
            drawDot(toBoard(s.x - piece.solution.x + at.x, s.y - piece.solution.y + at.y),
                    SAMPLE_DOT, SAMPLE_COLOUR);
        }
        const engine::Vec2 tested = tile->getLastTestedPos();
        // The tested rectangle is shown just for a tile at the dragging z-order, and not while its
        // x is still -99.
        if (tested.x != -99.0f && tile->getLocalZOrder() == TangramTile::DRAG_Z) {
            const float w = tile->getTileRect().size.width, h = tile->getTileRect().size.height;
            const engine::Vec2 a = toBoard(tested.x, tested.y), b = toBoard(tested.x + w, tested.y),
                               c = toBoard(tested.x + w, tested.y + h),
                               d = toBoard(tested.x, tested.y + h);
            for (auto [p, q] : {std::pair{a, b}, {b, c}, {c, d}, {d, a}}) {
                drawSegment(p, q, TESTED_CELL_BORDER, TESTED_CELL);
            }
        }
    }
    for (const TangramBoundaryMap& outline : board->getOutlines()) {
        const auto& pts = outline.getPoints();
        for (std::size_t k = 0; k < pts.size(); ++k) {
            const TangramGridPoint& a = pts[k];
            // The modulo closes the polygon: with four corners, the last edge runs from corner 3
            // to corner 0.
            const TangramGridPoint& b = pts[(k + 1) % pts.size()];
            // The board is asked afresh for each edge, so a ray changes colour as soon as a body
            // moves onto or off it.
            const bool hit = board->edgeMeetsFixture(a, b);
            drawSegment(toBoard(a.x, a.y), toBoard(b.x, b.y), RAY_WIDTH, hit ? RAY_HIT : RAY_CLEAR);
        }
    }
}
