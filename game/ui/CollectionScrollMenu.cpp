/*
 * Turns touches on a scrolling list into item clicks, and lays out and animates the items. A touch
 * marks one item in onTouchBegan, loses the mark in onTouchMoved once it becomes a drag, and in
 * onTouchEnded is hit-tested again to find what was clicked. Press items then report their tag
 * through a timer and clickCallback, while engine menu items run their own callbacks at once. The
 * two feedback pointers refer to children of itemLayer without owning them, so they must be
 * cleared before those children go. Added items count in the layout once updateViewAndPosition has
 * run.
 */
#include "game/ui/CollectionScrollMenu.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/input/Touch.h"
#include "engine/ui/MenuItem.h"
#include "game/host/ZelInterface.h"
#include "game/ui/CollectionMenuItem.h"
#include "game/ui/ScrollMenuRules.h"

using engine::Node;
using engine::Size;
using engine::Vec2;

namespace {
constexpr float GROW_IN_DURATION = 0.5f;
constexpr float SHRINK_OUT_DURATION = 0.5f;

// Copies the geometry of the children into plain values for the layout rules. Hidden children
// count too, since visibility is not checked; an empty layer gives an empty list.
std::vector<scroll_menu::ChildBox> boxesOf(const Node* layer) {
    std::vector<scroll_menu::ChildBox> boxes;
    for (const Node* child : layer->getChildren()) {
        if (child) {
            boxes.push_back(
                {child->getPosition(), child->getContentSize(), child->getAnchorPoint()});
        }
    }
    return boxes;
}
}  // namespace

CollectionScrollMenu* CollectionScrollMenu::createSubmenu(const Vec2& position, int extraHeight,
                                                          float topInset, int usesPressItems,
                                                          const Size& viewSize) {
    return engine::createAndInit<CollectionScrollMenu>(position, extraHeight, topInset,
                                                       usesPressItems, viewSize);
}

bool CollectionScrollMenu::init(const Vec2& position, int extra, float inset, int pressItems,
                                const Size& viewSize) {
    // The base class must take its container first, because both layers are added to
    // getContainer() below.
    if (!initWithViewSize(viewSize, engine::Layer::create())) {
        return false;
    }
    clickCallback = nullptr;
    homePosition = position;
    extraHeight = extra;
    topInset = inset;
    usesPressItems = pressItems;
    touchEnabled = true;
    pressedItem = nullptr;
    selectedMenuItem = nullptr;
    itemLayer = Node::create();
    staticLayer = Node::create();
    getContainer()->addChild(itemLayer);
    getContainer()->addChild(staticLayer);
    setPosition(position);
    setDirection(Direction::VERTICAL);
    setBounceable(true);
    return true;
}

void CollectionScrollMenu::addMenuItem(Node* node, bool update) {
    if (!node) {
        return;
    }
    itemLayer->addChild(node);
    if (update) {
        updateViewAndPosition();
    }
}

void CollectionScrollMenu::addStaticItem(Node* node, bool update) {
    if (!node) {
        return;
    }
    staticLayer->addChild(node);
    if (update) {
        updateViewAndPosition();
    }
}

void CollectionScrollMenu::clearMenu() {
    // The feedback pointers name items that are about to go.
    pressedItem = nullptr;
    selectedMenuItem = nullptr;
    itemLayer->removeAllChildren();
    staticLayer->removeAllChildren();
}

void CollectionScrollMenu::updateViewAndPosition() {
    const engine::Director* director = engine::Director::getInstance();
    const Size visible = director->getVisibleSize();
    // Heights count from the foot of the visible area, which need not be the design origin.
    const float footY = director->getVisibleOrigin().y;
    setContentSize(scroll_menu::contentSize(boxesOf(itemLayer), boxesOf(staticLayer),
                                            getPositionY() - footY, topInset, extraHeight,
                                            visible.width));
    setPositionY(homePosition.y);
    // Taken after setPositionY, because the room left depends on the menu's new height: at y 200
    // with the visible area starting at 50, the menu stands 150 above the foot.
    const float height = scroll_menu::viewHeight(visible.height, getPositionY() - footY, topInset,
                                                 ZelInterface::getBannerHeight());
    setViewSize(Size(visible.width, height));
}

void CollectionScrollMenu::menuItemClicked(int tag) {
    if (clickCallback) {
        clickCallback(tag);
    }
}

void CollectionScrollMenu::animateIn() {
    setContentOffset(minContainerOffset(), false);
    const float target =
        scroll_menu::rowTargetHeight(engine::Director::getInstance()->getVisibleSize().height);
    for (Node* item : itemLayer->getChildren()) {
        if (!item || !item->isVisible()) {
            continue;
        }
        // An earlier animation that is still running would keep changing the scale set below.
        item->stopAllActions();
        const float scaleX = item->getScaleX();
        item->setScale(scaleX, 0);
        const float height = item->getContentSize().height;
        // The scale is relative to the unscaled content height: a target of 150 on an item 300
        // high gives 0.5. A height of zero cannot be divided by, so it falls back to 1.
        const float scaleY = height > 0 ? target / height : 1.0f;
        item->runAction(engine::Sequence::create(
            {engine::DelayTime::create(scroll_menu::animateInDelay(item->getTag())),
             engine::EaseBounceOut::create(
                 engine::ScaleTo::create(GROW_IN_DURATION, scaleX, scaleY))}));
    }
}

