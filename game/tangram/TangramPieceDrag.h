#pragma once
// The drag of one Tangram piece: its touch listener, taking the piece from the tray or the
// map, the ghost under the finger with the magnet's snap or the landing marker, and the drop
// or cancel that ends it. Part of TangramTile, whose images and board place it moves.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class TangramTile;

namespace engine {
class EventListenerTouchOneByOne;
class Touch;
}  // namespace engine

class TangramPieceDrag {
public:
    explicit TangramPieceDrag(TangramTile& owner);
    ~TangramPieceDrag();
    TangramPieceDrag(const TangramPieceDrag&) = delete;
    TangramPieceDrag& operator=(const TangramPieceDrag&) = delete;

    /// Creates the touch listener when the piece is enabled, in the scene and has none.
    void createListener();
    /// Removes the touch listener.
    void removeListener();
    /// The magnet step of a drag at grid (gx, gy); `mapPoint` is the ghost corner in map space.
    void fixClipping(int gx, int gy, const engine::Vec2& mapPoint);
    /// The drop at the ghost's cell; `check` runs the overlap and boundary tests first.
    void finishTouch(bool check);
    /// A cancelled drag (the application left the screen): back to the tray, never dropped.
    void cancelTouch();

    /// Between a touch that took the piece and the drop (or cancel) that ends it.
    bool isDragging() const { return dragging; }
    engine::Vec2 getLastTestedPos() const { return lastTestedPos; }
    bool isSnapFound() const { return snapFound; }
    engine::EventListenerTouchOneByOne* getListener() const { return listener.get(); }

private:
    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    /// Whether the touch lands on the piece: its triangles on the map, its slot in the tray.
    bool isTouchOnPiece(engine::Touch* touch) const;
    /// Brings the piece above its tray siblings.
    void raiseAboveSiblings();
    /// Ends the drag's snap movement and marker.
    void endDragLook();
    void tellDragEnded();
    /// The map's grid position of the ghost's bottom-left corner, and that corner in map space.
    void ghostCell(int& gx, int& gy, engine::Vec2& mapPoint) const;
    void showMarker(bool visible) const;

    TangramTile& piece;
    engine::RefPtr<engine::EventListenerTouchOneByOne> listener;
    engine::Vec2 lastTestedPos{-99, -99};
    bool snapFound = false;
    bool dragging = false;
};
