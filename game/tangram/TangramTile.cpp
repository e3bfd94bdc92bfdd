#include "game/tangram/TangramTile.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/DrawNode.h"
#include "engine/render/RenderTexture.h"
#include "game/tangram/TangramDB.h"
#include "game/tangram/TangramDecoration.h"
#include "game/tangram/TangramGeometry.h"
#include "game/tangram/TangramMap.h"
#include "game/tangram/TangramPalette.h"
#include "game/tangram/TangramPieceArt.h"
#include "game/tangram/TangramRenderTarget.h"

namespace {

// Durations of the piece movements, in seconds.
constexpr float kPickUpScaleTime = 0.15f;
constexpr float kSnapTime = 0.1f;
constexpr float kReturnTime = 0.3f;
// The piece hangs one cell above the finger, a little toward its centre of mass.
constexpr float kGhostLeanFactor = 0.5f;

}  // namespace

TangramTile* TangramTile::create(int id) {
    auto* tile = new TangramTile();
    if (tile->init(id)) {
        tile->autorelease();
        return tile;
    }
    delete tile;
    return nullptr;
}

bool TangramTile::init(int id) {
    if (!engine::Node::init()) {
        return false;
    }
    tileId = id;
    enabled = true;
    centreNorm = {-1, -1};
    return true;
}

TangramTile::~TangramTile() { removeListeners(); }

void TangramTile::onEnter() {
    engine::Node::onEnter();
    createListeners();
}

void TangramTile::onExit() {
    removeListeners();
    engine::Node::onExit();
}

// --- shape -----------------------------------------------------------------------------------

void TangramTile::prepareInfos() {
    if (points.size() < 2) {
        return;
    }
    int minX = points[0], maxX = points[0], minY = points[1], maxY = points[1];
    for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
        minX = std::min(minX, points[i]);
        maxX = std::max(maxX, points[i]);
        minY = std::min(minY, points[i + 1]);
        maxY = std::max(maxY, points[i + 1]);
    }
    tileRect = engine::Rect(static_cast<float>(minX), static_cast<float>(minY),
                            static_cast<float>(maxX - minX), static_cast<float>(maxY - minY));
    for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
        points[i] -= minX;
        points[i + 1] -= minY;
    }
}

void TangramTile::removeMapOffset(int x, int y) {
    tileRect.origin.x -= static_cast<float>(x);
    tileRect.origin.y -= static_cast<float>(y);
}

bool TangramTile::isBlockPiece() const {
    const std::size_t n = hullPoints.size() / 2;
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t next = (k + 1) % n;
        const int dx = hullPoints[2 * next] - hullPoints[2 * k];
        const int dy = hullPoints[2 * next + 1] - hullPoints[2 * k + 1];
        if (dx != 0 && dy != 0) {
            return false;
        }
    }
    return true;
}

bool TangramTile::isPointInside(float x, float y) const {
    const float spriteHeight =
        pieceSprite ? pieceSprite->getContentSize().height : tileRect.size.height * kCellSize;
    const float cx = x / kCellSize;
    const float cy = (spriteHeight - y) / kCellSize;
    for (std::size_t i = 0; i + 5 < points.size(); i += 6) {
        if (isPointInTriangle(cx, cy, static_cast<float>(points[i]),
                              static_cast<float>(points[i + 1]), static_cast<float>(points[i + 2]),
                              static_cast<float>(points[i + 3]), static_cast<float>(points[i + 4]),
                              static_cast<float>(points[i + 5]))) {
            return true;
        }
    }
    return false;
}

