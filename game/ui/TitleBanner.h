#pragma once
// The room the title keeps for the advertising banner below its bottom bar: it follows the
// host's banner height, moving the menus and the bottom bar up or down with it, and fills
// the room with the bottom bar's colour.
#include <vector>

namespace engine {
class Node;
}  // namespace engine
class CollectionScrollMenu;

class TitleBanner {
public:
    /// Reads the host's banner height as the room kept at first.
    void start(engine::Node& scene);
    /// The menus and the bar that move with the room.
    void follow(std::vector<CollectionScrollMenu*> menus, engine::Node* bottomBar);
    /// Makes or resizes the coloured backdrop that fills the room.
    void placeBackdrop();
    /// Follows the host's banner height (every frame while ads may be shown).
    void update();
    int getReservedHeight() const { return height; }

private:
    engine::Node* scene = nullptr;
    std::vector<CollectionScrollMenu*> menus;
    engine::Node* bottomBar = nullptr;
    int height = 0;
};
