#include "engine/core/Scene.h"

#include "engine/core/Director.h"

namespace engine {

Scene* Scene::create() { return createAndInit<Scene>(); }

bool Scene::init() {
    if (!Node::init()) return false;
    fillDesignArea();
    const Director* director = Director::getInstance();
    layoutArea_ = Rect(director->getVisibleOrigin(), director->getVisibleSize());
    return true;
}

}  // namespace engine
