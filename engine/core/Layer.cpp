/*
 * Gives a layer the design size and centre anchor through fillDesignArea.
 */
#include "engine/core/Layer.h"

namespace engine {

Layer* Layer::create() { return createAndInit<Layer>(); }

bool Layer::init() {
    if (!Node::init()) return false;
    fillDesignArea();
    return true;
}

}  // namespace engine
