/*
 * Collects shapes as a flat list of triangles in node space and replays that list on each draw.
 * The drawing methods all end in addTriangle, and their shapes add up until clear is called, so a
 * still picture needs drawing just once. At draw time the stored corners are moved to world space,
 * tinted, faded and premultiplied into a second buffer, which leaves the stored ones reusable for
 * the next frame. The result goes to the renderer as one untextured call.
 */
#include "engine/render/DrawNode.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"

namespace engine {
namespace {
constexpr float BYTE_MAX = 255.0f;
constexpr int DOT_SEGMENTS = 24;

// Clamps before rounding, so values above 1 do not wrap around in a byte; 0.5 becomes 128.
Color4B toBytes(const Color4F& c) {
    auto b = [](float v) {
        return static_cast<uint8_t>(std::lround(clampf(v, 0.0f, 1.0f) * BYTE_MAX));
    };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}
}  // namespace

DrawNode* DrawNode::create(float lineWidth) {
    auto* node = new DrawNode();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->lineWidth_ = lineWidth;
    // The node is handed to the autorelease pool, so a caller that keeps it must retain it or give
    // it a parent.
    node->autorelease();
    return node;
}

bool DrawNode::init() { return Node::init(); }

void DrawNode::addTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4F& color) {
    const Color4B bytes = toBytes(color);
    for (const Vec2& p : {a, b, c}) {
        Vertex v;
        v.x = p.x;
        v.y = p.y;
        v.color = bytes;
        vertices_.push_back(v);
    }
    markDirty();
}

void DrawNode::drawTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4F& color) {
    addTriangle(a, b, c, color);
}

void DrawNode::drawPolygon(const Vec2* points, int count, const Color4F& fill, float borderWidth,
                           const Color4F& borderColor) {
    if (!points || count < 3) {
        return;
    }
    // A fan from the first corner, which covers the shape correctly only if it is convex. Five
    // corners give the triangles 0-1-2, 0-2-3 and 0-3-4.
    if (fill.a > 0) {
        for (int i = 1; i + 1 < count; ++i) {
            addTriangle(points[0], points[i], points[i + 1], fill);
        }
    }
    // The outline follows the fill so that it lies on top. It is centred on the edges, so half its
    // width falls outside the polygon; the modulo closes the last edge.
    if (borderWidth > 0 && borderColor.a > 0) {
        for (int i = 0; i < count; ++i) {
            drawSegment(points[i], points[(i + 1) % count], borderWidth, borderColor);
        }
    }
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    const Vec2 corners[4] = {
        origin, {destination.x, origin.y}, destination, {origin.x, destination.y}};
    drawPolygon(corners, 4, color, 0, color);
}

void DrawNode::drawSolidCircle(const Vec2& centre, float radius, int segments,
                               const Color4F& color) {
    if (segments < 3 || radius <= 0) {
        return;
    }
    const float step = 2.0f * PI / static_cast<float>(segments);
    for (int i = 0; i < segments; ++i) {
        // Both angles come from the same formula, so neighbouring triangles share identical rim
        // points and leave no gap. A dot's 24 segments are 15 degrees each.
        const float a0 = step * static_cast<float>(i), a1 = step * static_cast<float>(i + 1);
        addTriangle(centre, centre + Vec2(std::cos(a0), std::sin(a0)) * radius,
                    centre + Vec2(std::cos(a1), std::sin(a1)) * radius, color);
    }
}

void DrawNode::drawDot(const Vec2& centre, float radius, const Color4F& color) {
    drawSolidCircle(centre, radius, DOT_SEGMENTS, color);
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float width, const Color4F& color) {
    const float w = width > 0 ? width : lineWidth_;
    const Vec2 along = (to - from).getNormalized();
    // A segment of no length has no direction to be thick across, so repeated polygon corners add
    // nothing.
    if (along == Vec2::ZERO) {
        return;
    }
    // Half the width to either side: from (0, 0) to (10, 0) at width 2 this is (0, 1), giving a 10
    // by 2 quad with flat ends.
    const Vec2 side = Vec2(-along.y, along.x) * (w * 0.5f);
    addTriangle(from - side, to - side, to + side, color);
    addTriangle(from - side, to + side, from + side, color);
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color) {
    drawSegment(from, to, lineWidth_, color);
}

void DrawNode::clear() {
    if (vertices_.empty()) {
        return;
    }
    vertices_.clear();
    markDirty();
}

void DrawNode::setBlendFunc(const BlendFunc& blend) {
    blend_ = blend;
    markDirty();
}

Rect DrawNode::getDrawnBounds() const {
    if (vertices_.empty()) {
        return Rect::ZERO;
    }
    // Measured from the triangle corners, so the thickness of lines counts too.
    float minX = vertices_[0].x, maxX = minX, minY = vertices_[0].y, maxY = minY;
    for (const Vertex& v : vertices_) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

void DrawNode::draw(Renderer& renderer, const AffineTransform& t, uint32_t flags) {
    if (vertices_.empty() || displayedOpacity_ == 0) {
        return;
    }
    // Keeps its capacity between frames, so memory is allocated just when the shape has grown.
    scratch_.resize(vertices_.size());
    const float opacity = displayedOpacity_ / BYTE_MAX;
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        const Vertex& v = vertices_[i];
        Vertex& out = scratch_[i];
        out.x = t.a * v.x + t.c * v.y + t.tx;
        out.y = t.b * v.x + t.d * v.y + t.ty;
        // Alpha 200 at opacity 128 becomes 100. The tint is applied to the straight colour first,
        // since premultiplying has to come last with the final alpha.
        const auto alpha = static_cast<uint8_t>(std::lround(v.color.a * opacity));
        const Color3B tinted(static_cast<uint8_t>(v.color.r * displayedColor_.r / 255),
                             static_cast<uint8_t>(v.color.g * displayedColor_.g / 255),
                             static_cast<uint8_t>(v.color.b * displayedColor_.b / 255));
        out.color = premultiplied(tinted, alpha);
    }
    renderer.drawTriangles(nullptr, scratch_.data(), scratch_.size(), blend_);
}

}  // namespace engine