engine::Vec2 TangramTile::getTileCenterOfGravityX() {
    if (centreNorm.x == -1.0f && centreNorm.y == -1.0f) {
        const std::size_t corners = points.size() / 2;
        float sx = 0, sy = 0;
        for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
            sx += static_cast<float>(points[i]);
            sy += static_cast<float>(points[i + 1]);
        }
        const float w = tileRect.size.width, h = tileRect.size.height;
        // A flat piece has no extent to divide by; its middle is the neutral answer.
        centreNorm.x = (corners && w > 0) ? sx / static_cast<float>(corners) / w : 0.5f;
        centreNorm.y = (corners && h > 0) ? sy / static_cast<float>(corners) / h : 0.5f;
    }
    return centreNorm;
}

// --- placement ---------------------------------------------------------------------------------

void TangramTile::attachToBoard(TangramBoard* owner, int index) {
    board = owner;
    boardIndex = owner ? index : -1;
}

TangramBoard::Piece TangramTile::boardPiece() const {
    TangramBoard::Piece piece;
    piece.points = points;
    piece.hull = hullPoints;
    piece.solution = {tileRect.origin.x, tileRect.origin.y};
    piece.width = tileRect.size.width;
    piece.height = tileRect.size.height;
    piece.fixed = !enabled;
    return piece;
}

TangramGridPoint TangramTile::getSolutionPos() const {
    return board ? board->piece(boardIndex).solution
                 : TangramGridPoint{tileRect.origin.x, tileRect.origin.y};
}

TangramGridPoint TangramTile::getBodyPosition() const {
    return board ? board->bodyPosition(boardIndex)
                 : TangramGridPoint{TangramBoard::kParkX, TangramBoard::kParkY};
}

engine::Vec2 TangramTile::getPlacedPos() const {
    if (!board) {
        return engine::Vec2::ZERO;
    }
    const TangramGridPoint at = board->piece(boardIndex).placedAt;
    return {at.x, at.y};
}

bool TangramTile::canPlaceAt(int gx, int gy) { return board->canPlace(boardIndex, gx, gy); }

void TangramTile::parkBody() {
    if (board) {
        board->park(boardIndex);
    }
}

void TangramTile::placeOnBoard(float x, float y, bool byHint) {
    board->setLocked(boardIndex, byHint);
    if (!isPlaced() && callbacks.placedChanging) {
        callbacks.placedChanging(this, true);
    }
    board->place(boardIndex, x, y);
}

void TangramTile::liftFromBoard() {
    if (!board) {
        return;
    }
    if (isPlaced() && callbacks.placedChanging) {
        callbacks.placedChanging(this, false);
    }
    board->lift(boardIndex);
}

void TangramTile::showMarker(bool visible) const {
    if (callbacks.showMarker) {
        callbacks.showMarker(visible);
    }
}

void TangramTile::fixClipping(int gx, int gy, const engine::Vec2& mapPoint) {
    if (!map || !board) {
        return;
    }
    showMarker(true);
    const engine::Vec2 cell(static_cast<float>(gx), static_cast<float>(gy));
    if (TangramDB::getInstance()->isMagnetOn()) {
        if (cell != lastTestedPos) {
            snapFound = canPlaceAt(gx, gy) && board->snapsAt(boardIndex, gx, gy);
            if (snapFound && pieceSprite) {
                if (ghostSprite) {
                    ghostSprite->setVisible(true);
                    ghostSprite->setOpacity(kGhostOpacity);
                }
                pieceSprite->setOpacity(255);
                pieceSprite->stopActionByTag(SNAP_ACTION_TAG);
                const engine::Vec2 target(static_cast<float>(gx * kCellSize),
                                          std::round(mapPoint.y / kCellSize) * kCellSize);
                engine::Action* snap = engine::MoveTo::create(kSnapTime, boardToPiece(target));
                snap->setTag(SNAP_ACTION_TAG);
                pieceSprite->runAction(snap);
            }
        }
    } else {
        const bool valid = canPlaceAt(gx, gy);
        snapFound = false;
        if (callbacks.moveMarker) {
            callbacks.moveMarker(this, gx, gy, valid);
        }
    }
    if (!snapFound && pieceSprite && ghostSprite) {
        ghostSprite->setVisible(false);
        pieceSprite->stopActionByTag(SNAP_ACTION_TAG);
        pieceSprite->setOpacity(255);
        pieceSprite->setPosition(ghostSprite->getPosition());
    }
    lastTestedPos = cell;
}

