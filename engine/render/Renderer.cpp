#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/render/CoveredArea.h"
#include "engine/render/internal/GlRenderBackend.h"
#include "engine/render/LabelAtlas.h"

namespace engine {
namespace {
// 16-bit indices address at most this many vertices per call.
constexpr std::size_t kMaxBatchVertices = 65532;
constexpr std::size_t kInitialBatchVertices = 4096;
constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr int kHeadlessStencilLevels = 8;
constexpr float kNoAlphaTest = 1.0f;
Renderer* g_current = nullptr;

void orthographic(const Rect& r, float m[16]) {
    const float l = r.getMinX(), rt = r.getMaxX(), b = r.getMinY(), t = r.getMaxY();
    for (int i = 0; i < 16; ++i) {
        m[i] = 0.0f;
    }
    m[0] = 2.0f / (rt - l);
    m[5] = 2.0f / (t - b);
    m[10] = -1.0f;
    m[12] = -(rt + l) / (rt - l);
    m[13] = -(t + b) / (t - b);
    m[15] = 1.0f;
}
}  // namespace

std::unique_ptr<Renderer> Renderer::createWithGl() {
    auto backend = GlRenderBackend::create();
    if (!backend) {
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(std::move(backend)));
}

std::unique_ptr<Renderer> Renderer::createWithBackend(std::unique_ptr<RenderBackend> backend) {
    if (!backend) {
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(std::move(backend)));
}

std::unique_ptr<Renderer> Renderer::createHeadless() {
    return std::unique_ptr<Renderer>(new Renderer(nullptr));
}

Renderer::Renderer(std::unique_ptr<RenderBackend> backend) : backend_(std::move(backend)) {
    // Most frames fill one big batch (the first slot) and a few small ones.
    batches_[0].vertices.reserve(kInitialBatchVertices);
    batches_[0].indices.reserve(kInitialBatchVertices * 3 / 2);
    targets_.push_back(Target{});
    resetVisible(targets_.back());  // before the first frame nothing is known to be hidden
    if (backend_) {
        targets_.back().framebuffer = backend_->defaultFramebuffer();
    }
}

Renderer::~Renderer() {
    if (g_current == this) {
        g_current = nullptr;
    }
}

Renderer* Renderer::getCurrent() { return g_current; }
void Renderer::setCurrent(Renderer* renderer) { g_current = renderer; }

void Renderer::bindTarget(const Target& t) {
    if (!backend_) {
        return;
    }
    backend_->bindFramebuffer(t.framebuffer, t.pixelWidth, t.pixelHeight);
    if (t.world.size.width <= 0 || t.world.size.height <= 0) {
        return;
    }
    float m[16];
    orthographic(t.world, m);
    backend_->setProjection(m);
    backend_->useStencilForContent(t.clipDepth - 1);
}

void Renderer::beginFrame(int pixelWidth, int pixelHeight, const Rect& visibleWorld,
                          const Color4F& clearColor) {
    if (inFrame_) {
        endFrame();
    }
    targets_.resize(1);
    Target& screen = targets_.front();
    screen.pixelWidth = pixelWidth;
    screen.pixelHeight = pixelHeight;
    screen.world = visibleWorld;
    resetVisible(screen);
    inFrame_ = true;
    frameDrawCalls_ = 0;
    culledDraws_ = 0;
    shadedPixels_ = 0.0;
    sentTextures_.clear();
    if (backend_) {
        // Texts that came too late for the atlas last frame: nothing draws with its pages now.
        LabelAtlas::shared().uploadQueued(*backend_);
    }
    bindTarget(screen);
    clear(clearColor, true);
}

void Renderer::endFrame() {
    flush();
    if (targets_.size() > 1) {
        logOnce("renderer-unbalanced-target",
                "Renderer: a render target was left open at the end of a frame");
        targets_.resize(1);
        bindTarget(targets_.front());
    }
    inFrame_ = false;
    lastFrameDrawCalls_ = frameDrawCalls_;
    lastFrameShadedPixels_ = shadedPixels_;
    ++frameCount_;
}

namespace {
template <typename Box>
Box boundsOf(const Vertex* v, std::size_t count) {
    Box b{v[0].x, v[0].y, v[0].x, v[0].y};
    for (std::size_t i = 1; i < count; ++i) {
        b.minX = std::min(b.minX, v[i].x);
        b.maxX = std::max(b.maxX, v[i].x);
        b.minY = std::min(b.minY, v[i].y);
        b.maxY = std::max(b.maxY, v[i].y);
    }
    // std::min/max may drop a NaN; such geometry must never be moved past anything.
    if (!std::isfinite(b.minX + b.maxX + b.minY + b.maxY)) {
        return Box{-kInfinity, -kInfinity, kInfinity, kInfinity};
    }
    return b;
}

template <typename Box>
Box unite(const Box& a, const Box& b) {
    return {std::min(a.minX, b.minX), std::min(a.minY, b.minY), std::max(a.maxX, b.maxX),
            std::max(a.maxY, b.maxY)};
}

// True unless the boxes are apart by more than `margin`; a NaN anywhere counts as overlap.
template <typename Box>
bool mayOverlap(const Box& a, const Box& b, float margin) {
    return !(a.maxX + margin < b.minX || b.maxX + margin < a.minX || a.maxY + margin < b.minY ||
             b.maxY + margin < a.minY);
}
}  // namespace

void Renderer::resetVisible(Target& t) {
    t.clipDepth = 0;
    t.maskOpen = false;
    t.margin = overlapMargin(t);
    // Without a usable size the target's extent is unknown: nothing is culled.
    if (t.world.size.width > 0 && t.world.size.height > 0) {
        t.visible[0] =
            Bounds{t.world.getMinX(), t.world.getMinY(), t.world.getMaxX(), t.world.getMaxY()};
    } else {
        t.visible[0] = Bounds{-kInfinity, -kInfinity, kInfinity, kInfinity};
    }
}

const Renderer::Bounds& Renderer::visibleBounds() const {
    const Target& t = target();
    const int depth = std::clamp(t.maskOpen ? t.clipDepth - 1 : t.clipDepth, 0, kMaxClipLevels);
    return t.visible[depth];
}

void Renderer::countShaded(const Vec2* corners, std::size_t count) {
    const Target& t = target();
    if (t.pixelWidth <= 0 || t.pixelHeight <= 0 || !(t.world.size.width > 0) ||
        !(t.world.size.height > 0)) {
        return;
    }
    const Bounds& v = visibleBounds();
    const double pixelsPerUnit2 = (t.pixelWidth / static_cast<double>(t.world.size.width)) *
                                  (t.pixelHeight / static_cast<double>(t.world.size.height));
    shadedPixels_ += clippedPolygonArea(corners, count, v.minX, v.minY, v.maxX, v.maxY) * pixelsPerUnit2;
}

bool Renderer::admit(const Bounds& box) {
    Target& t = target();
    const Bounds& visible = visibleBounds();
    // Geometry that only touches the edge covers no pixel centre or sample inside; the mask
    // part of `visible` already carries a pixel of slack. A NaN box is never dropped.
    // Nor does geometry without area (a progress bar at zero width).
    const bool flat = box.maxX <= box.minX || box.maxY <= box.minY;
    if (flat || box.maxX <= visible.minX || box.minX >= visible.maxX || box.maxY <= visible.minY ||
        box.minY >= visible.maxY) {
        ++culledDraws_;
        return false;
    }
    if (t.maskOpen) {
        t.maskBounds = unite(t.maskBounds, box);
    }
    return true;
}

float Renderer::overlapMargin(const Target& t) {
    // One pixel of the target in world units: rounding on the GPU or multisampling can never
    // make geometry this far apart touch the same pixel.
    if (t.pixelWidth <= 0 || t.pixelHeight <= 0 || !(t.world.size.width > 0) ||
        !(t.world.size.height > 0)) {
        return 1.0f;
    }
    return std::max(t.world.size.width / static_cast<float>(t.pixelWidth),
                    t.world.size.height / static_cast<float>(t.pixelHeight));
}

Renderer::Batch& Renderer::batchFor(const DrawState& state, const Bounds& box,
                                    std::size_t vertexCount) {
    // Walk back from the newest batch: the draw may join a batch of its state when no batch
    // after that one overlaps it; a batch of another state in the way stops the walk.
    const float margin = target().margin;
    for (std::size_t i = pendingCount_; i-- > 0;) {
        Batch& b = pending(i);
        if (b.state == state) {
            if (b.vertices.size() + vertexCount > kMaxBatchVertices) {
                break;
            }
            addToBatch(b, box);
            return b;
        }
        if (batchMayOverlap(b, box, margin)) {
            break;
        }
    }
    if (pendingCount_ >= lookBack_) {
        sendOldest();
    }
    Batch& b = pending(pendingCount_++);
    b.state = state;
    b.bounds = box;
    b.parts.clear();
    b.parts.push_back(box);
    return b;
}

void Renderer::addToBatch(Batch& batch, const Bounds& box) {
    batch.bounds = unite(batch.bounds, box);
    if (batch.parts.size() < kMaxBatchParts) {
        batch.parts.push_back(box);
        return;
    }
    // Full: the box joins the newest part (draws in a row are usually near each other), so the
    // parts still cover every draw.
    batch.parts.back() = unite(batch.parts.back(), box);
}

bool Renderer::batchMayOverlap(const Batch& batch, const Bounds& box, float margin) {
    if (!mayOverlap(batch.bounds, box, margin)) {
        return false;
    }
    for (const Bounds& part : batch.parts) {
        if (mayOverlap(part, box, margin)) {
            return true;
        }
    }
    return false;
}

void Renderer::drawQuad(Texture* texture, const Vertex quad[4], const BlendFunc& blend) {
    const Bounds box = boundsOf<Bounds>(quad, 4);
    if (!admit(box)) {
        return;
    }
    if (countShaded_) {
        const Vec2 corners[4] = {{quad[0].x, quad[0].y}, {quad[1].x, quad[1].y}, {quad[3].x, quad[3].y},
                                 {quad[2].x, quad[2].y}};
        countShaded(corners, 4);
    }
    DrawState state{texture, blend, target().maskOpen ? maskAlphaThreshold_ : kNoAlphaTest};
    Batch& batch = batchFor(state, box, 4);
    const auto base = static_cast<uint16_t>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), quad, quad + 4);
    const uint16_t quadIndices[6] = {base,
                                     static_cast<uint16_t>(base + 1),
                                     static_cast<uint16_t>(base + 2),
                                     static_cast<uint16_t>(base + 2),
                                     static_cast<uint16_t>(base + 1),
                                     static_cast<uint16_t>(base + 3)};
    batch.indices.insert(batch.indices.end(), quadIndices, quadIndices + 6);
}

