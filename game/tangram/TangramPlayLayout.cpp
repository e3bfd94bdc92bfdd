/*
 * Positions the tray, the map and the backdrop from the screen size, the banner height and the
 * pieces. buildTray has to come first, then resetTray for a new map, then layOut, since the later
 * steps use the nodes made by the earlier ones. layOut settles the tray before placeMapAndBackdrop
 * fits the map into the room left over. followBanner repeats just that last part when the banner
 * has grown.
 */
#include "game/tangram/TangramPlayLayout.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "game/host/ZelInterface.h"
#include "game/tangram/TangramMap.h"
#include "game/tangram/TangramScene.h"
#include "game/tangram/TangramTile.h"
#include "game/tangram/TangramTray.h"

namespace {
constexpr const char* BACKGROUND_IMAGE = "BGTopStretchY.png";
constexpr const char* SHADOW_FRAME = "BGBottomShadow.png";
constexpr int SHADOW_Z = 0;
constexpr int BORDER_LAYER_Z = 0;
// Parks pieces that get no tray slot out of view at the lower left.
constexpr float FIXED_PIECE_AWAY = -500;
}  // namespace

// If the texture fails to load, background stays null, which placeMapAndBackdrop checks for.
void TangramPlayLayout::buildBackground(engine::Node& scene) {
    engine::Director* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    engine::Texture* texture = engine::TextureCache::getInstance()->addImage(BACKGROUND_IMAGE);
    if (!texture) {
        return;  // logged by the cache
    }
    texture->setFilter(engine::TextureFilter::LINEAR);
    texture->setWrap(engine::TextureWrap::REPEAT, engine::TextureWrap::REPEAT);
    const engine::Size image = texture->getContentSize();
    // Widened to the screen: the texture repeats across it.
    background =
        engine::Sprite::createWithTexture(texture, engine::Rect(0, 0, visible.width, image.height));
    background->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
    background->setPosition(director->getVisibleOrigin());
    if (image.height > 0) {
        background->setScaleY(visible.height / image.height);
    }
    scene.addChild(background, TangramScene::BACKGROUND_Z, TangramScene::BACKGROUND_TAG);
}

void TangramPlayLayout::buildTray(engine::Node& scene) {
    trayNode = engine::Node::create();
    trayNode->setPosition(engine::Director::getInstance()->getVisibleOrigin());
    scene.addChild(trayNode, TangramScene::TRAY_Z, TangramScene::TRAY_TAG);
}

// Removing the children also drops the old border layer, so the pointer is replaced at once. The
// shadow that layOut adds goes here too, which is why a new map starts with this call.
void TangramPlayLayout::resetTray() {
    trayNode->removeAllChildren();
    borderLayer = engine::Node::create();
    trayNode->addChild(borderLayer, BORDER_LAYER_Z);
}

void TangramPlayLayout::clearBorders() {
    if (borderLayer) {
        borderLayer->removeAllChildren();
    }
}

