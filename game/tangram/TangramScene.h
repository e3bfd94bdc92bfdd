#pragma once
// The Tangram play screen. It owns the physics world the pieces are tested in and the
// bookkeeping the pieces report to: placed pieces and their undo order, the pieces a hint
// pushed aside, the input switch, and the landing marker shown while the magnet is off.
#include <memory>
#include <vector>

#include <box2d/box2d.h>

#include "engine/core/Scene.h"
#include "game/tangram/CustomContactFilter.h"
#include "game/tangram/CustomContactListener.h"

class TangramMap;
class TangramTile;

namespace engine {
class ClippingNode;
class ColorLayer;
}  // namespace engine

class TangramScene : public engine::Scene {
public:
    /// Landing marker colours and opacity.
    static constexpr engine::Color3B kMarkerValidColour{53, 203, 217};
    static constexpr engine::Color3B kMarkerInvalidColour{255, 0, 96};
    static constexpr uint8_t kMarkerOpacity = 51;

    /// The current scene; builds one when there is none (null when that fails).
    static TangramScene* getInstance();
    /// The current scene, or null; never builds one (the pieces use it).
    static TangramScene* getExisting();
    /// A new scene (it becomes the current one); null when init fails.
    static TangramScene* create();
    bool init() override;
    ~TangramScene() override;
    void onExit() override;

    /// The physics world of the pieces: no gravity, no sleeping, the pieces' contact rules.
    b2World* getWorld() const { return world.get(); }

    /// The map being played (retained); its pieces report here. Null clears it.
    void setMap(TangramMap* newMap);
    TangramMap* getMap() const { return map; }

    /// Bookkeeping called by a piece just before its placed flag changes.
    void onTilePlaced(TangramTile* piece, bool placed);
    /// Appends `piece` to the pieces to send back after a hint, once.
    void addToResetList(TangramTile* piece);
    const std::vector<TangramTile*>& getResetList() const { return resetList; }
    /// Sends every piece of the reset list back (animated, last first) and empties it.
    void sendBackResetList();
    /// Solved when every piece is placed, locked or fixed.
    void checkGameEnd();
    /// Marks the map solved and blocks input.
    void callLevelEnd();
    bool isLevelEnded() const { return levelEnded; }
    /// Indexes (in the map's pieces) in the order they were placed.
    const std::vector<int>& getUndoHistory() const { return undoHistory; }

    /// Shows the landing marker overlay (only while the magnet is off); false hides it and
    /// forgets the piece it was sized for.
    void setMagnetClipperVisible(bool visible);
    /// Moves the marker over the cells piece would cover at grid (gx, gy); nothing with the
    /// magnet on.
    void setMagnetOffItemPosition(TangramTile* piece, int gx, int gy, bool valid);
    /// Puts the marker overlay into the map's board node, clipped to the silhouette.
    void attachMagnetOverlay();
    engine::ClippingNode* getMagnetOverlay() const { return magnetOverlay; }
    engine::ColorLayer* getMarkerLayer() const { return markerLayer; }
    bool isMarkerValid() const { return markerValid == 1; }

    /// Pieces refuse touches while input is blocked (dialogs, level end).
    bool isInputBlocked() const { return inputBlocked; }
    void setInputBlocked(bool blocked) { inputBlocked = blocked; }

protected:
    TangramScene() = default;

private:
    int indexOf(const TangramTile* piece) const;

    std::vector<TangramTile*> resetList;
    engine::ClippingNode* magnetOverlay = nullptr;
    engine::ColorLayer* markerLayer = nullptr;
    TangramTile* markerPiece = nullptr;
    int markerValid = 1;
    bool levelEnded = false;
    TangramMap* map = nullptr;
    CustomContactListener contactListener;
    CustomContactFilter contactFilter;
    std::unique_ptr<b2World> world;
    bool inputBlocked = false;
    std::vector<int> undoHistory;
};
