#include "engine/core/Scene.h"

namespace engine {

Scene* Scene::create() { return createAndInit<Scene>(); }

bool Scene::init() {
    if (!Node::init()) return false;
    fillDesignArea();
    return true;
}

}  // namespace engine
