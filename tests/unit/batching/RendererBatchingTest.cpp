// The renderer joins a draw to an earlier batch of its state only when nothing drawn in between
// overlaps it, and drops geometry that cannot show. A recording back end paints every call on
// a grid (each draw leaves its own id) so the picture can be compared with plain drawing order.
// Also: a label whose atlas page the back end cannot write to draws from a texture of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/render/Label.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {
constexpr int GRID = 64;  // world units == grid cells

// Paints triangles onto a GRID x GRID grid; a cell takes the draw id (red + 256 * green) of
// the last triangle covering its centre. Records the state of each call.
class GridBackend : public RenderBackend {
public:
    std::vector<int> cells = std::vector<int>(GRID * GRID, 0);
    std::vector<DrawState> calls;
    std::vector<std::string> log;

    void bindFramebuffer(uint32_t framebuffer, int, int) override {
        log.push_back("target " + std::to_string(framebuffer));
    }
    uint32_t defaultFramebuffer() const override { return 0; }
    void setProjection(const float*) override {}
    void draw(const DrawState& state, const Vertex* v, std::size_t, const uint16_t* indices,
              std::size_t indexCount) override {
        calls.push_back(state);
        log.push_back("draw");
        for (std::size_t i = 0; i + 2 < indexCount; i += 3) {
            paint(v[indices[i]], v[indices[i + 1]], v[indices[i + 2]]);
        }
    }
    void clear(const Color4F&, bool) override { log.push_back("clear"); }
    void beginStencilMask(int level, bool) override {
        log.push_back("mask " + std::to_string(level));
    }
    void useStencilForContent(uint32_t levels) override {
        log.push_back("content " + std::to_string(levels));
    }
    void setScissor(bool enabled, const PixelBox& box) override {
        log.push_back(enabled
                          ? "scissor " + std::to_string(box.x) + " " + std::to_string(box.y) + " " +
                                std::to_string(box.width) + " " + std::to_string(box.height)
                          : "no scissor");
    }
    int stencilBits() const override { return 8; }
    bool createRenderTarget(Texture&, DepthStencil, RenderTargetIds&) override { return false; }
    void destroyRenderTarget(const RenderTargetIds&) override {}
    void releaseTexture(uint32_t) override {}
    Image readPixels(int, int, int, int) override { return {}; }
    bool prepareTexture(Texture&) override { return true; }
    bool acceptsRegions = true;
    bool updateTextureRegion(Texture&, int, int, int, int, const uint8_t*) override {
        return acceptsRegions;
    }

private:
    static float edge(const Vertex& a, const Vertex& b, float x, float y) {
        return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
    }
    void paint(const Vertex& a, const Vertex& b, const Vertex& c) {
        const int id = a.color.r + 256 * a.color.g;
        for (int y = 0; y < GRID; ++y) {
            for (int x = 0; x < GRID; ++x) {
                const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
                const float e0 = edge(a, b, px, py), e1 = edge(b, c, px, py),
                            e2 = edge(c, a, px, py);
                if ((e0 >= 0 && e1 >= 0 && e2 >= 0) || (e0 <= 0 && e1 <= 0 && e2 <= 0)) {
                    cells[static_cast<std::size_t>(y * GRID + x)] = id;
                }
            }
        }
    }
};

struct Rig {
    GridBackend* grid = nullptr;
    std::unique_ptr<Renderer> renderer;
    explicit Rig(std::size_t lookBack = Renderer::DEFAULT_BATCH_LOOK_BACK) {
        auto backend = std::make_unique<GridBackend>();
        grid = backend.get();
        renderer = Renderer::createWithBackend(std::move(backend));
        renderer->setBatchLookBack(lookBack);
        renderer->beginFrame(GRID, GRID, Rect(0, 0, GRID, GRID), Color4F(0, 0, 0, 1));
    }
    void end() { renderer->endFrame(); }
};

