/*
 * Sizes a new scene to the design area and records its layout area; create() returns null if
 * init() fails.
 */
#include "engine/core/Scene.h"

#include "engine/core/Director.h"

namespace engine {

Scene* Scene::create() { return createAndInit<Scene>(); }

bool Scene::init() {
    if (!Node::init()) return false;
    fillDesignArea();
    layoutArea_ = Director::getInstance()->beginSceneLayout();
    return true;
}

}  // namespace engine
