#pragma once
// One Tangram puzzle of the register: a silhouette on the grid and the pieces that cover it.
// The register makes every map once, by name; the map remembers whether it has been solved.
#include <string>
#include <vector>

#include "engine/core/Node.h"

class TangramTile;

class TangramMap : public engine::Node {
public:
    /// A map named "1" whose solved state is not read yet; null when init fails.
    static TangramMap* create();
    /// Node set-up; the name is "1" until the register names the map.
    bool init() override;

    /// Whether the map is solved; reads its settings key on the first call of the run only.
    bool isDone(const std::string& worldName);
    /// Records the map as solved: the first time, it raises the active world's solved count
    /// and stores the map's key at once.
    void setDone(const std::string& worldName);

    /// Settings key of the solved state of map `mapName` in world `worldName`.
    static std::string doneKey(const std::string& worldName, const std::string& mapName);

    /// Number of pieces of the loaded map, fixed ones included (0 before loading).
    int getTileCount() const { return static_cast<int>(tiles.size()); }

    std::vector<TangramTile*> tiles;  ///< pieces of the last load, each retained by the map

protected:
    TangramMap() = default;

private:
    /// Solved state cached from the settings store.
    enum DoneState { DONE_UNREAD = -1, DONE_NO = 1, DONE_YES = 2 };
    void readDoneState(const std::string& worldName);

    int doneState = DONE_UNREAD;
};
