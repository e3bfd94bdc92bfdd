/*
 * Owns the maps of one world and a solved count that is read from the settings only when first
 * asked for. Both addDoneMap forms raise that cached count and write it back, alone or together
 * with another key.
 */
#include "game/tangram/TangramWorld.h"

#include "engine/platform/Settings.h"
#include "game/tangram/TangramMap.h"

namespace {
constexpr int UNREAD = -1;
}  // namespace

std::unique_ptr<TangramWorld> TangramWorld::createWorld(const std::string& name) {
    std::unique_ptr<TangramWorld> world(new TangramWorld());
    world->init(name);
    return world;
}

bool TangramWorld::init(const std::string& worldName) {
    name = worldName;
    doneCount = UNREAD;
    return true;
}

// Defined here, where TangramMap is a complete type, because destroying the world releases its
// maps.
TangramWorld::~TangramWorld() = default;

std::string TangramWorld::doneCountKey(const std::string& worldName) {
    return "tangram.w.c." + worldName;
}

void TangramWorld::addMap(TangramMap* map) {
    if (map) {
        maps.emplace_back(map);
    }
}

TangramMap* TangramWorld::getMap(int index) const {
    if (index < 0 || index >= getMapCount()) {
        return nullptr;
    }
    return maps[static_cast<size_t>(index)].get();
}

int TangramWorld::getDoneCount() const {
    if (doneCount == UNREAD) {
        doneCount = engine::Settings::getInstance()->getIntegerForKey(doneCountKey(name), 0);
    }
    return doneCount;
}

bool TangramWorld::isDone() const { return getDoneCount() >= getMapCount(); }

void TangramWorld::addDoneMap() {
    // Goes through getDoneCount because the cache may still hold -1; adding one to that would
    // store 0 over the saved count.
    doneCount = getDoneCount() + 1;
    engine::Settings::getInstance()->setIntegerForKey(doneCountKey(name), doneCount);
}

void TangramWorld::addDoneMap(const std::pair<std::string, int>& alsoWritten) {
    doneCount = getDoneCount() + 1;
    engine::Settings::getInstance()->setValuesTogether(
        {alsoWritten, {doneCountKey(name), doneCount}});
}
