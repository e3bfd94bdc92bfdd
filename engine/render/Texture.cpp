/*
 * Holds a texture's size, its CPU pixels until upload, and the name of its GPU storage. A PNG file
 * gives only its size at creation; pendingPixels later fetches the pixels, either from a worker
 * started by prefetchPixels or by reading the file on the spot, and both routes run readForStorage
 * and end in takePixels. Other image kinds are decoded at creation. Pixels loaded from a file may
 * be stored halved to suit the view scale, while width_ and height_ keep the full size. When GPU
 * storage is forgotten, path_ is what allows the pixels to be read again.
 */
#include "engine/render/Texture.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <chrono>
#include <exception>
#include <system_error>
#include <unordered_set>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/platform/BrowserPage.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/RenderBackend.h"

namespace engine {
namespace {

// round(c * a / 255) for one channel; equal to (c * a + 127) / 255 for every c and a.
inline uint8_t scaleByAlpha(unsigned c, unsigned a) {
    // For c = 200 and a = 128, t is 25728 and the result 100, as 25600 / 255 is about 100.4. The
    // largest sum, for 255 and 255, is 65407, so the same steps fit the 16-bit lanes in
    // premultiplyAlpha.
    const unsigned t = c * a + 128;
    return static_cast<uint8_t>((t + (t >> 8)) >> 8);
}

constexpr int BYTES_PER_PIXEL = 4;
constexpr std::size_t PNG_HEAD_BYTES = 24;  // signature and the IHDR chunk's size fields
PixelFormat g_defaultFormat = PixelFormat::RGBA8888;

// Filled by the constructor and emptied by the destructor, so forgetAllGpuStorage can reach each
// existing texture. The set has no lock; the worker in prefetchPixels handles only pixel data and
// never a Texture.
std::unordered_set<Texture*>& liveTextures() {
    static std::unordered_set<Texture*> textures;
    return textures;
}

constexpr int MAX_STORED_HALVINGS = 2;
// View scales this close above a power-of-two fraction still count as that fraction.
constexpr float VIEW_SCALE_SLACK = 1e-4f;

bool everyPixelOpaque(const std::vector<uint8_t>& rgba) {
    for (std::size_t alpha = 3; alpha < rgba.size(); alpha += BYTES_PER_PIXEL) {
        if (rgba[alpha] != 255) return false;
    }
    return true;
}

// The pixels of the image file at `path` (a real path), premultiplied and halved `halvings`
// times; empty when it cannot be read or decoded, or, with `pngOnly`, is not a PNG (other kinds
// go through SDL_image, which is not for worker threads).
Texture::StoredPixels readForStorage(const std::string& path, bool pngOnly, int halvings) {
    std::string bytes;
    Texture::StoredPixels stored;
    int width = 0, height = 0;
    if (path.empty() || !FileUtils::readWholeFile(path, bytes) ||
        (pngOnly && !ImageDecoder::readPngSize(bytes, width, height)) ||
        !ImageDecoder::decode(bytes, stored.image)) {
        return Texture::StoredPixels{};
    }
    // Swapping with an empty string releases the file's bytes before the halving allocates more;
    // clear() could keep the capacity.
    std::string().swap(bytes);
    // Premultiplying comes before halving, so the colour of a transparent pixel does not bleed
    // into the average of its block.
    premultiplyAlpha(stored.image.rgba);
    // Tested before halving because rounding can hide transparency: alphas 255, 255, 255 and 254
    // average to (1019 + 2) / 4 = 255.
    stored.opaque = everyPixelOpaque(stored.image.rgba);
    for (; stored.halvings < halvings; ++stored.halvings) {
        stored.image = halvedImage(stored.image);
    }
    return stored;
}

// v & (v - 1) clears the lowest set bit: 64 leaves 0, 96 leaves 64. Zero would pass that test,
// hence v > 0.
bool isPowerOfTwoValue(int v) { return v > 0 && (v & (v - 1)) == 0; }
}  // namespace

// Works in place and must run once per image, since a second pass would darken translucent pixels
// again. Bytes after the last whole pixel are left alone.
void premultiplyAlpha(std::vector<uint8_t>& rgba) {
    std::size_t i = 0;
    const std::size_t size = rgba.size() - rgba.size() % BYTES_PER_PIXEL;
#if defined(__SSE2__)
    // Four pixels at a time: a sheet is 8 MB and this runs for every one at start-up.
    const __m128i zero = _mm_setzero_si128();
    // Arguments run from the highest lane down, so this marks lanes 3 and 7, the alphas of the two
    // pixels. Putting 255 there makes alpha come out as alpha * 255 / 255, unchanged.
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i alphaKeep = _mm_and_si128(alphaLanes, _mm_set1_epi16(255));
    const __m128i bias = _mm_set1_epi16(128);
    auto scale = [&](__m128i pixels) {  // two pixels in 16-bit lanes
        // Copies each pixel's alpha across its four lanes, so that one multiply scales all its
        // channels.
        __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(pixels, _MM_SHUFFLE(3, 3, 3, 3)),
                                            _MM_SHUFFLE(3, 3, 3, 3));
        alpha = _mm_or_si128(_mm_andnot_si128(alphaLanes, alpha), alphaKeep);  // alpha * 255
        // The low 16 bits are enough: a product is at most 65025, and adding the bias and the
        // shifted term stays below 65536.
        const __m128i t = _mm_add_epi16(_mm_mullo_epi16(pixels, alpha), bias);
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
    // Unaligned loads and stores are used because the vector's data need not start on a 16-byte
    // boundary.
    for (; i + 16 <= size; i += 16) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rgba.data() + i));
        const __m128i result = _mm_packus_epi16(scale(_mm_unpacklo_epi8(pixels, zero)),
                                                scale(_mm_unpackhi_epi8(pixels, zero)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(rgba.data() + i), result);
    }
