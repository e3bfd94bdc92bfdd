#pragma once
// Minimal stand-in of the title scene: the games return here through createScene(mode). It
// shows the backdrop colour and one label; the real title scene replaces this class.
#include "engine/core/Layer.h"

namespace engine {
class Scene;
}

class CollectionTitle : public engine::Layer {
public:
    /// Mode 0 opens the game list, 1 the entry pages of the selected pack, 2 the map grid.
    static engine::Scene* createScene(int mode);
    static CollectionTitle* create(int mode);
    bool initWithMode(int mode);
    int getMode() const { return mode_; }

private:
    int mode_ = 0;
};
