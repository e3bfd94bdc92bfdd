#pragma once
// How a tile of a completed line leaves the board, as one action: after a delay both its
// pictures fade out while it flies off (or shrinks), then it is removed. A clear starts dozens
// of these in one drop, so each is a single object instead of a tree of composed actions.
#include <cstdint>

#include "engine/actions/Action.h"
#include "engine/core/Math.h"

class TenTenTile;

class TenTenTileClearAction : public engine::ActionInterval {
public:
    /// After `delay` s, over `duration` s: the pictures fade to 0 while the tile moves by
    /// `offset`, or (with `shrinkTo` above 0, offset unused) scales to `shrinkTo`. At the end
    /// the tile is removed from the display, playing the pop sound first when `pop` is set.
    static TenTenTileClearAction* create(float delay, float duration, const engine::Vec2& offset,
                                         float shrinkTo, bool pop);
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;

private:
    void begin();
    void apply(float progress);

    float delay_ = 0;
    float motion_ = 0;
    engine::Vec2 offset_;
    float shrinkTo_ = 0;
    bool pop_ = false;
    bool begun_ = false;
    TenTenTile* tile_ = nullptr;
    engine::Vec2 startPosition_;
    float startScaleX_ = 1;
    float startScaleY_ = 1;
    uint8_t startColorOpacity_ = 255;
    uint8_t startTextureOpacity_ = 255;
};