// Two textures stand for two sheets or a sheet and a label.
struct Textures {
    RefPtr<Texture> a{Texture::createEmpty(4, 4, PixelFormat::RGBA8888)};
    RefPtr<Texture> b{Texture::createEmpty(4, 4, PixelFormat::RGBA8888)};
    RefPtr<Texture> c{Texture::createEmpty(4, 4, PixelFormat::RGBA8888)};
    Texture* get(char name) const {
        return name == 'a' ? a.get() : name == 'b' ? b.get() : name == 'c' ? c.get() : nullptr;
    }
};

struct Box {
    char texture;  // 'a', 'b', 'c'; '+' is texture a with additive blending
    float x, y, w, h;
};

void drawBox(Renderer& r, const Textures& t, const Box& box, int id) {
    const Color4B color(static_cast<uint8_t>(id % 256), static_cast<uint8_t>(id / 256), 0, 255);
    const Vertex quad[4] = {{box.x, box.y, color, 0, 1},
                            {box.x + box.w, box.y, color, 1, 1},
                            {box.x, box.y + box.h, color, 0, 0},
                            {box.x + box.w, box.y + box.h, color, 1, 0}};
    const bool additive = box.texture == '+';
    r.drawQuad(t.get(additive ? 'a' : box.texture), quad,
               additive ? BlendFunc::ADDITIVE : BlendFunc::ALPHA_PREMULTIPLIED);
}

// An untextured right triangle with its right angle at (x, y) and legs of `size`.
void drawTriangle(Renderer& r, float x, float y, float size) {
    const Vertex v[3] = {{x, y, {}, 0, 0}, {x + size, y, {}, 0, 0}, {x, y + size, {}, 0, 0}};
    r.drawTriangles(nullptr, v, 3, BlendFunc::ALPHA_PREMULTIPLIED);
}

// Draws the boxes with the default look-back and in plain order; returns both grids.
struct Outcome {
    int calls = 0;
    int plainCalls = 0;
    bool samePicture = false;
};
Outcome drawBoth(const std::vector<Box>& boxes) {
    Textures t;
    Rig joined, plain(1);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        drawBox(*joined.renderer, t, boxes[i], static_cast<int>(i) + 1);
        drawBox(*plain.renderer, t, boxes[i], static_cast<int>(i) + 1);
    }
    joined.end();
    plain.end();
    return {joined.renderer->getLastFrameDrawCalls(), plain.renderer->getLastFrameDrawCalls(),
            joined.grid->cells == plain.grid->cells};
}
}  // namespace

