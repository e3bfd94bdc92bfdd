#include "game/tangram/TangramRenderTarget.h"

#include "engine/core/Log.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"

namespace {
TangramRenderTarget::FailureHook& failureHook() {
    static TangramRenderTarget::FailureHook hook;
    return hook;
}
}  // namespace

void TangramRenderTarget::setFailureHook(FailureHook hook) { failureHook() = std::move(hook); }

engine::RefPtr<engine::Texture> TangramRenderTarget::render(
    int width, int height, bool depthStencil, const std::function<void(engine::Renderer&)>& draw) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return {};
    if (failureHook() && failureHook()(width, height, depthStencil)) return {};
    engine::RefPtr<engine::Texture> texture(
        engine::Texture::createEmpty(width, height, engine::PixelFormat::RGBA5551));
    if (!texture) return {};
    engine::Renderer* renderer = engine::Renderer::getCurrent();
    if (!renderer || !renderer->hasGpu()) {
        // Headless: the texture has the right size and nothing in it.
        if (renderer) draw(*renderer);
        return texture;
    }
    engine::RenderTargetIds ids;
    if (!renderer->backend()->createRenderTarget(*texture, depthStencil, ids)) {
        engine::logOnce("tangram-render-target", "TangramRenderTarget: cannot create a render target");
        return {};
    }
    renderer->pushTarget(ids.framebuffer, width, height,
                         engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)));
    renderer->clear(engine::Color4F(0, 0, 0, 0), depthStencil);
    draw(*renderer);
    renderer->flush();
    renderer->popTarget();
    renderer->backend()->destroyRenderTarget(ids);
    return texture;
}