void Renderer::drawTriangles(Texture* texture, const Vertex* vertices, std::size_t vertexCount,
                             const BlendFunc& blend) {
    vertexCount -= vertexCount % 3;
    DrawState state{texture, blend, target().maskOpen ? maskAlphaThreshold_ : kNoAlphaTest};
    for (std::size_t start = 0; start < vertexCount;) {
        const std::size_t chunk =
            std::min(vertexCount - start, kMaxBatchVertices - kMaxBatchVertices % 3);
        const Bounds box = boundsOf<Bounds>(vertices + start, chunk);
        if (!admit(box)) {
            start += chunk;
            continue;
        }
        if (countShaded_) {
            for (std::size_t i = start; i < start + chunk; i += 3) {
                const Vertex* v = vertices + i;
                const Vec2 corners[3] = {{v[0].x, v[0].y}, {v[1].x, v[1].y}, {v[2].x, v[2].y}};
                countShaded(corners, 3);
            }
        }
        Batch& batch = batchFor(state, box, chunk);
        auto base = static_cast<uint16_t>(batch.vertices.size());
        batch.vertices.insert(batch.vertices.end(), vertices + start, vertices + start + chunk);
        for (std::size_t i = 0; i < chunk; ++i) {
            batch.indices.push_back(static_cast<uint16_t>(base + i));
        }
        start += chunk;
    }
}

