#pragma once
// The root of what is on screen; sized to the design resolution.
#include "engine/core/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

    /// The visible area (world units) when the scene was made, which its children were laid out
    /// for. A window resized later shows more or less of the world; what lies outside this area
    /// was never meant to be seen.
    const Rect& getLayoutArea() const { return layoutArea_; }

private:
    Rect layoutArea_;
};

}  // namespace engine
