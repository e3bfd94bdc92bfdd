/*
 * Draws a single-colour rectangle as two untextured triangles. The colour given at creation is
 * split into the node's own colour and opacity, and draw() reads the displayed values back, so
 * changes to the node's tint or opacity show without rebuilding anything.
 */
#include "game/blocktris/ColorRect.h"

#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"

using namespace engine;

ColorRect* ColorRect::create(const Color4B& color, const Size& size) {
    auto* rect = new ColorRect();
    if (!rect->initWithColor(color, size)) {
        delete rect;
        return nullptr;
    }
    rect->autorelease();
    return rect;
}

bool ColorRect::initWithColor(const Color4B& color, const Size& size) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    setContentSize(size);
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    return true;
}

void ColorRect::draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) {
    if (displayedOpacity_ == 0 || contentSize_.width <= 0 || contentSize_.height <= 0) return;
    // ALPHA_PREMULTIPLIED blending below expects colour channels already multiplied by alpha;
    // unmultiplied ones would make a half-transparent rectangle too bright.
    const Color4B colour = premultiplied(displayedColor_, displayedOpacity_);
    const Vec2 corners[4] = {transform.apply({0, 0}), transform.apply({contentSize_.width, 0}),
                             transform.apply({0, contentSize_.height}),
                             transform.apply({contentSize_.width, contentSize_.height})};
    Vertex v[6];
    // Corners are numbered bottom-left 0, bottom-right 1, top-left 2, top-right 3. Triangles 0-1-2
    // and 2-1-3 share the diagonal from 1 to 2 and so cover the rectangle without overlap.
    const int order[6] = {0, 1, 2, 2, 1, 3};
    for (int i = 0; i < 6; ++i) {
        v[i].x = corners[order[i]].x;
        v[i].y = corners[order[i]].y;
        v[i].color = colour;
    }
    renderer.drawTriangles(nullptr, v, 6, BlendFunc::ALPHA_PREMULTIPLIED);
}