void Renderer::sendOldest() {
    Batch& b = pending(0);
    if (!b.indices.empty()) {
        if (backend_) {
            backend_->draw(b.state, b.vertices.data(), b.vertices.size(), b.indices.data(),
                           b.indices.size());
        }
        ++frameDrawCalls_;
        ++totalDrawCalls_;
        if (b.state.texture && !hasSentThisFrame(b.state.texture)) {
            sentTextures_.push_back(b.state.texture);
        }
    }
    b.vertices.clear();
    b.indices.clear();
    b.state.texture = nullptr;
    firstPending_ = (firstPending_ + 1) % kMaxBatchLookBack;
    --pendingCount_;
}

void Renderer::flush() {
    while (pendingCount_ > 0) {
        sendOldest();
    }
    // Start again at the first slot so the big batch of a frame keeps reusing one buffer.
    firstPending_ = 0;
}

bool Renderer::hasSentThisFrame(const Texture* texture) const {
    return std::find(sentTextures_.begin(), sentTextures_.end(), texture) != sentTextures_.end();
}

void Renderer::setBatchLookBack(std::size_t batches) {
    flush();
    lookBack_ = std::clamp<std::size_t>(batches, 1, kMaxBatchLookBack);
}

bool Renderer::beginClipMask(bool inverted, float alphaThreshold) {
    Target& t = target();
    const int levels = backend_ ? backend_->stencilBits() : kHeadlessStencilLevels;
    if (t.clipDepth >= levels) {
        logOnce("renderer-clip-depth",
                "Renderer: clipping nested deeper than the stencil buffer allows");
        return false;
    }
    flush();
    if (backend_) {
        backend_->beginStencilMask(t.clipDepth, inverted);
    }
    ++t.clipDepth;
    t.maskOpen = true;
    t.maskInverted = inverted;
    t.maskBounds = Bounds{kInfinity, kInfinity, -kInfinity, -kInfinity};
    maskAlphaThreshold_ = alphaThreshold;
    return true;
}

