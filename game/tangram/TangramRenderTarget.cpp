/*
 * Draws once into an off-screen target and hands back only its texture. The size check and the
 * test hook come before the target is made, and each refusal gives a null reference, so callers
 * must test the result.
 */
#include "game/tangram/TangramRenderTarget.h"

namespace {
TangramRenderTarget::FailureHook& failureHook() {
    static TangramRenderTarget::FailureHook hook;
    return hook;
}
}  // namespace

void TangramRenderTarget::setFailureHook(FailureHook hook) { failureHook() = std::move(hook); }

engine::RefPtr<engine::Texture> TangramRenderTarget::render(
    int width, int height, bool depthStencil,
    const std::function<void(engine::RenderTexture&)>& draw) {
    if (width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE) {
        return {};
    }
    if (failureHook() && failureHook()(width, height, depthStencil)) {
        return {};
    }
    engine::RenderTexture* target = engine::RenderTexture::create(
        width, height, engine::PixelFormat::RGBA5551,
        depthStencil ? engine::DepthStencil::DEPTH24_STENCIL8 : engine::DepthStencil::NONE);
    if (!target) {
        return {};
    }
    // With a single alpha bit, pixels the drawing leaves alone stay fully transparent.
    target->beginWithClear(0, 0, 0, 0);
    draw(*target);
    target->end();
    return engine::RefPtr<engine::Texture>(target->getTexture());
}
