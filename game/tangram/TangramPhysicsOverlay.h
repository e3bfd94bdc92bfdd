#pragma once
// Debug drawing of the placement physics over a map, for maintainers: every fixture of every
// piece body (triangles and seams), the sample points, the outline rays (red where a ray meets
// a fixture) and the cell the magnet tested last. It sits above the pieces (which are drawn in
// the tray, over the map) and follows the map wherever it is laid out. Redrawn every frame
// while on screen; switched on for the whole run by the desktop program's command line.
#include "engine/render/DrawNode.h"

class TangramMap;

class TangramPhysicsOverlay : public engine::DrawNode {
public:
    /// Z-order in the scene: above the map and the tray, below the solve effect and panels.
    static constexpr int kOverlayZ = 9990;
    /// Tag of the overlay in its parent; a new map's overlay replaces the old one.
    static constexpr int OVERLAY_TAG = 7331;

    /// Whether maps get the overlay when they are shown (off by default).
    static void setEnabled(bool on);
    static bool isEnabled();
    /// Adds an overlay of `map` to `parent` when the overlay is enabled; returns it, or null
    /// when it is off.
    static TangramPhysicsOverlay* attachTo(TangramMap* map, engine::Node* parent);

    /// An overlay drawing `map` (retained until the overlay goes).
    static TangramPhysicsOverlay* create(TangramMap* map);
    bool init(TangramMap* map);
    void onEnter() override;
    void update(float dt) override;
    /// Draws the current state once (update calls it every frame).
    void redraw();

private:
    friend class engine::CreateAccess;
    TangramPhysicsOverlay() = default;
    engine::Vec2 toBoard(float gx, float gy) const;

    engine::RefPtr<TangramMap> map_;
};
