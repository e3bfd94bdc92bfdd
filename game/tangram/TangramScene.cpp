/*
 * Builds the play screen and runs a map from loading to the level-end panel. Once init has loaded
 * the register's active map, its pieces report through callbacks to the moves and the landing
 * marker; the moves in turn light the undo button, store the map in progress and start the solve
 * sequence. That sequence goes from callLevelEnd through a delay and the rating prompt to
 * showLevelEndPanel, then on to the next map in this same scene or out to the title. The flags
 * levelEnded, inputBlocked, mapFinished, restoring and leaving decide which steps may still run.
 */
#include "game/tangram/TangramScene.h"

#include <algorithm>
#include <string>

#include "engine/core/Director.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/TransitionFade.h"
#include "engine/ui/MenuItem.h"
#include "game/host/ZelInterface.h"
#include "game/progress/CollectionDB.h"
#include "game/progress/SoundEffects.h"
#include "game/tangram/CollectionTopMenu.h"
#include "game/tangram/TangramDB.h"
#include "game/tangram/TangramMap.h"
#include "game/tangram/TangramMapInProgress.h"
#include "game/tangram/TangramPhysicsOverlay.h"
#include "game/tangram/TangramSceneRules.h"
#include "game/tangram/TangramSolveEffect.h"
#include "game/tangram/TangramSolveRecord.h"
#include "game/tangram/TangramTile.h"
#include "game/tangram/TangramWorld.h"
#include "game/ui/SceneFlow.h"
#include "game/ui/StoreRating.h"

namespace {
// The screen's own colour, under everything.
constexpr engine::Color4B CLEAR_COLOUR{183, 171, 161, 255};
constexpr int CLEAR_Z = 0;
constexpr const char* LEVEL_END_TIMER = "LEVEL_END_DELAY";
constexpr const char* MAP_NULL_EVENT = "ERROR.MAPNULL";
constexpr int FREE_BUTTON_EVERY = 3;

// The visible area need not start at zero, so its origin is added: origin (0, 40) with 720 x 1200
// visible gives (360, 640).
engine::Vec2 visibleCentre() {
    engine::Director* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    return director->getVisibleOrigin() + engine::Vec2(visible.width / 2, visible.height / 2);
}

// Names the menus show for the selection: pack name and entry name (empty when missing).
void selectedNames(std::string& pack, std::string& entry) {
    CollectionDB* db = CollectionDB::sharedDB();
    pack.clear();
    entry.clear();
    const CollectionPackage* package = db->getPackage(db->getParcelID());
    if (!package) {
        return;
    }
    pack = package->name;
    if (const ColPackNameID* chosen = db->selectedEntry()) {
        entry = chosen->name;
    }
}

}  // namespace

// --- building ------------------------------------------------------------------------------------

TangramScene* TangramScene::create() { return engine::createAndInit<TangramScene>(); }

engine::Scene* TangramScene::createScene() { return create(); }

// The top bar has to exist before loadMap, which writes the caption and reads the bar's height. A
// map that fails to load ends init with false before the banner timer starts.
bool TangramScene::init() {
    if (!engine::Scene::init()) {
        return false;
    }
    levelEnded = false;
    inputBlocked = false;
    engine::Director* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    const engine::Vec2 origin = director->getVisibleOrigin();

    engine::ColorLayer* clear =
        engine::ColorLayer::create(CLEAR_COLOUR, visible.width, visible.height);
    clear->setPosition(origin);
    addChild(clear, CLEAR_Z);
    layout.buildBackground(*this);

    topBar = CollectionTopMenu::create(
        [this](engine::Node*) {
            CollectionDB::sharedDB()->playSE(SE_BUTTON_PRESS);
            moves.undoLast();
        },
        [this](engine::Node*) { moves.resetAll(); }, [this](engine::Node*) { moves.useHint(); },
        [this](engine::Node*) { inputBlocked = true; },
        [this](engine::Node*) {
            // A dialog may close while the map is already solved.
            inputBlocked = levelEnded;
            // "Enable all" of the bar also lit undo with nothing to undo.
            if (!levelEnded) {
                topBar->enableUndoButton(moves.canUndo());
            }
        });
    if (!topBar) {
        return false;
    }
    connectMoves();
    addChild(topBar, TOP_BAR_Z, TOP_BAR_TAG);

    layout.buildTray(*this);

    TangramDB* reg = TangramDB::getInstance();
    loadMap(reg->getActiveMap(), reg->getActiveWorld());
    if (!map) {
        return false;
    }
    schedule([this](float) { layout.followBanner(map, topBar->occupiedSize.height); },
             BANNER_TIMER);
    return true;
}

