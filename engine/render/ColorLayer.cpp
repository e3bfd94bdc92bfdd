/*
 * Draws a rectangle of plain colour as one quad without a texture. The colour given at creation is
 * split into the node's colour and opacity, and draw() builds its vertices from the displayed
 * values of both, so it follows later changes to them.
 */
#include "engine/render/ColorLayer.h"

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"

namespace engine {

ColorLayer* ColorLayer::create(const Color4B& color) {
    const Size& size = Director::getInstance()->getWinSize();
    return create(color, size.width, size.height);
}

ColorLayer* ColorLayer::create(const Color4B& color, float width, float height) {
    auto* layer = new ColorLayer();
    if (!layer->initWithColor(color, width, height)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool ColorLayer::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) {
        return false;
    }
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

void ColorLayer::setBlendFunc(const BlendFunc& blend) {
    if (blend_ == blend) {
        return;
    }
    blend_ = blend;
    markDirty();
}

void ColorLayer::cornerColors(Color4B out[4]) const {
    // The colour is multiplied by its opacity here, so the blend function has to suit
    // premultiplied colours.
    const Color4B c = premultiplied(displayedColor_, displayedOpacity_);
    for (int i = 0; i < 4; ++i) {
        out[i] = c;
    }
}

void ColorLayer::draw(Renderer& renderer, const AffineTransform& t, uint32_t flags) {
    if (contentSize_.width <= 0 || contentSize_.height <= 0) {
        return;
    }
    Color4B colors[4];
    cornerColors(colors);
    // All four corners must be fully transparent to skip the quad; one visible corner is enough to
    // draw it.
    if (colors[0].a == 0 && colors[1].a == 0 && colors[2].a == 0 && colors[3].a == 0) {
        return;
    }
    // colors[i] belongs to corners[i], so both keep this order. A 100 by 50 layer moved by (10,
    // 20) gives (10, 20), (110, 20), (10, 70) and (110, 70).
    const Vec2 corners[4] = {{0, 0},
                             {contentSize_.width, 0},
                             {0, contentSize_.height},
                             {contentSize_.width, contentSize_.height}};
    Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = t.apply(corners[i]);
        quad[i].x = p.x;
        quad[i].y = p.y;
        quad[i].color = colors[i];
    }
    renderer.drawQuad(nullptr, quad, blend_);
}

}  // namespace engine
