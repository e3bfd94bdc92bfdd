#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/render/GlRenderBackend.h"

namespace engine {
namespace {
// 16-bit indices address at most this many vertices per call.
constexpr std::size_t kMaxBatchVertices = 65532;
constexpr std::size_t kInitialBatchVertices = 4096;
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

std::unique_ptr<Renderer> Renderer::createHeadless() {
    return std::unique_ptr<Renderer>(new Renderer(nullptr));
}

Renderer::Renderer(std::unique_ptr<RenderBackend> backend) : backend_(std::move(backend)) {
    vertices_.reserve(kInitialBatchVertices);
    indices_.reserve(kInitialBatchVertices * 3 / 2);
    targets_.push_back(Target{});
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
    screen.clipDepth = 0;
    screen.maskOpen = false;
    inFrame_ = true;
    frameDrawCalls_ = 0;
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
    ++frameCount_;
}

void Renderer::beginBatch(const DrawState& state, std::size_t vertexCount) {
    if (state != batchState_ || vertices_.size() + vertexCount > kMaxBatchVertices) {
        flush();
        batchState_ = state;
    }
}

void Renderer::drawQuad(Texture* texture, const Vertex quad[4], const BlendFunc& blend) {
    DrawState state{texture, blend, target().maskOpen ? maskAlphaThreshold_ : kNoAlphaTest};
    beginBatch(state, 4);
    const auto base = static_cast<uint16_t>(vertices_.size());
    vertices_.insert(vertices_.end(), quad, quad + 4);
    const uint16_t quadIndices[6] = {base,
                                     static_cast<uint16_t>(base + 1),
                                     static_cast<uint16_t>(base + 2),
                                     static_cast<uint16_t>(base + 2),
                                     static_cast<uint16_t>(base + 1),
                                     static_cast<uint16_t>(base + 3)};
    indices_.insert(indices_.end(), quadIndices, quadIndices + 6);
}

void Renderer::drawTriangles(Texture* texture, const Vertex* vertices, std::size_t vertexCount,
                             const BlendFunc& blend) {
    vertexCount -= vertexCount % 3;
    DrawState state{texture, blend, target().maskOpen ? maskAlphaThreshold_ : kNoAlphaTest};
    for (std::size_t start = 0; start < vertexCount;) {
        const std::size_t chunk =
            std::min(vertexCount - start, kMaxBatchVertices - kMaxBatchVertices % 3);
        beginBatch(state, chunk);
        auto base = static_cast<uint16_t>(vertices_.size());
        vertices_.insert(vertices_.end(), vertices + start, vertices + start + chunk);
        for (std::size_t i = 0; i < chunk; ++i) {
            indices_.push_back(static_cast<uint16_t>(base + i));
        }
        start += chunk;
    }
}

void Renderer::flush() {
    if (indices_.empty()) {
        return;
    }
    if (backend_) {
        backend_->draw(batchState_, vertices_.data(), vertices_.size(), indices_.data(),
                       indices_.size());
    }
    ++frameDrawCalls_;
    ++totalDrawCalls_;
    vertices_.clear();
    indices_.clear();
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
    maskAlphaThreshold_ = alphaThreshold;
    return true;
}

void Renderer::beginClipContent() {
    flush();
    Target& t = target();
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
