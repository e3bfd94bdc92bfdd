#pragma once
// A layer of MenuItems that takes touches: the item under a touch is selected when the touch
// begins, follows the finger while it moves, and is activated when the touch ends over it.
// Only enabled, shown items react; a disabled menu claims nothing.
#include <initializer_list>
#include <vector>

#include "engine/core/Layer.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/MenuItemLabel.h"
#include "engine/ui/MenuItemSprite.h"

namespace engine {

class EventListenerTouchOneByOne;
class Touch;

class Menu : public Layer {
public:
    /// A screen-sized menu whose position names its bottom-left corner (the screen centre by
    /// default, as items are usually placed around it).
    static Menu* create();
    static Menu* create(std::initializer_list<MenuItem*> items);
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    bool initWithArray(const std::vector<MenuItem*>& items);

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    /// Stacks the items top to bottom (or left to right), centred on the menu's origin.
    void alignItemsVertically(float padding = 5.0f);
    void alignItemsHorizontally(float padding = 5.0f);
    /// The item being pressed, or null.
    MenuItem* getSelectedItem() const { return selectedItem_; }

    void onEnter() override;
    void onExit() override;
    void removeChild(Node* child, bool cleanup = true) override;

    // Touch handling, public so that tests and owners can drive it directly.
    bool onTouchBegan(Touch* touch);
    void onTouchMoved(Touch* touch);
    void onTouchEnded(Touch* touch);
    void onTouchCancelled(Touch* touch);

protected:
    Menu() = default;
    /// The topmost enabled, shown item under a world point, or null.
    MenuItem* itemForTouch(const Vec2& worldPoint) const;

private:
    EventListenerTouchOneByOne* listener_ = nullptr;
    MenuItem* selectedItem_ = nullptr;  // one of the children
    bool enabled_ = true;
    bool tracking_ = false;
};

}  // namespace engine
