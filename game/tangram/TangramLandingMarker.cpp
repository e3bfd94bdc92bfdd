/*
 * Keeps a tinted rectangle on the board under a dragged piece. attachTo() builds a hidden clipping
 * node with an empty colour layer inside, and moveTo() places that layer, setting its size and
 * colour only when they change. The nodes belong to the board's tree and are held here as plain
 * pointers, so detach() has to run when that board goes.
 */
#include "game/tangram/TangramLandingMarker.h"

#include "engine/render/ClippingNode.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Sprite.h"
#include "game/tangram/TangramDB.h"
#include "game/tangram/TangramMap.h"
#include "game/tangram/TangramTile.h"

namespace {
// Stencil fragments of the silhouette at or below this alpha do not clip the marker in.
constexpr float SILHOUETTE_ALPHA_THRESHOLD = 0.5f;
}  // namespace

void TangramLandingMarker::attachTo(TangramMap* newMap) {
    detach();
    if (!newMap || !newMap->getBoardNode()) {
        return;
    }
    map = newMap;
    engine::Node* stencil = nullptr;
    if (auto* silhouette = dynamic_cast<engine::Sprite*>(
            map->getBoardNode()->getChildByTag(TangramMap::SILHOUETTE_TAG))) {
        // The stencil gets a sprite of its own on the same texture, because the silhouette itself
        // stays in the board's tree.
        engine::Sprite* copy = engine::Sprite::createWithTexture(silhouette->getTexture());
        if (copy) {
            copy->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
        }
        stencil = copy;
    }
    if (!stencil) {
        stencil = map->getMapStencil();
    }
    overlay = engine::ClippingNode::create(stencil);
    overlay->setAlphaThreshold(SILHOUETTE_ALPHA_THRESHOLD);
    overlay->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
    overlay->setVisible(false);
    layer = engine::ColorLayer::create(engine::Color4B(VALID_COLOUR, OPACITY), 0, 0);
    overlay->addChild(layer);
    map->getBoardNode()->addChild(overlay, TangramMap::MAGNET_OVERLAY_Z);
}

void TangramLandingMarker::detach() {
    map = nullptr;
    overlay = nullptr;
    layer = nullptr;
    sizedFor = nullptr;
    // Has to match the VALID_COLOUR a new layer starts with, or moveTo() would skip a tint change
    // that is needed.
    valid = true;
}

void TangramLandingMarker::setVisible(bool visible) {
    if (!overlay) {
        return;
    }
    if (visible) {
        overlay->setVisible(!TangramDB::getInstance()->isMagnetOn());
    } else {
        overlay->setVisible(false);
        // Makes the next moveTo() size the layer again, even for a piece at the same address; the
        // pointer is only compared, never followed.
        sizedFor = nullptr;
    }
}

void TangramLandingMarker::moveTo(const TangramTile* piece, int gx, int gy, bool fits) {
    if (TangramDB::getInstance()->isMagnetOn() || !piece || !layer || !map) {
        return;
    }
    const float cell = static_cast<float>(TangramTile::kCellSize);
    const float w = piece->getWidthCells() * cell, h = piece->getHeightCells() * cell;
    if (piece != sizedFor) {
        layer->setContentSize(engine::Size(w, h));
        sizedFor = piece;
    }
    // Grid rows count from the top and node y from the bottom: on a map 10 cells high, a piece 3
    // high at row 2 starts 5 cells up.
    layer->setPosition(gx * cell, (map->getMapHeight() - gy - piece->getHeightCells()) * cell);
    if (fits != valid) {
        valid = fits;
        layer->setColor(valid ? VALID_COLOUR : INVALID_COLOUR);
    }
}
