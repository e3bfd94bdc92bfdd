#pragma once
// The light band that sweeps diagonally over a solved Tangram silhouette, clipped to it.
namespace engine {
class Node;
}
class TangramMap;

class TangramSolveEffect {
public:
    /// Band opacity and height; the band is 1.5 times the map's diagonal long.
    static constexpr int BAND_OPACITY = 155;
    static constexpr float BAND_HEIGHT = 30;
    /// Tag of the moving container inside the clipping node.
    static constexpr int SWEEP_TAG = 1;

    /// A clipping node over `map` (same scale, position, size and anchor) whose band sweeps
    /// forever; null without a map.
    static engine::Node* create(const TangramMap* map);
};