void CollectionScrollMenu::animateOut(int pivotTag) {
    const float target =
        scroll_menu::rowTargetHeight(engine::Director::getInstance()->getVisibleSize().height);
    for (Node* item : itemLayer->getChildren()) {
        if (!item || !item->isVisible()) {
            continue;
        }
        item->stopAllActions();
        const float height = item->getContentSize().height;
        // Jumps to the full row height first, so an item stopped halfway through growing in still
        // shrinks from its normal size.
        item->setScale(item->getScaleX(), height > 0 ? target / height : 1.0f);
        item->runAction(engine::Sequence::create(
            {engine::DelayTime::create(scroll_menu::animateOutDelay(item->getTag(), pivotTag)),
             engine::EaseExponentialOut::create(engine::ScaleTo::create(SHRINK_OUT_DURATION, 0))}));
    }
}

void CollectionScrollMenu::block() {
    // The flag goes down first, so a release that still arrives for the current touch fails the
    // test in onTouchEnded and clicks nothing.
    touchEnabled = false;
    releaseFeedback();
    resetScrollTouchState();
}

void CollectionScrollMenu::unblock() {
    touchEnabled = true;
    resetScrollTouchState();
}

void CollectionScrollMenu::resetScrollTouchState() {
    // The scroll view forgets its touches when its listener goes; it comes back at once.
    ScrollView::setTouchEnabled(false);
    // The listener returns even when block() is the caller; from then on onTouchBegan turns
    // touches away by the menu's own touchEnabled.
    ScrollView::setTouchEnabled(true);
}

void CollectionScrollMenu::releaseFeedback() {
    if (pressedItem) {
        pressedItem->pressOff();
        pressedItem = nullptr;
    }
    if (selectedMenuItem) {
        selectedMenuItem->unselected();
        selectedMenuItem = nullptr;
    }
}

bool CollectionScrollMenu::menuItemContains(const engine::MenuItem* item, const Vec2& worldPoint) {
    const Vec2 local = item->convertToNodeSpace(worldPoint);
    const Size& size = item->getContentSize();
    return local.x >= 0 && local.x < size.width && local.y >= 0 && local.y < size.height;
}

CollectionMenuItem* CollectionScrollMenu::pressItemAt(const Vec2& worldPoint) const {
    for (Node* child : itemLayer->getChildren()) {
        auto* item = dynamic_cast<CollectionMenuItem*>(child);
        if (item && item->isVisible() && item->doesTouch(worldPoint)) {
            return item;
        }
    }
    return nullptr;
}

bool CollectionScrollMenu::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    // Refused before the base class sees the touch, so a blocked list cannot start to scroll
    // either.
    if (!touchEnabled) {
        return false;
    }
    if (!ScrollView::onTouchBegan(touch, event)) {
        return false;
    }
    releaseFeedback();
    const Vec2 point = touch->getLocation();
    if (usesPressMode()) {
        pressedItem = pressItemAt(point);
        if (pressedItem) {
            pressedItem->pressOn();
        }
        // The touch is kept even when it hit no item, so a drag can begin in a gap between items.
        return true;
    }
    for (Node* child : itemLayer->getChildren()) {
        auto* item = dynamic_cast<engine::MenuItem*>(child);
        if (!item || !item->isVisible() || !menuItemContains(item, point)) {
            continue;
        }
        selectedMenuItem = item;
        item->selected();
        break;
    }
    return true;
}

void CollectionScrollMenu::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    ScrollView::onTouchMoved(touch, event);
    // Asked after the base class has processed the move, which decides whether this is a drag.
    if (touchEnabled && isTouchMoved()) {
        releaseFeedback();
    }
}

void CollectionScrollMenu::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    // Cleared before any callback runs, since a callback may call clearMenu and remove the item
    // this names.
    if (selectedMenuItem) {
        selectedMenuItem->unselected();
        selectedMenuItem = nullptr;
    }
    // Keep the menu alive while an item's callback may replace the scene.
    engine::RefPtr<CollectionScrollMenu> keep(this);
    if (isShown() && !isTouchMoved() && touchEnabled) {
        const Vec2 point = touch->getLocation();
        if (usesPressMode()) {
            // The click belongs to the item under the release point, which need not be the one
            // marked at the start.
            if (CollectionMenuItem* clicked = pressItemAt(point)) {
                if (pressedItem) {
                    pressedItem->pressOff();
                    pressedItem = nullptr;
                }
                scheduleClick(clicked->getTag());
            }
        } else {
            // Copied: an activated item's callback may rebuild this very list.
            std::vector<engine::RefPtr<Node>> items(itemLayer->getChildren().begin(),
                                                    itemLayer->getChildren().end());
            for (const auto& child : items) {
                auto* item = dynamic_cast<engine::MenuItem*>(child.get());
                if (item && item->isVisible() && menuItemContains(item, point)) {
                    item->activate();
                }
            }
        }
    }
    // Reached with a mark still set when the touch became no click, for instance after a release
    // beside the items.
    if (pressedItem) {
        pressedItem->pressOff();
        pressedItem = nullptr;
    }
    ScrollView::onTouchEnded(touch, event);
}

// The tag is copied into the timer, so the item itself may be gone by the time the click is
// delivered. Waiting also lets onTouchEnded finish before clickCallback runs, which may replace
// the scene.
void CollectionScrollMenu::scheduleClick(int tag) {
    scheduleOnce([this, tag](float) { menuItemClicked(tag); }, 0.0f, CLICK_TIMER_KEY);
}
