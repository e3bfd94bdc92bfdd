/*
 * Keeps the player's progress in memory, writes changes to the settings store, and answers pack
 * and puzzle questions by combining the catalogue with the connected register. Solved state is not
 * cached here: counts are computed from the register at each call. The register should be
 * connected through useRegister before the first sharedDB call, because init loads it and builds
 * the catalogue from its world count. To start a map, parcelID, packEntryIndex and mapIndex are
 * set first, then transferStartData passes the selection on.
 */
#include "game/progress/CollectionDB.h"

#include <cmath>
#include <ctime>
#include <limits>

#include "engine/core/Log.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Settings.h"
#include "game/host/ZelInterface.h"
#include "game/progress/GuardedCounter.h"
#include "game/progress/PackCatalogue.h"

namespace {

// Keys of the settings store owned by the progress store.
constexpr const char* PLAY_TIME_KEY = "c.kv.tangram.stats.pt";
constexpr const char* FIRST_HOUR_SENT_KEY = "c.kv.tangram.stats.st.zfb";
constexpr const char* HIGHSCORE_KEY = "com.kv.tten.hscore";

constexpr int DEFAULT_HINTS = 5;
constexpr int DEFAULT_EXP = 0;
constexpr int DEFAULT_LEVEL = 0;

// Salts of the guarded counters; fixed forever, or stored progress would read as tampered.
constexpr uint32_t HINT_SALT = 0x5A17C3E1u;
constexpr uint32_t EXP_SALT = 0x3C6EF372u;
constexpr uint32_t LEVEL_SALT = 0xA54FF53Au;

// This counter and the two below are built on first call, so they do not depend on the
// initialisation order of other source files. Each has its own pair of keys and its own salt.
const GuardedCounter& hintCounter() {
    static const GuardedCounter COUNTER("c.kv.tangram.h.q", "c.kv.tangram.h.p", DEFAULT_HINTS,
                                        HINT_SALT);
    return COUNTER;
}
const GuardedCounter& expCounter() {
    static const GuardedCounter COUNTER("c.kv.tangram.ex.q", "c.kv.tangram.ex.p", DEFAULT_EXP,
                                        EXP_SALT);
    return COUNTER;
}
const GuardedCounter& levelCounter() {
    static const GuardedCounter COUNTER("c.kv.tangram.pl.q", "c.kv.tangram.pl.p", DEFAULT_LEVEL,
                                        LEVEL_SALT);
    return COUNTER;
}

// Experience curve: T(L) = truncate(10 * (L + 1)^0.85) in single precision.
constexpr float EXP_BASE = 10.0f;
constexpr float EXP_EXPONENT = 0.85f;

// Play-time events, once per run after an hour, the first one once per installation.
constexpr int HOUR_MINUTES = 60;
constexpr const char* HOUR_EVENT = "session_time_60";
constexpr const char* FIRST_HOUR_EVENT = "session_time_60_first";

// Best-score thresholds of the Blocktris stars, highest first.
struct StarThreshold {
    int minScore;
    int stars;
};
// The descending order matters: starsForHighscore stops at the first row the score reaches, so
// with the lowest row first any score from 500 up would earn one star.
constexpr StarThreshold BLOCKTRIS_STARS[] = {
    {4000, 5}, {3000, 4}, {2000, 3}, {1000, 2}, {500, 1},
};

constexpr bool EFFECT_LOOPS = false;
constexpr float EFFECT_VOLUME = 1.0f;

CollectionDB* g_sharedDB = nullptr;

// Until the shell connects the register: no worlds, so an empty catalogue and no map to play.
class NoPuzzleRegister : public PuzzleRegister {
public:
    // Logs instead of failing, so a store created without a register still works, with an empty
    // catalogue.
    void load() override {
        engine::logOnce("collectiondb:no-register", "no puzzle register is connected");
    }
    int firstFileWorldCount() const override { return 0; }
    int worldCount() const override { return 0; }
    bool hasWorld(int) const override { return false; }
    std::string worldName(int) const override { return {}; }
    int mapCount(int) const override { return 0; }
    int solvedMapCount(int) const override { return 0; }
    bool isWorldSolved(int) const override { return false; }
    bool isMapSolved(int, int) const override { return false; }
    void select(int, int) override {}
};

PuzzleRegister* noRegister() {
    static NoPuzzleRegister none;
    return &none;
}

PuzzleRegister* g_register = noRegister();

}  // namespace

