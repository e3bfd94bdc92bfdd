#pragma once
// Collects what nodes draw into batches: consecutive draws that share texture, blend function
// and shader become one GPU call. Also owns the target stack (window, render textures), the
// stencil clipping levels and the per-frame draw-call count. Without a GPU back end it counts
// the calls it would make and draws nothing, for logic tests and benchmarks.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/ImageDecoder.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class Texture;

class Renderer {
public:
    /// Renderer over the current GLES2 context; null (reason logged) when it cannot be used.
    static std::unique_ptr<Renderer> createWithGl();
    /// Renderer that only counts (no GL context needed).
    static std::unique_ptr<Renderer> createHeadless();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// The renderer that nodes drawing outside a frame (render textures) use; may be null.
    static Renderer* getCurrent();
    /// Usually set by SceneRenderer; pass null before destroying the renderer.
    static void setCurrent(Renderer* renderer);

    bool hasGpu() const { return backend_ != nullptr; }
    RenderBackend* backend() const { return backend_.get(); }

    // --- frames --------------------------------------------------------------------------------
    /// Starts drawing into the window's framebuffer of `pixelWidth` x `pixelHeight` pixels, where
    /// the world rectangle `visibleWorld` (design units, y up) fills the whole framebuffer.
    void beginFrame(int pixelWidth, int pixelHeight, const Rect& visibleWorld,
                    const Color4F& clearColor);
    /// Flushes and closes the frame; its draw-call count becomes getLastFrameDrawCalls().
    void endFrame();
    bool isInFrame() const { return inFrame_; }
    /// Calls made since beginFrame (render-texture drawing included).
    int getDrawCalls() const { return frameDrawCalls_; }
    int getLastFrameDrawCalls() const { return lastFrameDrawCalls_; }
    /// Calls made since the renderer was created.
    uint64_t getTotalDrawCalls() const { return totalDrawCalls_; }
    uint64_t getFrameCount() const { return frameCount_; }

    // --- geometry (world coordinates, premultiplied colours) ------------------------------------
    /// Vertices in the order bottom-left, bottom-right, top-left, top-right.
    void drawQuad(Texture* texture, const Vertex quad[4], const BlendFunc& blend);
    /// A list of triangles (3 vertices each); null texture draws plain colour.
    void drawTriangles(Texture* texture, const Vertex* vertices, std::size_t vertexCount,
                       const BlendFunc& blend);
    /// Sends the pending batch to the GPU.
    void flush();

    // --- clipping
    // ---------------------------------------------------------------------------------
    /// Starts drawing a stencil mask one level deeper. False when every stencil bit is in use
    /// (the caller then draws its content unclipped and must not call the other two).
    bool beginClipMask(bool inverted, float alphaThreshold);
    /// Ends the mask; from now on only what lies inside every open mask is drawn.
    void beginClipContent();
    /// Closes the innermost level.
    void endClip();
    int getClipDepth() const { return target().clipDepth; }

    // --- targets
    // ------------------------------------------------------------------------------------
    /// Redirects drawing into `framebuffer` (w x h pixels) where `world` fills it.
    void pushTarget(uint32_t framebuffer, int pixelWidth, int pixelHeight, const Rect& world);
    void popTarget();
    /// Clears the current target.
    void clear(const Color4F& color, bool depthAndStencil);
    /// Pixels of the current target, rows top first; empty without a GPU.
    Image readPixels(int x, int y, int width, int height);
    /// World rectangle shown by the current target.
    const Rect& getTargetWorld() const { return target().world; }
    int getTargetPixelWidth() const { return target().pixelWidth; }
    int getTargetPixelHeight() const { return target().pixelHeight; }

private:
    struct Target {
        uint32_t framebuffer = 0;
        int pixelWidth = 0;
        int pixelHeight = 0;
        Rect world;
        int clipDepth = 0;
        bool maskOpen = false;
    };
    explicit Renderer(std::unique_ptr<RenderBackend> backend);
    const Target& target() const { return targets_.back(); }
    Target& target() { return targets_.back(); }
    void bindTarget(const Target& t);
    void beginBatch(const DrawState& state, std::size_t vertexCount);

    std::unique_ptr<RenderBackend> backend_;
    std::vector<Target> targets_;
    std::vector<Vertex> vertices_;
    std::vector<uint16_t> indices_;
    DrawState batchState_;
    float maskAlphaThreshold_ = 1.0f;
    bool inFrame_ = false;
    int frameDrawCalls_ = 0;
    int lastFrameDrawCalls_ = 0;
    uint64_t totalDrawCalls_ = 0;
    uint64_t frameCount_ = 0;
};

}  // namespace engine
