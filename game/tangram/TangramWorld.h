#pragma once
// One world of the Tangram register: its maps in register order and the count of solved maps,
// which is kept as a persisted counter of its own.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

class TangramMap;

class TangramWorld {
public:
    /// A world with no maps whose solved count is not read yet.
    static std::unique_ptr<TangramWorld> createWorld(const std::string& name);
    /// Sets the name and forgets the solved count; returns true.
    bool init(const std::string& name);
    ~TangramWorld();

    const std::string& getName() const { return name; }
    /// Appends a map (retained by the world).
    void addMap(TangramMap* map);
    int getMapCount() const { return static_cast<int>(maps.size()); }
    /// Map `index`, or null when out of range.
    TangramMap* getMap(int index) const;

    /// Solved maps; read from the settings store on first use.
    int getDoneCount() const;
    /// True when at least as many maps are solved as the world holds (so an empty world is).
    bool isDone() const;
    /// One more map solved; saved at once.
    void addDoneMap();
    /// Counts one more solved map and saves the count in one transaction with `alsoWritten`
    /// (the map's own solved flag), so a crash cannot keep one without the other.
    void addDoneMap(const std::pair<std::string, int>& alsoWritten);

    /// Settings key of the solved count of world `worldName`.
    static std::string doneCountKey(const std::string& worldName);

private:
    TangramWorld() = default;

    std::vector<engine::RefPtr<TangramMap>> maps;
    std::string name;
    mutable int doneCount = -1;  // -1: not read yet; a cache of the persisted count
};
