/*
 * Turns one finger's touch into lifting, moving and dropping a piece. The ghost follows the finger
 * and decides the grid cell; the piece image either glides to that cell when the magnet finds a
 * snap or stands exactly where the ghost is. onTouchBegan resets the snap state, onTouchMoved
 * passes the ghost's cell to fixClipping, and finishTouch or cancelTouch ends the drag. Both
 * endings clear the drag look first, then settle the piece, and report dragEnded last.
 */
#include "game/tangram/TangramPieceDrag.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "game/tangram/TangramDB.h"
#include "game/tangram/TangramMap.h"
#include "game/tangram/TangramPalette.h"
#include "game/tangram/TangramTile.h"

namespace {
constexpr float PICK_UP_SCALE_TIME = 0.15f;  // seconds
constexpr float SNAP_TIME = 0.1f;            // seconds
// The piece hangs one cell above the finger, a little toward its centre of mass.
constexpr float GHOST_LEAN_FACTOR = 0.5f;
constexpr int kCellSize = TangramTile::kCellSize;
constexpr uint8_t OPAQUE = 255;
const engine::Vec2 NOTHING_TESTED{-99, -99};
}  // namespace

TangramPieceDrag::TangramPieceDrag(TangramTile& owner) : piece(owner) {}

// The listener's callbacks capture this, so the listener has to be taken off the dispatcher before
// the object goes.
TangramPieceDrag::~TangramPieceDrag() { removeListener(); }

// Does nothing if a listener exists, so repeated calls do not register a second one. The piece
// must be running because the listener takes its priority from the piece's place in the scene
// graph.
void TangramPieceDrag::createListener() {
    if (!piece.enabled || listener || !piece.isRunning()) {
        return;
    }
    engine::EventListenerTouchOneByOne* created = engine::EventListenerTouchOneByOne::create();
    created->setSwallowTouches(true);
    created->onTouchBegan = [this](engine::Touch* t, engine::Event*) { return onTouchBegan(t); };
    created->onTouchMoved = [this](engine::Touch* t, engine::Event*) { onTouchMoved(t); };
    created->onTouchEnded = [this](engine::Touch*, engine::Event*) { finishTouch(true); };
    created->onTouchCancelled = [this](engine::Touch*, engine::Event*) { cancelTouch(); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        created, &piece);
    listener = created;
}

void TangramPieceDrag::removeListener() {
    if (!listener) {
        return;
    }
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(listener.get());
    listener.reset();
}

// A placed piece is tested in the space of its own image, so gaps in its outline do not count. In
// the tray the whole slot rectangle counts, in the parent's space, which makes small pieces easier
// to pick up.
bool TangramPieceDrag::isTouchOnPiece(engine::Touch* touch) const {
    if (piece.isPlaced()) {
        const engine::Vec2 p = piece.pieceSprite->convertTouchToNodeSpace(touch);
        return piece.isPointInside(p.x, p.y);
    }
    engine::Node* parent = piece.getParent();
    const engine::Vec2 p = parent ? parent->convertTouchToNodeSpace(touch) : touch->getLocation();
    return piece.traySlot.containsPoint(p);
}

bool TangramPieceDrag::onTouchBegan(engine::Touch* touch) {
    // The image and map are checked before isTouchOnPiece, which uses pieceSprite without a test
    // of its own. Returning false leaves the touch unclaimed.
    if (piece.inputBlocked() || !piece.pieceSprite || !piece.map || !isTouchOnPiece(touch)) {
        return false;
    }
    // The piece may still be sliding back to the tray (a refused drop, undo, restart): that
    // slide would later move, shrink, hide and re-tint the piece now in the finger.
    const float k = piece.mapToPieceScale();
    for (engine::Sprite* s : {piece.pieceSprite, piece.ghostSprite}) {
        if (s) {
            s->stopAllActions();
            s->runAction(engine::ScaleTo::create(PICK_UP_SCALE_TIME, k));
        }
    }
    // Without this reset, a drag that begins over the cell tested last would skip the snap test
    // and keep the old result.
    snapFound = false;
    lastTestedPos = NOTHING_TESTED;
    piece.liftFromBoard();
    piece.tintFlat(PLACED_COLOUR);
    piece.pieceSprite->setVisible(true);
    raiseAboveSiblings();
    dragging = true;
    return true;
}

// Siblings still at DRAG_Z from an earlier drag go back to the tray level, so this piece ends up
// alone on top. Siblings at other levels, such as the border layer, are left as they are.
void TangramPieceDrag::raiseAboveSiblings() {
    if (engine::Node* parent = piece.getParent()) {
        for (engine::Node* sibling : parent->getChildren()) {
            if (sibling != &piece && sibling->getLocalZOrder() == TangramTile::DRAG_Z) {
                sibling->setLocalZOrder(TangramTile::kTrayZ);
            }
        }
    }
    piece.setLocalZOrder(TangramTile::DRAG_Z);
}

