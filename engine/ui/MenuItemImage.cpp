/*
 * Builds the nodes of an image item from names and hands them to the sprite item's initialiser,
 * which takes over showing and hiding them.
 */
#include "engine/ui/MenuItemImage.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"

namespace engine {
namespace {
// Gives null for an empty name, which the sprite item treats as a missing image. A loaded sheet
// frame wins over an image file of the same name.
Node* imageNamed(const std::string& name) {
    if (name.empty()) {
        return nullptr;
    }
    if (SpriteFrameCache::getInstance()->hasSpriteFrame(name)) {
        return Sprite::createWithSpriteFrameName(name);
    }
    Sprite* sprite = Sprite::create(name);
    // Unknown as frame and as file: the frame lookup logs the name once and gives an empty sprite.
    return sprite ? sprite : Sprite::createWithSpriteFrameName(name);
}
}  // namespace

// --- MenuItemImage
// ----------------------------------------------------------------------------------

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const MenuCallback& callback) {
    // The empty third name becomes a null disabled node, so the normal image also serves the
    // disabled state.
    return create(normal, selected, "", callback);
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, const MenuCallback& callback) {
    auto* item = new MenuItemImage();
    return autoreleased(item, item->initWithNodes(imageNamed(normal), imageNamed(selected),
                                                  imageNamed(disabled), callback));
}

}  // namespace engine
