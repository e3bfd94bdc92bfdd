#pragma once
// One square tile of a Blocktris piece or of the board: a colour picture with a texture
// picture over it, 86 units square, anchored at its bottom-left corner.
#include "engine/core/Node.h"

namespace engine {
class Sprite;
}

class TenTenTile : public engine::Node {
public:
    /// Side of a tile and of a board cell, in design units.
    static constexpr float CELL_SIZE = 86;
    /// Fade steps with a meaning of their own; any other value n fades in after n x 0.2 s.
    static constexpr int FADE_OPAQUE = -1;
    static constexpr int FADE_GHOST = -2;
    static constexpr uint8_t GHOST_OPACITY = 30;
    static constexpr float FADE_STEP_DELAY = 0.2f;
    static constexpr float FADE_IN_DURATION = 0.2f;

    /// A tile of `look` (texture + colour x 256) at the given fade step; null on failure.
    static TenTenTile* create(int look, int fadeStep);
    bool init(int look, int fadeStep);

    int getLook() const { return look_; }
    engine::Sprite* getColorSprite() const { return colorSprite_; }
    engine::Sprite* getTextureSprite() const { return textureSprite_; }
    /// Stops a fade-in still running and shows the tile fully (it has landed on the board).
    void showOpaque();
    /// Fades both pictures to `opacity` over `duration` seconds after `delay` seconds.
    void fadePictures(float delay, float duration, uint8_t opacity);

    /// Set by the scene on tiles of a completed line.
    bool marked = false;

private:
    void fitToCell(engine::Sprite* sprite);
    engine::Sprite* colorSprite_ = nullptr;
    engine::Sprite* textureSprite_ = nullptr;
    int look_ = 0;
};
