#include "game/tangram/TangramMap.h"

#include "engine/platform/Settings.h"
#include "game/tangram/TangramDB.h"
#include "game/tangram/TangramWorld.h"

namespace {
// The register renames every map; this only shows up for a map made outside the register.
constexpr const char* kUnnamedMap = "1";
}  // namespace

TangramMap* TangramMap::create() {
    auto* map = new TangramMap();
    if (map->init()) {
        map->autorelease();
        return map;
    }
    delete map;
    return nullptr;
}

bool TangramMap::init() {
    if (!engine::Node::init()) return false;
    setName(kUnnamedMap);
    doneState = DONE_UNREAD;
    return true;
}

std::string TangramMap::doneKey(const std::string& worldName, const std::string& mapName) {
    return "tangram." + worldName + ".m.d." + mapName;
}

void TangramMap::readDoneState(const std::string& worldName) {
    const bool solved =
        engine::Settings::getInstance()->getBoolForKey(doneKey(worldName, getName()), false);
    doneState = solved ? DONE_YES : DONE_NO;
}

bool TangramMap::isDone(const std::string& worldName) {
    if (doneState == DONE_UNREAD) readDoneState(worldName);
    return doneState == DONE_YES;
}

void TangramMap::setDone(const std::string& worldName) {
    if (doneState == DONE_YES) return;
    if (doneState == DONE_UNREAD) {
        readDoneState(worldName);
        if (doneState == DONE_YES) return;
    }
    // The solved count belongs to the world being played, which is this map's world.
    if (TangramWorld* world = TangramDB::getInstance()->getActiveWorld()) world->addDoneMap();
    doneState = DONE_YES;
    engine::Settings::getInstance()->setBoolForKey(doneKey(worldName, getName()), true);
}
