#pragma once
// A full-screen grouping node, sized to the design resolution.
#include "engine/core/Node.h"

namespace engine {

class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
};

}  // namespace engine
