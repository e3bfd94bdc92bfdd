/*
 * Keeps two scenes alive while one replaces the other: entering starts the incoming scene and a
 * timer, update adds up time, and finish asks the director to replace this scene with the incoming
 * one. Leaving then completes the lifecycle calls that entering began on both. Each scene is
 * retained from initWithDuration until destruction, so neither vanishes midway.
 */
#include "engine/core/TransitionScene.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"

namespace engine {

bool TransitionScene::initWithDuration(float duration, Scene* next) {
    if (!next || !Scene::init()) return false;
    duration_ = std::max(0.0f, duration);
    inScene_ = next;
    inScene_->retain();
    outScene_ = Director::getInstance()->getRunningScene();
    if (outScene_ == nullptr) {
        // Nothing to change from: an empty scene stands in.
        outScene_ = Scene::create();
    }
    outScene_->retain();
    // A transition to the scene already running is refused; the destructor still releases both
    // references.
    return inScene_ != outScene_;
}

TransitionScene::~TransitionScene() {
    if (inScene_) inScene_->release();
    if (outScene_) outScene_->release();
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    Director::getInstance()->getEventDispatcher()->setEnabled(false);
    outScene_->onExitTransitionDidStart();
    inScene_->onEnter();
    elapsed_ = 0.0f;
    scheduleUpdate();
}

void TransitionScene::onExit() {
    Scene::onExit();
    Director::getInstance()->getEventDispatcher()->setEnabled(true);
    outScene_->onExit();
    inScene_->onEnterTransitionDidFinish();
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    outScene_->cleanup();
}

void TransitionScene::update(float dt) {
    elapsed_ += dt;
    markDirty();
    if (elapsed_ >= duration_) finish();
}

float TransitionScene::getProgress() const {
    return duration_ <= 0.0f ? 1.0f : std::min(1.0f, elapsed_ / duration_);
}

void TransitionScene::finish() {
    if (finished_) return;
    // Set before replaceScene, so a second call to finish cannot replace the scene twice.
    finished_ = true;
    unscheduleUpdate();
    Director::getInstance()->replaceScene(inScene_);
}

void TransitionScene::visit(Renderer& renderer, const AffineTransform& parentTransform,
                            uint32_t parentFlags) {
    inScene_->visit(renderer, parentTransform, parentFlags);
}

}  // namespace engine
