#pragma once
// A 2D texture. Its size and pixels are known on the CPU as soon as it is made (so game logic
// and layout work without GL); the GL back end uploads it the first time it is drawn.
// Pixels are kept premultiplied by alpha.
#include <cstdint>
#include <future>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/platform/ImageDecoder.h"
#include "engine/render/RenderTypes.h"

namespace engine {

/// Multiplies each pixel's colour by its alpha (rounded), as every texture keeps its pixels:
/// blending assumes premultiplied colour everywhere.
void premultiplyAlpha(std::vector<uint8_t>& rgba);
/// The image at half its width and height, each 2 x 2 block of pixels averaged (rounded): what
/// linear filtering shows of it drawn at half size. Sides must be even.
Image halvedImage(const Image& image);

class Texture : public Ref {
public:
    /// Decodes an asset image (resolved through FileUtils); null when missing or malformed.
    static Texture* createWithImageFile(const std::string& assetName);
    /// Takes straight-alpha RGBA pixels; `format` is how the GPU stores them.
    static Texture* createWithImage(Image image, PixelFormat format);
    /// Storage without pixels (a render target's colour buffer).
    static Texture* createEmpty(int pixelsWide, int pixelsHigh, PixelFormat format);
    ~Texture() override;

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    /// Size in design units (one texel per unit).
    Size getContentSize() const {
        return Size(static_cast<float>(width_), static_cast<float>(height_));
    }
    PixelFormat getPixelFormat() const { return format_; }
    /// Asset name it was loaded from, empty for generated textures.
    const std::string& getPath() const { return path_; }

    void setFilter(TextureFilter filter);
    TextureFilter getFilter() const { return filter_; }
    /// Repeat needs power-of-two sizes on some phones; see isPowerOfTwo().
    void setWrap(TextureWrap s, TextureWrap t);
    TextureWrap getWrapS() const { return wrapS_; }
    TextureWrap getWrapT() const { return wrapT_; }
    /// Linear filtering (smooth when scaled).
    void setAntiAliasTexParameters() { setFilter(TextureFilter::LINEAR); }
    bool isPowerOfTwo() const;

    /// Keeps only the detail the view shows: an image file's pixels are stored at the largest
    /// power-of-two fraction of their size that is not below the view scale (a quarter of the
    /// memory in a window of half the design size). For images never drawn larger than their
    /// design size; takes effect when the pixels are next read. Sides that do not halve evenly
    /// stay whole.
    void setStoredAtViewScale(bool stored) { storedAtViewScale_ = stored; }
    /// Size of the stored pixels (what the GPU holds); getPixelsWide/High stay the picture's
    /// own, which texture rectangles and coordinates refer to.
    int getStoredWide() const { return width_ >> storedHalvings_; }
    int getStoredHigh() const { return height_ >> storedHalvings_; }

    /// Format for textures made from images from now on (the game asks for RGBA8888).
    static void setDefaultPixelFormat(PixelFormat format);

    // --- for the back end ---------------------------------------------------------------------
    /// Premultiplied RGBA bytes waiting for upload (empty once uploaded, or for empty storage).
    /// PNG files are decoded here, on first need: their size comes from the header alone.
    const std::vector<uint8_t>& pendingPixels();
    /// Frees the CPU copy after upload.
    void dropPendingPixels();
    /// Starts decoding the file's pixels on a worker thread, so that the upload (which waits
    /// for them in pendingPixels) finds them ready. No effect unless they still wait in a file.
    void prefetchPixels();
    /// True while pixels decoded by prefetchPixels() have not been collected.
    bool isPrefetching() const { return decoding_.valid(); }
    /// True when a prefetch has finished decoding (collecting it will not wait).
    bool isPrefetchReady() const;
    /// Uploads now instead of at the first draw (waiting for a prefetch, then freeing the CPU
    /// copy); false when there is no GPU back end or the upload failed.
    bool uploadNow();
    /// True when a GPU back end is live, so uploads can happen.
    static bool canUpload();
    uint32_t gpuName() const { return gpuName_; }
    void setGpuName(uint32_t name) { gpuName_ = name; }
    /// True when filter or wrap changed since the back end last applied them.
    bool parametersDirty() const { return parametersDirty_; }
    void clearParametersDirty() { parametersDirty_ = false; }
    /// True once the back end has storage for it (upload done or render target attached).
    bool isOnGpu() const { return gpuName_ != 0; }
    /// True when it shows an image file every pixel of which is fully opaque (known once the
    /// pixels are decoded): drawn at full opacity it hides what lies below without blending.
    bool isOpaque() const { return opaque_; }
    /// True when the view scale now asks for another stored size than the GPU holds (the window
    /// was resized); the back end then reads the file again.
    bool isStoredSizeStale() const;
    /// Forgets the GPU storage; an image file reads its pixels again when next uploaded.
    void forgetGpuStorage();
    /// Called when the GL context goes away: every texture forgets its GPU storage, and those
    /// loaded from files read their pixels again, so a later context never sees stale names.
    static void forgetAllGpuStorage();

    /// Pixels as read from a file for storage: premultiplied, halved `halvings` times.
    struct StoredPixels {
        Image image;
        bool opaque = false;  // of the whole picture, before halving
        int halvings = 0;
    };

private:
    Texture();
    bool initWithImage(Image image, PixelFormat format);
    bool initEmpty(int w, int h, PixelFormat format);
    /// Decodes the file it came from; false (logged once) when the file no longer decodes.
    bool loadPixelsFromFile();
    /// Takes the result of prefetchPixels(); false (logged once) when it did not decode.
    bool collectPrefetch();
    /// Keeps the pixels when they match this texture's size; logs the file once otherwise.
    bool takePixels(StoredPixels&& stored);
    /// How many times the view scale lets the pixels be halved (see setStoredAtViewScale).
    int halvingsForView() const;

    std::string path_;
    std::vector<uint8_t> pixels_;
    bool opaque_ = false;
    int width_ = 0;
    int height_ = 0;
    PixelFormat format_ = PixelFormat::RGBA8888;
    TextureFilter filter_ = TextureFilter::LINEAR;
    TextureWrap wrapS_ = TextureWrap::CLAMP;
    TextureWrap wrapT_ = TextureWrap::CLAMP;
    uint32_t gpuName_ = 0;
    bool parametersDirty_ = true;
    bool pixelsInFile_ = false;  // pixels not read yet (or dropped) and readable from path_
    bool storedAtViewScale_ = false;
    int storedHalvings_ = 0;  // of the pixels held or uploaded
    std::future<StoredPixels>
        decoding_;  // pixels of a prefetch in flight; waited for when destroyed
};

}  // namespace engine
