#pragma once
// Every loaded sheet's frames by name, process-wide; sprites are made from these names.
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Ref.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    /// Loads a sheet index (asset name) and its texture (named in the index, next to the
    /// plist). False, logged once, when either cannot be read. Loading twice is harmless.
    bool addSpriteFramesWithFile(const std::string& plistName);
    /// Same, with the texture named by the caller.
    bool addSpriteFramesWithFile(const std::string& plistName, const std::string& textureName);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    /// The frame, or null (logged once by name) when no loaded sheet has it.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    /// True when the frame is known (no log).
    bool hasSpriteFrame(const std::string& name) const;
    void removeSpriteFrames();
    std::size_t size() const { return frames_.size(); }

private:
    SpriteFrameCache() = default;
    bool loadSheet(const std::string& plistName, const std::string& textureName,
                   bool textureFromIndex);
    std::unordered_map<std::string, RefPtr<SpriteFrame>> frames_;
    std::unordered_set<std::string> loadedSheets_;
};

}  // namespace engine