TEST(RendererBatching, JoinsOnlyWhatNothingInBetweenOverlaps) {
    struct Case {
        const char* name;
        std::vector<Box> boxes;
        int calls;
    };
    const std::vector<Case> cases = {
        {"apart: a b a", {{'a', 0, 0, 10, 10}, {'b', 20, 0, 10, 10}, {'a', 40, 0, 10, 10}}, 2},
        {"b covers the second a",
         {{'a', 0, 0, 10, 10}, {'b', 20, 0, 10, 10}, {'a', 25, 5, 10, 10}},
         3},
        {"second a over the first only",
         {{'a', 0, 0, 10, 10}, {'b', 30, 0, 10, 10}, {'a', 5, 5, 10, 10}},
         2},
        {"edges touch", {{'a', 0, 0, 10, 10}, {'b', 10, 0, 10, 10}, {'a', 20, 0, 10, 10}}, 3},
        {"half a pixel apart",
         {{'a', 0, 0, 10, 10}, {'b', 10, 0, 10.5f, 10}, {'a', 21, 0, 10, 10}},
         3},
        {"two pixels apart", {{'a', 0, 0, 10, 10}, {'b', 12, 0, 10, 10}, {'a', 24, 0, 10, 10}}, 2},
        {"walks past several",
         {{'a', 0, 0, 8, 8},
          {'b', 10, 0, 8, 8},
          {'c', 20, 0, 8, 8},
          {'a', 30, 0, 8, 8},
          {'b', 40, 0, 8, 8},
          {'c', 50, 0, 8, 8}},
         3},
        {"walks past other states that lie apart",
         {{'a', 0, 0, 8, 8},
          {'b', 20, 0, 8, 8},
          {'c', 30, 0, 20, 8},
          {'b', 40, 0, 8, 8},
          {'a', 10, 20, 8, 8}},
         4},
        {"joins the newest batch of its state",
         {{'a', 0, 0, 8, 8},
          {'b', 0, 0, 8, 8},
          {'a', 0, 0, 8, 8},
          {'b', 20, 20, 8, 8},
          {'a', 40, 40, 8, 8}},
         3},
        {"blend is part of the state",
         {{'a', 0, 0, 8, 8}, {'+', 20, 0, 8, 8}, {'a', 40, 0, 8, 8}, {'+', 20, 20, 8, 8}},
         2},
        {"plain colour joins plain colour",
         {{'x', 0, 0, 8, 8}, {'a', 20, 0, 8, 8}, {'x', 40, 0, 8, 8}},
         2},
        {"the box around two draws apart is no wall",
         {{'a', 40, 40, 4, 4}, {'b', 0, 0, 10, 4}, {'b', 20, 20, 10, 4}, {'a', 20, 0, 6, 4}},
         2},
        {"an overlapping sandwich keeps all three",
         {{'a', 0, 0, 30, 30}, {'b', 10, 10, 10, 10}, {'a', 12, 12, 4, 4}},
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome o = drawBoth(c.boxes);
        EXPECT_EQ(o.calls, c.calls);
        EXPECT_TRUE(o.samePicture);
        EXPECT_EQ(
            o.plainCalls, static_cast<int>(c.boxes.size()) -
                              [&] {  // consecutive equal states join in plain order too
                                  int joins = 0;
                                  for (std::size_t i = 1; i < c.boxes.size(); ++i) {
                                      joins += c.boxes[i].texture == c.boxes[i - 1].texture;
                                  }
                                  return joins;
                              }());
    }
}

TEST(RendererBatching, RandomScenesLookTheSameAsPlainOrder) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> pos(0, GRID - 4), size(1, 16), tex(0, 4);
        std::vector<Box> boxes;
        for (int i = 0; i < 200; ++i) {
            const char names[] = {'a', 'b', 'c', '+', 'x'};
            boxes.push_back({names[tex(random)], static_cast<float>(pos(random)),
                             static_cast<float>(pos(random)), static_cast<float>(size(random)),
                             static_cast<float>(size(random))});
        }
        const Outcome o = drawBoth(boxes);
        EXPECT_TRUE(o.samePicture);
        EXPECT_LE(o.calls, o.plainCalls);
    }
}

TEST(RendererBatching, KeepsDrawingOrderInsideABatch) {
    Textures t;
    Rig rig;
    drawBox(*rig.renderer, t, {'a', 0, 0, 20, 20}, 1);
    drawBox(*rig.renderer, t, {'b', 40, 40, 8, 8}, 2);
    drawBox(*rig.renderer, t, {'a', 10, 10, 20, 20}, 3);  // joins, over the first
    rig.end();
    EXPECT_EQ(rig.renderer->getLastFrameDrawCalls(), 2);
    EXPECT_EQ(rig.grid->cells[15 * GRID + 15], 3);
    EXPECT_EQ(rig.grid->cells[5 * GRID + 5], 1);
}

TEST(RendererBatching, NonFiniteGeometryIsNeverMoved) {
    Textures t;
    Rig rig;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    drawBox(*rig.renderer, t, {'a', 0, 0, 8, 8}, 1);
    drawBox(*rig.renderer, t, {'b', 20, 20, 8, 8}, 2);
    drawBox(*rig.renderer, t, {'a', nan, 40, 8, 8}, 3);
    drawBox(*rig.renderer, t, {'b', 20, std::numeric_limits<float>::infinity(), 8, 8}, 4);
    rig.end();
    EXPECT_EQ(rig.renderer->getLastFrameDrawCalls(), 4);
}

