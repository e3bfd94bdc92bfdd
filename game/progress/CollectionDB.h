#pragma once
// The player's progress shared by both games (experience, level, hints, play time, best
// Blocktris score), the selection handed from the menus to the games, the pack catalogue and
// the sound effects. Every persisted change is written to the settings store at once.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/progress/ColPackNameID.h"
#include "game/progress/CollectionPackage.h"
#include "game/progress/PuzzleRegister.h"
#include "game/progress/SoundEffects.h"

class CollectionDB {
public:
    /// The process-wide store; the first call creates it and runs `init`.
    static CollectionDB* sharedDB();
    /// Tests only: drops the store so the next `sharedDB` reads the settings store afresh.
    static void destroyInstance();
    /// The register the catalogue's worlds are read from (not owned); null disconnects it.
    /// Set before the store is created, which loads it.
    static void useRegister(PuzzleRegister* puzzles);

    /// Reads the persisted values, loads the puzzle register and builds the catalogue.
    void init();

    // Progress ------------------------------------------------------------------------------

    int getHintNumber() const { return hintNumber; }
    /// Replaces the hint count and saves it at once.
    void setHintNumber(int n);
    /// Adds experience, raising the level as often as it fills; saves. Amounts <= 0 are
    /// ignored. Returns the hints granted for level-ups, which is always 0.
    int addExp(int amount);
    /// Experience that finishes the current level.
    int getNextLevelExp() const;
    /// Experience that finishes level `level` (counted from 0).
    static int expForLevel(int level);
    int getPlayerExp() const { return playerExp; }
    int getPlayerLevel() const { return playerLevel; }

    /// Keeps `score` as the best Blocktris score when it beats the stored one.
    void set1010Highscore(int score);
    int get1010Highscore() const { return highscore1010; }
    /// Blocktris stars, 0 to 5, from the best score.
    int get1010StarNum() const;
    /// Blocktris stars, 0 to 5, for a best score.
    static int starsForHighscore(int score);

    void setFreeButtonCounter(int n) { freeButtonCounter = n; }
    int getFreeButtonCounter() const { return freeButtonCounter; }
    /// Sound effects on or off for this run (not saved).
    void setAudioState(bool on) { audioState = on; }
    bool getAudioState() const { return audioState; }

    /// Calendar time in whole seconds.
    static int64_t getTime();
    /// One minute of play: counts it and sends the one-hour events of the run.
    void addMinutePlayTime();
    int getPlayTimeMinutes() const { return playTimeMinutes; }

    void setParcelID(int id) { parcelID = id; }
    int getParcelID() const { return parcelID; }
    /// Makes sure the puzzle register exists; prints nothing.
    void printDebugInfos();

    // Catalogue -----------------------------------------------------------------------------

    const std::vector<std::unique_ptr<CollectionPackage>>& getPackages() const { return packages; }
    /// Pack `index`, or null when there is none.
    CollectionPackage* getPackage(int index) const;
    /// Entries whose world is solved, over all packs (one star each).
    int getStarNum() const;
    /// Number of entries over all packs.
    int getStarMaxNum() const;
    /// Whether the entry is open: solved-world stars plus Blocktris stars reach its requirement.
    bool isPackageEntryOpen(const ColPackNameID& entry) const;
    /// Entries of `pack` whose world is solved; a missing world counts as not solved.
    int getPackageDoneCount(const CollectionPackage* pack) const;
    /// Maps of the entry's world (0 when the world is missing).
    int getPackageLevelCount(const ColPackNameID& entry) const;
    /// Solved maps of the entry's world (0 when the world is missing).
    int getPackageLevelDoneCount(const ColPackNameID& entry) const;
    int getMaximumNumberPuzzleMaps() const;
    int getDoneNumberPuzzleMaps() const;
    /// Whether map `mapIndex` of the entry's world is solved; false when either is missing.
    bool isLevelDone(const ColPackNameID& entry, int mapIndex) const;
    /// Name of register world `index` (empty when missing); the first argument is unused.
    std::string getPackageName(int unused, int index) const;
    /// Number of worlds in the register; the argument is unused.
    int getPackageCount(int unused) const;
    /// Hands the selection (`parcelID`, `packEntryIndex`, `mapIndex`) to the register.
    void transferStartData();
    /// Advances `mapIndex` to the next map of the selected world and hands it over; false
    /// (register unchanged) when the world has no further map.
    bool nextLevel();

    // Sound effects -------------------------------------------------------------------------

    /// File names of the effects, indexed by effect id.
    static const std::array<const char*, SE_COUNT> _sfxDB;
    /// Preloads every effect in id order.
    static void preloadSounds();
    /// Plays effect `id` once when sound is on; -1 plays nothing.
    void playSE(int id);
    /// As `playSE(id)`; the extra arguments are accepted and not used.
    void playSE(int id, float unused);
    void playSE(int id, float unused1, float unused2);

    // Per-run state shared with the menus and level-end panels ------------------------------

    bool firstTitleShow = true;  ///< true until the first title scene of the run used it
    int pendingHints = 0;        ///< hints granted at a level end, not yet credited
    int storedVersion = -1;      ///< version key read at launch, set by the shell
    int packMenuPage = 0;        ///< 0 regular packs, 1 special packs
    int packEntryIndex = 0;      ///< selected entry inside the selected pack
    int titleReturnMode = 0;     ///< written by the title scene; no list depends on it
    int mapIndex = 0;            ///< selected map inside the selected entry's world
    /// The selected entry, or null when the selection points past the catalogue.
    const ColPackNameID* selectedEntry() const;

private:
    CollectionDB() = default;
    void readPersistedValues();
    /// Logs every catalogue entry whose world the register lacks.
    void reportMissingWorlds() const;
    void saveExperience() const;
    int playerExp = 0;
    int playerLevel = 0;
    int freeButtonCounter = 0;
    std::vector<std::unique_ptr<CollectionPackage>> packages;
    int playTimeMinutes = 0;
    int highscore1010 = 0;
    int hintNumber = 0;
    int parcelID = 0;
    bool audioState = true;
    int runMinutes = 0;
};