void TangramPieceDrag::onTouchMoved(engine::Touch* touch) {
    engine::Sprite* ghost = piece.ghostSprite;
    if (piece.inputBlocked() || !ghost) {
        return;
    }
    const engine::Vec2 cn = piece.shape.centreOfGravity();
    const engine::Vec2 t = piece.convertTouchToNodeSpace(touch);
    const float k = piece.mapToPieceScale();
    // Share of the ghost's width that lies left of the finger, halfway between the middle and the
    // centre of mass. A centre at 0.3 gives (0.3 - 0.5) * 0.5 + 0.5 = 0.4.
    const float lean = (cn.x - 0.5f) * GHOST_LEAN_FACTOR + 0.5f;
    ghost->setPosition(t.x - lean * k * ghost->getContentSize().width, t.y + k * kCellSize);
    int gx = 0, gy = 0;
    engine::Vec2 mapPoint;
    ghostCell(gx, gy, mapPoint);
    fixClipping(gx, gy, mapPoint);
}

void TangramPieceDrag::showMarker(bool visible) const {
    if (piece.callbacks.showMarker) {
        piece.callbacks.showMarker(visible);
    }
}

void TangramPieceDrag::fixClipping(int gx, int gy, const engine::Vec2& mapPoint) {
    if (!piece.map || !piece.board) {
        return;
    }
    engine::Sprite* image = piece.pieceSprite;
    engine::Sprite* ghost = piece.ghostSprite;
    showMarker(true);
    const engine::Vec2 cell(static_cast<float>(gx), static_cast<float>(gy));
    if (TangramDB::getInstance()->isMagnetOn()) {
        // The snap test runs when the ghost enters another cell. While it stays in the same cell
        // snapFound keeps its value, so the image remains snapped and its movement is not
        // restarted.
        if (cell != lastTestedPos) {
            snapFound = piece.canPlaceAt(gx, gy) && piece.board->snapsAt(piece.boardIndex, gx, gy);
            if (snapFound && image) {
                if (ghost) {
                    ghost->setVisible(true);
                    ghost->setOpacity(TangramTile::kGhostOpacity);
                }
                image->setOpacity(OPAQUE);
                image->stopActionByTag(TangramTile::SNAP_ACTION_TAG);
                // The target is in map units with y upward, so its y comes from mapPoint and not
                // from gy, which counts from the top. With gx = 3 and mapPoint.y = 200 it is (288,
                // 192).
                const engine::Vec2 target(static_cast<float>(gx * kCellSize),
                                          std::round(mapPoint.y / kCellSize) * kCellSize);
                engine::Action* snap =
                    engine::MoveTo::create(SNAP_TIME, piece.boardToPiece(target));
                // The tag lets this movement be stopped alone, so the pick-up scaling can run on.
                snap->setTag(TangramTile::SNAP_ACTION_TAG);
                image->runAction(snap);
            }
        }
    } else {
        const bool valid = piece.canPlaceAt(gx, gy);
        snapFound = false;
        if (piece.callbacks.moveMarker) {
            piece.callbacks.moveMarker(&piece, gx, gy, valid);
        }
    }
    // Without a snap the image takes the ghost's place and the ghost is hidden. A snap movement
    // still running has to stop first, or it would pull the image away again.
    if (!snapFound && image && ghost) {
        ghost->setVisible(false);
        image->stopActionByTag(TangramTile::SNAP_ACTION_TAG);
        image->setOpacity(OPAQUE);
        image->setPosition(ghost->getPosition());
    }
    lastTestedPos = cell;
}

void TangramPieceDrag::endDragLook() {
    dragging = false;
    if (piece.pieceSprite) {
        piece.pieceSprite->stopActionByTag(TangramTile::SNAP_ACTION_TAG);
        piece.pieceSprite->setOpacity(OPAQUE);
    }
    showMarker(false);
}

void TangramPieceDrag::cancelTouch() {
    endDragLook();
    piece.resetPosition(true);
    tellDragEnded();
}

void TangramPieceDrag::tellDragEnded() {
    if (piece.callbacks.dragEnded) {
        piece.callbacks.dragEnded(&piece);
    }
}

// The drop goes by the ghost's cell, not by where the image has got to in its snap movement. If
// input became blocked during the drag, the piece goes back as in cancelTouch.
void TangramPieceDrag::finishTouch(bool check) {
    endDragLook();
    if (piece.inputBlocked()) {
        piece.resetPosition(true);
        tellDragEnded();
        return;
    }
    int gx = 0, gy = 0;
    engine::Vec2 mapPoint;
    ghostCell(gx, gy, mapPoint);
    piece.dropAt(gx, gy, check);
    tellDragEnded();
}

void TangramPieceDrag::ghostCell(int& gx, int& gy, engine::Vec2& mapPoint) const {
    const TangramMap* map = piece.map;
    engine::Node* board = map ? map->getBoardNode() : nullptr;
    const engine::Vec2 corner =
        piece.ghostSprite ? piece.ghostSprite->getPosition() : engine::Vec2::ZERO;
    mapPoint = board ? board->convertToNodeSpace(piece.convertToWorldSpace(corner)) : corner;
    const int mapHeight = map ? map->getMapHeight() : 0;
    // Rounds the corner to the nearest cell and turns the upward y into a row from the top. On a
    // map 10 high, a piece 2 tall with its corner at y = 290 gets round(3.02) = 3 and gy = 10 - (2
    // + 3) = 5.
    gx = static_cast<int>(std::lround(mapPoint.x / kCellSize));
    gy = mapHeight -
         (piece.getHeightCells() + static_cast<int>(std::lround(mapPoint.y / kCellSize)));
}