TEST(RendererBatching, ClipsTargetsAndFlushesAreBarriers) {
    Textures t;
    {
        SCOPED_TRACE("clip");
        Rig rig;
        drawBox(*rig.renderer, t, {'a', 0, 0, 8, 8}, 1);
        ASSERT_TRUE(rig.renderer->beginClipMask(false, 1.0f));
        drawTriangle(*rig.renderer, 20, 0, 30);
        rig.renderer->beginClipContent();
        drawBox(*rig.renderer, t, {'b', 20, 0, 8, 8}, 3);
        rig.renderer->endClip();
        drawBox(*rig.renderer, t, {'a', 40, 40, 8, 8}, 4);  // apart, but past the clip
        rig.end();
        EXPECT_EQ(rig.renderer->getLastFrameDrawCalls(), 4);
        // The stencil mask waits for its content and fills only the box around it.
        const std::vector<std::string> expected = {"target 0",  "no scissor", "content 0",
                                                   "clear",     "draw",       "scissor 19 0 10 9",
                                                   "mask 0",    "draw",       "scissor 19 0 10 9",
                                                   "content 1", "draw",       "no scissor",
                                                   "content 0", "draw"};
        EXPECT_EQ(rig.grid->log, expected);
    }
    {
        SCOPED_TRACE("target");
        Rig rig;
        drawBox(*rig.renderer, t, {'a', 0, 0, 8, 8}, 1);
        rig.renderer->pushTarget(7, GRID, GRID, Rect(0, 0, GRID, GRID));
        drawBox(*rig.renderer, t, {'b', 20, 20, 8, 8}, 2);
        rig.renderer->popTarget();
        drawBox(*rig.renderer, t, {'a', 40, 40, 8, 8}, 3);
        rig.end();
        EXPECT_EQ(rig.renderer->getLastFrameDrawCalls(), 3);
        const std::vector<std::string> expected = {
            "target 0",   "no scissor", "content 0", "clear", "draw",
            "target 7",   "no scissor", "content 0", "draw",  "target 0",
            "no scissor", "content 0",  "draw"};
        EXPECT_EQ(rig.grid->log, expected);
    }
    {
        SCOPED_TRACE("flush");
        Rig rig;
        drawBox(*rig.renderer, t, {'a', 0, 0, 8, 8}, 1);
        drawBox(*rig.renderer, t, {'b', 20, 20, 8, 8}, 2);
        rig.renderer->flush();
        drawBox(*rig.renderer, t, {'a', 40, 40, 8, 8}, 3);
        rig.end();
        EXPECT_EQ(rig.renderer->getLastFrameDrawCalls(), 3);
    }
}

TEST(RendererClipping, APlainRectangleMaskBecomesAScissorBox) {
    Textures t;
    Rig rig;
    // Edges between pixel centres: the box holds the pixels whose centres the rectangle covers.
    ASSERT_TRUE(rig.renderer->beginClipMask(false, 1.0f));
    drawBox(*rig.renderer, t, {'x', 10.4f, 0, 20.2f, 40}, 1);
    rig.renderer->beginClipContent();
    drawBox(*rig.renderer, t, {'a', 12, 2, 8, 8}, 2);
    ASSERT_TRUE(rig.renderer->beginClipMask(false, 1.0f));  // inside it: the boxes' overlap
    drawBox(*rig.renderer, t, {'x', 20, 20, 30, 30}, 3);
    rig.renderer->beginClipContent();
    drawBox(*rig.renderer, t, {'a', 22, 22, 4, 4}, 4);
    ASSERT_TRUE(rig.renderer->beginClipMask(false, 1.0f));  // not a rectangle: the stencil
    drawTriangle(*rig.renderer, 20, 20, 10);
    rig.renderer->beginClipContent();
    drawBox(*rig.renderer, t, {'a', 21, 21, 2, 2}, 5);
    rig.renderer->endClip();
    rig.renderer->endClip();
    rig.renderer->endClip();
    rig.end();
    const std::vector<std::string> expected = {"target 0",
                                               "no scissor",
                                               "content 0",
                                               "clear",
                                               "scissor 10 0 21 40",
                                               "content 0",
                                               "draw",
                                               "scissor 20 20 11 20",
                                               "content 0",
                                               "draw",
                                               "scissor 20 20 4 4",
                                               "mask 2",
                                               "draw",
                                               "scissor 20 20 4 4",
                                               "content 4",
                                               "draw",
                                               "scissor 20 20 11 20",
                                               "content 0",
                                               "scissor 10 0 21 40",
                                               "content 0",
                                               "no scissor",
                                               "content 0"};
    EXPECT_EQ(rig.grid->log, expected);
    EXPECT_EQ(rig.renderer->getLastFrameDrawCalls(), 4) << "the two rectangles are never drawn";
}

