/*
 * Keeps one piece's images in step with its place on the board. The board owns the placed, locked
 * and position state, so this code reads it back through the board index instead of keeping a
 * copy, and answers with defaults while no board is attached. Placing by drop or hint goes through
 * placeOnBoard and leaving through liftFromBoard, which call the play screen before the board's
 * flag changes. An image over the map is positioned by turning a grid cell into a board-space
 * point and that into the piece's own space.
 */
#include "game/tangram/TangramTile.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/render/DrawNode.h"
#include "engine/render/RenderTexture.h"
#include "game/tangram/TangramMap.h"
#include "game/tangram/TangramPalette.h"
#include "game/tangram/TangramPieceArt.h"
#include "game/tangram/TangramRenderTarget.h"

namespace {

constexpr float RETURN_TIME = 0.3f;  // seconds of the slide back to the tray
constexpr uint8_t OPAQUE = 255;

}  // namespace

TangramTile* TangramTile::create(int id) { return engine::createAndInit<TangramTile>(id); }

bool TangramTile::init(int id) {
    if (!engine::Node::init()) {
        return false;
    }
    tileId = id;
    enabled = true;
    return true;
}

// May follow a removal already made by onExit or clearShape, so removing the listener has to
// tolerate being repeated.
TangramTile::~TangramTile() { drag.removeListener(); }

void TangramTile::onEnter() {
    engine::Node::onEnter();
    drag.createListener();
}

void TangramTile::onExit() {
    drag.removeListener();
    engine::Node::onExit();
}

// --- shape -----------------------------------------------------------------------------------

bool TangramTile::isPointInside(float x, float y) const {
    // Once the images exist the height comes from the sprite that is shown; before putTexture it
    // is the size the shape works out.
    const float imageHeight =
        pieceSprite ? pieceSprite->getContentSize().height : shape.imageSize().height;
    return shape.containsImagePoint(x, y, imageHeight);
}

// --- placement ---------------------------------------------------------------------------------

void TangramTile::attachToBoard(TangramBoard* owner, int index) {
    board = owner;
    // Detaching forces the index to -1 whatever was passed, so no old index outlives its board.
    boardIndex = owner ? index : -1;
}

TangramBoard::Piece TangramTile::boardPiece() const {
    TangramBoard::Piece piece;
    const engine::Rect& rect = shape.rect();
    piece.points = shape.corners();
    piece.hull = shape.hull();
    piece.solution = {rect.origin.x, rect.origin.y};
    piece.width = rect.size.width;
    piece.height = rect.size.height;
    // The fixed mark is read from `enabled`, so setFixed has to run before this is called. A hint
    // also clears `enabled`, so a record taken after a hint would count as fixed too.
    piece.fixed = !enabled;
    return piece;
}

TangramGridPoint TangramTile::getSolutionPos() const {
    // Once attached, the board's copy counts: a later removeMapOffset moves only the shape's
    // rectangle, not this answer.
    return board ? board->piece(boardIndex).solution
                 : TangramGridPoint{shape.rect().origin.x, shape.rect().origin.y};
}

TangramGridPoint TangramTile::getBodyPosition() const {
    return board ? board->bodyPosition(boardIndex)
                 : TangramGridPoint{TangramBoard::PARK_X, TangramBoard::PARK_Y};
}

engine::Vec2 TangramTile::getPlacedPos() const {
    if (!board) {
        return engine::Vec2::ZERO;
    }
    const TangramGridPoint at = board->piece(boardIndex).placedAt;
    return {at.x, at.y};
}

// Needs an attached board; there is no check here.
bool TangramTile::canPlaceAt(int gx, int gy) { return board->canPlace(boardIndex, gx, gy); }

void TangramTile::parkBody() {
    if (board) {
        board->park(boardIndex);
    }
}

void TangramTile::placeOnBoard(float x, float y, bool byHint) {
    // The lock is written on each placement, so an ordinary drop also clears a lock left by an
    // earlier hint.
    board->setLocked(boardIndex, byHint);
    // The callback runs while isPlaced() is still false. Moving a piece that already lies on the
    // board makes no second report.
    if (!isPlaced() && callbacks.placedChanging) {
        callbacks.placedChanging(this, true);
    }
    board->place(boardIndex, x, y);
}