void TangramTile::endDragLook() {
    dragging = false;
    if (pieceSprite) {
        pieceSprite->stopActionByTag(SNAP_ACTION_TAG);
        pieceSprite->setOpacity(255);
    }
    showMarker(false);
}

void TangramTile::cancelTouch() {
    endDragLook();
    resetPosition(true);
    tellDragEnded();
}

void TangramTile::tellDragEnded() {
    if (callbacks.dragEnded) {
        callbacks.dragEnded(this);
    }
}

void TangramTile::finishTouch(bool check) {
    endDragLook();
    if (inputBlocked()) {
        resetPosition(true);
        tellDragEnded();
        return;
    }
    int gx = 0, gy = 0;
    engine::Vec2 mapPoint;
    ghostCell(gx, gy, mapPoint);
    dropAt(gx, gy, check);
    tellDragEnded();
}

bool TangramTile::dropAt(int gx, int gy, bool check) {
    if (!map || !board || !board->piece(boardIndex).body) {
        resetPosition(true);
        return false;
    }
    const float x = static_cast<float>(gx), y = static_cast<float>(gy);
    // The refused piece is parked by the way back to the tray.
    if (check && (board->overlapsPlaced(boardIndex, x, y) || !board->insideOutline(boardIndex))) {
        resetPosition(true);
        return false;
    }
    placeOnBoard(x, y, false);
    if (ghostSprite) {
        ghostSprite->setVisible(false);
    }
    showAsPlacedAt(getPlacedPos());
    return true;
}

bool TangramTile::restorePlacement(int gx, int gy) {
    const float k = mapToPieceScale();
    for (engine::Sprite* s : {pieceSprite, ghostSprite}) {
        if (s) {
            s->stopAllActions();
            s->setScale(k);
        }
    }
    tintFlat(PLACED_COLOUR);
    if (pieceSprite) {
        pieceSprite->setVisible(true);
    }
    return dropAt(gx, gy, true) && isPlaced();
}

bool TangramTile::placeTileAt(const engine::Vec2& gridPos, bool byHint) {
    if (!map || !board) {
        return false;
    }
    const int x = static_cast<int>(gridPos.x);
    const int y = static_cast<int>(gridPos.y);
    const bool blocked = !board->hintBlockers(boardIndex, x, y).empty();
    if (blocked && !byHint) {
        resetPosition(true);
        return true;
    }
    placeOnBoard(gridPos.x, gridPos.y, byHint);
    const float k = mapToPieceScale();
    for (engine::Sprite* s : {pieceSprite, ghostSprite}) {
        if (!s) {
            continue;
        }
        s->stopAllActions();
        s->setScale(k);
    }
    if (ghostSprite) {
        ghostSprite->setVisible(false);
    }
    showAsPlacedAt(getPlacedPos());
    tintFlat(PLACED_COLOUR);
    setEnabled(!byHint);
    return blocked;
}

void TangramTile::resetPosition(bool animated) {
    if (isLocked()) {
        return;
    }
    if (ghostSprite) {
        ghostSprite->setVisible(false);
    }
    liftFromBoard();
    const engine::Color3B trayColour = pieceColours(colourIndex).start;
    if (pieceSprite) {
        pieceSprite->stopAllActions();
        if (animated) {
            engine::Sprite* sprite = pieceSprite;
            auto* back =
                engine::Sequence::create({engine::MoveTo::create(kReturnTime, engine::Vec2::ZERO),
                                          engine::CallFunc::create([this, sprite, trayColour] {
                                              tintFlat(trayColour);
                                              sprite->setVisible(false);
                                          })});
            pieceSprite->runAction(
                engine::Spawn::create({back, engine::ScaleTo::create(kReturnTime, 1.0f)}));
        } else {
            pieceSprite->setPosition(engine::Vec2::ZERO);
            pieceSprite->setScale(1.0f);
            tintFlat(trayColour);
            pieceSprite->setVisible(false);
        }
    } else {
        tintFlat(trayColour);
    }
    parkBody();
}