TEST(RendererClipping, OnlyAnUprightOpaqueRectangleTakesTheScissor) {
    struct Case {
        const char* name;
        Vertex quad[4];
        float alphaThreshold;
        bool inverted;
        bool scissor;
    };
    const Color4B opaque(255, 255, 255, 255), faint(255, 255, 255, 40);
    const Case cases[] = {
        {"upright",
         {{0, 0, opaque}, {9, 0, opaque}, {0, 9, opaque}, {9, 9, opaque}},
         1.0f,
         false,
         true},
        {"turned",
         {{4, 0, opaque}, {9, 4, opaque}, {0, 5, opaque}, {5, 9, opaque}},
         1.0f,
         false,
         false},
        {"inverted",
         {{0, 0, opaque}, {9, 0, opaque}, {0, 9, opaque}, {9, 9, opaque}},
         1.0f,
         true,
         false},
        {"faint under a threshold",
         {{0, 0, faint}, {9, 0, faint}, {0, 9, faint}, {9, 9, faint}},
         0.5f,
         false,
         false},
        {"opaque under a threshold",
         {{0, 0, opaque}, {9, 0, opaque}, {0, 9, opaque}, {9, 9, opaque}},
         0.5f,
         false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        ASSERT_TRUE(rig.renderer->beginClipMask(c.inverted, c.alphaThreshold));
        rig.renderer->drawQuad(nullptr, c.quad, BlendFunc::ALPHA_PREMULTIPLIED);
        rig.renderer->beginClipContent();
        rig.renderer->drawQuad(nullptr, c.quad, BlendFunc::ALPHA_PREMULTIPLIED);
        rig.renderer->endClip();
        rig.end();
        const bool stencilled =
            std::count(rig.grid->log.begin(), rig.grid->log.end(), "mask 0") == 1;
        EXPECT_EQ(stencilled, !c.scissor);
    }
}

TEST(RendererClipping, AStencilMaskWaitsForItsContentUnlessMoreMustGoFirst) {
    Textures t;
    {
        SCOPED_TRACE("no content: nothing to clip");
        Rig rig;
        ASSERT_TRUE(rig.renderer->beginClipMask(false, 1.0f));
        drawTriangle(*rig.renderer, 0, 0, 60);
        rig.renderer->beginClipContent();
        rig.renderer->endClip();
        rig.end();
        EXPECT_EQ(rig.renderer->getLastFrameDrawCalls(), 0);
    }
    {
        SCOPED_TRACE("a nested clip sends the mask whole first");
        Rig rig;
        ASSERT_TRUE(rig.renderer->beginClipMask(false, 1.0f));
        drawTriangle(*rig.renderer, 0, 0, 60);
        rig.renderer->beginClipContent();
        drawBox(*rig.renderer, t, {'a', 2, 2, 4, 4}, 1);
        ASSERT_TRUE(rig.renderer->beginClipMask(false, 1.0f));
        drawTriangle(*rig.renderer, 2, 2, 20);
        rig.renderer->beginClipContent();
        drawBox(*rig.renderer, t, {'b', 4, 4, 4, 4}, 2);
        rig.renderer->endClip();
        drawBox(*rig.renderer, t, {'a', 30, 2, 4, 4}, 3);  // outside the first content's box
        rig.renderer->endClip();
        rig.end();
        const std::vector<std::string> head(rig.grid->log.begin(), rig.grid->log.begin() + 7);
        const std::vector<std::string> expected = {"target 0",   "no scissor", "content 0", "clear",
                                                   "no scissor", "mask 0",     "draw"};
        EXPECT_EQ(head, expected);
    }
}

TEST(RendererClipping, AnOpaqueLayerOverTheWholeTargetIsAClear) {
    struct Case {
        const char* name;
        float x, y, w, h;
        uint8_t alpha;
        bool clear;
        int calls;
    };
    const Case cases[] = {
        {"exactly the target", 0, 0, GRID, GRID, 255, true, 0},
        {"beyond every edge", -5, -5, GRID + 10, GRID + 10, 255, true, 0},
        // Drawn, but it still hides the box below, which is left out.
        {"short of a pixel centre", 0.6f, 0, GRID, GRID, 255, false, 1},
        {"translucent", 0, 0, GRID, GRID, 254, false, 2},
    };
    Textures t;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        drawBox(*rig.renderer, t, {'a', 2, 2, 8, 8}, 1);  // hidden by an opaque layer
        const Color4B colour(10, 20, 30, c.alpha);
        const Vertex quad[4] = {{c.x, c.y, colour},
                                {c.x + c.w, c.y, colour},
                                {c.x, c.y + c.h, colour},
                                {c.x + c.w, c.y + c.h, colour}};
        rig.renderer->drawQuad(nullptr, quad, BlendFunc::ALPHA_PREMULTIPLIED);
        rig.end();
        EXPECT_EQ(std::count(rig.grid->log.begin(), rig.grid->log.end(), "clear"), c.clear ? 2 : 1);
        EXPECT_EQ(rig.renderer->getLastFrameDrawCalls(), c.calls);
    }
}

