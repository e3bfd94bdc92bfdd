/*
 * Holds the pressed and enabled state of a menu item and runs its callback on activation;
 * subclasses build their look on these state changes.
 */
#include "engine/ui/MenuItem.h"

namespace engine {

// --- MenuItem ----------------------------------------------------------------------------------

MenuItem* MenuItem::create(const MenuCallback& callback) {
    auto* item = new MenuItem();
    return autoreleased(item, item->initWithCallback(callback));
}

bool MenuItem::initWithCallback(const MenuCallback& callback) {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    callback_ = callback;
    return true;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) {
        return;
    }
    // The callback may remove this item (and so release it); keep it alive until we return.
    RefPtr<MenuItem> keep(this);
    // Runs a copy, since the callback may call setCallback and replace the function that is still
    // executing.
    MenuCallback callback = callback_;
    callback(this);
}

void MenuItem::selected() { selected_ = true; }
void MenuItem::unselected() { selected_ = false; }

void MenuItem::setEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    markDirty();
}

Rect MenuItem::rect() const {
    // The position names the anchor, so the corner lies the anchor's distance below and left:
    // position 50 with anchor offset 20 starts at 30.
    const Vec2 anchor = getAnchorPointInPoints();
    return Rect(position_.x - anchor.x, position_.y - anchor.y, contentSize_.width,
                contentSize_.height);
}

}  // namespace engine
