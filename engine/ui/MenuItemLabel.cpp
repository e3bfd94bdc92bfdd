/*
 * Shows a menu item's state through one label child: scale for pressed, colour for disabled. The
 * item takes its size from the label, so the touch area matches the text.
 */
#include "engine/ui/MenuItemLabel.h"

namespace engine {
namespace {
constexpr float PRESSED_LABEL_SCALE = 1.2f;
}  // namespace

// --- MenuItemLabel
// ----------------------------------------------------------------------------------

MenuItemLabel* MenuItemLabel::create(Node* label, const MenuCallback& callback) {
    auto* item = new MenuItemLabel();
    return autoreleased(item, item->initWithLabel(label, callback));
}

bool MenuItemLabel::initWithLabel(Node* label, const MenuCallback& callback) {
    if (!initWithCallback(callback)) {
        return false;
    }
    // Lets colour and opacity set on the item reach the label.
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    setLabel(label);
    return true;
}

void MenuItemLabel::setLabel(Node* label) {
    if (label_) {
        removeChild(label_, true);
    }
    label_ = label;
    if (!label_) {
        return;
    }
    label_->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    label_->setPosition(0, 0);
    addChild(label_);
    // Kept so that enabling the item again can undo the disabled tint.
    normalColor_ = label_->getColor();
    setContentSize(label_->getContentSize());
}

void MenuItemLabel::selected() {
    MenuItem::selected();
    // The base class records the press even on a disabled item, but the label does not grow then.
    if (enabled_) {
        setScale(PRESSED_LABEL_SCALE);
    }
}

void MenuItemLabel::unselected() {
    MenuItem::unselected();
    setScale(1.0f);
}

void MenuItemLabel::setEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    MenuItem::setEnabled(enabled);
    if (label_) {
        label_->setColor(enabled ? normalColor_ : disabledColor_);
    }
}

}  // namespace engine