TEST(RendererBatching, LookBackIsBounded) {
    // A batch older than the look-back has gone to the GPU; later draws start a new one.
    std::vector<RefPtr<Texture>> others;
    Textures t;
    Rig rig(4);
    drawBox(*rig.renderer, t, {'a', 0, 0, 2, 2}, 1);
    for (int i = 0; i < 4; ++i) {
        others.emplace_back(Texture::createEmpty(4, 4, PixelFormat::RGBA8888));
        const Vertex quad[4] = {{10.0f + 4 * i, 0, {}, 0, 1},
                                {12.0f + 4 * i, 0, {}, 1, 1},
                                {10.0f + 4 * i, 2, {}, 0, 0},
                                {12.0f + 4 * i, 2, {}, 1, 0}};
        rig.renderer->drawQuad(others.back().get(), quad, BlendFunc::ALPHA_PREMULTIPLIED);
    }
    EXPECT_EQ(rig.renderer->getDrawCalls(), 1);  // the oldest went to make room
    drawBox(*rig.renderer, t, {'a', 0, 40, 2, 2}, 2);
    rig.end();
    EXPECT_EQ(rig.renderer->getLastFrameDrawCalls(), 6);
}

TEST(RendererCulling, DropsWhatCannotReachAPixel) {
    struct Case {
        const char* name;
        Box box;
        bool drawn;
    };
    const std::vector<Case> cases = {
        {"inside", {'a', 10, 10, 8, 8}, true},
        {"across the right edge", {'a', 60, 10, 8, 8}, true},
        {"beyond the right edge", {'a', 70, 10, 8, 8}, false},
        {"touching the right edge", {'a', 64, 10, 8, 8}, false},
        {"a hair inside the top edge", {'a', 10, 63.9f, 8, 8}, true},
        {"below", {'a', 10, -20, 8, 8}, false},
        {"touching the left edge", {'a', -8, 10, 8, 8}, false},
        {"covering everything", {'a', -100, -100, 300, 300}, true},
        {"not a number", {'a', std::numeric_limits<float>::quiet_NaN(), 10, 8, 8}, true},
        {"no width", {'a', 10, 10, 0, 8}, false},
        {"no height", {'a', 10, 10, 8, 0}, false},
    };
    Textures t;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        drawBox(*rig.renderer, t, c.box, 1);
        EXPECT_EQ(rig.renderer->getCulledDraws(), c.drawn ? 0 : 1);
        rig.end();
        EXPECT_EQ(rig.renderer->getLastFrameDrawCalls(), c.drawn ? 1 : 0);
    }
}

