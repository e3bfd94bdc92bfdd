#pragma once
// The fixed parts of the Blocktris screen laid out for its visible size: backdrop and sky, the
// three piece slots, the best and score bars with their labels, the top buttons' place on the
// upper bar, and the board with its place and scale.
#include <array>

#include "engine/core/Math.h"
#include "game/blocktris/TenTenTopButtons.h"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine
class TenTenMap;

struct TenTenLayout {
    TenTenMap* board = nullptr;
    std::array<engine::Sprite*, 3> slotFrames{};
    engine::Label* bestLabel = nullptr;
    engine::Label* scoreLabel = nullptr;
    /// Scale of the board (and of a dragged piece).
    float boardScale = 1.0f;

    /// Builds everything into `screen` (a layer the size of the visible area), the top buttons
    /// with `actions` included.
    static TenTenLayout build(engine::Node& screen, TenTenTopButtons& buttons,
                              const TenTenTopButtons::Actions& actions);

private:
    /// One bar from `fromX` to `toX` at height `y`; returns where its right cap starts.
    static float addScoreBar(engine::Node& screen, float y, float fromX, float toX);
    /// The shadow above the slots and the sky above it; returns the shadow's height.
    static float addSky(engine::Node& screen, const engine::Sprite* firstSlot);
    /// The board in the room between the shadow and the score bar.
    void placeBoard(const engine::Size& visibleSize, float shadowY);
};