void TangramTile::liftFromBoard() {
    if (!board) {
        return;
    }
    // Mirror of placeOnBoard: the callback still sees the piece as placed, and one that was not
    // placed is lifted without a report.
    if (isPlaced() && callbacks.placedChanging) {
        callbacks.placedChanging(this, false);
    }
    board->lift(boardIndex);
}

bool TangramTile::dropAt(int gx, int gy, bool check) {
    // Without a map, a board or a body on it there is nothing to drop onto, so the piece goes home
    // even when `check` is false.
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
    // The cell is read back from the board, so the image shows what the board recorded rather than
    // what was asked for.
    showAsPlacedAt(getPlacedPos());
    return true;
}

// dropAt sets neither scale nor tint, so both are set here first. If the board then refuses the
// cell, dropAt calls resetPosition, which puts the tray look back.
bool TangramTile::restorePlacement(int gx, int gy) {
    const float k = mapToPieceScale();
    for (engine::Sprite* s : {pieceSprite, ghostSprite}) {
        if (s) {
            // A slide back to the tray that is still running would otherwise go on moving the
            // image and hide it at its end.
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
    // True means "something was in the way", not "placed": this refusal returns it as well. With
    // `byHint` the piece is put down despite the blockers, and the caller has to send those back.
    // A missing map or board gives false without placing anything.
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
    // A hinted piece is locked on the board and also stops taking touches. The decoration depends
    // on `enabled`, so redrawTexture shows the hint look only when called after this.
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
    // The board gives the piece up at once, even when animated; only the picture takes the 0.3
    // seconds to get home.
    liftFromBoard();
    const engine::Color3B trayColour = pieceColours(colourIndex).start;
    if (pieceSprite) {
        pieceSprite->stopAllActions();
        if (animated) {
            // The closing step belongs to the sprite's own action, so the stopAllActions of a
            // later placement cancels it too. Otherwise a piece put down again during the slide
            // would vanish and its flat shape would turn back to the tray colour.
            engine::Sprite* sprite = pieceSprite;
            auto* back =
                engine::Sequence::create({engine::MoveTo::create(RETURN_TIME, engine::Vec2::ZERO),
                                          engine::CallFunc::create([this, sprite, trayColour] {
                                              tintFlat(trayColour);
                                              sprite->setVisible(false);
                                          })});
            // The sprite is a child of this node, so position zero and scale 1 are its tray place
            // and size. Moving and scaling run side by side over the same time.
            pieceSprite->runAction(
                engine::Spawn::create({back, engine::ScaleTo::create(RETURN_TIME, 1.0f)}));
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
    // The images hang under the piece and not under the map, so a moved or rescaled map does not
    // carry them along; scale and position are worked out anew from the recorded cell.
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
    // Grid rows count down from the top while board space counts up from the bottom, and the
    // result is the rectangle's lower left corner. On a map 10 cells high, a piece 3 cells high at
    // gy 2 has its lower edge 10 - 2 - 3 = 5 cells up.
    return {gx * kCellSize, (mapHeight - gy - shape.rect().size.height) * kCellSize};
}

engine::Vec2 TangramTile::boardToPiece(const engine::Vec2& boardPoint) const {
    // This local is the map's scene node and hides the member `board`, which holds the placement
    // state. The point goes through world space because the two nodes have separate transforms.
    engine::Node* board = map ? map->getBoardNode() : nullptr;
    if (!board) {
        return boardPoint;
    }
    return convertToNodeSpace(board->convertToWorldSpace(boardPoint));
}

// The sprite inherits the piece's scale, so that has to be divided out. With the map at 0.6 and
// the piece at 0.3 the result is 2, and 2 times 0.3 shows the sprite at the map's 0.6. A piece
// scale of 0 falls back to the map scale instead of dividing by it.
float TangramTile::mapToPieceScale() const {
    const float mapScale = map ? map->getScale() : 1.0f;
    const float own = getScale();
    return own != 0.0f ? mapScale / own : mapScale;
}

void TangramTile::showAsPlacedAt(const engine::Vec2& cell) {
    if (!pieceSprite) {
        return;
    }
    pieceSprite->setVisible(true);
    pieceSprite->setOpacity(OPAQUE);
    pieceSprite->setPosition(boardToPiece(boardPointOfCell(cell.x, cell.y)));
}

void TangramTile::tintFlat(const engine::Color3B& colour) {
    if (flatSprite) {
        flatSprite->setColor(colour);
    }
}

// --- touch -------------------------------------------------------------------------------------

void TangramTile::setEnabled(bool on) {
    // Without this check, switching on twice would ask for a second listener.
    if (on == enabled) {
        return;
    }
    enabled = on;
    if (on) {
        drag.createListener();
    } else {
        drag.removeListener();
    }
}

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
            // The solution is cut to whole cells before placing: 4.9 becomes 4.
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
    // Also keeps a zero map scale out of the division below.
    if (!node || mapScale <= 0.0f) {
        return;
    }
    const float pieceScale = getScale();
    TangramPieceArt::addTrayRim(node, shape.hull(), shape.rect().size.height, getPosition(),
                                pieceScale, pieceScale / mapScale);
    if (flatSprite) {
        // A node can have only one parent, so the shape leaves its old one before it is added
        // again. It hangs in `node` and not under the piece, which is why it copies the piece's
        // position and scale. The RefPtr keeps it alive between the two parents.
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
    drag.removeListener();
    attachToBoard(nullptr, -1);
    shape = TangramPieceShape();
    // The flat shape hangs in the tray node, where removeAllChildren does not reach it. The other
    // two sprites are plain pointers to children, so they are cleared once the children are gone.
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

void TangramTile::createTexture(engine::Node* parent, bool atAtlas,
                                engine::RenderTexture* target) const {
    const TangramPieceArt::Look look{enabled, colourIndex, lookSeed};
    putImage(TangramPieceArt::colourImage(shape, look), parent, atAtlas, target);
}

void TangramTile::createTextureWhite(engine::Node* parent, bool atAtlas,
                                     engine::RenderTexture* target) const {
    putImage(TangramPieceArt::representative(shape.corners(), engine::Vec2::ZERO), parent, atAtlas,
             target);
}

void TangramTile::putImage(engine::Node* image, engine::Node* parent, bool atAtlas,
                           engine::RenderTexture* target) const {
    if (atAtlas) {
        image->setPosition(atlasPos);
    }
    // `parent` wins when both are given; with neither, the image is not drawn anywhere.
    if (parent) {
        parent->addChild(image);
    } else if (target) {
        target->visitNode(image);
    }
}

void TangramTile::putTexture(engine::Texture* colourTexture, engine::Texture* whiteTexture) {
    // Old images go first, so a repeated call rebuilds the set, and a call with a null texture
    // leaves the piece without images.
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
    // One rectangle cuts both textures, so the coloured and the white one must place this piece at
    // the same spot.
    const engine::Rect rect(atlasPos, shape.imageSize());
    flatSprite = engine::Sprite::createWithTexture(whiteTexture, rect);
    if (flatSprite) {
        flatSprite->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
    }
    pieceSprite = engine::Sprite::createWithTexture(colourTexture, rect);
    ghostSprite = engine::Sprite::createWithTexture(colourTexture, rect);
    if (!pieceSprite || !ghostSprite) {
        return;
    }
    // A placed piece hides the silhouette below it: that part need not be drawn.
    pieceSprite->setOpaqueRect(opaqueRect);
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
    const engine::Size size = shape.imageSize();
    engine::Rect opaque;
    // The opaque part is measured on this very drawing, since a new decoration may cover other
    // pixels than the shared image did.
    engine::RefPtr<engine::Texture> texture = TangramRenderTarget::render(
        static_cast<int>(size.width), static_cast<int>(size.height), true,
        [&](engine::RenderTexture& target) {
            createTexture(nullptr, false, &target);
            opaque = target.findOpaqueRect(engine::Rect(engine::Vec2::ZERO, size));
        });
    if (!texture) {
        return;  // the old image stays: better than none
    }
    ownTexture = texture;
    pieceSprite->setTexture(ownTexture.get());
    // The new texture holds this piece alone, drawn without the atlas offset, so the rectangle
    // starts at zero. The ghost and the flat shape keep using the shared textures.
    pieceSprite->setTextureRect(engine::Rect(engine::Vec2::ZERO, size));
    pieceSprite->setOpaqueRect(opaque);
}
