#pragma once
// The Tangram play screen. It owns the top bar, the tray of pieces and the map being played
// (whose board holds the placement rule), and runs the solve sequence, the level-end panel and
// the way on to the next map or back to the title. (The moves the pieces report in
// TangramMoves, where things go in TangramPlayLayout, the stored map in progress in
// TangramMapInProgress, what a solve books in TangramSolveRecord, small rules in
// TangramSceneRules, the sweep in TangramSolveEffect.)
#include <vector>

#include "engine/core/Scene.h"
#include "game/progress/GameInProgress.h"
#include "game/tangram/TangramLandingMarker.h"
#include "game/tangram/TangramMapInProgress.h"
#include "game/tangram/TangramMoves.h"
#include "game/tangram/TangramPlayLayout.h"
#include "game/ui/BackKeyListener.h"
#include "game/ui/SceneFlow.h"

class CollectionTopMenu;
class TangramMap;
class TangramTile;
class TangramWorld;

namespace engine {
class ClippingNode;
class ColorLayer;
class Sprite;
}  // namespace engine

class TangramScene : public engine::Scene {
public:
    // Tags and z-orders of the scene's layers.
    static constexpr int SHINE_TAG = 2819;
    static constexpr int SHINE_Z = 9997;
    static constexpr int LEVEL_END_TAG = 44739;
    static constexpr int LEVEL_END_Z = 9998;
    static constexpr int LEVEL_UP_DIALOG_TAG = 44336;
    static constexpr int TOP_BAR_TAG = 1400;
    static constexpr int TRAY_TAG = 1401;
    static constexpr int MAP_TAG = 1402;
    static constexpr int BACKGROUND_TAG = 1403;
    /// Pieces carry this plus their map-file id, so that scripts can find them.
    static constexpr int TILE_TAG_BASE = 2000;
    static constexpr int TRAY_Z = 4;
    /// Above the tray, whose pieces (placed or dragged) would otherwise cover the gift box and
    /// the hint counter.
    static constexpr int TOP_BAR_Z = TRAY_Z + 1;
    static constexpr int MAP_Z = 3;
    static constexpr int BACKGROUND_Z = 1;
    /// Key of the per-frame banner check.
    static constexpr const char* BANNER_TIMER = "BANNER_SHE";
    /// Seconds from the last piece to the rating prompt and the level-end panel.
    static constexpr float LEVEL_END_DELAY = 2.0f;
    /// Seconds of the fade back to the title.
    static constexpr float TITLE_FADE = 1.0f;

    /// A new scene playing the register's active map (it becomes the current one); null when
    /// the map does not load (the host then has the "ERROR." event).
    static TangramScene* create();
    /// What the title starts a level with: a new scene as `create`, null when the active map
    /// cannot be built.
    static engine::Scene* createScene();
    /// The map a killed process left, with its pieces and undo order as they were; null when
    /// the selection, the map file or a placement no longer fits (the caller drops it).
    static engine::Scene* createResumed(const GameInProgress::TangramRun& run);
    /// Builds the screen and loads the active map; true only when it loaded.
    bool init() override;
    ~TangramScene() override;
    void onEnter() override;
    void onExit() override;

    /// The map being played (retained); its pieces report here. Null clears it.
    void setMap(TangramMap* newMap);
    TangramMap* getMap() const { return map; }

    /// Shows `newMap` of `mapWorld`: loads it, lays out tray and map, sends the start event.
    /// Null (or a map that fails to load) leaves the scene without a map.
    void loadMap(TangramMap* newMap, TangramWorld* mapWorld);
    /// Lays out the tray, the map and the backdrop for the current map.
    void sortTiles();

    const std::vector<TangramTile*>& getResetList() const { return moves.getResetList(); }
    /// Solved when every piece is placed, locked or fixed.
    void checkGameEnd();
    /// The solve sequence: analytics, sound, sweep, then (after 2 s) rating prompt and panel.
    void callLevelEnd();
    bool isLevelEnded() const { return levelEnded; }
    /// Indexes (in the map's pieces) in the order they were placed.
    const std::vector<int>& getUndoHistory() const { return moves.undoOrder(); }
    /// The map in progress as it stands: selection, placed pieces, undo order.
    GameInProgress::TangramRun currentMap() const;
    /// Stores the map in progress when it changed since the last store and no piece is in a
    /// finger (a half move is never stored); called at the end of every move.
    void persistMap();

    /// The top bar's hint button: places one piece at its solution, spending a hint; nothing (and
    /// nothing spent) when every movable piece already lies at its solution.
    void useHint();

    /// The back key: closes a dialog or the panel, undoes, or goes back to the map grid.
    void deviceBackPressed();

    /// The landing marker of a drag while the magnet is off (TangramLandingMarker).
    engine::ClippingNode* getMagnetOverlay() const { return marker.getOverlay(); }
    engine::ColorLayer* getMarkerLayer() const { return marker.getLayer(); }
    bool isMarkerValid() const { return marker.isValid(); }

    /// Pieces refuse touches while input is blocked (dialogs, level end).
    bool isInputBlocked() const { return inputBlocked; }
    void setInputBlocked(bool blocked) { inputBlocked = blocked; }

    CollectionTopMenu* getTopBar() const { return topBar; }
    engine::Node* getTrayNode() const { return layout.getTrayNode(); }
    /// Height of the tray the last layout made.
    float getTrayHeight() const { return layout.getTrayHeight(); }
    int getBannerHeight() const { return layout.getBannerHeight(); }

protected:
    friend class engine::CreateAccess;
    TangramScene() = default;

private:
    /// What the moves tell the top bar, the store and the solve sequence.
    void connectMoves();
    void showLevelEndPanel();
    void onNextMap(engine::Node* sender);
    void onWorldCompleted(engine::Node* sender);
    /// Closes the panel and gives input and the top bar back.
    void closeLevelEnd();
    /// Loads the next map of the world, or goes to the title's game list after the last.
    void goToNextMap(bool countFreeButton);
    void goToTitle(SceneFlow::Screen title);
    /// What the map's pieces ask and tell this screen.
    void connectPieces();
    /// Places the stored pieces: hints first, then in undo order; false when one does not fit.
    bool restoreMap(const GameInProgress::TangramRun& run);

    CollectionTopMenu* topBar = nullptr;
    TangramLandingMarker marker;
    BackKeyListener backKey;
    bool levelEnded = false;
    TangramMap* map = nullptr;
    TangramPlayLayout layout;
    bool inputBlocked = false;
    TangramMoves moves;
    bool leaving = false;  // a scene change to the title is under way
    /// The map is stored as solved: nothing of it is left to resume.
    bool mapFinished = false;
    /// Placing stored pieces: no stores (and the moves make no sound).
    bool restoring = false;
    TangramMapInProgress inProgress;
    /// TangramMapInProgress::fingerprintOf the loaded map.
    int fingerprint = 0;
};
