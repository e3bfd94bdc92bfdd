/*
 * Keeps up to three image nodes as children and shows one of them according to the enabled and
 * pressed flags. Each setter swaps a node in its slot, and each state change updates the base
 * flags first and then picks the visible node again.
 */
#include "engine/ui/MenuItemSprite.h"

namespace engine {

// --- MenuItemSprite
// -------------------------------------------------------------------------------

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, const MenuCallback& callback) {
    return create(normal, selected, nullptr, callback);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled,
                                       const MenuCallback& callback) {
    auto* item = new MenuItemSprite();
    return autoreleased(item, item->initWithNodes(normal, selected, disabled, callback));
}

bool MenuItemSprite::initWithNodes(Node* normal, Node* selected, Node* disabled,
                                   const MenuCallback& callback) {
    if (!initWithCallback(callback)) {
        return false;
    }
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void MenuItemSprite::replaceImage(Node*& slot, Node* image) {
    // Setting the same node again must not remove it and then add the removed node back.
    if (slot == image) {
        return;
    }
    if (slot) {
        removeChild(slot, true);
    }
    // The slot is a reference to the member itself, so the visibility update below already sees
    // the new node.
    slot = image;
    if (image) {
        image->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        image->setPosition(0, 0);
        addChild(image);
    }
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(normal_, image);
    // The normal image alone sets the touch area; clearing it leaves the last size in place.
    if (normal_) {
        setContentSize(normal_->getContentSize());
    }
}

void MenuItemSprite::setSelectedImage(Node* image) { replaceImage(selectedImage_, image); }
void MenuItemSprite::setDisabledImage(Node* image) { replaceImage(disabled_, image); }

// Disabled takes priority over pressed: a disabled item that is also selected shows its disabled
// node, or the normal one if there is none.
void MenuItemSprite::updateImagesVisibility() {
    Node* shown = normal_;
    if (!enabled_ && disabled_) {
        shown = disabled_;
    }
    if (enabled_ && selected_ && selectedImage_) {
        shown = selectedImage_;
    }
    for (Node* image : {normal_, selectedImage_, disabled_}) {
        if (image) {
            image->setVisible(image == shown);
        }
    }
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

}  // namespace engine
