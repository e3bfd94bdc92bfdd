#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/render/CoveredArea.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/QuadCut.h"
#include "engine/render/Texture.h"
#include "engine/render/internal/GlRenderBackend.h"

namespace engine {
namespace {
// 16-bit indices address at most this many vertices per call.
constexpr std::size_t MAX_BATCH_VERTICES = 65532;
constexpr std::size_t INITIAL_BATCH_VERTICES = 4096;
constexpr float UNBOUNDED = std::numeric_limits<float>::infinity();
constexpr int HEADLESS_STENCIL_LEVELS = 8;
constexpr float NO_ALPHA_TEST = 1.0f;
Renderer* g_current = nullptr;

// The two triangles of a quad whose vertices start at `base` (drawQuad's vertex order).
void appendQuadIndices(std::vector<uint16_t>& indices, std::size_t at, uint32_t base) {
    const uint16_t quad[6] = {static_cast<uint16_t>(base),     static_cast<uint16_t>(base + 1),
                              static_cast<uint16_t>(base + 2), static_cast<uint16_t>(base + 2),
                              static_cast<uint16_t>(base + 1), static_cast<uint16_t>(base + 3)};
    indices.insert(indices.begin() + static_cast<std::ptrdiff_t>(at), quad, quad + 6);
}
constexpr std::size_t QUAD_INDICES = 6;
constexpr std::size_t QUAD_VERTICES = 4;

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
    batches_[0].vertices.reserve(INITIAL_BATCH_VERTICES);
    batches_[0].indices.reserve(INITIAL_BATCH_VERTICES * 3 / 2);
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
    applyClipState(t);
}

void Renderer::applyClipState(const Target& t) {
    if (!backend_) {
        return;
    }
    const int depth = std::clamp(t.clipDepth, 0, MAX_CLIP_LEVELS);
    backend_->setScissor(t.scissored[depth], t.scissor[depth]);
    backend_->useStencilForContent(t.stencilLevels);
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
        return Box{-UNBOUNDED, -UNBOUNDED, UNBOUNDED, UNBOUNDED};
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
    t.stencilLevels = 0;
    t.scissored.fill(false);
    t.margin = overlapMargin(t);
    // Without a usable size the target's extent is unknown: nothing is culled.
    if (t.world.size.width > 0 && t.world.size.height > 0) {
        t.visible[0] =
            Bounds{t.world.getMinX(), t.world.getMinY(), t.world.getMaxX(), t.world.getMaxY()};
    } else {
        t.visible[0] = Bounds{-UNBOUNDED, -UNBOUNDED, UNBOUNDED, UNBOUNDED};
    }
}

const Renderer::Bounds& Renderer::visibleBounds() const {
    const Target& t = target();
    const int depth = std::clamp(t.maskOpen ? t.clipDepth - 1 : t.clipDepth, 0, MAX_CLIP_LEVELS);
    return t.visible[depth];
}

double Renderer::visiblePixels(const Vec2* corners, std::size_t count) const {
    const Target& t = target();
    if (t.pixelWidth <= 0 || t.pixelHeight <= 0 || !(t.world.size.width > 0) ||
        !(t.world.size.height > 0)) {
        return 0.0;
    }
    const Bounds& v = visibleBounds();
    const double pixelsPerUnit2 = (t.pixelWidth / static_cast<double>(t.world.size.width)) *
                                  (t.pixelHeight / static_cast<double>(t.world.size.height));
    return clippedPolygonArea(corners, count, v.minX, v.minY, v.maxX, v.maxY) * pixelsPerUnit2;
}

void Renderer::countShaded(const Vec2* corners, std::size_t count) {
    const double pixels = visiblePixels(corners, count);
    const Target& t = target();
    shadedPixels_ += pixels;
    if (t.maskOpen) {
        targets_.back().maskShadedPixels += pixels;  // taken back when the mask is a scissor box
    }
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
    for (std::size_t i = pendingCount_; i-- > joinFloor_;) {
        Batch& b = pending(i);
        if (b.state == state) {
            if (b.vertices.size() + vertexCount > MAX_BATCH_VERTICES) {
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
    b.quads.clear();
    b.cut = false;
    b.parts.push_back(box);
    return b;
}

void Renderer::addToBatch(Batch& batch, const Bounds& box) {
    batch.bounds = unite(batch.bounds, box);
    if (batch.parts.size() < MAX_BATCH_PARTS) {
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

void Renderer::drawQuad(Texture* texture, const Vertex quad[4], const BlendFunc& blend,
                        const Rect* opaqueTexels) {
    const Bounds box = boundsOf<Bounds>(quad, 4);
    if (coversTargetOpaquely(texture, quad, blend)) {
        // It hides everything drawn before it: a clear to its colour gives the same picture
        // without shading a whole target of pixels.
        discardPending();
        if (backend_) {
            const Color4B& c = quad[0].color;
            backend_->clear(Color4F(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1.0f), false);
        }
        return;
    }
    if (!admit(box)) {
        return;
    }
    if (countShaded_) {
        const Vec2 corners[4] = {{quad[0].x, quad[0].y},
                                 {quad[1].x, quad[1].y},
                                 {quad[3].x, quad[3].y},
                                 {quad[2].x, quad[2].y}};
        countShaded(corners, 4);
    }
    Bounds cover;
    if (hideCovered_ && opaqueCover(texture, quad, blend, opaqueTexels, cover)) {
        hidePendingUnder(cover);
    }
    DrawState state{texture, blend, target().maskOpen ? maskAlphaThreshold_ : NO_ALPHA_TEST};
    Batch& batch = batchFor(state, box, 4);
    const auto base = static_cast<uint32_t>(batch.vertices.size());
    const auto firstIndex = static_cast<uint32_t>(batch.indices.size());
    batch.vertices.insert(batch.vertices.end(), quad, quad + 4);
    appendQuadIndices(batch.indices, batch.indices.size(), base);
    if (!target().maskOpen && coversMuch(box) && isUprightQuad(quad)) {
        batch.quads.push_back(
            CuttableQuad{base, firstIndex, static_cast<uint32_t>(batch.quads.size())});
    }
}

bool Renderer::coversMuch(const Bounds& box) const {
    // Every opaque draw looks at every quad that may be cut: a small one (an icon, a letter)
    // would save a few pixels for that time.
    constexpr float MIN_SHARE_OF_TARGET = 0.004f;
    const Rect& world = target().world;
    const float area = (box.maxX - box.minX) * (box.maxY - box.minY);
    return area >= MIN_SHARE_OF_TARGET * world.size.width * world.size.height;
}

bool Renderer::opaqueCover(Texture* texture, const Vertex quad[4], const BlendFunc& blend,
                           const Rect* opaqueTexels, Bounds& out) const {
    const Target& t = target();
    // With full alpha these blends all leave the source colour.
    const bool overwrites = blend == BlendFunc::ALPHA_PREMULTIPLIED ||
                            blend == BlendFunc::ALPHA_NON_PREMULTIPLIED ||
                            blend == BlendFunc::DISABLE;
    // Under a stencil mask (open, pending or in use) only some of its pixels would be painted.
    if (!overwrites || t.maskOpen || t.maskDeferred || t.stencilLevels != 0 ||
        quad[0].color.a != 255 || !isUprightQuad(quad)) {
        return false;
    }
    float opaqueUv[4];
    const float* uv = nullptr;
    if (texture && !texture->isOpaque()) {
        const float w = static_cast<float>(texture->getPixelsWide());
        const float h = static_cast<float>(texture->getPixelsHigh());
        if (!opaqueTexels || !(opaqueTexels->size.width > 0) || !(opaqueTexels->size.height > 0) ||
            !(w > 0) || !(h > 0)) {
            return false;
        }
        opaqueUv[0] = opaqueTexels->getMinX() / w;
        opaqueUv[1] = opaqueTexels->getMinY() / h;
        opaqueUv[2] = opaqueTexels->getMaxX() / w;
        opaqueUv[3] = opaqueTexels->getMaxY() / h;
        uv = opaqueUv;
    }
    const QuadBox painted = paintedBox(quad, uv);
    Bounds b{painted.minX, painted.minY, painted.maxX, painted.maxY};
    const int depth = std::clamp(t.clipDepth, 0, MAX_CLIP_LEVELS);
    if (t.scissored[depth] && t.pixelWidth > 0 && t.pixelHeight > 0) {
        // Only the scissor box's pixels are painted.
        const PixelBox& s = t.scissor[depth];
        const float ux = t.world.size.width / static_cast<float>(t.pixelWidth);
        const float uy = t.world.size.height / static_cast<float>(t.pixelHeight);
        b.minX = std::max(b.minX, t.world.getMinX() + static_cast<float>(s.x) * ux);
        b.minY = std::max(b.minY, t.world.getMinY() + static_cast<float>(s.y) * uy);
        b.maxX = std::min(b.maxX, t.world.getMinX() + static_cast<float>(s.x + s.width) * ux);
        b.maxY = std::min(b.maxY, t.world.getMinY() + static_cast<float>(s.y + s.height) * uy);
    }
    if (!(b.maxX > b.minX && b.maxY > b.minY)) {
        return false;
    }
    out = b;
    return true;
}

void Renderer::hidePendingUnder(const Bounds& box) {
    const Target& t = target();
    // A deferred mask's own batches shape the stencil; they are never cut.
    const std::size_t first = t.maskDeferred ? t.deferredMaskBatches : 0;
    for (std::size_t i = first; i < pendingCount_; ++i) {
        Batch& b = pending(i);
        if (b.quads.empty() || !mayOverlap(b.bounds, box, 0.0f)) {
            continue;
        }
        // Pieces cut now lie outside the box: only the quads there before are looked at.
        for (std::size_t q = 0, count = b.quads.size(); q < count; ++q) {
            const CuttableQuad& quad = b.quads[q];
            const Vertex* v = &b.vertices[quad.vertex];
            const bool apart =
                std::max(v[0].x, v[1].x) <= box.minX || std::min(v[0].x, v[1].x) >= box.maxX ||
                std::max(v[0].y, v[2].y) <= box.minY || std::min(v[0].y, v[2].y) >= box.maxY;
            if (!quad.hidden && !apart) {
                cutPendingQuad(b, q, box);
            }
        }
    }
}

void Renderer::cutPendingQuad(Batch& batch, std::size_t q, const Bounds& box) {
    const CuttableQuad quad = batch.quads[q];
    const QuadBox hole{box.minX, box.minY, box.maxX, box.maxY};
    Vertex pieces[MAX_QUAD_PIECES][4];
    const std::size_t count = cutQuad(&batch.vertices[quad.vertex], hole, pieces);
    if (count > MAX_QUAD_PIECES ||
        batch.vertices.size() + QUAD_VERTICES * count > MAX_BATCH_VERTICES) {
        return;  // apart, or no room for the pieces: left whole
    }
    if (countShaded_) {
        const Vertex* v = &batch.vertices[quad.vertex];
        const float minX = std::max(std::min(v[0].x, v[1].x), box.minX);
        const float maxX = std::min(std::max(v[0].x, v[1].x), box.maxX);
        const float minY = std::max(std::min(v[0].y, v[2].y), box.minY);
        const float maxY = std::min(std::max(v[0].y, v[2].y), box.maxY);
        const Vec2 hidden[4] = {{minX, minY}, {maxX, minY}, {maxX, maxY}, {minX, maxY}};
        shadedPixels_ -= visiblePixels(hidden, 4);
    }
    batch.cut = true;
    if (count == 0) {
        batch.quads[q].hidden = true;
        return;
    }
    // The first piece takes the quad's vertices; the others go at the end of the vertices and
    // are drawn right where the quad was, so what the batch drew after it still comes later.
    std::copy(pieces[0], pieces[0] + QUAD_VERTICES, batch.vertices.begin() + quad.vertex);
    for (std::size_t k = 1; k < count; ++k) {
        const auto base = static_cast<uint32_t>(batch.vertices.size());
        batch.vertices.insert(batch.vertices.end(), pieces[k], pieces[k] + QUAD_VERTICES);
        batch.quads.push_back(
            CuttableQuad{base, quad.index, static_cast<uint32_t>(batch.quads.size()), true, false});
    }
}

void Renderer::rebuildIndices(Batch& batch) {
    // Quads keep their index order; a piece sorts after the quad it was cut from.
    std::sort(batch.quads.begin(), batch.quads.end(),
              [](const CuttableQuad& a, const CuttableQuad& b) {
                  if (a.index != b.index) return a.index < b.index;
                  if (a.piece != b.piece) return !a.piece;
                  return a.order < b.order;
              });
    std::vector<uint16_t>& out = rebuiltIndices_;
    out.clear();
    std::size_t copied = 0;  // indices of the old list taken over so far
    for (const CuttableQuad& q : batch.quads) {
        if (!q.piece) {
            // What lies between the quads (other geometry) goes over as it was.
            out.insert(out.end(), batch.indices.begin() + static_cast<std::ptrdiff_t>(copied),
                       batch.indices.begin() + q.index);
            copied = q.index + QUAD_INDICES;
        }
        if (!q.hidden) {
            appendQuadIndices(out, out.size(), q.vertex);
        }
    }
    out.insert(out.end(), batch.indices.begin() + static_cast<std::ptrdiff_t>(copied),
               batch.indices.end());
    batch.indices.swap(out);
    batch.cut = false;
}

void Renderer::drawTriangles(Texture* texture, const Vertex* vertices, std::size_t vertexCount,
                             const BlendFunc& blend) {
    vertexCount -= vertexCount % 3;
    DrawState state{texture, blend, target().maskOpen ? maskAlphaThreshold_ : NO_ALPHA_TEST};
    for (std::size_t start = 0; start < vertexCount;) {
        const std::size_t chunk =
            std::min(vertexCount - start, MAX_BATCH_VERTICES - MAX_BATCH_VERTICES % 3);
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

bool Renderer::coversTargetOpaquely(const Texture* texture, const Vertex quad[4],
                                    const BlendFunc& blend) const {
    const Target& t = target();
    // With full alpha these blends all leave the source colour.
    const bool overwrites = blend == BlendFunc::ALPHA_PREMULTIPLIED ||
                            blend == BlendFunc::ALPHA_NON_PREMULTIPLIED ||
                            blend == BlendFunc::DISABLE;
    if (texture || !overwrites || t.clipDepth != 0 || t.maskOpen || t.pixelWidth <= 0 ||
        t.pixelHeight <= 0 || !(t.world.size.width > 0) || !(t.world.size.height > 0)) {
        return false;
    }
    for (int i = 0; i < 4; ++i) {
        if (!(quad[i].color == quad[0].color)) {
            return false;
        }
    }
    if (quad[0].color.a != 255) {
        return false;
    }
    // Bottom-left, bottom-right, top-left, top-right: an upright rectangle.
    if (quad[0].y != quad[1].y || quad[2].y != quad[3].y || quad[0].x != quad[2].x ||
        quad[1].x != quad[3].x) {
        return false;
    }
    // Every pixel centre inside it.
    const float halfX = 0.5f * t.world.size.width / static_cast<float>(t.pixelWidth);
    const float halfY = 0.5f * t.world.size.height / static_cast<float>(t.pixelHeight);
    const float minX = std::min(quad[0].x, quad[1].x), maxX = std::max(quad[0].x, quad[1].x);
    const float minY = std::min(quad[0].y, quad[2].y), maxY = std::max(quad[0].y, quad[2].y);
    return minX < t.world.getMinX() + halfX && maxX > t.world.getMaxX() - halfX &&
           minY < t.world.getMinY() + halfY && maxY > t.world.getMaxY() - halfY;
}

void Renderer::discardPending() {
    for (std::size_t i = 0; i < pendingCount_; ++i) {
        Batch& b = pending(i);
        b.vertices.clear();
        b.indices.clear();
        b.quads.clear();
        b.cut = false;
        b.state.texture = nullptr;
    }
    pendingCount_ = 0;
    firstPending_ = 0;
    joinFloor_ = 0;
}

void Renderer::sendOldest() {
    if (target().maskOpen && !target().maskStencilled) {
        stencilOpenMask();  // part of the mask goes out before the mask is known whole
    }
    if (target().maskDeferred) {
        // Content goes out before all of it is known: the mask, the oldest batches, goes whole.
        stencilDeferredMask(nullptr);
        return;
    }
    sendFront();
}

void Renderer::sendFront() {
    if (pendingCount_ == 0) {
        return;
    }
    Batch& b = pending(0);
    if (b.cut) {
        rebuildIndices(b);
    }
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
    b.quads.clear();
    b.cut = false;
    b.state.texture = nullptr;
    firstPending_ = (firstPending_ + 1) % MAX_BATCH_LOOK_BACK;
    --pendingCount_;
    joinFloor_ = joinFloor_ > 0 ? joinFloor_ - 1 : 0;
}

void Renderer::stencilDeferredMask(const PixelBox* limit) {
    Target& t = target();
    t.maskDeferred = false;
    const int level = t.clipDepth - 1;
    const int depth = std::min(t.clipDepth, MAX_CLIP_LEVELS);
    t.stencilLevels |= 1u << level;
    if (limit) {
        // Content outside the box does not exist: the mask need not be drawn there either.
        t.scissor[depth] = *limit;
        t.scissored[depth] = true;
    }
    if (backend_) {
        backend_->setScissor(t.scissored[depth], t.scissor[depth]);
        backend_->beginStencilMask(level, t.maskInverted);
    }
    for (std::size_t sent = 0; sent < t.deferredMaskBatches && pendingCount_ > 0; ++sent) {
        sendFront();
    }
    t.deferredMaskBatches = 0;
    applyClipState(t);
}

bool Renderer::pendingBox(std::size_t first, PixelBox& box) const {
    const Target& t = target();
    if (first >= pendingCount_ || t.pixelWidth <= 0 || t.pixelHeight <= 0 ||
        !(t.world.size.width > 0) || !(t.world.size.height > 0)) {
        return false;
    }
    Bounds b = batches_[(firstPending_ + first) % MAX_BATCH_LOOK_BACK].bounds;
    for (std::size_t i = first + 1; i < pendingCount_; ++i) {
        b = unite(b, batches_[(firstPending_ + i) % MAX_BATCH_LOOK_BACK].bounds);
    }
    if (!std::isfinite(b.minX + b.maxX + b.minY + b.maxY)) {
        return false;
    }
    const float sx = static_cast<float>(t.pixelWidth) / t.world.size.width;
    const float sy = static_cast<float>(t.pixelHeight) / t.world.size.height;
    // A pixel of slack on each side: filtering never reaches further than that.
    const int left = std::clamp(static_cast<int>(std::floor((b.minX - t.world.getMinX()) * sx)) - 1,
                                0, t.pixelWidth);
    const int right = std::clamp(static_cast<int>(std::ceil((b.maxX - t.world.getMinX()) * sx)) + 1,
                                 0, t.pixelWidth);
    const int bottom = std::clamp(
        static_cast<int>(std::floor((b.minY - t.world.getMinY()) * sy)) - 1, 0, t.pixelHeight);
    const int top = std::clamp(static_cast<int>(std::ceil((b.maxY - t.world.getMinY()) * sy)) + 1,
                               0, t.pixelHeight);
    box = PixelBox{left, bottom, std::max(0, right - left), std::max(0, top - bottom)};
    return true;
}

void Renderer::flush() {
    while (pendingCount_ > 0) {
        sendOldest();
    }
    joinFloor_ = 0;
    // Start again at the first slot so the big batch of a frame keeps reusing one buffer.
    firstPending_ = 0;
}

bool Renderer::hasSentThisFrame(const Texture* texture) const {
    return std::find(sentTextures_.begin(), sentTextures_.end(), texture) != sentTextures_.end();
}

void Renderer::setBatchLookBack(std::size_t batches) {
    flush();
    lookBack_ = std::clamp<std::size_t>(batches, 1, MAX_BATCH_LOOK_BACK);
}

bool Renderer::beginClipMask(bool inverted, float alphaThreshold) {
    Target& t = target();
    const int levels = backend_ ? backend_->stencilBits() : HEADLESS_STENCIL_LEVELS;
    if (t.clipDepth >= levels) {
        logOnce("renderer-clip-depth",
                "Renderer: clipping nested deeper than the stencil buffer allows");
        return false;
    }
    flush();
    ++t.clipDepth;
    t.scissor[t.clipDepth] = t.scissor[t.clipDepth - 1];
    t.scissored[t.clipDepth] = t.scissored[t.clipDepth - 1];
    t.maskOpen = true;
    t.maskStencilled = false;
    t.maskDeferred = false;
    t.maskInverted = inverted;
    t.maskShadedPixels = 0.0;
    t.maskBounds = Bounds{UNBOUNDED, UNBOUNDED, -UNBOUNDED, -UNBOUNDED};
    maskAlphaThreshold_ = alphaThreshold;
    return true;
}

void Renderer::stencilOpenMask() {
    Target& t = target();
    const int level = t.clipDepth - 1;
    t.maskStencilled = true;
    t.stencilLevels |= 1u << level;
    if (backend_) {
        backend_->beginStencilMask(level, t.maskInverted);
    }
}

bool Renderer::pendingMaskIsBox(PixelBox& box) const {
    const Target& t = target();
    if (t.maskInverted || pendingCount_ > 1 || t.pixelWidth <= 0 || t.pixelHeight <= 0 ||
        !(t.world.size.width > 0) || !(t.world.size.height > 0)) {
        return false;
    }
    if (pendingCount_ == 0) {
        box = PixelBox{};  // the mask drew nothing: nothing of the content shows
        return true;
    }
    const Batch& b = batches_[firstPending_];
    if (b.vertices.size() != 4) {
        return false;  // one quad (drawQuad's order), nothing else
    }
    const Vertex* q = b.vertices.data();
    // Below 1 the mask keeps only fragments above the threshold; a plain colour passes whole.
    if (b.state.alphaThreshold < 1.0f) {
        const bool passes = !b.state.texture && std::all_of(q, q + 4, [&](const Vertex& v) {
            return v.color.a / 255.0f > b.state.alphaThreshold;
        });
        if (!passes) {
            return false;
        }
    }
    if (q[0].y != q[1].y || q[2].y != q[3].y || q[0].x != q[2].x || q[1].x != q[3].x) {
        return false;
    }
    // The pixels whose centres the rectangle covers, as the rasterizer fills them.
    const float sx = static_cast<float>(t.pixelWidth) / t.world.size.width;
    const float sy = static_cast<float>(t.pixelHeight) / t.world.size.height;
    auto column = [&](float x) {
        return static_cast<int>(std::ceil((x - t.world.getMinX()) * sx - 0.5f));
    };
    auto row = [&](float y) {
        return static_cast<int>(std::ceil((y - t.world.getMinY()) * sy - 0.5f));
    };
    const float x0 = std::min(q[0].x, q[1].x), x1 = std::max(q[0].x, q[1].x);
    const float y0 = std::min(q[0].y, q[2].y), y1 = std::max(q[0].y, q[2].y);
    if (!std::isfinite(x0 + x1 + y0 + y1)) {
        return false;
    }
    const int left = std::clamp(column(x0), 0, t.pixelWidth),
              right = std::clamp(column(x1), 0, t.pixelWidth);
    const int bottom = std::clamp(row(y0), 0, t.pixelHeight),
              top = std::clamp(row(y1), 0, t.pixelHeight);
    box = PixelBox{left, bottom, std::max(0, right - left), std::max(0, top - bottom)};
    return true;
}

void Renderer::beginClipContent() {
    Target& t = target();
    if (t.maskOpen && t.clipDepth > 0 && !t.maskStencilled) {
        PixelBox box;
        const int depth = std::min(t.clipDepth, MAX_CLIP_LEVELS);
        if (pendingMaskIsBox(box)) {
            discardPending();
            shadedPixels_ -= t.maskShadedPixels;
            if (t.scissored[depth - 1]) {
                const PixelBox& outer = t.scissor[depth - 1];
                const int left = std::max(box.x, outer.x), bottom = std::max(box.y, outer.y);
                const int right = std::min(box.x + box.width, outer.x + outer.width);
                const int top = std::min(box.y + box.height, outer.y + outer.height);
                box = PixelBox{left, bottom, std::max(0, right - left), std::max(0, top - bottom)};
            }
            t.scissor[depth] = box;
            t.scissored[depth] = true;
        } else {
            // Kept back until its content is known: a large mask (a whole silhouette) around a
            // small content (a marker) then fills only the content's box.
            t.scissor[depth] = t.scissor[depth - 1];
            t.scissored[depth] = t.scissored[depth - 1];
            t.maskDeferred = true;
            t.deferredMaskBatches = pendingCount_;
            joinFloor_ = pendingCount_;
        }
    }
    if (!t.maskDeferred) {
        flush();
    }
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
    if (!t.maskDeferred) {
        applyClipState(t);
    }
}

void Renderer::endClip() {
    Target& t = target();
    if (t.maskDeferred) {
        PixelBox box;
        if (!pendingBox(t.deferredMaskBatches, box)) {
            // No content: the mask would change nothing that shows.
            discardPending();
            shadedPixels_ -= t.maskShadedPixels;
            t.maskDeferred = false;
            t.deferredMaskBatches = 0;
        } else {
            const int depth = std::min(t.clipDepth, MAX_CLIP_LEVELS);
            if (t.scissored[depth - 1]) {
                const PixelBox& outer = t.scissor[depth - 1];
                const int left = std::max(box.x, outer.x), bottom = std::max(box.y, outer.y);
                const int right = std::min(box.x + box.width, outer.x + outer.width);
                const int top = std::min(box.y + box.height, outer.y + outer.height);
                box = PixelBox{left, bottom, std::max(0, right - left), std::max(0, top - bottom)};
            }
            if (countShaded_) {
                const double boxPixels = static_cast<double>(box.width) * box.height;
                shadedPixels_ -= t.maskShadedPixels - std::min(t.maskShadedPixels, boxPixels);
            }
            stencilDeferredMask(&box);
        }
    }
    flush();
    joinFloor_ = 0;
    if (t.clipDepth == 0) {
        return;
    }
    --t.clipDepth;
    t.stencilLevels &= ~(1u << t.clipDepth);
    t.maskOpen = false;
    applyClipState(t);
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
