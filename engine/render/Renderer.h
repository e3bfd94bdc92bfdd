#pragma once
// Collects what nodes draw into batches: draws that share texture, blend function and shader
// become one GPU call, also when other draws came between them, as long as none of those
// overlaps the later draw (draws that share no pixel give the same picture in either order).
// Also owns the target stack (window, render textures), the stencil clipping levels and the
// per-frame draw-call count. Without a GPU back end it counts the calls it would make and
// draws nothing, for logic tests and benchmarks.
#include <array>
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
    /// Renderer over any back end (tests record what reaches the GPU); null without one.
    static std::unique_ptr<Renderer> createWithBackend(std::unique_ptr<RenderBackend> backend);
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
    /// Counts the pixels that draws cover (each one a fragment to shade, blended or not, stencil
    /// masks included), within the target and the open clips' boxes. Off by default: it clips
    /// every draw's polygon, which only benchmarks and tests want to pay for.
    void setCountShadedPixels(bool on) { countShaded_ = on; }
    /// Pixels covered since beginFrame (while counting), in pixels of the targets drawn into.
    double getShadedPixels() const { return shadedPixels_; }
    double getLastFrameShadedPixels() const { return lastFrameShadedPixels_; }

    // --- geometry (world coordinates, premultiplied colours) ------------------------------------
    /// Vertices in the order bottom-left, bottom-right, top-left, top-right. `opaqueTexels`
    /// (texture pixels, origin top-left), when given, is where sampling the texture gives full
    /// opacity: earlier draws are left out where the quad paints over them with it.
    void drawQuad(Texture* texture, const Vertex quad[4], const BlendFunc& blend,
                  const Rect* opaqueTexels = nullptr);
    /// A list of triangles (3 vertices each); null texture draws plain colour.
    void drawTriangles(Texture* texture, const Vertex* vertices, std::size_t vertexCount,
                       const BlendFunc& blend);
    /// Sends every pending batch to the GPU, in order; later draws never join them.
    void flush();
    /// True when a call drawing with `texture` has gone to the GPU since beginFrame (writing
    /// into it now would make the GPU wait for that call).
    bool hasSentThisFrame(const Texture* texture) const;
    /// Most batches kept open for later draws to join (default DEFAULT_BATCH_LOOK_BACK); 1 joins
    /// only consecutive draws. Flushes first. Clamped to 1..MAX_BATCH_LOOK_BACK.
    void setBatchLookBack(std::size_t batches);
    std::size_t getBatchLookBack() const { return lookBack_; }
    /// Whether pending geometry is cut away where a later draw paints it over opaquely (on by
    /// default; tests compare the pixels with it off).
    void setHideCoveredDraws(bool on) { hideCovered_ = on; }
    static constexpr std::size_t DEFAULT_BATCH_LOOK_BACK = 48;
    static constexpr std::size_t MAX_BATCH_LOOK_BACK = 64;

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
    /// Draws since beginFrame that were dropped because nothing of them could show (outside
    /// the target or outside every open clip mask).
    int getCulledDraws() const { return culledDraws_; }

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
    static constexpr int MAX_CLIP_LEVELS = 8;
    // Axis-aligned box of world coordinates; a non-finite vertex makes it cover everything.
    struct Bounds {
        float minX, minY, maxX, maxY;
    };
    struct Target {
        uint32_t framebuffer = 0;
        int pixelWidth = 0;
        int pixelHeight = 0;
        Rect world;
        int clipDepth = 0;
        bool maskOpen = false;
        bool maskInverted = false;
        float margin = 1.0f;  ///< world units within which two boxes count as overlapping
        Bounds maskBounds{};  ///< around what the open mask drew so far
        /// The open mask has gone to the stencil buffer (else it is still pending: a plain
        /// rectangle becomes a scissor box instead, which shades no pixel).
        bool maskStencilled = false;
        /// A closed mask whose batches still wait at the front of the pending ring (the first
        /// `deferredMaskBatches`), so that it can be drawn only where its content lies.
        bool maskDeferred = false;
        std::size_t deferredMaskBatches = 0;
        double maskShadedPixels = 0.0;  ///< what the open or deferred mask covers
        uint32_t stencilLevels = 0;     ///< bit d: clip level d is a stencil mask
        /// scissor[d]: the box that clip depth d draws within, when scissored[d].
        std::array<PixelBox, MAX_CLIP_LEVELS + 1> scissor{};
        std::array<bool, MAX_CLIP_LEVELS + 1> scissored{};
        /// visible[d]: outside it nothing drawn at clip depth d can show (target, then masks).
        std::array<Bounds, MAX_CLIP_LEVELS + 1> visible{};
    };
    // One pending GPU call: its state, geometry in drawing order, the box around it and up to
    // MAX_BATCH_PARTS boxes that together cover every draw in it (a list screen's labels lie in
    // a column: one box around them all would cover the icons between them).
    static constexpr std::size_t MAX_BATCH_PARTS = 32;
    // A quad of a batch that later opaque draws may cut: its first vertex and where its indices
    // go. A piece cut from it carries its index position too and follows it when the indices
    // are rebuilt; a quad hidden whole is left out then.
    struct CuttableQuad {
        uint32_t vertex;
        uint32_t index;
        uint32_t order = 0;   ///< place in the batch's list when it was added
        bool piece = false;   ///< has no indices of its own yet
        bool hidden = false;  ///< drawn nowhere
    };
    struct Batch {
        DrawState state;
        Bounds bounds{};
        std::vector<Bounds> parts;
        std::vector<Vertex> vertices;
        std::vector<uint16_t> indices;
        std::vector<CuttableQuad> quads;  ///< quads first in index order, then pieces
        bool cut = false;                 ///< indices to be rebuilt before it is sent
    };
    explicit Renderer(std::unique_ptr<RenderBackend> backend);
    const Target& target() const { return targets_.back(); }
    Target& target() { return targets_.back(); }
    void bindTarget(const Target& t);
    /// The pending batch that `vertexCount` vertices inside `box` with `state` may join without
    /// changing the picture; opens a new one (sending the oldest when all are in use).
    Batch& batchFor(const DrawState& state, const Bounds& box, std::size_t vertexCount);
    Batch& pending(std::size_t i) { return batches_[(firstPending_ + i) % MAX_BATCH_LOOK_BACK]; }
    /// False for geometry that cannot reach a pixel of the target through the open clips;
    /// masks being drawn grow by it.
    bool admit(const Bounds& box);
    static void resetVisible(Target& t);
    void sendOldest();
    static void addToBatch(Batch& batch, const Bounds& box);
    static bool batchMayOverlap(const Batch& batch, const Bounds& box, float margin);
    static float overlapMargin(const Target& t);
    /// Sends the open mask to the stencil buffer (it cannot be a scissor box).
    void stencilOpenMask();
    /// Sends the deferred mask to the stencil buffer, within `limit` when given (the box of
    /// all its content), else whole because more content may follow.
    void stencilDeferredMask(const PixelBox* limit);
    /// The pixel box around the pending batches from `first` on, grown by a pixel; false when
    /// there are none.
    bool pendingBox(std::size_t first, PixelBox& box) const;
    /// Sends pending(0) as it is.
    void sendFront();
    /// The pixel box the pending mask covers exactly, when it is one plain rectangle.
    bool pendingMaskIsBox(PixelBox& box) const;
    /// True when `quad` paints every pixel of the target in one opaque colour.
    bool coversTargetOpaquely(const Texture* texture, const Vertex quad[4],
                              const BlendFunc& blend) const;
    /// Drops the pending batches unsent (they are hidden by what comes next).
    void discardPending();
    /// The world box that `quad` paints opaquely over whatever was drawn before; false when it
    /// cannot be known (blending, a stencil mask, a turned quad, unknown texels).
    bool opaqueCover(Texture* texture, const Vertex quad[4], const BlendFunc& blend,
                     const Rect* opaqueTexels, Bounds& out) const;
    /// True for geometry within `box` large enough to be worth cutting later.
    bool coversMuch(const Bounds& box) const;
    /// Cuts `box` out of the pending quads that may be cut.
    void hidePendingUnder(const Bounds& box);
    /// Cuts `box` out of quad `q` of `batch`.
    void cutPendingQuad(Batch& batch, std::size_t q, const Bounds& box);
    /// The indices of a cut batch: its pieces where their quads were, hidden quads left out.
    void rebuildIndices(Batch& batch);
    /// The scissor box and stencil test of the target's current clip depth.
    void applyClipState(const Target& t);
    /// Adds the pixels of the convex polygon `corners` that can show to the frame's count.
    void countShaded(const Vec2* corners, std::size_t count);
    /// The pixels of the convex polygon `corners` that can show through the open clips.
    double visiblePixels(const Vec2* corners, std::size_t count) const;
    const Bounds& visibleBounds() const;

    std::unique_ptr<RenderBackend> backend_;
    std::vector<Target> targets_;
    // Ring of pending batches, oldest at firstPending_; slots keep their storage across frames.
    std::array<Batch, MAX_BATCH_LOOK_BACK> batches_;
    std::size_t firstPending_ = 0;
    std::size_t pendingCount_ = 0;
    std::size_t lookBack_ = DEFAULT_BATCH_LOOK_BACK;
    std::vector<const Texture*> sentTextures_;  // since beginFrame, each once
    std::vector<uint16_t> rebuiltIndices_;      // scratch of rebuildIndices, kept across frames
    float maskAlphaThreshold_ = 1.0f;
    bool inFrame_ = false;
    int frameDrawCalls_ = 0;
    int culledDraws_ = 0;
    int lastFrameDrawCalls_ = 0;
    bool countShaded_ = false;
    bool hideCovered_ = true;
    double shadedPixels_ = 0.0;
    double lastFrameShadedPixels_ = 0.0;
    std::size_t joinFloor_ = 0;  ///< pending batches below this index take no more draws
    uint64_t totalDrawCalls_ = 0;
    uint64_t frameCount_ = 0;
};

}  // namespace engine