// The position in this list is the sound id that playSE indexes with, so it must follow the order
// of the SE_ constants. Surplus names fail to compile, but a name too few would leave a null
// pointer at the end.
const std::array<const char*, SE_COUNT> CollectionDB::_sfxDB = {
    "buttonPress.mp3",  "levelStart.mp3", "levelSuccess.mp3", "levelUp.mp3",
    "buttonBack.mp3",   "placePipe.mp3",  "1010gameOver.mp3", "1010placeStone.mp3",
    "1010stonePop.mp3", "1010Text1.mp3",  "1010Text2.mp3",
};

CollectionDB* CollectionDB::sharedDB() {
    if (!g_sharedDB) {
        // Published before init so that anything init reaches sees the store, not a second one.
        g_sharedDB = new CollectionDB();
        g_sharedDB->init();
    }
    return g_sharedDB;
}

// Invalidates pointers got from sharedDB, getPackage and selectedEntry. The next sharedDB call
// builds a fresh store from the settings; the connected register stays in place.
void CollectionDB::destroyInstance() {
    delete g_sharedDB;
    g_sharedDB = nullptr;
}

// The register is not owned or deleted here, so it must outlive its use. Changing it after init
// redirects the queries but does not rebuild the catalogue.
void CollectionDB::useRegister(PuzzleRegister* puzzles) {
    g_register = puzzles ? puzzles : noRegister();
}

void CollectionDB::init() {
    pendingHints = 0;
    storedVersion = -1;
    packMenuPage = 0;
    freeButtonCounter = 0;
    firstTitleShow = true;
    audioState = true;
    parcelID = packEntryIndex = titleReturnMode = mapIndex = 0;
    readPersistedValues();

    // The order counts: the register is loaded before its world count shapes the catalogue, and
    // the check for missing worlds needs the finished catalogue.
    g_register->load();
    packages = buildCatalogue(g_register->firstFileWorldCount());
    reportMissingWorlds();
}

void CollectionDB::reportMissingWorlds() const {
    int missing = 0;
    std::string example;
    for (const auto& pack : packages) {
        for (const ColPackNameID& entry : pack->entries) {
            if (g_register->hasWorld(entry.worldIndex)) {
                continue;
            }
            // Only the first missing world is described, which keeps the message to one line
            // however many are absent.
            if (missing++ == 0) {
                example = " (first: world " + std::to_string(entry.worldIndex) + " of pack \"" +
                          pack->name + "\")";
            }
        }
    }
    // Such entries show no maps and never count as solved: the register files are short.
    if (missing > 0) {
        engine::logOnce(
            "collectiondb:missing-worlds",
            std::to_string(missing) + " catalogue entries have no register world" + example);
    }
}

void CollectionDB::readPersistedValues() {
    auto* settings = engine::Settings::getInstance();
    playTimeMinutes = settings->getIntegerForKey(PLAY_TIME_KEY, 0);
    // Counts the minutes of this run only, unlike the stored total, and drives the hour events in
    // addMinutePlayTime.
    runMinutes = 0;
    hintNumber = hintCounter().read();
    highscore1010 = settings->getIntegerForKey(HIGHSCORE_KEY, 0);
    playerExp = expCounter().read();
    playerLevel = levelCounter().read();
}

void CollectionDB::setHintNumber(int n) {
    hintNumber = n;
    hintCounter().write(hintNumber);
}

// Experience needed to leave the given level, not a running total: level 0 needs 10, level 1 needs
// 18 (10 * 2^0.85 is about 18.03) and level 2 needs 25.
int CollectionDB::expForLevel(int level) {
    const float grown = EXP_BASE * std::pow(static_cast<float>(level) + 1.0f, EXP_EXPONENT);
    // A level that high cannot be reached, but the conversion must stay defined.
    if (!(grown < static_cast<float>(std::numeric_limits<int>::max()))) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(grown);
}

int CollectionDB::getNextLevelExp() const { return expForLevel(playerLevel); }

// The result is 0 on every path; level-ups show only in playerLevel. Zero and negative amounts
// change and save nothing.
int CollectionDB::addExp(int amount) {
    constexpr int HINTS_GRANTED = 0;
    if (amount <= 0) {
        return HINTS_GRANTED;
    }
    // Summed wide so a huge reward cannot wrap the counter negative.
    int64_t exp = static_cast<int64_t>(playerExp) + amount;
    // One reward can span several levels, each paid at its own price: 30 points at level 0 with no
    // experience pay 10, then 18, and leave level 2 with 2 points. The level limit keeps the
    // increment from overflowing.
    while (exp >= expForLevel(playerLevel) && playerLevel < std::numeric_limits<int>::max()) {
        exp -= expForLevel(playerLevel);
        ++playerLevel;
    }
    playerExp = static_cast<int>(exp);
    saveExperience();
    return HINTS_GRANTED;
}

