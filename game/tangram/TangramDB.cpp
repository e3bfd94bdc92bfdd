/*
 * Owns the worlds in one list, filled from two register files, and resolves the active world and
 * map from plain indexes. Loading passes each file's text to a parser that works on this register.
 * The active indexes are stored unchecked and tested only on lookup, so a selection that is out of
 * range gives null rather than an error. The magnet setting is read at construction and written
 * back on change.
 */
#include "game/tangram/TangramDB.h"

#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Settings.h"
#include "game/tangram/TangramMap.h"
#include "game/tangram/TangramRegParser.h"

namespace {
constexpr const char* MAGNET_KEY = "c.kv.tangram.conf.magnet";
// The magnet would default on only for stored version 1, but the register is always created
// while the progress store initialises, before the shell sets the version: so it is off.
constexpr bool MAGNET_DEFAULT = false;
constexpr const char* FIRST_REGISTER_FILE = "tangramReg";
constexpr const char* SECOND_REGISTER_FILE = "tangramReg2";
constexpr int GAME_MODE = 2;

TangramDB* g_register = nullptr;
}  // namespace

TangramDB::TangramDB()
    : magnetOn(engine::Settings::getInstance()->getBoolForKey(MAGNET_KEY, MAGNET_DEFAULT)) {}

TangramDB* TangramDB::getInstance() {
    if (!g_register) {
        g_register = new TangramDB();
    }
    return g_register;
}

// Deletes the worlds along with the register, so pointers obtained from it earlier dangle
// afterwards.
void TangramDB::destroyInstance() {
    delete g_register;
    g_register = nullptr;
}

std::vector<std::string> TangramDB::registerFileNames() {
    return {FIRST_REGISTER_FILE, SECOND_REGISTER_FILE};
}

void TangramDB::loadRegister() {
    if (registerLoaded) {
        engine::logOnce("tangramdb:reload", "the Tangram register is read once per run");
        return;
    }
    // Set before reading, so a missing or malformed file is not tried again by a later call.
    registerLoaded = true;
    readRegisterFile(FIRST_REGISTER_FILE);
    // Must be taken between the two reads: if the first file yields 5 worlds, the split is 5 and
    // the second file's worlds start at index 5.
    registerSplit = getWorldCount();
    readRegisterFile(SECOND_REGISTER_FILE);
}

bool TangramDB::readRegisterFile(const std::string& fileName) {
    const std::string path = engine::FileUtils::getInstance()->fullPathForFilename(fileName);
    std::string text;
    if (path.empty() || !engine::FileUtils::readWholeFile(path, text)) {
        engine::logOnce("tangramdb:missing:" + fileName,
                        "register file " + fileName + " cannot be read");
        return false;
    }
    TangramRegParser parser(*this);
    if (!parser.parse(text)) {
        engine::logOnce("tangramdb:malformed:" + fileName,
                        "register file " + fileName + " is malformed");
        return false;
    }
    return true;
}

TangramWorld* TangramDB::getWorld(int index) const {
    // The sign is tested before the cast, since -1 (kNoWorld) would turn into a huge unsigned
    // index.
    if (index < 0 || index >= getWorldCount()) {
        return nullptr;
    }
    return worlds[static_cast<size_t>(index)].get();
}

TangramWorld* TangramDB::getLastWorld() const {
    return worlds.empty() ? nullptr : worlds.back().get();
}

void TangramDB::appendWorld(std::unique_ptr<TangramWorld> world) {
    if (world) {
        worlds.push_back(std::move(world));
    }
}

TangramWorld* TangramDB::getActiveWorld() const { return getWorld(activeWorld); }

TangramMap* TangramDB::getActiveMap() const {
    const TangramWorld* world = getActiveWorld();
    // Without an active world the map index is not looked at.
    return world ? world->getMap(activeMap) : nullptr;
}

int TangramDB::getActiveMapExp() const {
    const TangramMap* map = getActiveMap();
    return map ? map->getTileCount() : 0;
}

int TangramDB::getActiveGameMode() { return GAME_MODE; }

void TangramDB::enableMagnetFunc(bool on) {
    if (on == magnetOn) {
        return;
    }
    magnetOn = on;
    engine::Settings::getInstance()->setBoolForKey(MAGNET_KEY, magnetOn);
}