// Pack and entry are checked before the selection is touched. The map number can be checked only
// after transferStartData, when the register's active world is known, so a null from there on
// leaves the selection on the refused run.
engine::Scene* TangramScene::createResumed(const GameInProgress::TangramRun& run) {
    CollectionDB* db = CollectionDB::sharedDB();
    const CollectionPackage* package = db->getPackage(run.pack);
    if (!package || run.entry >= static_cast<int>(package->entries.size())) {
        return nullptr;
    }
    db->packMenuPage = run.page;
    db->setParcelID(run.pack);
    db->packEntryIndex = run.entry;
    db->mapIndex = run.map;
    db->transferStartData();
    const TangramWorld* world = TangramDB::getInstance()->getActiveWorld();
    if (!world || run.map >= world->getMapCount()) {
        return nullptr;
    }
    // The looks go to the map before init, because they are meant for the load that init performs.
    if (TangramMap* map = TangramDB::getInstance()->getActiveMap()) {
        map->keepLooksForNextLoad(TangramMapInProgress::drawnLooks(run));
    }
    // Built with the store left alone until the pieces are back: the map's empty start must not
    // replace the stored state.
    auto* scene = new TangramScene();
    scene->restoring = true;
    // Quiet and restoring cover both init and restoreMap and are lifted on success and failure
    // alike. The persistMap below would return at once if restoring were still set.
    scene->moves.setQuiet(true);
    const bool built = scene->init() && scene->restoreMap(run);
    scene->moves.setQuiet(false);
    scene->restoring = false;
    if (built) {
        // A state that did not keep the looks gets those just drawn, so that they last from now on.
        scene->persistMap();
    }
    return engine::autoreleased(scene, built);
}

// Needs a finished init: loadMap computes the fingerprint handed over here and empties the moves,
// so pieces placed any earlier would lose their undo order.
bool TangramScene::restoreMap(const GameInProgress::TangramRun& run) {
    if (!map || !TangramMapInProgress::placeStoredPieces(*map, run, fingerprint)) {
        return false;
    }
    // sortTiles switched the undo button off during loading, so it is set again here; it stays off
    // if placing the pieces has ended the level.
    topBar->enableUndoButton(moves.canUndo() && !levelEnded);
    inProgress.storedAs(run);
    return true;
}

GameInProgress::TangramRun TangramScene::currentMap() const {
    return TangramMapInProgress::snapshot(map, moves.undoOrder(), fingerprint);
}

// Holds the reasons not to store in one place, so callers can call it after a move without
// checking anything first.
void TangramScene::persistMap() {
    engine::Director* director = engine::Director::getInstance();
    // Once another scene is on its way in, this map has been left (or solved and left).
    const bool replaced =
        director->getNextScene() || (isRunning() && director->getRunningScene() != this);
    // leaving and mapFinished protect a store that was cleared on purpose: after goToTitle or the
    // booking of a solve, a late call would otherwise bring the map back.
    if (restoring || leaving || mapFinished || !map || replaced) {
        return;
    }
    if (std::any_of(map->tiles.begin(), map->tiles.end(),
                    [](const TangramTile* piece) { return piece->isDragging(); })) {
        return;
    }
    inProgress.store(currentMap());
}