void TangramTile::recalcPos() {
    if (!isPlaced() || !pieceSprite) {
        return;
    }
    pieceSprite->setScale(mapToPieceScale());
    showAsPlacedAt(getPlacedPos());
    if (ghostSprite) {
        ghostSprite->setVisible(false);
    }
}

// --- conversions -------------------------------------------------------------------------------

engine::Vec2 TangramTile::boardPointOfCell(float gx, float gy) const {
    const float mapHeight = map ? static_cast<float>(map->getMapHeight()) : 0.0f;
    return {gx * kCellSize, (mapHeight - gy - tileRect.size.height) * kCellSize};
}

engine::Vec2 TangramTile::boardToPiece(const engine::Vec2& boardPoint) const {
    engine::Node* board = map ? map->getBoardNode() : nullptr;
    if (!board) {
        return boardPoint;
    }
    return convertToNodeSpace(board->convertToWorldSpace(boardPoint));
}

float TangramTile::mapToPieceScale() const {
    const float mapScale = map ? map->getScale() : 1.0f;
    const float own = getScale();
    return own != 0.0f ? mapScale / own : mapScale;
}

void TangramTile::ghostCell(int& gx, int& gy, engine::Vec2& mapPoint) const {
    engine::Node* board = map ? map->getBoardNode() : nullptr;
    const engine::Vec2 corner = ghostSprite ? ghostSprite->getPosition() : engine::Vec2::ZERO;
    mapPoint = board ? board->convertToNodeSpace(convertToWorldSpace(corner)) : corner;
    const int mapHeight = map ? map->getMapHeight() : 0;
    gx = static_cast<int>(std::lround(mapPoint.x / kCellSize));
    gy = mapHeight - (getHeightCells() + static_cast<int>(std::lround(mapPoint.y / kCellSize)));
}

void TangramTile::showAsPlacedAt(const engine::Vec2& cell) {
    if (!pieceSprite) {
        return;
    }
    pieceSprite->setVisible(true);
    pieceSprite->setOpacity(255);
    pieceSprite->setPosition(boardToPiece(boardPointOfCell(cell.x, cell.y)));
}

void TangramTile::tintFlat(const engine::Color3B& colour) {
    if (flatSprite) {
        flatSprite->setColor(colour);
    }
}

// --- touch -------------------------------------------------------------------------------------

void TangramTile::setEnabled(bool on) {
    if (on == enabled) {
        return;
    }
    enabled = on;
    if (on) {
        createListeners();
    } else {
        removeListeners();
    }
}

void TangramTile::createListeners() {
    if (!enabled || touchListener || !isRunning()) {
        return;
    }
    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event*) { return onTouchBegan(t); };
    listener->onTouchMoved = [this](engine::Touch* t, engine::Event*) { onTouchMoved(t); };
    listener->onTouchEnded = [this](engine::Touch*, engine::Event*) { onTouchEnded(); };
    listener->onTouchCancelled = [this](engine::Touch*, engine::Event*) { cancelTouch(); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, this);
    touchListener = listener;
}

void TangramTile::removeListeners() {
    if (!touchListener) {
        return;
    }
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(touchListener.get());
    touchListener.reset();
}

