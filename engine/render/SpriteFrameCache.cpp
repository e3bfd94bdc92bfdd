/*
 * Keeps sprite frames by name in one process-wide table and fills it from sheet index files. Both
 * addSpriteFramesWithFile overloads go through loadSheet, which reads the index text, parses it,
 * gets the texture from the texture cache and stores one SpriteFrame per parsed entry. The table
 * frames_ holds a reference to each stored frame, while loadedSheets_ remembers which index names
 * are done, so the two have to be cleared together.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SpriteSheetIndex.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {
std::string folderOf(const std::string& name) {
    const auto slash = name.find_last_of('/');
    // The slash is kept so that a file name can be appended directly: "ui/hud.plist" gives "ui/",
    // and a name without a folder gives an empty string.
    return slash == std::string::npos ? "" : name.substr(0, slash + 1);
}

std::string replaceExtensionWithPng(const std::string& name) {
    const auto dot = name.find_last_of('.');
    return (dot == std::string::npos ? name : name.substr(0, dot)) + ".png";
}
}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static SpriteFrameCache* cache = new SpriteFrameCache();  // lives for the whole process
    return cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistName) {
    return loadSheet(plistName, "", true);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistName,
                                               const std::string& textureName) {
    return loadSheet(plistName, textureName, false);
}

bool SpriteFrameCache::loadSheet(const std::string& plistName, const std::string& textureName,
                                 bool textureFromIndex) {
    // The plist name alone is the key: a second call that names another texture returns true and
    // keeps the frames of the first.
    if (loadedSheets_.count(plistName)) {
        return true;
    }
    const std::string xml = FileUtils::getInstance()->getStringFromFile(plistName);
    if (xml.empty()) {
        logOnce("sheet-missing:" + plistName,
                "SpriteFrameCache: sheet index not found: " + plistName);
        return false;
    }
    SpriteSheetIndex index;
    std::string error;
    if (!SpriteSheetIndex::parse(xml, index, error)) {
        logOnce("sheet-bad:" + plistName,
                "SpriteFrameCache: " + plistName + " is not a sheet index: " + error);
        return false;
    }
    // Parsing succeeded, so a non-empty error here only lists frames that were skipped; the rest
    // are still added.
    if (!error.empty()) {
        logOnce("sheet-frames:" + plistName, "SpriteFrameCache: " + plistName + ": " + error);
    }
    std::string texturePath = textureName;
    if (textureFromIndex) {
        texturePath = index.textureFileName.empty() ? replaceExtensionWithPng(plistName)
                                                    : folderOf(plistName) + index.textureFileName;
    }
    Texture* texture = TextureCache::getInstance()->addImage(texturePath);
    if (!texture) {
        return false;  // the texture cache has logged it
    }
    for (const SheetFrame& f : index.frames) {
        SpriteFrame* frame =
            SpriteFrame::create(texture, f.frame, f.rotated, f.offset, f.sourceSize);
        if (f.opaque.size.width > 0) {
            frame->setOpaqueRect(f.opaque);
        }
        if (f.visible.size.width > 0) {
            frame->setVisibleRect(f.visible);
        }
        for (const Rect& clear : f.clear) {
            frame->addClearRect(clear);
        }
        // A name already in the table is replaced, so the sheet loaded last wins.
        frames_[f.name] = RefPtr<SpriteFrame>(frame);
    }
    // Recorded only once the frames are in, so a sheet that failed above is tried again on the
    // next call.
    loadedSheets_.insert(plistName);
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) {
        frames_[name] = RefPtr<SpriteFrame>(frame);
    }
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    if (it == frames_.end()) {
        logOnce("frame-unknown:" + name, "SpriteFrameCache: unknown sprite frame: " + name);
        return nullptr;
    }
    // The cache keeps its reference; a caller that holds the frame past removeSpriteFrames() needs
    // one of its own.
    return it->second.get();
}

bool SpriteFrameCache::hasSpriteFrame(const std::string& name) const {
    return frames_.count(name) != 0;
}

void SpriteFrameCache::removeSpriteFrames() {
    // If loadedSheets_ stayed filled, loadSheet would return true for these sheets without adding
    // their frames again.
    frames_.clear();
    loadedSheets_.clear();
}

}  // namespace engine
