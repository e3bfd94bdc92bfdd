#pragma once
// The Tangram level register: every world and map in shipping order (their names are part of
// the saved progress keys), the magnet setting, and which map is being played.
#include <memory>
#include <string>
#include <vector>

#include "game/tangram/TangramWorld.h"

class TangramMap;

class TangramDB {
public:
    /// Active-world value meaning that no world is selected (no map can be started).
    static constexpr int kNoWorld = -1;

    /// The process-wide register; the first call reads the magnet setting.
    static TangramDB* getInstance();
    /// Tests only: drops the register so the next `getInstance` starts empty.
    static void destroyInstance();

    /// Reads "tangramReg", notes the split, then reads "tangramReg2". Only the first call
    /// reads; a second one would renumber the worlds the catalogue refers to.
    void loadRegister();
    /// The register files `loadRegister` reads, in reading order.
    static std::vector<std::string> registerFileNames();
    /// Appends the worlds and maps of one register file; false when it is missing or
    /// malformed (whatever was read before the fault is kept).
    bool readRegisterFile(const std::string& fileName);

    /// Map `activeMap` of world `activeWorld`, or null when either is out of range.
    TangramMap* getActiveMap() const;
    /// Pieces of the active map (fixed ones included), the experience for solving it.
    int getActiveMapExp() const;
    /// The game mode the maps are read in; always 2.
    static int getActiveGameMode();
    /// World `activeWorld`, or null when out of range.
    TangramWorld* getActiveWorld() const;

    int getActiveMapIndex() const { return activeMap; }
    void setActiveMapIndex(int index) { activeMap = index; }
    int getActiveWorldIndex() const { return activeWorld; }
    void setActiveWorldIndex(int index) { activeWorld = index; }

    /// Switches the magnet and saves it, only when the value changes.
    void enableMagnetFunc(bool on);
    bool isMagnetOn() const { return magnetOn; }
    void prepareAssets() { assetsPrepared = true; }
    bool areAssetsPrepared() const { return assetsPrepared; }

    int getWorldCount() const { return static_cast<int>(worlds.size()); }
    /// World `index`, or null when out of range.
    TangramWorld* getWorld(int index) const;
    /// The world appended last, or null when there is none.
    TangramWorld* getLastWorld() const;
    /// Appends a world (owned by the register).
    void appendWorld(std::unique_ptr<TangramWorld> world);
    /// Number of worlds read from the first register file.
    int getRegisterSplit() const { return registerSplit; }

private:
    TangramDB();

    std::vector<std::unique_ptr<TangramWorld>> worlds;
    int activeMap = 0;
    int activeWorld = 0;
    int registerSplit = 0;
    bool magnetOn = false;
    bool assetsPrepared = false;
    bool registerLoaded = false;
};
