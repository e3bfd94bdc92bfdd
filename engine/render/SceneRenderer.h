#pragma once
// Draws the Director's running scene into the window each frame it asks for one: clears to
// the background colour and maps the visible design area onto the whole drawable surface.
#include "engine/core/Director.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

class SceneRenderer : public FrameDrawer {
public:
    /// Becomes the Director's frame drawer and makes `renderer` the current one.
    explicit SceneRenderer(Renderer& renderer);
    ~SceneRenderer() override;

    void drawScene(Scene* scene) override;
    void setClearColor(const Color4F& color) { clearColor_ = color; }
    Renderer& renderer() { return renderer_; }

    /// True when `frame` (world units) shows more than `area`, a scene's layout area.
    static bool showsBeyond(const Rect& frame, const Rect& area);

private:
    /// Limits what follows to `area`; false when no clip level is left (nothing is limited).
    bool clipTo(const Rect& area);

    Renderer& renderer_;
    Color4F clearColor_{0, 0, 0, 1};
};

}  // namespace engine
