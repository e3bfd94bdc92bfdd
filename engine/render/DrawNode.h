#pragma once
// Filled shapes built from triangles in node space: triangles, convex polygons, rectangles,
// dots and thick lines. Colours are straight (not premultiplied) and fade with the node.
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class DrawNode : public Node {
public:
    /// `lineWidth` is the default width of lines drawn without one (design units).
    static DrawNode* create(float lineWidth = 2.0f);
    bool init() override;

    void drawTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4F& color);
    /// A convex polygon filled with `fill`, with an outline of `borderWidth` when above 0.
    void drawPolygon(const Vec2* points, int count, const Color4F& fill, float borderWidth,
                     const Color4F& borderColor);
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawSolidCircle(const Vec2& centre, float radius, int segments, const Color4F& color);
    void drawDot(const Vec2& centre, float radius, const Color4F& color);
    /// A segment `width` thick (the line width when width <= 0).
    void drawSegment(const Vec2& from, const Vec2& to, float width, const Color4F& color);
    void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
    void clear();

    float getLineWidth() const { return lineWidth_; }
    void setBlendFunc(const BlendFunc& blend);
    /// Triangle corners in node space, three per triangle.
    std::size_t getTriangleCount() const { return vertices_.size() / 3; }
    /// Smallest rectangle holding everything drawn (node space).
    Rect getDrawnBounds() const;

    void draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) override;

protected:
    DrawNode() = default;

private:
    void addTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4F& color);
    std::vector<Vertex> vertices_;  // node space, straight colours
    std::vector<Vertex> scratch_;   // world space, reused every draw
    float lineWidth_ = 2.0f;
    BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
};

}  // namespace engine