void Renderer::beginClipContent() {
    flush();
    Target& t = target();
    if (t.maskOpen && t.clipDepth > 0) {
        // Stencil bits are only set where the mask drew (or everywhere but there, inverted).
        const Bounds& outer = t.visible[t.clipDepth - 1];
        Bounds& inner = t.visible[t.clipDepth];
        inner = outer;
        if (!t.maskInverted) {
            const float m = t.margin;
            inner = Bounds{std::max(outer.minX, t.maskBounds.minX - m),
                           std::max(outer.minY, t.maskBounds.minY - m),
                           std::min(outer.maxX, t.maskBounds.maxX + m),
                           std::min(outer.maxY, t.maskBounds.maxY + m)};
        }
    }
    t.maskOpen = false;
    if (backend_) {
        backend_->useStencilForContent(t.clipDepth - 1);
    }
}

void Renderer::endClip() {
    flush();
    Target& t = target();
    if (t.clipDepth == 0) {
        return;
    }
    --t.clipDepth;
    t.maskOpen = false;
    if (backend_) {
        backend_->useStencilForContent(t.clipDepth - 1);
    }
}

void Renderer::pushTarget(uint32_t framebuffer, int pixelWidth, int pixelHeight,
                          const Rect& world) {
    flush();
    Target t;
    t.framebuffer = framebuffer;
    t.pixelWidth = pixelWidth;
    t.pixelHeight = pixelHeight;
    t.world = world;
    resetVisible(t);
    targets_.push_back(t);
    bindTarget(t);
}

void Renderer::popTarget() {
    flush();
    if (targets_.size() <= 1) {
        logOnce("renderer-pop-target", "Renderer: popTarget without a matching pushTarget");
        return;
    }
    targets_.pop_back();
    bindTarget(target());
}

void Renderer::clear(const Color4F& color, bool depthAndStencil) {
    flush();
    if (backend_) {
        backend_->clear(color, depthAndStencil);
    }
}

Image Renderer::readPixels(int x, int y, int width, int height) {
    flush();
    if (!backend_) {
        return Image{};
    }
    return backend_->readPixels(x, y, width, height);
}

}  // namespace engine
