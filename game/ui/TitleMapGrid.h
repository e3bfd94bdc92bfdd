#pragma once
// The title's map grid of one entry: a button per map of the entry's world, coloured by
// whether it is solved, growing in row by row each time the grid is shown.
#include <functional>

#include "engine/core/Math.h"
#include "game/progress/ColPackNameID.h"

namespace engine {
class Node;
}  // namespace engine
class CollectionScrollMenu;

class TitleMapGrid {
public:
    /// Builds the hidden grid into `scene` at `at`, `view` in size, below `topInset`; a tap
    /// on a map button calls `onChosen` with the map's index.
    void build(engine::Node& scene, const engine::Vec2& at, const engine::Size& view,
               float topInset, std::function<void(int)> onChosen);
    /// Shows the maps of `entry`, building the buttons when another world was shown last.
    void show(const ColPackNameID& entry);
    /// Forgets the world shown, so the next `show` builds the buttons anew.
    void forget() { shownWorld = -1; }
    void hide();

    CollectionScrollMenu* getMenu() const { return menu; }

private:
    void rebuild(const ColPackNameID& entry);
    void growIn();

    CollectionScrollMenu* menu = nullptr;  // a child of the scene
    int shownWorld = -1;
};
