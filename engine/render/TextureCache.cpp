/*
 * Holds one counted reference per texture in a map keyed by asset name or by a caller's own key,
 * so a second request for a name finds the texture already made. Lookups hand out raw pointers, so
 * a caller that needs a texture after its entry is removed must hold its own reference.
 */
#include "engine/render/TextureCache.h"

namespace engine {

TextureCache* TextureCache::getInstance() {
    static TextureCache* cache = new TextureCache();  // lives for the whole process
    return cache;
}

Texture* TextureCache::addImage(const std::string& assetName) {
    auto it = textures_.find(assetName);
    if (it != textures_.end()) {
        return it->second.get();
    }
    // A failed load is not stored, so the next request tries again.
    Texture* texture = Texture::createWithImageFile(assetName);
    if (!texture) {
        return nullptr;
    }
    textures_.emplace(assetName, RefPtr<Texture>(texture));
    return texture;
}

void TextureCache::addTexture(const std::string& key, Texture* texture) {
    if (!texture) {
        return;
    }
    textures_[key] = RefPtr<Texture>(texture);
}

Texture* TextureCache::getTextureForKey(const std::string& key) const {
    auto it = textures_.find(key);
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeTextureForKey(const std::string& key) { textures_.erase(key); }

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of 1 is the map's own reference.
        if (it->second->getReferenceCount() == 1) {
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeAllTextures() { textures_.clear(); }

}  // namespace engine