// After onExit this does nothing, as map is already null. It matters for a scene that was built
// but never shown, such as a failed resume.
TangramScene::~TangramScene() { setMap(nullptr); }

void TangramScene::onEnter() {
    engine::Scene::onEnter();
    backKey.start(this, [this] { deviceBackPressed(); });
}

void TangramScene::onExit() {
    backKey.stop();
    engine::Scene::onExit();
    // The map belongs to the register: let it go now, so that a later scene can show it again.
    setMap(nullptr);
}

// Retains the new map before letting the old one go. The old map is cleaned up only when its
// parent is this scene or no TangramScene at all; if another one has taken it over, just the
// reference is released. Passing the current map changes nothing, not even levelEnded.
void TangramScene::setMap(TangramMap* newMap) {
    if (newMap == map) {
        return;
    }
    if (newMap) {
        newMap->retain();
    }
    if (map) {
        // Another play scene that took the map over has reloaded it for itself.
        auto* owner = dynamic_cast<TangramScene*>(map->getParent());
        if (!owner || owner == this) {
            map->cleanUpMap();
            if (owner == this) {
                map->removeFromParent();
            }
        }
        map->release();
    }
    map = newMap;
    if (map) {
        TangramPhysicsOverlay::attachTo(map, this);
    }
    // Moves and marker change together with the map, null included, so neither goes on working
    // with the one just released.
    moves.setMap(map);
    marker.detach();
    levelEnded = false;
}

// --- a map ---------------------------------------------------------------------------------------

void TangramScene::loadMap(TangramMap* newMap, TangramWorld* mapWorld) {
    // The flags of the previous map are reset before anything else; while mapFinished stayed true,
    // persistMap would refuse to store the new map.
    moves.clear();
    levelEnded = false;
    mapFinished = false;
    if (!newMap || !mapWorld) {
        setMap(nullptr);
        ZelInterface::sendEvent(MAP_NULL_EVENT);
        return;
    }
    // setMap ignores a map it already has, so going through null makes a reload of the same map
    // pass through the clean-up and the detaching as well.
    setMap(nullptr);
    setMap(newMap);

    std::string pack, entry;
    selectedNames(pack, entry);
    // The register counts maps from 0, the caption and the events from 1: index 11 is shown as 12.
    const int number = TangramDB::getInstance()->getActiveMapIndex() + 1;
    topBar->setMapStats(pack, tangram_rules::mapCaption(entry, number));

    const int code = newMap->loadData(mapWorld->getName(), TangramDB::getActiveGameMode());
    // A failed load drops the map again, so after loadMap a non-null map means a loaded one. init
    // relies on this for its result.
    if (code != TangramMap::LOAD_OK) {
        setMap(nullptr);
        ZelInterface::sendEvent(tangram_rules::mapErrorEvent(code, pack, entry, number));
        return;
    }
    if (!entry.empty()) {
        ZelInterface::sendEvent(tangram_rules::mapStartEvent(pack, entry, number));
    }

    connectPieces();
    layout.resetTray();
    // A scene that has not let go of this map yet (still fading out) must not keep it.
    if (newMap->getParent()) {
        // The reference taken by setMap keeps the map alive while it has no parent.
        newMap->removeFromParent();
    }
    addChild(newMap, MAP_Z, MAP_TAG);
    marker.attachTo(map);
    sortTiles();
    // Has to be set before persistMap, because currentMap puts it into the snapshot.
    fingerprint = TangramMapInProgress::fingerprintOf(map);
    persistMap();  // a new map is the game in progress from its first frame
}

