/*
 * Draws one scene per call between beginFrame and endFrame, and registers itself with the Director
 * for as long as it lives. When the visible world rectangle reaches past the scene's layout area,
 * the scene is drawn through a rectangular clip mask, so the surplus keeps the clear colour.
 */
#include "engine/render/SceneRenderer.h"

#include "engine/core/Scene.h"

namespace engine {

SceneRenderer::SceneRenderer(Renderer& renderer) : renderer_(renderer) {
    Director::getInstance()->setFrameDrawer(this);
    Renderer::setCurrent(&renderer_);
}

SceneRenderer::~SceneRenderer() {
    Director* director = Director::getInstance();
    // Another drawer or renderer may have been set since construction; only this object's own
    // registrations are withdrawn.
    if (director->getFrameDrawer() == this) {
        director->setFrameDrawer(nullptr);
    }
    if (Renderer::getCurrent() == &renderer_) {
        Renderer::setCurrent(nullptr);
    }
}

void SceneRenderer::drawScene(Scene* scene) {
    Director* director = Director::getInstance();
    const Size& frame = director->getFrameSize();
    const Rect visible = director->getFrameWorldRect();
    renderer_.beginFrame(static_cast<int>(frame.width), static_cast<int>(frame.height), visible,
                         clearColor_);
    // Without a scene the frame is still begun and ended.
    if (scene) {
        // Bars of the clear colour, not whatever the scene has beyond its layout area.
        const bool clipped =
            showsBeyond(visible, scene->getLayoutArea()) && clipTo(scene->getLayoutArea());
        scene->visit(renderer_, AffineTransform::IDENTITY, 0);
        if (clipped) renderer_.endClip();
    }
    renderer_.endFrame();
}

bool SceneRenderer::showsBeyond(const Rect& frame, const Rect& area) {
    if (area.size.width <= 0 || area.size.height <= 0) return false;  // not laid out for any area
    // Within a hundredth of a unit is rounding, not a bar.
    constexpr float SLACK = 0.01f;
    // With an area 1080 wide starting at 0, a frame reaching 1080.005 counts as equal and one
    // reaching 1100 does not.
    return frame.getMinX() < area.getMinX() - SLACK || frame.getMinY() < area.getMinY() - SLACK ||
           frame.getMaxX() > area.getMaxX() + SLACK || frame.getMaxY() > area.getMaxY() + SLACK;
}

bool SceneRenderer::clipTo(const Rect& area) {
    if (!renderer_.beginClipMask(false, 1.0f)) return false;
    Vertex mask[4];
    const Vec2 corners[4] = {{area.getMinX(), area.getMinY()},
                             {area.getMaxX(), area.getMinY()},
                             {area.getMinX(), area.getMaxY()},
                             {area.getMaxX(), area.getMaxY()}};
    for (int i = 0; i < 4; ++i) {
        mask[i].x = corners[i].x;
        mask[i].y = corners[i].y;
    }
    // Drawn between the two clip calls, this quad is the mask, not part of the picture.
    renderer_.drawQuad(nullptr, mask, BlendFunc::ALPHA_PREMULTIPLIED);
    renderer_.beginClipContent();
    return true;
}

}  // namespace engine
