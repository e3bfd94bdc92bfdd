/*
 * Turns touches into presses on menu items. The listener made on entering the scene feeds four
 * handlers: the first picks an item and starts tracking, and the others do nothing unless tracking
 * is on. The picked item changes as the finger moves and is cleared when the touch ends, just
 * before activation. Leaving the scene or removing the picked item also ends tracking.
 */
#include "engine/ui/Menu.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"

namespace engine {

Menu* Menu::create() { return createWithArray({}); }

Menu* Menu::create(std::initializer_list<MenuItem*> items) {
    return createWithArray(std::vector<MenuItem*>(items));
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    auto* menu = new Menu();
    if (!menu->initWithArray(items)) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) {
        return false;
    }
    const Size& size = Director::getInstance()->getWinSize();
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(size);
    setPosition(size.width / 2, size.height / 2);
    // Later items get a higher order and so win a touch where items overlap. Null entries use up
    // no number: {a, null, b} gives a 0 and b 1.
    int z = 0;
    for (MenuItem* item : items) {
        if (item) {
            addChild(item, z++);
        }
    }
    return true;
}

void Menu::onEnter() {
    Layer::onEnter();
    if (listener_) {
        return;
    }
    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* t, Event*) { return onTouchBegan(t); };
    listener_->onTouchMoved = [this](Touch* t, Event*) { onTouchMoved(t); };
    listener_->onTouchEnded = [this](Touch* t, Event*) { onTouchEnded(t); };
    listener_->onTouchCancelled = [this](Touch* t, Event*) { onTouchCancelled(t); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_,
                                                                                          this);
}

void Menu::onExit() {
    if (listener_) {
        Director::getInstance()->getEventDispatcher()->removeEventListener(listener_);
        listener_ = nullptr;
    }
    // A press cut short by leaving the scene gets its normal look back and is not activated.
    if (selectedItem_) {
        selectedItem_->unselected();
    }
    selectedItem_ = nullptr;
    tracking_ = false;
    Layer::onExit();
}

// Forgets a pressed item before the base class may release it; the rest of that touch is then
// ignored.
void Menu::removeChild(Node* child, bool cleanup) {
    if (child == selectedItem_) {
        selectedItem_ = nullptr;
        tracking_ = false;
    }
    Layer::removeChild(child, cleanup);
}

MenuItem* Menu::itemForTouch(const Vec2& worldPoint) const {
    // Topmost first: children are kept in drawing order.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled()) {
            continue;
        }
        const Vec2 local = item->convertToNodeSpace(worldPoint);
        const Size& size = item->getContentSize();
        // Low edges count and far edges do not: an item 100 wide takes x from 0 to just under 100.
        if (local.x >= 0 && local.y >= 0 && local.x < size.width && local.y < size.height) {
            return item;
        }
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch) {
    if (tracking_ || !enabled_ || !isShown()) {
        return false;
    }
    for (const Node* n = parent_; n; n = n->getParent()) {
        if (!n->isVisible()) {
            return false;
        }
    }
    selectedItem_ = itemForTouch(touch->getLocation());
    if (!selectedItem_) {
        return false;
    }
    selectedItem_->selected();
    tracking_ = true;
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    if (!tracking_) {
        return;
    }
    MenuItem* current = itemForTouch(touch->getLocation());
    if (current == selectedItem_) {
        return;
    }
    if (selectedItem_) {
        selectedItem_->unselected();
    }
    // Null while the finger is off the items; tracking goes on, so sliding onto another item
    // presses that one.
    selectedItem_ = current;
    if (selectedItem_) {
        selectedItem_->selected();
    }
}

void Menu::onTouchEnded(Touch* touch) {
    if (!tracking_) {
        return;
    }
    // State is cleared first because the callback may change the menu; activate comes last, with
    // no member used after it.
    tracking_ = false;
    MenuItem* item = selectedItem_;
    selectedItem_ = nullptr;
    if (!item) {
        return;
    }
    item->unselected();
    // Released elsewhere: no activation.
    if (itemForTouch(touch->getLocation()) == item) {
        item->activate();
    }
}

void Menu::onTouchCancelled(Touch* touch) {
    if (!tracking_) {
        return;
    }
    tracking_ = false;
    if (selectedItem_) {
        selectedItem_->unselected();
    }
    selectedItem_ = nullptr;
}

void Menu::alignItemsVertically(float padding) {
    // Starting at minus one padding leaves gaps between items only. Heights 40 and 20 with padding
    // 5 give 65, so y starts at 32.5 and the centres land at 12.5 and -22.5.
    float height = -padding;
    for (Node* child : children_) {
        height += child->getContentSize().height * child->getScaleY() + padding;
    }
    float y = height / 2.0f;
    for (Node* child : children_) {
        const float h = child->getContentSize().height * child->getScaleY();
        child->setPosition(0, y - h / 2.0f);
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontally(float padding) {
    float width = -padding;
    for (Node* child : children_) {
        width += child->getContentSize().width * child->getScaleX() + padding;
    }
    // Widths 30 and 50 with padding 10 total 90: x starts at -45 and the centres land at -30 and
    // 20.
    float x = -width / 2.0f;
    for (Node* child : children_) {
        const float w = child->getContentSize().width * child->getScaleX();
        child->setPosition(x + w / 2.0f, 0);
        x += w + padding;
    }
}

}  // namespace engine