void TangramScene::connectPieces() {
    TangramTile::Callbacks callbacks;
    // The flag is read each time a piece asks, not copied, so a dialog opened after loading stops
    // touches too.
    callbacks.inputBlocked = [this] { return inputBlocked; };
    callbacks.placedChanging = [this](TangramTile* piece, bool placed) {
        moves.onPlacedChanging(piece, placed);
    };
    callbacks.showMarker = [this](bool visible) { marker.setVisible(visible); };
    callbacks.moveMarker = [this](TangramTile* piece, int gx, int gy, bool valid) {
        marker.moveTo(piece, gx, gy, valid);
    };
    // A persistMap called while the piece was still in the finger stored nothing, so the end of
    // the drag asks again.
    callbacks.dragEnded = [this](TangramTile*) { persistMap(); };
    for (TangramTile* piece : map->tiles) {
        piece->setCallbacks(callbacks);
    }
}

// Also empties the moves and darkens the undo button, so calling it in the middle of a map gives
// up the undo order.
void TangramScene::sortTiles() {
    if (!map) {
        return;
    }
    layout.layOut(*map, topBar->occupiedSize.height);
    topBar->enableUndoButton(false);
    moves.clear();
    map->makeMapBorder();
}

// --- bookkeeping
// -----------------------------------------------------------------------------------

void TangramScene::connectMoves() {
    TangramMoves::Callbacks callbacks;
    callbacks.undoAvailable = [this](bool on) { topBar->enableUndoButton(on); };
    callbacks.moved = [this] { persistMap(); };
    callbacks.solved = [this] { callLevelEnd(); };
    // The hint is paid for here, once the moves report it spent; the bar is refreshed after the
    // count drops, and the hinted piece may have been the last one.
    callbacks.hintSpent = [this] {
        CollectionDB* db = CollectionDB::sharedDB();
        db->setHintNumber(db->getHintNumber() - 1);
        topBar->updateHintDisplay();
        checkGameEnd();
    };
    moves.setCallbacks(std::move(callbacks));
}

// Does nothing without a map or a board, and may be called again after the level has ended.
void TangramScene::checkGameEnd() {
    if (levelEnded || !map || !map->getBoard()) {
        return;
    }
    if (map->getBoard()->solved()) {
        callLevelEnd();
    }
}

void TangramScene::useHint() { moves.useHint(); }

// --- solved
// ----------------------------------------------------------------------------------------

void TangramScene::callLevelEnd() {
    // The solved callback and checkGameEnd both lead here and only the first call counts; a second
    // would count the finished map twice and replay the sound.
    if (levelEnded) {
        return;
    }
    levelEnded = true;
    TangramSolveRecord::countFinished();
    CollectionDB::sharedDB()->playSE(SE_LEVEL_SUCCESS);
    if (map && map->getBoardNode()) {
        // Removes a sweep left over from an earlier solve, so that SHINE_TAG stands for a single
        // child.
        removeChildByTag(SHINE_TAG);
        if (engine::Node* shine = TangramSolveEffect::create(map)) {
            addChild(shine, SHINE_Z, SHINE_TAG);
        }
    }
    // The panel is shown only when the delay has passed and the rating prompt calls back. During
    // that wait levelEnded keeps the back key from undoing a piece or leaving.
    scheduleOnce([this](float) { StoreRating::showRatingBox([this] { showLevelEndPanel(); }); },
                 LEVEL_END_DELAY, LEVEL_END_TIMER);
    topBar->setMenuEnabled(false);
    inputBlocked = true;
}

void TangramScene::showLevelEndPanel() {
    if (map) {
        for (TangramTile* t : map->tiles) {
            t->removeBorders();
        }
    }
    layout.clearBorders();
    // Booking comes before the panel, which shows its reward and both shares and takes its
    // button's target from it: the title when this solve completed the world, otherwise the next
    // map.
    const TangramSolveRecord record = TangramSolveRecord::book(map);
    // Solved and stored as solved: a kill from here on comes back to the title.
    mapFinished = true;
    const bool interstitial = ZelInterface::showInstertial();
    CollectionTopMenu::DialogCallback next;
    if (record.worldCompleted) {
        next = [this](engine::Node* sender) { onWorldCompleted(sender); };
    } else {
        next = [this](engine::Node* sender) { onNextMap(sender); };
    }
    engine::Node* panel =
        topBar->showLevelEnd(std::move(next), record.reward, record.before, record.after,
                             static_cast<int>(layout.getTrayHeight()), interstitial);
    panel->setPosition(visibleCentre());
    removeChildByTag(LEVEL_END_TAG);
    addChild(panel, LEVEL_END_Z, LEVEL_END_TAG);
    topBar->setMenuEnabled(false);
    inputBlocked = true;
}

