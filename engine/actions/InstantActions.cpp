/*
 * Puts the effect of each instant action in update, which takes no notice of its t argument. The
 * actions that change a node do nothing while target_ is null, whereas CallFunc does not look at
 * the target at all.
 */
#include "engine/actions/InstantActions.h"

#include "engine/core/Node.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> callback) {
    auto* a = new CallFunc();
    // An empty callable may be stored here: update tests the function itself as well as the
    // pointer.
    a->callback_ = std::make_shared<std::function<void()>>(std::move(callback));
    return autoreleased(a);
}
void CallFunc::update(float t) {
    if (callback_ && *callback_) {
        // Hold a reference: the call-back may stop and free this very action.
        const std::shared_ptr<std::function<void()>> callback = callback_;
        (*callback)();
    }
}

Show* Show::create() { return autoreleased(new Show()); }
void Show::update(float t) {
    if (target_) target_->setVisible(true);
}

Hide* Hide::create() { return autoreleased(new Hide()); }
void Hide::update(float t) {
    if (target_) target_->setVisible(false);
}

RemoveSelf* RemoveSelf::create() { return autoreleased(new RemoveSelf()); }
void RemoveSelf::update(float t) {
    if (target_) target_->removeFromParentAndCleanup(true);
}

Place* Place::create(const Vec2& position) {
    auto* a = new Place();
    a->position_ = position;
    return autoreleased(a);
}
void Place::update(float t) {
    if (target_) target_->setPosition(position_);
}

}  // namespace engine
