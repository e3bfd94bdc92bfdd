/*
 * Turns one finger's touch into presses on the menu's ButtonItem children. The listener lives from
 * onEnter to onExit and passes touch positions to the private handlers, which share selected_, the
 * item now shown as pressed. Moving the finger can clear selected_ or shift it to another item;
 * lifting it activates whatever is selected then, while a cancelled touch activates nothing.
 */
#include "game/blocktris/ButtonMenu.h"

#include "engine/core/Director.h"
#include "engine/core/Ref.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"

using namespace engine;

ButtonMenu* ButtonMenu::create() { return createAndInit<ButtonMenu>(); }

bool ButtonMenu::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    setCascadeOpacityEnabled(true);
    return true;
}

void ButtonMenu::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Disabling in the middle of a press drops the selection, so lifting the finger straight
    // afterwards runs no callback.
    if (!enabled_ && selected_) {
        selected_->unselected();
        selected_ = nullptr;
    }
}

void ButtonMenu::onEnter() {
    Node::onEnter();
    if (listener_) return;
    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    // These lambdas capture a bare this, so onExit has to remove the listener before the menu can
    // go away.
    listener_->onTouchBegan = [this](Touch* t, Event*) { return onTouchBegan(t->getLocation()); };
    listener_->onTouchMoved = [this](Touch* t, Event*) { onTouchMoved(t->getLocation()); };
    listener_->onTouchEnded = [this](Touch*, Event*) { onTouchEnded(); };
    listener_->onTouchCancelled = [this](Touch*, Event*) { onTouchCancelled(); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_, this);
}

void ButtonMenu::onExit() {
    if (listener_) {
        Director::getInstance()->getEventDispatcher()->removeEventListener(listener_);
        listener_ = nullptr;
    }
    selected_ = nullptr;
    Node::onExit();
}

ButtonItem* ButtonMenu::itemAt(const Vec2& worldPoint) const {
    // Topmost first: children are kept in drawing order.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        // Children that are not ButtonItems are skipped by the cast, so decorations may be added
        // to the menu without blocking the items below them.
        auto* item = dynamic_cast<ButtonItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->hitTest(worldPoint)) return item;
    }
    return nullptr;
}

bool ButtonMenu::onTouchBegan(const Vec2& location) {
    // A non-null selected_ means a finger already holds an item, so a second one is declined.
    // Declined touches are not swallowed and can reach other listeners.
    if (!enabled_ || !isShown() || selected_) return false;
    selected_ = itemAt(location);
    if (!selected_) return false;
    selected_->selected();
    return true;
}

void ButtonMenu::onTouchMoved(const Vec2& location) {
    ButtonItem* now = itemAt(location);
    if (now == selected_) return;
    if (selected_) selected_->unselected();
    selected_ = now;
    if (selected_) selected_->selected();
}

void ButtonMenu::onTouchEnded() {
    if (!selected_) return;
    RefPtr<ButtonItem> item(selected_);
    RefPtr<ButtonMenu> keep(this);
    // Cleared before the callback runs, so a callback that disables the menu or takes it off the
    // scene finds no press in progress. The two references keep item and menu alive until
    // activate() returns.
    selected_ = nullptr;
    item->unselected();
    item->activate();
}

void ButtonMenu::onTouchCancelled() {
    if (selected_) selected_->unselected();
    selected_ = nullptr;
}
