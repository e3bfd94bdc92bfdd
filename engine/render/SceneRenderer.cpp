#include "engine/render/SceneRenderer.h"

#include "engine/core/Scene.h"

namespace engine {

SceneRenderer::SceneRenderer(Renderer& renderer) : renderer_(renderer) {
    Director::getInstance()->setFrameDrawer(this);
    Renderer::setCurrent(&renderer_);
}

SceneRenderer::~SceneRenderer() {
    Director* director = Director::getInstance();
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
    if (scene) {
        scene->visit(renderer_, AffineTransform::IDENTITY, 0);
    }
    renderer_.endFrame();
}

}  // namespace engine