bool TangramTile::onTouchBegan(engine::Touch* touch) {
    if (inputBlocked() || !pieceSprite || !map) {
        return false;
    }
    if (isPlaced()) {
        const engine::Vec2 p = pieceSprite->convertTouchToNodeSpace(touch);
        if (!isPointInside(p.x, p.y)) {
            return false;
        }
    } else {
        engine::Node* parent = getParent();
        const engine::Vec2 p =
            parent ? parent->convertTouchToNodeSpace(touch) : touch->getLocation();
        if (!traySlot.containsPoint(p)) {
            return false;
        }
    }
    // The piece may still be sliding back to the tray (a refused drop, undo, restart): that
    // slide would later move, shrink, hide and re-tint the piece now in the finger.
    const float k = mapToPieceScale();
    for (engine::Sprite* s : {pieceSprite, ghostSprite}) {
        if (s) {
            s->stopAllActions();
            s->runAction(engine::ScaleTo::create(kPickUpScaleTime, k));
        }
    }
    snapFound = false;
    lastTestedPos = {-99, -99};
    liftFromBoard();
    tintFlat(PLACED_COLOUR);
    pieceSprite->setVisible(true);
    if (engine::Node* parent = getParent()) {
        for (engine::Node* sibling : parent->getChildren()) {
            if (sibling != this && sibling->getLocalZOrder() == kDragZ) {
                sibling->setLocalZOrder(kTrayZ);
            }
        }
    }
    setLocalZOrder(kDragZ);
    dragging = true;
    return true;
}

void TangramTile::onTouchMoved(engine::Touch* touch) {
    if (inputBlocked() || !ghostSprite) {
        return;
    }
    const engine::Vec2 cn = getTileCenterOfGravityX();
    const engine::Vec2 t = convertTouchToNodeSpace(touch);
    const float k = mapToPieceScale();
    const float lean = (cn.x - 0.5f) * kGhostLeanFactor + 0.5f;
    ghostSprite->setPosition(t.x - lean * k * ghostSprite->getContentSize().width,
                             t.y + k * kCellSize);
    int gx = 0, gy = 0;
    engine::Vec2 mapPoint;
    ghostCell(gx, gy, mapPoint);
    fixClipping(gx, gy, mapPoint);
}

void TangramTile::onTouchEnded() { finishTouch(true); }

// --- tray --------------------------------------------------------------------------------------

void TangramTile::addTileBordersToNode(engine::Node* node, float mapScale) {
    if (!enabled) {
        if (flatSprite) {
            flatSprite->setVisible(false);
        }
        // A fixed piece lies at its solution from the start, without being reported.
        if (board) {
            const TangramGridPoint solution = getSolutionPos();
            board->setLocked(boardIndex, false);
            board->place(boardIndex, std::trunc(solution.x), std::trunc(solution.y));
        }
        const float k = mapToPieceScale();
        for (engine::Sprite* s : {pieceSprite, ghostSprite}) {
            if (s) {
                s->setScale(k);
            }
        }
        if (ghostSprite) {
            ghostSprite->setVisible(false);
        }
        showAsPlacedAt(getPlacedPos());
        return;
    }
    if (!node || mapScale <= 0.0f) {
        return;
    }
    const float pieceScale = getScale();
    TangramPieceArt::addTrayRim(node, hullPoints, tileRect.size.height, getPosition(), pieceScale,
                                pieceScale / mapScale);
    if (flatSprite) {
        if (flatSprite->getParent()) {
            flatSprite->removeFromParent();
        }
        flatSprite->setPosition(getPosition());
        flatSprite->setScale(pieceScale);
        flatSprite->setVisible(true);
        tintFlat(pieceColours(colourIndex).start);
        node->addChild(flatSprite.get(), 3);
    }
    if (pieceSprite) {
        pieceSprite->setVisible(false);
    }
}

void TangramTile::removeBorders() {
    if (flatSprite) {
        flatSprite->setVisible(false);
    }
}

void TangramTile::clearShape() {
    removeListeners();
    attachToBoard(nullptr, -1);
    points.clear();
    hullPoints.clear();
    if (flatSprite && flatSprite->getParent()) {
        flatSprite->removeFromParent();
    }
    flatSprite.reset();
    removeAllChildren();
    pieceSprite = nullptr;
    ghostSprite = nullptr;
    ownTexture.reset();
}

