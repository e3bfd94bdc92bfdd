/*
 * Turns triangles, segments and dots into one flat list of corners and draws it with a single
 * call. Each add method ends in the three-colour addTriangle, which appends three corners and
 * marks the node dirty. The stored corners stay in node space with unmultiplied colours; draw
 * transforms, tints and fades them into a second buffer, so moving or fading the node leaves the
 * source shapes unchanged.
 */
#include "game/tangram/TangramTriangleNode.h"

#include "engine/render/Renderer.h"

TangramTriangleNode* TangramTriangleNode::create() {
    return engine::createAndInit<TangramTriangleNode>();
}

void TangramTriangleNode::addTriangle(const engine::Vec2& a, const engine::Vec2& b,
                                      const engine::Vec2& c, const engine::Color4B& colour) {
    addTriangle(a, b, c, colour, colour, colour);
}

void TangramTriangleNode::addTriangle(const engine::Vec2& a, const engine::Vec2& b,
                                      const engine::Vec2& c, const engine::Color4B& ca,
                                      const engine::Color4B& cb, const engine::Color4B& cc) {
    vertices_.push_back({a.x, a.y, ca, 0, 0});
    vertices_.push_back({b.x, b.y, cb, 0, 0});
    vertices_.push_back({c.x, c.y, cc, 0, 0});
    markDirty();
}

void TangramTriangleNode::addSegment(const engine::Vec2& a, const engine::Vec2& b, float width,
                                     const engine::Color4B& colour) {
    const engine::Vec2 d = (b - a).getNormalized();
    // Half the width, a quarter turn from the direction: from (0, 0) to (10, 0) at width 4, n is
    // (0, 2) and the strip spans y -2 to 2.
    const engine::Vec2 n(-d.y * width * 0.5f, d.x * width * 0.5f);
    addTriangle(a - n, b - n, b + n, colour);
    addTriangle(a - n, b + n, a + n, colour);
}

void TangramTriangleNode::addDot(const engine::Vec2& at, float size, const engine::Color4B& colour) {
    const float h = size * 0.5f;
    addTriangle({at.x - h, at.y - h}, {at.x + h, at.y - h}, {at.x + h, at.y + h}, colour);
    addTriangle({at.x - h, at.y - h}, {at.x + h, at.y + h}, {at.x - h, at.y + h}, colour);
}

void TangramTriangleNode::clear() {
    vertices_.clear();
    markDirty();
}

void TangramTriangleNode::draw(engine::Renderer& renderer, const engine::AffineTransform& t,
                               uint32_t) {
    if (vertices_.empty() || getDisplayedOpacity() == 0) return;
    // Reuses the storage of earlier frames while the corner count does not grow.
    scratch_.resize(vertices_.size());
    const float nodeAlpha = getDisplayedOpacity() / 255.0f;
    const engine::Color3B tint = getDisplayedColor();
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        const engine::Vertex& v = vertices_[i];
        engine::Vertex& out = scratch_[i];
        out.x = t.a * v.x + t.c * v.y + t.tx;
        out.y = t.b * v.x + t.d * v.y + t.ty;
        const engine::Color3B rgb(static_cast<uint8_t>(v.color.r * tint.r / 255),
                                  static_cast<uint8_t>(v.color.g * tint.g / 255),
                                  static_cast<uint8_t>(v.color.b * tint.b / 255));
        // The node's opacity goes into alpha before the colour is premultiplied, as the blend mode
        // below expects: alpha 200 at opacity 128 becomes 100.
        out.color = engine::premultiplied(rgb, static_cast<uint8_t>(v.color.a * nodeAlpha));
    }
    renderer.drawTriangles(nullptr, scratch_.data(), scratch_.size(),
                           engine::BlendFunc::ALPHA_PREMULTIPLIED);
}
