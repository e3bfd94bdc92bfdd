#pragma once
// What the progress store needs of the puzzle register: its worlds by index, their maps and
// solved state, and the hand-over of the map to play. The register lives above the store
// (its maps are scene nodes); the shell connects it, so the store never includes it.
#include <string>

class PuzzleRegister {
public:
    /// World index meaning that no world is selected (no map can be started).
    static constexpr int NO_WORLD = -1;

    virtual ~PuzzleRegister() = default;
    /// Reads the register files; only the first call of a run reads.
    virtual void load() = 0;
    /// Worlds read from the first register file.
    virtual int firstFileWorldCount() const = 0;
    virtual int worldCount() const = 0;
    virtual bool hasWorld(int world) const = 0;
    /// Name of world `world`; empty when there is none.
    virtual std::string worldName(int world) const = 0;
    /// Maps of world `world`; 0 when there is none.
    virtual int mapCount(int world) const = 0;
    /// Solved maps of world `world`; 0 when there is none.
    virtual int solvedMapCount(int world) const = 0;
    /// Whether every map of world `world` is solved; false when there is none.
    virtual bool isWorldSolved(int world) const = 0;
    /// Whether map `map` of world `world` is solved; false when either is missing.
    virtual bool isMapSolved(int world, int map) const = 0;
    /// Hands over the map to play: map `map` of world `world` (or NO_WORLD).
    virtual void select(int world, int map) = 0;
};