// --- images ------------------------------------------------------------------------------------

engine::Node* TangramTile::getTextureBG(const engine::Size& size) const {
    if (lookSeed == 0) {
        return TangramDecoration::choose(isBlockPiece(), enabled, colourIndex, getWidthCells(),
                                         getHeightCells())
            .buildNode(size);
    }
    // Seeded afresh for every image, so a redraw (or a resumed map) shows the same look.
    std::minstd_rand generator(static_cast<std::minstd_rand::result_type>(lookSeed));
    return TangramDecoration::choose(isBlockPiece(), enabled, colourIndex, getWidthCells(),
                                     getHeightCells(),
                                     [&generator] { return static_cast<int>(generator()); })
        .buildNode(size);
}

engine::Size TangramTile::imageSize() const {
    return {tileRect.size.width * kCellSize, tileRect.size.height * kCellSize};
}

void TangramTile::createTexture(engine::Node* parent, bool atAtlas,
                                engine::RenderTexture* target) const {
    engine::ClippingNode* clip =
        engine::ClippingNode::create(TangramPieceArt::representative(points, engine::Vec2::ZERO));
    clip->setContentSize(imageSize());
    clip->addChild(getTextureBG(imageSize()));
    if (atAtlas) {
        clip->setPosition(atlasPos);
    }
    if (parent) {
        parent->addChild(clip);
    } else if (target) {
        target->visitNode(clip);
    }
}

void TangramTile::createTextureWhite(engine::Node* parent, bool atAtlas,
                                     engine::RenderTexture* target) const {
    engine::DrawNode* white = TangramPieceArt::representative(points, engine::Vec2::ZERO);
    if (atAtlas) {
        white->setPosition(atlasPos);
    }
    if (parent) {
        parent->addChild(white);
    } else if (target) {
        target->visitNode(white);
    }
}

void TangramTile::putTexture(engine::Texture* colourTexture, engine::Texture* whiteTexture) {
    if (pieceSprite) {
        pieceSprite->removeFromParent();
    }
    if (ghostSprite) {
        ghostSprite->removeFromParent();
    }
    if (flatSprite && flatSprite->getParent()) {
        flatSprite->removeFromParent();
    }
    pieceSprite = nullptr;
    ghostSprite = nullptr;
    flatSprite.reset();
    if (!colourTexture || !whiteTexture) {
        return;
    }
    const engine::Rect rect(atlasPos, imageSize());
    flatSprite = engine::Sprite::createWithTexture(whiteTexture, rect);
    if (flatSprite) {
        flatSprite->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
    }
    pieceSprite = engine::Sprite::createWithTexture(colourTexture, rect);
    ghostSprite = engine::Sprite::createWithTexture(colourTexture, rect);
    if (!pieceSprite || !ghostSprite) {
        return;
    }
    pieceSprite->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
    setContentSize(pieceSprite->getContentSize());
    addChild(pieceSprite, 1);
    ghostSprite->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
    ghostSprite->setVisible(false);
    ghostSprite->setOpacity(kGhostOpacity);
    addChild(ghostSprite, 2);
}

void TangramTile::redrawTexture() {
    if (!pieceSprite) {
        return;
    }
    const engine::Size size = imageSize();
    engine::RefPtr<engine::Texture> texture = TangramRenderTarget::render(
        static_cast<int>(size.width), static_cast<int>(size.height), true,
        [this](engine::RenderTexture& target) { createTexture(nullptr, false, &target); });
    if (!texture) {
        return;  // the old image stays: better than none
    }
    ownTexture = texture;
    pieceSprite->setTexture(ownTexture.get());
    pieceSprite->setTextureRect(engine::Rect(engine::Vec2::ZERO, size));
}
