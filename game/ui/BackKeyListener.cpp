/*
 * Registers one keyboard listener for a node and removes it again. The pointer doubles as the
 * running flag, so a new node or action takes effect only after stop.
 */
#include "game/ui/BackKeyListener.h"

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"

void BackKeyListener::start(engine::Node* node, std::function<void()> onBack) {
    if (listener) {
        return;
    }
    listener = engine::EventListenerKeyboard::create();
    listener->onKeyReleased = [onBack = std::move(onBack)](engine::KeyCode key, engine::Event*) {
        if (key == engine::KeyCode::BACK) {
            onBack();
        }
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, node);
}

void BackKeyListener::stop() {
    if (!listener) {
        return;
    }
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
    // Lets a later start register again and makes a second stop do nothing.
    listener = nullptr;
}
