#include "engine/render/Texture.h"

#include <unordered_set>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/RenderBackend.h"

namespace engine {
namespace {
constexpr int kBytesPerPixel = 4;
PixelFormat g_defaultFormat = PixelFormat::RGBA8888;

std::unordered_set<Texture*>& liveTextures() {
    static std::unordered_set<Texture*> textures;
    return textures;
}

// Blending assumes premultiplied colour everywhere, so it is applied once here.
void premultiplyAlpha(std::vector<uint8_t>& rgba) {
    for (std::size_t i = 0; i + 3 < rgba.size(); i += kBytesPerPixel) {
        const unsigned a = rgba[i + 3];
        if (a == 255) {
            continue;
        }
        if (a == 0) {
            rgba[i] = rgba[i + 1] = rgba[i + 2] = 0;
            continue;
        }
        for (int c = 0; c < 3; ++c) {
            rgba[i + c] = static_cast<uint8_t>((rgba[i + c] * a + 127) / 255);
        }
    }
}

bool isPowerOfTwoValue(int v) { return v > 0 && (v & (v - 1)) == 0; }
}  // namespace

Texture* Texture::createWithImageFile(const std::string& assetName) {
    std::string bytes;
    if (!FileUtils::getInstance()->getDataFromFile(assetName, bytes)) {
        logOnce("texture-missing:" + assetName, "Texture: image not found: " + assetName);
        return nullptr;
    }
    int width = 0, height = 0;
    if (ImageDecoder::readPngSize(bytes, width, height)) {
        // Sizes now, pixels when first drawn: logic tests and start-up need no decoding.
        auto* texture = new Texture();
        texture->initEmpty(width, height, g_defaultFormat);
        texture->path_ = assetName;
        texture->pixelsInFile_ = true;
        texture->autorelease();
        return texture;
    }
    Image image;
    if (!ImageDecoder::decode(bytes, image)) {
        logOnce("texture-bad:" + assetName, "Texture: image cannot be decoded: " + assetName);
        return nullptr;
    }
    Texture* texture = createWithImage(std::move(image), g_defaultFormat);
    if (texture) {
        texture->path_ = assetName;
    }
    return texture;
}

Texture* Texture::createWithImage(Image image, PixelFormat format) {
    auto* texture = new Texture();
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
    if (image.empty() || image.rgba.size() != static_cast<std::size_t>(image.width) * image.height *
                                                  kBytesPerPixel) {
        return false;
    }
    width_ = image.width;
    height_ = image.height;
    format_ = format;
    pixels_ = std::move(image.rgba);
    premultiplyAlpha(pixels_);
    return true;
}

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

void Texture::forgetAllGpuStorage() {
    for (Texture* texture : liveTextures()) {
        if (texture->gpuName_ == 0) {
            continue;
        }
        if (RenderBackend::active()) {
            RenderBackend::active()->releaseTexture(texture->gpuName_);
        }
        texture->gpuName_ = 0;
        texture->parametersDirty_ = true;
        // Images read their file again when next uploaded; generated textures start empty.
        if (!texture->path_.empty() && texture->pixels_.empty()) {
            texture->pixelsInFile_ = true;
        }
    }
}

void Texture::setFilter(TextureFilter filter) {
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

void Texture::setDefaultPixelFormat(PixelFormat format) { g_defaultFormat = format; }
PixelFormat Texture::getDefaultPixelFormat() { return g_defaultFormat; }

const std::vector<uint8_t>& Texture::pendingPixels() {
    if (pixelsInFile_) {
        pixelsInFile_ = false;
        loadPixelsFromFile();
    }
    return pixels_;
}

bool Texture::loadPixelsFromFile() {
    std::string bytes;
    Image image;
    if (!FileUtils::getInstance()->getDataFromFile(path_, bytes) ||
        !ImageDecoder::decode(bytes, image) || image.width != width_ || image.height != height_) {
        logOnce("texture-bad:" + path_, "Texture: image cannot be decoded: " + path_);
        return false;
    }
    pixels_ = std::move(image.rgba);
    premultiplyAlpha(pixels_);
    return true;
}

void Texture::dropPendingPixels() { std::vector<uint8_t>().swap(pixels_); }

}  // namespace engine
