#pragma once
// Filled triangles and thick segments with per-vertex colours, drawn in one batch: the
// representative shapes, the silhouette, the landing marker and the physics overlay use it.
// A small stand-in until the render layer's draw node is available.
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/RenderTypes.h"

namespace engine {
class Renderer;
}

class TangramTriangleNode : public engine::Node {
public:
    static TangramTriangleNode* create();

    /// One filled triangle in node space, one colour (straight alpha).
    void addTriangle(const engine::Vec2& a, const engine::Vec2& b, const engine::Vec2& c,
                     const engine::Color4B& colour);
    /// One filled triangle with a colour per corner (straight alpha): gradients.
    void addTriangle(const engine::Vec2& a, const engine::Vec2& b, const engine::Vec2& c,
                     const engine::Color4B& ca, const engine::Color4B& cb, const engine::Color4B& cc);
    /// A segment `width` units thick.
    void addSegment(const engine::Vec2& a, const engine::Vec2& b, float width,
                    const engine::Color4B& colour);
    /// A small square dot centred on `at`, `size` units wide.
    void addDot(const engine::Vec2& at, float size, const engine::Color4B& colour);
    void clear();
    std::size_t getTriangleCount() const { return vertices_.size() / 3; }
    /// Corners in node space, three per triangle.
    const std::vector<engine::Vertex>& getVertices() const { return vertices_; }

    void draw(engine::Renderer& renderer, const engine::AffineTransform& transform,
              uint32_t flags) override;

private:
    std::vector<engine::Vertex> vertices_;  // straight-alpha colours, node space
    std::vector<engine::Vertex> scratch_;
};