void TangramPlayLayout::layOut(TangramMap& map, float barHeight) {
    engine::Director* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    const engine::Vec2 origin = director->getVisibleOrigin();
    bannerHeight = ZelInterface::getBannerHeight();

    int widest = 0, tallest = 0;
    for (const TangramTile* t : map.tiles) {
        if (!t->isEnabled()) {
            continue;
        }
        widest = std::max(widest, t->getWidthCells());
        tallest = std::max(tallest, t->getHeightCells());
    }
    const TangramTray tray(map.useableTileNumber(), map.tilesPerLine(), visible.width);
    // One scale serves the whole tray, taken from the longest side among the enabled pieces, so
    // they keep their sizes relative to each other. With a widest of 3 and a tallest of 4 cells,
    // the scale is worked out for 4.
    const float scale = tray.pieceScale(std::max(widest, tallest));
    const float side = tray.slotSide();
    std::size_t slot = 0;
    for (TangramTile* piece : map.tiles) {
        // The slot index advances just for enabled pieces, so a fixed piece leaves no gap in the
        // tray.
        if (piece->isEnabled() && slot < tray.slots().size()) {
            const engine::Vec2 at = tray.slots()[slot++];
            piece->setScale(scale);
            piece->setPosition(
                tray.piecePosition(at, piece->getWidthCells(), piece->getHeightCells(), scale));
            // The touch area is the full square slot, not the smaller piece inside it;
            // TangramPieceDrag tests against it while the piece is in the tray.
            piece->setTraySlot(engine::Rect(at, engine::Size(side, side)));
        } else {
            piece->setPosition(FIXED_PIECE_AWAY, FIXED_PIECE_AWAY);
        }
        piece->setTag(TangramScene::TILE_TAG_BASE + piece->getTileId());
        // A piece that already has a parent keeps it, so laying out again does not add it twice.
        if (!piece->getParent()) {
            trayNode->addChild(piece, TangramTile::kTrayZ);
        }
    }

    clearBorders();
    trayHeight = tray.height();
    // Size and position must be set before placeMapAndBackdrop, which reads both from the tray
    // node to find the room left for the map.
    trayNode->setContentSize(engine::Size(tray.width(), tray.height()));
    trayNode->setPositionY(origin.y + static_cast<float>(bannerHeight));
    placeMapAndBackdrop(map, barHeight, 0);
    // A second loop is needed because the borders use the map's scale, which is known only after
    // placeMapAndBackdrop.
    for (TangramTile* piece : map.tiles) {
        piece->addTileBordersToNode(borderLayer, map.getScale());
    }

    engine::Sprite* shadow = engine::Sprite::createWithSpriteFrameName(SHADOW_FRAME);
    // Anchored at its top left and placed at the tray's height, so the shadow hangs down from the
    // tray's upper edge.
    shadow->setAnchorPoint(engine::Vec2(0, 1));
    shadow->setPosition(0, tray.height());
    if (shadow->getContentSize().width > 0) {
        shadow->setScaleX(visible.width / shadow->getContentSize().width);
    }
    trayNode->addChild(shadow, SHADOW_Z);
}

// Fits the map between the tray and the top bar, then stretches the backdrop to suit that
// placement, replacing the full-screen stretch from buildBackground. The tray node must already
// have its final position and size.
void TangramPlayLayout::placeMapAndBackdrop(TangramMap& map, float barHeight, float minAxisScale) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const TangramTray::MapPlacement placement =
        TangramTray::placeMap(engine::Rect(trayNode->getPosition(), trayNode->getContentSize()),
                              visible.height, barHeight, map.getContentSize(), minAxisScale);
    map.setPosition(placement.centre);
    map.setScale(placement.scale);
    if (background) {
        float y = 0, scaleY = 1;
        TangramTray::backdropSpan(placement, visible.height, barHeight,
                                  background->getContentSize().height, y, scaleY);
        background->setPositionY(y);
        background->setScaleY(scaleY);
    }
}

void TangramPlayLayout::followBanner(TangramMap* map, float barHeight) {
    const int height = ZelInterface::getBannerHeight();
    // A banner of the same or a smaller height changes nothing, so the layout does not jump back
    // when the banner shrinks or goes. After a layout at 100, a height of 90 is ignored and 120
    // lifts the tray by 20.
    if (height <= bannerHeight) {
        return;
    }
    bannerHeight = height;
    trayNode->setPositionY(engine::Director::getInstance()->getVisibleOrigin().y +
                           static_cast<float>(height));
    if (!map) {
        return;
    }
    placeMapAndBackdrop(*map, barHeight, TangramTray::MIN_BANNER_SCALE);
    // The map's position and scale have just changed, so the pieces work out their places again
    // afterwards.
    for (TangramTile* piece : map->tiles) {
        piece->recalcPos();
    }
}
