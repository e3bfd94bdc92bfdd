/*
 * Builds a tile from two stacked sprites picked by one look number and sets how they first appear.
 * init loads both pictures, fits them to the cell, then lets the fade step choose between opaque,
 * ghost and a delayed fade-in. Later changes go to both sprites together, so colour and texture
 * stay at the same opacity.
 */
#include "game/blocktris/TenTenTile.h"

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "game/blocktris/TenTenPieceTypes.h"

using namespace engine;

TenTenTile* TenTenTile::create(int look, int fadeStep) {
    return createAndInit<TenTenTile>(look, fadeStep);
}

bool TenTenTile::init(int look, int fadeStep) {
    if (!Node::init()) {
        return false;
    }
    look_ = look;
    marked = false;
    setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    setContentSize(Size(CELL_SIZE, CELL_SIZE));
    colorSprite_ =
        Sprite::createWithSpriteFrameName(tenten::colorFrame(tenten::lookColorIndex(look)));
    textureSprite_ =
        Sprite::createWithSpriteFrameName(tenten::textureFrame(tenten::lookTextureIndex(look)));
    // Checked before either sprite is used, so a frame that cannot be loaded makes init fail
    // instead of reaching a null pointer below.
    if (!colorSprite_ || !textureSprite_) {
        return false;
    }
    for (Sprite* sprite : {colorSprite_, textureSprite_}) {
        sprite->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        sprite->setPosition(0, 0);
        fitToCell(sprite);
    }
    addChild(colorSprite_, 0);
    addChild(textureSprite_, 1);

    if (fadeStep == FADE_OPAQUE) {
        return true;
    }
    if (fadeStep == FADE_GHOST) {
        colorSprite_->setOpacity(GHOST_OPACITY);
        textureSprite_->setOpacity(GHOST_OPACITY);
        return true;
    }
    // The fade starts from nothing. With step 2 the tile stays hidden for 2 x 0.2 = 0.4 s and is
    // fully shown at 0.6 s.
    colorSprite_->setOpacity(0);
    textureSprite_->setOpacity(0);
    fadePictures(static_cast<float>(fadeStep) * FADE_STEP_DELAY, FADE_IN_DURATION, 255);
    return true;
}

void TenTenTile::fitToCell(Sprite* sprite) {
    // The art is drawn at cell size; a sheet packed at another size still fills the cell.
    const Size size = sprite->getContentSize();
    // An empty size would divide by zero. A picture 43 units wide gets a horizontal scale of 86 /
    // 43 = 2.
    if (size.width > 0 && size.height > 0 &&
        (size.width != CELL_SIZE || size.height != CELL_SIZE)) {
        sprite->setScale(CELL_SIZE / size.width, CELL_SIZE / size.height);
    }
}

void TenTenTile::showOpaque() {
    for (Sprite* sprite : {colorSprite_, textureSprite_}) {
        // The fade has to stop first, or its next step would overwrite the opacity set here.
        sprite->stopAllActions();
        sprite->setOpacity(255);
    }
}

void TenTenTile::fadePictures(float delay, float duration, uint8_t opacity) {
    for (Sprite* sprite : {colorSprite_, textureSprite_}) {
        sprite->runAction(
            Sequence::create({DelayTime::create(delay), FadeTo::create(duration, opacity)}));
    }
}
