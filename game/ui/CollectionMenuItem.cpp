/*
 * Gives a button its pushed-in look by moving the face and hiding the shadow, and answers hit
 * tests from the face's box; the menu holding it decides when to call each.
 */
#include "game/ui/CollectionMenuItem.h"

using engine::Vec2;

CollectionMenuItem* CollectionMenuItem::create(engine::Node* shadow, engine::Node* face) {
    auto* item = new CollectionMenuItem();
    return engine::autoreleased(item, item->initItem(shadow, face));
}

bool CollectionMenuItem::initItem(engine::Node* shadow, engine::Node* face) {
    if (!face || !Node::init()) {
        return false;
    }
    shadowNode = shadow;
    faceNode = face;
    setContentSize(face->getContentSize());
    addChild(face);
    enabled = true;
    return true;
}

bool CollectionMenuItem::doesTouch(const Vec2& worldPoint) const {
    if (!enabled || !faceNode) {
        return false;
    }
    // Measuring in the face's own space takes the parents' positions and scales into account. For
    // a face 100 wide, x = 0 hits and x = 100 misses.
    const Vec2 local = faceNode->convertToNodeSpace(worldPoint);
    const engine::Size& size = faceNode->getContentSize();
    return local.x >= 0 && local.x < size.width && local.y >= 0 && local.y < size.height;
}

void CollectionMenuItem::pressOn() {
    pressed = true;
    if (faceNode) {
        faceNode->setPosition(0, -PRESS_DEPTH);
    }
    if (shadowNode) {
        shadowNode->setVisible(false);
    }
}

void CollectionMenuItem::pressOff() {
    pressed = false;
    if (faceNode) {
        faceNode->setPosition(0, 0);
    }
    if (shadowNode) {
        shadowNode->setVisible(true);
    }
}