void CollectionDB::saveExperience() const {
    // Experience only means something for its level: both pairs go in one transaction.
    auto rows = expCounter().rowsFor(playerExp);
    const auto levelRows = levelCounter().rowsFor(playerLevel);
    rows.insert(rows.end(), levelRows.begin(), levelRows.end());
    engine::Settings::getInstance()->setValuesTogether(rows);
}

void CollectionDB::set1010Highscore(int score) {
    // Keeps the stored value a maximum; equal or lower scores cause no write.
    if (score <= highscore1010) {
        return;
    }
    highscore1010 = score;
    engine::Settings::getInstance()->setIntegerForKey(HIGHSCORE_KEY, highscore1010);
}

// Takes the first threshold reached: 2500 misses 4000 and 3000 and earns 3 stars, while 499
// reaches none and earns 0.
int CollectionDB::starsForHighscore(int score) {
    for (const StarThreshold& threshold : BLOCKTRIS_STARS) {
        if (score >= threshold.minScore) {
            return threshold.stars;
        }
    }
    return 0;
}

int CollectionDB::get1010StarNum() const { return starsForHighscore(highscore1010); }

int64_t CollectionDB::getTime() { return static_cast<int64_t>(std::time(nullptr)); }

void CollectionDB::addMinutePlayTime() {
    auto* settings = engine::Settings::getInstance();
    ++playTimeMinutes;
    ++runMinutes;
    // Equality, not at-least, makes this true for a single minute of the run: minute 60 sends the
    // event and minute 61 does not.
    const bool hourReached = runMinutes == HOUR_MINUTES;
    // The flag is read only in the minute that completes an hour, which spares the other minutes a
    // settings lookup.
    const bool firstHour = hourReached && !settings->getBoolForKey(FIRST_HOUR_SENT_KEY, false);
    if (firstHour) {
        // The minute that completes the first hour and its flag belong together.
        settings->setValuesTogether({{PLAY_TIME_KEY, playTimeMinutes}, {FIRST_HOUR_SENT_KEY, 1}});
    } else {
        settings->setIntegerForKey(PLAY_TIME_KEY, playTimeMinutes);
    }
    if (!hourReached) {
        return;
    }
    // Sent after the settings are written, so the first-hour flag is already set when the events
    // go out. The first time, both events are sent; later runs send only the plain one.
    ZelInterface::sendFBEvent(HOUR_EVENT);
    if (firstHour) {
        ZelInterface::sendFBEvent(FIRST_HOUR_EVENT);
    }
}

void CollectionDB::printDebugInfos() { g_register->worldCount(); }

// Catalogue ---------------------------------------------------------------------------------

CollectionPackage* CollectionDB::getPackage(int index) const {
    // Out-of-range indices give null, which selectedEntry and getPackageDoneCount both accept.
    if (index < 0 || index >= static_cast<int>(packages.size())) {
        return nullptr;
    }
    return packages[static_cast<size_t>(index)].get();
}

// One star per catalogue entry whose world is solved, so a world listed in two entries counts
// twice. Blocktris stars are not included; isPackageEntryOpen adds them.
int CollectionDB::getStarNum() const {
    int stars = 0;
    for (const auto& pack : packages) {
        stars += getPackageDoneCount(pack.get());
    }
    return stars;
}

// The upper bound of getStarNum, one per entry, again without the Blocktris stars.
int CollectionDB::getStarMaxNum() const {
    int entries = 0;
    for (const auto& pack : packages) {
        entries += static_cast<int>(pack->entries.size());
    }
    return entries;
}

bool CollectionDB::isPackageEntryOpen(const ColPackNameID& entry) const {
    // Both star sources count: 9 solved entries and a best score of 3000 (4 stars) make 13, which
    // opens an entry requiring 12. Every call walks the whole catalogue, so keep the result when
    // testing many entries.
    return getStarNum() + get1010StarNum() >= entry.starsRequired;
}

