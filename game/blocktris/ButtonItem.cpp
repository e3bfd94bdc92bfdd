/*
 * Builds a button from one or two picture nodes, which become its children, and switches between
 * them as it is pressed. The owner calls selected() and unselected() to change the look, and
 * activate() to run the callback; activate() does not touch the pictures. Size and hit area come
 * from the normal picture alone.
 */
#include "game/blocktris/ButtonItem.h"

#include "engine/core/Ref.h"

using namespace engine;

ButtonItem* ButtonItem::create(Node* normal, Node* pressed, Callback callback) {
    auto* item = new ButtonItem();
    if (!item->initWithImages(normal, pressed, std::move(callback))) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool ButtonItem::initWithImages(Node* normal, Node* pressed, Callback callback) {
    // A null normal picture fails before anything is stored, and create() then deletes the item
    // and returns null.
    if (!Node::init() || !normal) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    normal_ = normal;
    pressed_ = pressed;
    callback_ = std::move(callback);
    setContentSize(normal->getContentSize());
    // Pictures sit with their bottom-left corner at the item's, whatever their own anchor, so
    // a pressed picture keeps the offset its builder gave it.
    auto place = [this](Node* image) {
        const Vec2 offset = image->getPosition();
        image->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        image->setPosition(offset);
        addChild(image);
    };
    place(normal_);
    if (pressed_) {
        place(pressed_);
        pressed_->setVisible(false);
    }
    return true;
}

void ButtonItem::selected() {
    selected_ = true;
    if (!pressed_) return;
    normal_->setVisible(false);
    pressed_->setVisible(true);
}

void ButtonItem::unselected() {
    selected_ = false;
    normal_->setVisible(true);
    if (pressed_) pressed_->setVisible(false);
}

void ButtonItem::activate() {
    if (!enabled_ || !callback_) return;
    // The callback may drop the last other reference to this item, so one is held until the call
    // returns.
    RefPtr<ButtonItem> keep(this);
    Callback callback = callback_;  // the callback may replace or drop ours
    callback(this);
}

bool ButtonItem::hitTest(const Vec2& worldPoint) const {
    const Vec2 p = convertToNodeSpace(worldPoint);
    // The box is half-open: at width 100, x = 0 hits and x = 100 misses, so two items that touch
    // do not both claim the shared edge.
    return p.x >= 0 && p.y >= 0 && p.x < contentSize_.width && p.y < contentSize_.height;
}
