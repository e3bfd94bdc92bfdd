#pragma once
// Textures by asset name, so every sprite of an image or sheet shares one texture.
#include <string>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

class TextureCache {
public:
    static TextureCache* getInstance();

    /// The texture of an asset image, loaded on first use; null (logged once) when it cannot be.
    Texture* addImage(const std::string& assetName);
    /// Stores a generated texture under `key` (replacing any older one).
    void addTexture(const std::string& key, Texture* texture);
    /// Null when nothing is stored under `key`.
    Texture* getTextureForKey(const std::string& key) const;
    void removeTextureForKey(const std::string& key);
    /// Drops textures nothing else holds.
    void removeUnusedTextures();
    void removeAllTextures();
    std::size_t size() const { return textures_.size(); }

private:
    TextureCache() = default;
    std::unordered_map<std::string, RefPtr<Texture>> textures_;
};

}  // namespace engine