int CollectionDB::getPackageDoneCount(const CollectionPackage* pack) const {
    if (!pack) {
        return 0;
    }
    int done = 0;
    for (const ColPackNameID& entry : pack->entries) {
        if (g_register->isWorldSolved(entry.worldIndex)) {
            ++done;
        }
    }
    return done;
}

int CollectionDB::getPackageLevelCount(const ColPackNameID& entry) const {
    return g_register->mapCount(entry.worldIndex);
}

int CollectionDB::getPackageLevelDoneCount(const ColPackNameID& entry) const {
    return g_register->solvedMapCount(entry.worldIndex);
}

// Sums over catalogue entries, not register worlds: a world in no pack is left out and one in two
// packs is counted twice. getDoneNumberPuzzleMaps sums the same way, so the two figures can be
// compared.
int CollectionDB::getMaximumNumberPuzzleMaps() const {
    int maps = 0;
    for (const auto& pack : packages) {
        for (const ColPackNameID& entry : pack->entries) {
            maps += getPackageLevelCount(entry);
        }
    }
    return maps;
}

int CollectionDB::getDoneNumberPuzzleMaps() const {
    int maps = 0;
    for (const auto& pack : packages) {
        for (const ColPackNameID& entry : pack->entries) {
            maps += getPackageLevelDoneCount(entry);
        }
    }
    return maps;
}

bool CollectionDB::isLevelDone(const ColPackNameID& entry, int mapIndex) const {
    return g_register->isMapSolved(entry.worldIndex, mapIndex);
}

// Here index is a register world index, not a position in packages, and the first argument is
// ignored. getPackageCount gives the matching range.
std::string CollectionDB::getPackageName(int, int index) const {
    return g_register->worldName(index);
}

int CollectionDB::getPackageCount(int) const { return g_register->worldCount(); }

// Resolves parcelID and packEntryIndex anew at each call, as either may have changed. Null means
// the pair lies outside the catalogue; mapIndex is not checked.
const ColPackNameID* CollectionDB::selectedEntry() const {
    const CollectionPackage* pack = getPackage(parcelID);
    if (!pack || packEntryIndex < 0 || packEntryIndex >= static_cast<int>(pack->entries.size())) {
        return nullptr;
    }
    return &pack->entries[static_cast<size_t>(packEntryIndex)];
}

void CollectionDB::transferStartData() {
    const ColPackNameID* entry = selectedEntry();
    if (entry) {
        g_register->select(entry->worldIndex, mapIndex);
    } else {
        // No world rather than a wrong one: the scene then reports that no map can start.
        engine::logOnce("collectiondb:bad-selection",
                        "selection pack " + std::to_string(parcelID) + " entry " +
                            std::to_string(packEntryIndex) + " is outside the catalogue");
        g_register->select(PuzzleRegister::NO_WORLD, mapIndex);
    }
}

// Moves on within the current entry only. When it returns false nothing has been selected in the
// register, and choosing another entry is left to the caller.
bool CollectionDB::nextLevel() {
    const ColPackNameID* entry = selectedEntry();
    const bool hasWorld = entry && g_register->hasWorld(entry->worldIndex);
    // Advanced before the test, and it stays advanced on failure: with 20 maps, index 18 becomes
    // 19 and starts, while 19 becomes 20 and returns false.
    ++mapIndex;
    if (!hasWorld || mapIndex >= g_register->mapCount(entry->worldIndex)) {
        return false;
    }
    transferStartData();
    return true;
}

// Sound effects -----------------------------------------------------------------------------

void CollectionDB::preloadSounds() {
    for (const char* file : _sfxDB) {
        engine::Audio::getInstance()->preloadEffect(file);
    }
}

void CollectionDB::playSE(int id) {
    // Tested before the range check, so a deliberate "no sound" or muted audio returns without
    // logging anything.
    if (id == SE_NONE || !audioState) {
        return;
    }
    if (id < 0 || id >= SE_COUNT) {
        // The id is part of the log id, so each unknown sound is reported separately. Returning
        // here keeps it from indexing past the table.
        engine::logOnce("collectiondb:sound-id:" + std::to_string(id),
                        "unknown sound effect id " + std::to_string(id));
        return;
    }
    engine::Audio::getInstance()->playEffect(_sfxDB[static_cast<size_t>(id)], EFFECT_LOOPS,
                                             EFFECT_VOLUME);
}

// The extra numbers of this overload and the next are ignored; the effect plays at the fixed
// volume without looping.
void CollectionDB::playSE(int id, float) { playSE(id); }

void CollectionDB::playSE(int id, float, float) { playSE(id); }