#endif
    // Finishes the up to three pixels left by the SSE2 loop, or does the whole image without SSE2;
    // the rounding is the same in both.
    for (; i < size; i += BYTES_PER_PIXEL) {
        const unsigned a = rgba[i + 3];
        for (int c = 0; c < 3; ++c) {
            rgba[i + c] = scaleByAlpha(rgba[i + c], a);
        }
    }
}

Image halvedImage(const Image& image) {
    Image half;
    half.width = image.width / 2;
    half.height = image.height / 2;
    half.rgba.resize(static_cast<std::size_t>(half.width) * half.height * BYTES_PER_PIXEL);
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * BYTES_PER_PIXEL;
    uint8_t* out = half.rgba.data();
    for (int y = 0; y < half.height; ++y) {
        const uint8_t* top = image.rgba.data() + static_cast<std::size_t>(2 * y) * rowBytes;
        const uint8_t* bottom = top + rowBytes;
        for (int x = 0; x < half.width; ++x, top += 2 * BYTES_PER_PIXEL,
                 bottom += 2 * BYTES_PER_PIXEL, out += BYTES_PER_PIXEL) {
            for (int c = 0; c < BYTES_PER_PIXEL; ++c) {
                const unsigned sum =
                    top[c] + top[c + BYTES_PER_PIXEL] + bottom[c] + bottom[c + BYTES_PER_PIXEL];
                // Adding 2 rounds to nearest: values 10, 11, 11 and 11 sum to 43, and 45 / 4 gives
                // 11.
                out[c] = static_cast<uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

Texture* Texture::createWithImageFile(const std::string& assetName) {
    const std::string path = FileUtils::getInstance()->fullPathForFilename(assetName);
    std::string head;
    if (path.empty() || !FileUtils::readFileHead(path, PNG_HEAD_BYTES, head)) {
        logOnce("texture-missing:" + assetName, "Texture: image not found: " + assetName);
        return nullptr;
    }
    int width = 0, height = 0;
    if (ImageDecoder::readPngSize(head, width, height)) {
        // Sizes now, pixels when first drawn: logic tests and start-up need no decoding, and
        // only the header is read until then.
        auto* texture = new Texture();
        texture->initEmpty(width, height, g_defaultFormat);
        // The asset name is stored, not the resolved path, so each later read resolves it again
        // through FileUtils.
        texture->path_ = assetName;
        texture->pixelsInFile_ = true;
        texture->autorelease();
        return texture;
    }
    // Without a PNG header the size is known only after decoding, so the whole file is read now.
    std::string bytes;
    if (!FileUtils::readWholeFile(path, bytes)) {
        logOnce("texture-missing:" + assetName, "Texture: image not found: " + assetName);
        return nullptr;
    }
    Image image;
    if (!ImageDecoder::decode(bytes, image)) {
        logOnce("texture-bad:" + assetName, "Texture: image cannot be decoded: " + assetName);
        return nullptr;
    }
    Texture* texture = createWithImage(std::move(image), g_defaultFormat);
    if (texture) {
        // Setting path_ marks the texture as reloadable; one made by createWithImage directly
        // keeps it empty and has no file to return to.
        texture->path_ = assetName;
    }
    return texture;
}

Texture* Texture::createWithImage(Image image, PixelFormat format) {
    auto* texture = new Texture();
    // A texture that fails to initialise is deleted here and never reaches autorelease(), so it is
    // not released a second time.
    if (!texture->initWithImage(std::move(image), format)) {
        delete texture;
        return nullptr;
    }
    texture->autorelease();
    return texture;
}

Texture* Texture::createEmpty(int pixelsWide, int pixelsHigh, PixelFormat format) {
    auto* texture = new Texture();
    if (!texture->initEmpty(pixelsWide, pixelsHigh, format)) {
        delete texture;
        return nullptr;
    }
    texture->autorelease();
    return texture;
}

bool Texture::initWithImage(Image image, PixelFormat format) {
    // The byte count must match the size exactly, 16 bytes for 2 x 2, because users of the pixels
    // rely on width and height.
    if (image.empty() || image.rgba.size() != static_cast<std::size_t>(image.width) * image.height *
                                                  BYTES_PER_PIXEL) {
        return false;
    }
    width_ = image.width;
    height_ = image.height;
    format_ = format;
    pixels_ = std::move(image.rgba);
    premultiplyAlpha(pixels_);
    return true;
}

// Records the size and format only; pixels_ stays empty. createWithImageFile uses this for a PNG
// whose pixels are still in the file.
bool Texture::initEmpty(int w, int h, PixelFormat format) {
    if (w <= 0 || h <= 0) {
        return false;
    }
    width_ = w;
    height_ = h;
    format_ = format;
    return true;
}

Texture::Texture() { liveTextures().insert(this); }

Texture::~Texture() {
    liveTextures().erase(this);
    if (gpuName_ != 0 && RenderBackend::active()) {
        RenderBackend::active()->releaseTexture(gpuName_);
    }
}

void Texture::forgetGpuStorage() {
    if (gpuName_ == 0) {
        return;
    }
    if (RenderBackend::active()) {
        RenderBackend::active()->releaseTexture(gpuName_);
    }
    gpuName_ = 0;
    // New storage starts without this texture's filter and wrap, so the back end has to apply them
    // again.
    parametersDirty_ = true;
    // Images read their file again when next uploaded; generated textures start empty.
    if (!path_.empty() && pixels_.empty()) {
        pixelsInFile_ = true;
    }
}

void Texture::forgetAllGpuStorage() {
    for (Texture* texture : liveTextures()) {
        texture->forgetGpuStorage();
    }
}

int Texture::halvingsForView() const {
    // Only pixels that can be read from a file again may be stored smaller.
    if (!storedAtViewScale_ || path_.empty()) {
        return 0;
    }
    const float viewScale = Director::getInstance()->getViewScale();
    // Written as a negated comparison so that NaN is refused along with zero and negative scales.
    if (!(viewScale > 0.0f)) {
        return 0;
    }
    int halvings = 0;
    while (halvings < MAX_STORED_HALVINGS) {
        // Tries 2, then 4. A view scale of 0.5 or 0.3 gives one halving and 0.25 gives two, but a
        // side of 102 stops at one because 102 is not divisible by 4.
        const int next = 2 << halvings;
        if (viewScale > 1.0f / static_cast<float>(next) + VIEW_SCALE_SLACK || width_ % next != 0 ||
            height_ % next != 0) {
            break;
        }
        ++halvings;
    }
    return halvings;
}

bool Texture::isStoredSizeStale() const {
    return storedAtViewScale_ && isOnGpu() && halvingsForView() != storedHalvings_;
}

void Texture::setFilter(TextureFilter filter) {
    // Setting the same filter again must not mark anything dirty; otherwise each repeated call
    // would ask for more work.
    if (filter_ == filter) {
        return;
    }
    filter_ = filter;
    parametersDirty_ = true;
    Director::markDirty();
}

void Texture::setWrap(TextureWrap s, TextureWrap t) {
    if (wrapS_ == s && wrapT_ == t) {
        return;
    }
    wrapS_ = s;
    wrapT_ = t;
    parametersDirty_ = true;
    Director::markDirty();
}

bool Texture::isPowerOfTwo() const {
    return isPowerOfTwoValue(width_) && isPowerOfTwoValue(height_);
}

// Affects textures that createWithImageFile makes afterwards; existing ones keep their format.
void Texture::setDefaultPixelFormat(PixelFormat format) { g_defaultFormat = format; }
// May block on a running prefetch or decode on the calling thread. The flag is cleared before
// loading, so a file that fails is not decoded again on each call; the result is then empty.
// dropPendingPixels() empties the vector this reference points to.
const std::vector<uint8_t>& Texture::pendingPixels() {
    if (decoding_.valid()) {
        pixelsInFile_ = false;
        collectPrefetch();
    } else if (pixelsInFile_) {
        pixelsInFile_ = false;
        loadPixelsFromFile();
    }
    return pixels_;
}

void Texture::prefetchPixels() {
    if (!pixelsInFile_ || decoding_.valid()) {
        return;
    }
    // The path and the detail are settled here: only plain reading, decoding and halving
    // happen on the worker.
    const std::string path = FileUtils::getInstance()->fullPathForFilename(path_);
    if (path.empty()) {
        return;  // the upload reads it the usual way and logs what is wrong
    }
    // Fixed at the start of the prefetch. If the view scale changes meanwhile, the old count is
    // stored and isStoredSizeStale() reports the difference after upload.
    const int halvings = halvingsForView();
    try {
        decoding_ = std::async(BrowserPage::workerLaunch(),
                               [path, halvings] { return readForStorage(path, true, halvings); });
    } catch (const std::system_error&) {
        // No thread to be had: the pixels are decoded on first upload, as without a prefetch.
    }
}

bool Texture::isPrefetchReady() const {
    // A deferred launch reports "deferred" and not "ready", so this stays false until the result
    // is collected.
    return decoding_.valid() &&
           decoding_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool Texture::uploadNow() {
    RenderBackend* backend = RenderBackend::active();
    return backend && backend->prepareTexture(*this);
}

bool Texture::canUpload() { return RenderBackend::active() != nullptr; }

bool Texture::collectPrefetch() {
    StoredPixels decoded;
    try {
        // get() waits for the worker, rethrows what it threw and leaves decoding_ invalid, so
        // isPrefetching() is false afterwards.
        decoded = decoding_.get();
    } catch (const std::exception&) {
        decoded = StoredPixels{};  // out of memory on the worker: reported below
    }
    return takePixels(std::move(decoded));
}

bool Texture::takePixels(StoredPixels&& stored) {
    const Image& image = stored.image;
    // The decoded size must agree with the size read at creation: for width_ 1024 and two
    // halvings, 256. This catches a file that changed in between, and also the empty result of a
    // failed read. On failure the members keep their old values.
    if (image.rgba.empty() || image.width != width_ >> stored.halvings ||
        image.height != height_ >> stored.halvings) {
        logOnce("texture-bad:" + path_, "Texture: image cannot be decoded: " + path_);
        return false;
    }
    pixels_ = std::move(stored.image.rgba);
    opaque_ = stored.opaque;
    storedHalvings_ = stored.halvings;
    return true;
}

bool Texture::loadPixelsFromFile() {
    // Runs on the calling thread, so image kinds other than PNG are allowed here.
    return takePixels(readForStorage(FileUtils::getInstance()->fullPathForFilename(path_), false,
                                     halvingsForView()));
}

// The swap really frees the memory, which clear() need not do. pixelsInFile_ stays false, so later
// pendingPixels() calls return empty without rereading the file.
void Texture::dropPendingPixels() { std::vector<uint8_t>().swap(pixels_); }

}  // namespace engine
