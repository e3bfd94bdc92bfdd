#pragma once
// The experience bar both level-end panels show: an orange strip that starts at the player's
// progress before the reward and fills to the progress after it, or, when the reward raised
// the level, fills up and hands over to the level-up dialog.
#include <functional>

#include "engine/core/Math.h"

namespace engine {
class ColorLayer;
class Node;
}  // namespace engine
class CollectionDB;

class LevelEndPanelExperience {
public:
    static constexpr engine::Size BAR_SIZE{728, 12};
    static constexpr engine::Color4B BAR_COLOUR{255, 173, 76, 255};
    static constexpr engine::Vec2 BAR_AT{37, 476};
    static constexpr int BAR_Z = 100;
    static constexpr float FILL_DELAY = 0.15f;   ///< seconds before the bar moves
    static constexpr float FILL_TIME = 0.75f;    ///< to the new progress, same level
    static constexpr float FILL_UP_TIME = 0.4f;  ///< to full, when the level rose

    /// Experience within the current level as a share of what finishes it, 0..1.
    static float progress(const CollectionDB* db);
    /// The bar in `panel` under `tag`, at `expBefore` / `needBefore`, animated to the store's
    /// progress now; when `levelRose`, filled up and then `onLevelFilled` runs.
    static engine::ColorLayer* addBar(engine::Node* panel, int tag, int expBefore, int needBefore,
                                      bool levelRose, const std::function<void()>& onLevelFilled);
};
