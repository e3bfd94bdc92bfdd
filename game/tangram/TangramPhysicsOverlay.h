#pragma once
// Debug drawing of the placement physics over a map, for maintainers: every fixture of every
// piece body (triangles and seams), the sample points, the outline rays (red where a ray meets
// a fixture) and the cell the magnet tested last. Redrawn every frame while it is on screen;
// switched on for the whole run by the desktop program's command line.
#include "engine/render/DrawNode.h"

class TangramMap;

class TangramPhysicsOverlay : public engine::DrawNode {
public:
    /// Z-order in the map's board node: above the silhouette, the outline and the marker.
    static constexpr int kOverlayZ = 10;

    /// Whether maps get the overlay when they are shown (off by default).
    static void setEnabled(bool on);
    static bool isEnabled();
    /// Adds an overlay to `map`'s board node when the overlay is enabled; returns it or null.
    static TangramPhysicsOverlay* attachTo(TangramMap* map);

    /// An overlay drawing `map` (not retained: the overlay lives inside the map).
    static TangramPhysicsOverlay* create(TangramMap* map);
    bool init(TangramMap* map);
    void onEnter() override;
    void update(float dt) override;
    /// Draws the current state once (update calls it every frame).
    void redraw();

private:
    TangramPhysicsOverlay() = default;
    engine::Vec2 toBoard(float gx, float gy) const;

    TangramMap* map_ = nullptr;
};