TEST(RendererCulling, NothingIsDroppedBeforeTheFirstFrame) {
    Textures t;
    auto backend = std::make_unique<GridBackend>();
    GridBackend* grid = backend.get();
    auto renderer = Renderer::createWithBackend(std::move(backend));
    drawBox(*renderer, t, {'a', 10, 10, 8, 8}, 1);
    renderer->flush();
    EXPECT_EQ(grid->calls.size(), 1u);
    EXPECT_EQ(renderer->getCulledDraws(), 0);
}

TEST(RendererCulling, ContentOutsideEveryOpenMaskIsDropped) {
    Textures t;
    Rig rig;
    ASSERT_TRUE(rig.renderer->beginClipMask(false, 1.0f));
    drawBox(*rig.renderer, t, {'x', 0, 0, 32, 32}, 1);
    rig.renderer->beginClipContent();
    drawBox(*rig.renderer, t, {'a', 40, 40, 8, 8}, 2);    // outside the mask
    drawBox(*rig.renderer, t, {'a', 32.5f, 0, 8, 8}, 3);  // within a pixel of it: kept
    EXPECT_EQ(rig.renderer->getCulledDraws(), 1);
    ASSERT_TRUE(rig.renderer->beginClipMask(false, 1.0f));
    drawBox(*rig.renderer, t, {'x', 16, 16, 40, 40}, 4);  // inner mask, partly outside the outer
    rig.renderer->beginClipContent();
    drawBox(*rig.renderer, t, {'a', 2, 2, 8, 8}, 5);    // in the outer, not in the inner
    drawBox(*rig.renderer, t, {'a', 40, 40, 8, 8}, 6);  // in the inner, not in the outer
    drawBox(*rig.renderer, t, {'a', 20, 20, 4, 4}, 7);  // in both
    EXPECT_EQ(rig.renderer->getCulledDraws(), 3);
    rig.renderer->endClip();
    drawBox(*rig.renderer, t, {'a', 2, 2, 8, 8}, 8);  // the outer mask holds again
    rig.renderer->endClip();
    ASSERT_TRUE(rig.renderer->beginClipMask(true, 1.0f));  // inverted: shows outside the mask
    drawBox(*rig.renderer, t, {'x', 0, 0, 32, 32}, 9);
    rig.renderer->beginClipContent();
    drawBox(*rig.renderer, t, {'a', 40, 40, 8, 8}, 10);
    rig.renderer->endClip();
    ASSERT_TRUE(rig.renderer->beginClipMask(false, 1.0f));  // a mask that drew nothing
    rig.renderer->beginClipContent();
    drawBox(*rig.renderer, t, {'a', 10, 10, 8, 8}, 11);
    rig.renderer->endClip();
    drawBox(*rig.renderer, t, {'a', 40, 40, 8, 8}, 12);  // unclipped again
    EXPECT_EQ(rig.renderer->getCulledDraws(), 4);
    rig.end();
}

TEST(LabelAtlasUpload, ALabelTheAtlasCannotTakeGetsItsOwnTexture) {
    FileUtils::getInstance()->addSearchPath("/usr/share/fonts/truetype/dejavu");
    for (const bool accepts : {true, false}) {
        SCOPED_TRACE(accepts);
        Rig rig;
        rig.grid->acceptsRegions = accepts;
        RefPtr<Label> label(Label::createWithTTF("Score 120", "DejaVuSans.ttf", 10));
        ASSERT_TRUE(label);
        label->setPosition(30, 30);
        label->visit(*rig.renderer, AffineTransform::IDENTITY, 0);
        rig.end();
        ASSERT_EQ(rig.grid->calls.size(), 1u);
        EXPECT_EQ(label->getAtlasSlot().valid(), accepts);
        EXPECT_EQ(rig.grid->calls[0].texture, label->getTexture());
        EXPECT_EQ(label->getTexture() == LabelAtlas::shared().pageTexture(0), accepts);
    }
}