// levelEnded stays true here; it is reset when the next map loads.
void TangramScene::closeLevelEnd() {
    removeChildByTag(LEVEL_END_TAG);
    inputBlocked = false;
    topBar->setMenuEnabled(true);
}

void TangramScene::onNextMap(engine::Node* sender) {
    closeLevelEnd();
    if (auto* item = dynamic_cast<engine::MenuItem*>(sender)) {
        item->setEnabled(false);
    }
    goToNextMap(true);
}

void TangramScene::onWorldCompleted(engine::Node* sender) {
    closeLevelEnd();
    if (auto* item = dynamic_cast<engine::MenuItem*>(sender)) {
        item->setEnabled(false);
    }
    goToTitle(SceneFlow::Screen::TITLE_ENTRY_PAGES);
}

// Works within the running scene: only when nextLevel finds no further map does it change to the
// title.
void TangramScene::goToNextMap(bool countFreeButton) {
    CollectionDB* db = CollectionDB::sharedDB();
    if (!db->nextLevel()) {
        goToTitle(SceneFlow::Screen::TITLE_GAME_LIST);
        return;
    }
    // Hands the selection that nextLevel has moved on to the register, so the active map and world
    // are read only afterwards.
    db->transferStartData();
    TangramDB* reg = TangramDB::getInstance();
    loadMap(reg->getActiveMap(), reg->getActiveWorld());
    if (countFreeButton) {
        // A counter going from 2 to 3 shows the free button, the step to 4 hides it again. Moving
        // on with the back key leaves both as they are.
        db->setFreeButtonCounter(db->getFreeButtonCounter() + 1);
        topBar->setFreeButtonVisible(db->getFreeButtonCounter() % FREE_BUTTON_EVERY == 0);
    }
    // The sweep keeps running behind the panel and ends here; on the way to the title it stays
    // visible through the fade.
    removeChildByTag(SHINE_TAG);
}

// Only the first call acts. leaving is set before the store is cleared, so no persistMap during
// the fade can fill it again.
void TangramScene::goToTitle(SceneFlow::Screen title) {
    if (leaving) {
        return;
    }
    leaving = true;
    inputBlocked = true;
    GameInProgress::clear();
    if (engine::Scene* next =
            engine::TransitionFade::create(TITLE_FADE, SceneFlow::create(title))) {
        engine::Director::getInstance()->replaceScene(next);
    }
}

// Each press does one thing, tried in this order: a dialog of the bar, the level-up dialog, the
// panel, an undo, and last the way out. With three moves to undo, the fourth press goes to the map
// grid.
void TangramScene::deviceBackPressed() {
    CollectionDB::sharedDB()->playSE(SE_BUTTON_BACK);
    if (leaving) {
        return;
    }
    if (topBar->deviceBackPressed()) {
        return;
    }
    if (getChildByTag(LEVEL_UP_DIALOG_TAG)) {
        topBar->closeLevelUpDialog();
        removeChildByTag(LEVEL_UP_DIALOG_TAG);
        return;
    }
    if (getChildByTag(LEVEL_END_TAG)) {
        closeLevelEnd();
        goToNextMap(false);
        return;
    }
    // Solved and waiting for the panel: taking a piece back now would undo a finished map.
    if (levelEnded && map) {
        return;
    }
    if (map && moves.canUndo()) {
        moves.undoLast();
        return;
    }
    goToTitle(SceneFlow::Screen::TITLE_MAP_GRID);
}
