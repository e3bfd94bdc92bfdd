#pragma once
// The title scene. Minimal for now (the game list, pack and map menus come with the menus):
// a backdrop that both games can return to.
#include "engine/core/Scene.h"

class CollectionTitle {
public:
    /// Mode 0 opens the game list, 1 the entry pages of the selected pack, 2 its map grid.
    static engine::Scene* createScene(int mode);
};
