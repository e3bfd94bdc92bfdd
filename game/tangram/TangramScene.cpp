#include "game/tangram/TangramScene.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/platform/Settings.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TransitionFade.h"
#include "engine/ui/MenuItem.h"
#include "game/host/ZelInterface.h"
#include "game/progress/CollectionDB.h"
#include "game/progress/LevelEndCount.h"
#include "game/progress/SoundEffects.h"
#include "game/tangram/CollectionTopMenu.h"
#include "game/tangram/TangramDB.h"
#include "game/tangram/TangramMap.h"
#include "game/tangram/TangramPhysicsOverlay.h"
#include "game/tangram/TangramSceneRules.h"
#include "game/tangram/TangramSolveEffect.h"
#include "game/tangram/TangramTile.h"
#include "game/tangram/TangramTray.h"
#include "game/tangram/TangramWorld.h"
#include "game/ui/SceneFlow.h"
#include "game/ui/StoreRating.h"

namespace {
// The screen's own colour, under everything.
constexpr engine::Color4B kClearColour{183, 171, 161, 255};
constexpr int kClearZ = 0;
constexpr const char* kBackgroundImage = "BGTopStretchY.png";
constexpr const char* kShadowFrame = "BGBottomShadow.png";
constexpr int kShadowZ = 0;
constexpr int kBorderLayerZ = 0;
constexpr float kFixedPieceAway = -500;
constexpr const char* kLevelEndTimer = "LEVEL_END_DELAY";
constexpr const char* kMapNullEvent = "ERROR.MAPNULL";
constexpr int kFreeButtonEvery = 3;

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

// The colours, decorations and tray order the stored map was shown with; what the state does
// not say is left out and drawn anew.
TangramMap::DrawnLooks drawnLooks(const GameInProgress::TangramRun& run) {
    TangramMap::DrawnLooks looks;
    for (const GameInProgress::TangramRun::Piece& piece : run.pieces) {
        if (piece.colour >= 0 && piece.lookSeed > 0) {
            looks.pieces.push_back({piece.id, piece.colour, piece.lookSeed});
        }
    }
    looks.trayOrder = run.tray;
    return looks;
}

float solvedShare(const TangramWorld* world) {
    if (!world || world->getMapCount() <= 0) {
        return 0.0f;
    }
    return static_cast<float>(world->getDoneCount()) / static_cast<float>(world->getMapCount());
}
}  // namespace

// --- building ------------------------------------------------------------------------------------

TangramScene* TangramScene::create() {
    auto* scene = new TangramScene();
    if (scene->init()) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

engine::Scene* TangramScene::createScene() { return create(); }

bool TangramScene::init() {
    if (!engine::Scene::init()) {
        return false;
    }
    resetList.clear();
    undoHistory.clear();
    levelEnded = false;
    inputBlocked = false;
    bannerHeight = 0;
    engine::Director* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    const engine::Vec2 origin = director->getVisibleOrigin();

    engine::ColorLayer* clear =
        engine::ColorLayer::create(kClearColour, visible.width, visible.height);
    clear->setPosition(origin);
    addChild(clear, kClearZ);
    buildBackground();

    topBar = CollectionTopMenu::create(
        [this](engine::Node*) {
            CollectionDB::sharedDB()->playSE(SE_BUTTON_PRESS);
            undoLastPiece();
        },
        [this](engine::Node*) { resetAllPieces(); }, [this](engine::Node*) { useHint(); },
        [this](engine::Node*) { inputBlocked = true; },
        [this](engine::Node*) {
            // A dialog may close while the map is already solved.
            inputBlocked = levelEnded;
            // "Enable all" of the bar also lit undo with nothing to undo.
            if (!levelEnded) {
                topBar->enableUndoButton(!undoHistory.empty());
            }
        });
    if (!topBar) {
        return false;
    }
    addChild(topBar, TOP_BAR_Z, TOP_BAR_TAG);

    trayNode = engine::Node::create();
    trayNode->setPosition(origin);
    addChild(trayNode, TRAY_Z, TRAY_TAG);

    TangramDB* reg = TangramDB::getInstance();
    loadMap(reg->getActiveMap(), reg->getActiveWorld());
    if (!map) {
        return false;
    }
    schedule([this](float) { checkBanner(); }, BANNER_TIMER);
    return true;
}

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
    if (TangramMap* map = TangramDB::getInstance()->getActiveMap()) {
        map->keepLooksForNextLoad(drawnLooks(run));
    }
    // Built with the store left alone until the pieces are back: the map's empty start must not
    // replace the stored state.
    auto* scene = new TangramScene();
    scene->restoring = true;
    const bool built = scene->init() && scene->restoreMap(run);
    scene->restoring = false;
    if (!built) {
        delete scene;
        return nullptr;
    }
    // A state that did not keep the looks gets those just drawn, so that they last from now on.
    scene->persistMap();
    scene->autorelease();
    return scene;
}

TangramTile* TangramScene::pieceWithId(int id) const {
    if (!map) {
        return nullptr;
    }
    const auto it = std::find_if(map->tiles.begin(), map->tiles.end(),
                                 [id](const TangramTile* t) { return t->getTileId() == id; });
    return it == map->tiles.end() ? nullptr : *it;
}

std::vector<TangramTile*> TangramScene::piecesById() const {
    std::vector<TangramTile*> sorted = map ? map->tiles : std::vector<TangramTile*>{};
    std::sort(sorted.begin(), sorted.end(), [](const TangramTile* a, const TangramTile* b) {
        return a->getTileId() < b->getTileId();
    });
    return sorted;
}

bool TangramScene::restoreMap(const GameInProgress::TangramRun& run) {
    if (!map || !map->getBoard() || run.fingerprint != fingerprint ||
        run.pieces.size() != map->tiles.size()) {
        return false;
    }
    // Pieces are named by their map-file id: the tray order is not the stored order.
    const std::vector<TangramTile*> pieces = piecesById();
    bool fits = true;
    // Hint pieces lie at their solution and are in no undo order; the others follow the order
    // they were placed in, each tested as its drop was.
    for (std::size_t i = 0; i < run.pieces.size() && fits; ++i) {
        const GameInProgress::TangramRun::Piece& stored = run.pieces[i];
        TangramTile* piece = pieces[i];
        fits = stored.id == piece->getTileId();
        if (!fits || !stored.placed) {
            continue;
        }
        if (!piece->isEnabled() || piece->isLocked()) {
            fits = false;
        } else if (stored.byHint) {
            const TangramGridPoint s = piece->getSolutionPos();
            fits = static_cast<int>(std::trunc(s.x)) == stored.x &&
                   static_cast<int>(std::trunc(s.y)) == stored.y;
            if (fits) {
                piece->placeTileAt(engine::Vec2(s.x, s.y), true);
                piece->redrawTexture();
            }
        } else {
            fits = std::count(run.undo.begin(), run.undo.end(), stored.id) == 1;
        }
    }
    for (std::size_t k = 0; k < run.undo.size() && fits; ++k) {
        TangramTile* piece = pieceWithId(run.undo[k]);
        const auto stored = std::find_if(run.pieces.begin(), run.pieces.end(),
                                         [id = run.undo[k]](const auto& p) { return p.id == id; });
        fits = piece && stored != run.pieces.end() && stored->placed && !stored->byHint &&
               piece->restorePlacement(stored->x, stored->y);
    }
    if (!fits) {
        return false;
    }
    topBar->enableUndoButton(!undoHistory.empty() && !levelEnded);
    lastStored = run;
    return true;
}

GameInProgress::TangramRun TangramScene::currentMap() const {
    GameInProgress::TangramRun run;
    const CollectionDB* db = CollectionDB::sharedDB();
    run.page = db->packMenuPage;
    run.pack = db->getParcelID();
    run.entry = db->packEntryIndex;
    run.map = db->mapIndex;
    run.fingerprint = fingerprint;
    if (!map) {
        return run;
    }
    for (const TangramTile* piece : piecesById()) {
        GameInProgress::TangramRun::Piece stored;
        stored.id = piece->getTileId();
        const bool fixed =
            piece->getBoard() && piece->getBoard()->piece(piece->getBoardIndex()).fixed;
        stored.placed = piece->isPlaced() && !fixed;
        if (stored.placed) {
            stored.byHint = piece->isLocked();
            const engine::Vec2 at = piece->getPlacedPos();
            stored.x = static_cast<int>(at.x);
            stored.y = static_cast<int>(at.y);
        }
        stored.colour = piece->getColourIndex();
        stored.lookSeed = piece->getLookSeed();
        run.pieces.push_back(stored);
    }
    for (const TangramTile* piece : map->tiles) {
        run.tray.push_back(piece->getTileId());
    }
    for (int index : undoHistory.items()) {
        if (index >= 0 && index < static_cast<int>(map->tiles.size())) {
            run.undo.push_back(map->tiles[static_cast<std::size_t>(index)]->getTileId());
        }
    }
    return run;
}

int TangramScene::mapFingerprint() const {
    // FNV-1a over what a placement depends on: each piece's shape, solution and fixed mark,
    // in an order that does not depend on the load.
    constexpr uint32_t FNV_OFFSET = 2166136261u;
    constexpr uint32_t FNV_PRIME = 16777619u;
    constexpr float SUBCELL = 16.0f;
    const auto mix = [](uint32_t& hash, int value) {
        hash = (hash ^ static_cast<uint32_t>(value)) * FNV_PRIME;
    };
    const TangramBoard* board = map ? map->getBoard() : nullptr;
    if (!board) {
        return 0;
    }
    std::vector<uint32_t> pieceHashes;
    for (int i = 0; i < board->pieceCount(); ++i) {
        const TangramBoard::Piece& piece = board->piece(i);
        uint32_t hash = FNV_OFFSET;
        for (int v : piece.points) mix(hash, v);
        for (int v : piece.hull) mix(hash, v);
        mix(hash, static_cast<int>(std::lround(piece.solution.x * SUBCELL)));
        mix(hash, static_cast<int>(std::lround(piece.solution.y * SUBCELL)));
        mix(hash, piece.fixed ? 1 : 0);
        pieceHashes.push_back(hash);
    }
    std::sort(pieceHashes.begin(), pieceHashes.end());
    uint32_t hash = FNV_OFFSET;
    for (uint32_t h : pieceHashes) mix(hash, static_cast<int>(h));
    return static_cast<int>(hash & 0x7fffffffu);
}

void TangramScene::persistMap() {
    engine::Director* director = engine::Director::getInstance();
    // Once another scene is on its way in, this map has been left (or solved and left).
    const bool replaced =
        director->getNextScene() || (isRunning() && director->getRunningScene() != this);
    if (restoring || leaving || mapFinished || !map || replaced) {
        return;
    }
    if (std::any_of(map->tiles.begin(), map->tiles.end(),
                    [](const TangramTile* piece) { return piece->isDragging(); })) {
        return;
    }
    GameInProgress::TangramRun run = currentMap();
    if (run == lastStored && GameInProgress::stored() == GameInProgress::Game::TANGRAM) {
        return;
    }
    GameInProgress::saveTangram(run);
    lastStored = std::move(run);
}

void TangramScene::buildBackground() {
    engine::Director* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    engine::Texture* texture = engine::TextureCache::getInstance()->addImage(kBackgroundImage);
    if (!texture) {
        return;  // logged by the cache; the clear colour shows instead
    }
    texture->setFilter(engine::TextureFilter::Linear);
    texture->setWrap(engine::TextureWrap::Repeat, engine::TextureWrap::Repeat);
    const engine::Size image = texture->getContentSize();
    // Widened to the screen: the texture repeats across it.
    background =
        engine::Sprite::createWithTexture(texture, engine::Rect(0, 0, visible.width, image.height));
    background->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
    background->setPosition(director->getVisibleOrigin());
    if (image.height > 0) {
        background->setScaleY(visible.height / image.height);
    }
    addChild(background, BACKGROUND_Z, BACKGROUND_TAG);
}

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
    marker.detach();
    resetList.clear();
    undoHistory.clear();
    levelEnded = false;
}

// --- a map ---------------------------------------------------------------------------------------

void TangramScene::loadMap(TangramMap* newMap, TangramWorld* mapWorld) {
    resetList.clear();
    levelEnded = false;
    mapFinished = false;
    if (!newMap || !mapWorld) {
        setMap(nullptr);
        ZelInterface::sendEvent(kMapNullEvent);
        return;
    }
    setMap(nullptr);
    setMap(newMap);

    std::string pack, entry;
    selectedNames(pack, entry);
    const int number = TangramDB::getInstance()->getActiveMapIndex() + 1;
    topBar->setMapStats(pack, tangram_rules::mapCaption(entry, number));

    const int code = newMap->loadData(mapWorld->getName(), TangramDB::getActiveGameMode());
    if (code != TangramMap::LOAD_OK) {
        setMap(nullptr);
        ZelInterface::sendEvent(tangram_rules::mapErrorEvent(code, pack, entry, number));
        return;
    }
    if (!entry.empty()) {
        ZelInterface::sendEvent(tangram_rules::mapStartEvent(pack, entry, number));
    }

    connectPieces();
    trayNode->removeAllChildren();
    borderLayer = engine::Node::create();
    trayNode->addChild(borderLayer, kBorderLayerZ);
    // A scene that has not let go of this map yet (still fading out) must not keep it.
    if (newMap->getParent()) {
        newMap->removeFromParent();
    }
    addChild(newMap, MAP_Z, MAP_TAG);
    marker.attachTo(map);
    sortTiles();
    fingerprint = mapFingerprint();
    persistMap();  // a new map is the game in progress from its first frame
}

void TangramScene::connectPieces() {
    TangramTile::Callbacks callbacks;
    callbacks.inputBlocked = [this] { return inputBlocked; };
    callbacks.placedChanging = [this](TangramTile* piece, bool placed) {
        onTilePlaced(piece, placed);
    };
    callbacks.showMarker = [this](bool visible) { marker.setVisible(visible); };
    callbacks.moveMarker = [this](TangramTile* piece, int gx, int gy, bool valid) {
        marker.moveTo(piece, gx, gy, valid);
    };
    callbacks.dragEnded = [this](TangramTile*) { persistMap(); };
    for (TangramTile* piece : map->tiles) {
        piece->setCallbacks(callbacks);
    }
}

void TangramScene::sortTiles() {
    if (!map) {
        return;
    }
    engine::Director* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    const engine::Vec2 origin = director->getVisibleOrigin();
    bannerHeight = ZelInterface::getBannerHeight();

    int widest = 0, tallest = 0;
    for (const TangramTile* t : map->tiles) {
        if (!t->isEnabled()) {
            continue;
        }
        widest = std::max(widest, t->getWidthCells());
        tallest = std::max(tallest, t->getHeightCells());
    }
    const TangramTray tray(map->useableTileNumber(), map->tilesPerLine(), visible.width);
    const float scale = tray.pieceScale(std::max(widest, tallest));
    const float side = tray.slotSide();
    std::size_t slot = 0;
    for (TangramTile* piece : map->tiles) {
        if (piece->isEnabled() && slot < tray.slots().size()) {
            const engine::Vec2 at = tray.slots()[slot++];
            piece->setScale(scale);
            piece->setPosition(
                tray.piecePosition(at, piece->getWidthCells(), piece->getHeightCells(), scale));
            piece->setTraySlot(engine::Rect(at, engine::Size(side, side)));
        } else {
            piece->setPosition(kFixedPieceAway, kFixedPieceAway);
        }
        piece->setTag(TILE_TAG_BASE + piece->getTileId());
        if (!piece->getParent()) {
            trayNode->addChild(piece, TangramTile::kTrayZ);
        }
    }

    if (borderLayer) {
        borderLayer->removeAllChildren();
    }
    trayHeight = tray.height();
    trayNode->setContentSize(engine::Size(tray.width(), tray.height()));
    trayNode->setPositionY(origin.y + static_cast<float>(bannerHeight));
    placeMapAndBackdrop(0);
    for (TangramTile* piece : map->tiles) {
        piece->addTileBordersToNode(borderLayer, map->getScale());
    }

    topBar->enableUndoButton(false);
    engine::Sprite* shadow = engine::Sprite::createWithSpriteFrameName(kShadowFrame);
    shadow->setAnchorPoint(engine::Vec2(0, 1));
    shadow->setPosition(0, tray.height());
    if (shadow->getContentSize().width > 0) {
        shadow->setScaleX(visible.width / shadow->getContentSize().width);
    }
    trayNode->addChild(shadow, kShadowZ);
    undoHistory.clear();
    map->makeMapBorder();
}

void TangramScene::placeMapAndBackdrop(float minAxisScale) {
    if (!map) {
        return;
    }
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const float barHeight = topBar->occupiedSize.height;
    const TangramTray::MapPlacement placement =
        TangramTray::placeMap(engine::Rect(trayNode->getPosition(), trayNode->getContentSize()),
                              visible.height, barHeight, map->getContentSize(), minAxisScale);
    map->setPosition(placement.centre);
    map->setScale(placement.scale);
    if (background) {
        float y = 0, scaleY = 1;
        TangramTray::backdropSpan(placement, visible.height, barHeight,
                                  background->getContentSize().height, y, scaleY);
        background->setPositionY(y);
        background->setScaleY(scaleY);
    }
}

void TangramScene::checkBanner() {
    const int height = ZelInterface::getBannerHeight();
    if (height <= bannerHeight) {
        return;
    }
    bannerHeight = height;
    trayNode->setPositionY(engine::Director::getInstance()->getVisibleOrigin().y +
                           static_cast<float>(height));
    placeMapAndBackdrop(TangramTray::MIN_BANNER_SCALE);
    if (map) {
        for (TangramTile* piece : map->tiles) {
            piece->recalcPos();
        }
    }
}

// --- bookkeeping
// -----------------------------------------------------------------------------------

int TangramScene::indexOf(const TangramTile* piece) const {
    if (!map) {
        return -1;
    }
    const auto it = std::find(map->tiles.begin(), map->tiles.end(), piece);
    return it == map->tiles.end() ? -1 : static_cast<int>(it - map->tiles.begin());
}

void TangramScene::onTilePlaced(TangramTile* piece, bool placed) {
    if (placed && !restoring) {
        CollectionDB::sharedDB()->playSE(SE_PLACE_PIECE);
    }
    if (!piece || piece->isLocked() || !map) {
        return;
    }
    int onMap = 0, notEnabled = 0;
    for (const TangramTile* t : map->tiles) {
        if (t->isPlaced() && t->isEnabled()) {
            ++onMap;
        }
        if (!t->isEnabled()) {
            ++notEnabled;
        }
    }
    const int count = placed ? onMap + 1 : onMap - 1;
    topBar->enableUndoButton(count > 0);
    const int index = indexOf(piece);
    if (placed) {
        if (index >= 0) {
            undoHistory.push(index);
        }
        if (onMap + 1 + notEnabled >= static_cast<int>(map->tiles.size())) {
            callLevelEnd();
        }
    } else {
        undoHistory.removeAll(index);
    }
}

void TangramScene::addToResetList(TangramTile* piece) {
    if (!piece) {
        return;
    }
    if (std::find(resetList.begin(), resetList.end(), piece) == resetList.end()) {
        resetList.push_back(piece);
    }
}

void TangramScene::sendBackResetList() {
    // Copied first: sending a piece back reports to this scene.
    const std::vector<TangramTile*> pending(resetList.rbegin(), resetList.rend());
    resetList.clear();
    for (TangramTile* piece : pending) {
        piece->resetPosition(true);
    }
}

void TangramScene::checkGameEnd() {
    if (levelEnded || !map || !map->getBoard()) {
        return;
    }
    if (map->getBoard()->solved()) {
        callLevelEnd();
    }
}

void TangramScene::undoLastPiece() {
    if (!map || undoHistory.empty()) {
        return;
    }
    const int index = undoHistory.popLast();
    if (index >= 0 && index < static_cast<int>(map->tiles.size())) {
        map->tiles[static_cast<std::size_t>(index)]->resetPosition(true);
    }
    if (undoHistory.empty()) {
        topBar->enableUndoButton(false);
    }
    persistMap();
}

void TangramScene::resetAllPieces() {
    undoHistory.clear();
    if (map) {
        for (TangramTile* t : map->tiles) {
            if (t->isEnabled() && t->isPlaced()) {
                t->resetPosition(true);
            }
        }
    }
    topBar->enableUndoButton(false);
    persistMap();
}

void TangramScene::useHint() {
    if (!map || map->tiles.empty()) {
        return;
    }
    auto candidates = [this](bool placedOnes) {
        std::vector<int> found;
        for (std::size_t i = 0; i < map->tiles.size(); ++i) {
            const TangramTile* t = map->tiles[i];
            if (!t->isEnabled() || t->isPlaced() != placedOnes) {
                continue;
            }
            if (placedOnes) {
                const TangramGridPoint s = t->getSolutionPos();
                const engine::Vec2 solution(std::trunc(s.x), std::trunc(s.y));
                if (t->getPlacedPos() == solution) {
                    continue;
                }
            }
            found.push_back(static_cast<int>(i));
        }
        return found;
    };
    const auto draw = [] { return std::rand(); };
    int index = tangram_rules::pickByDraw(candidates(false), draw);
    if (index < 0) {
        index = tangram_rules::pickByDraw(candidates(true), draw);
    }
    if (index < 0) {
        return;
    }

    TangramTile* piece = map->tiles[static_cast<std::size_t>(index)];
    undoHistory.removeAll(index);
    const TangramGridPoint solution = piece->getSolutionPos();
    for (TangramTile* blocker :
         map->hintBlockers(piece, static_cast<int>(solution.x), static_cast<int>(solution.y))) {
        addToResetList(blocker);
    }
    piece->placeTileAt(engine::Vec2(solution.x, solution.y), true);
    piece->redrawTexture();
    sendBackResetList();
    topBar->enableUndoButton(!undoHistory.empty());
    // The move is stored before the hint is spent: a kill in between costs the player nothing.
    persistMap();
    CollectionDB* db = CollectionDB::sharedDB();
    db->setHintNumber(db->getHintNumber() - 1);
    topBar->updateHintDisplay();
    checkGameEnd();
}

// --- solved
// ----------------------------------------------------------------------------------------

void TangramScene::callLevelEnd() {
    if (levelEnded) {
        return;
    }
    levelEnded = true;
    sendLevelEndAnalytics();
    CollectionDB::sharedDB()->playSE(SE_LEVEL_SUCCESS);
    if (map && map->getBoardNode()) {
        removeChildByTag(SHINE_TAG);
        if (engine::Node* shine = TangramSolveEffect::create(map)) {
            addChild(shine, SHINE_Z, SHINE_TAG);
        }
    }
    scheduleOnce([this](float) { StoreRating::showRatingBox([this] { showLevelEndPanel(); }); },
                 LEVEL_END_DELAY, kLevelEndTimer);
    topBar->setMenuEnabled(false);
    inputBlocked = true;
}

void TangramScene::sendLevelEndAnalytics() {
    const LevelEndCount count = LevelEndCount::record(FinishedGame::TANGRAM);
    if (const char* event = tangram_rules::levelEndMilestone(count.doneBefore)) {
        ZelInterface::sendFBEvent(event);
    }
    if (count.milestoneReached) {
        ZelInterface::sendFBEvent(LevelEndCount::MILESTONE_EVENT);
    }
}

void TangramScene::showLevelEndPanel() {
    if (map) {
        for (TangramTile* t : map->tiles) {
            t->removeBorders();
        }
    }
    if (borderLayer) {
        borderLayer->removeAllChildren();
    }
    TangramDB* reg = TangramDB::getInstance();
    TangramWorld* active = reg->getActiveWorld();
    const float before = solvedShare(active);
    int reward = 0;
    if (map && active && !map->isDone(active->getName())) {
        reward = reg->getActiveMapExp();
        map->setDone(active->getName());
    }
    // Solved and stored as solved: a kill from here on comes back to the title.
    mapFinished = true;
    GameInProgress::clear();
    float after = solvedShare(active);
    const bool interstitial = ZelInterface::showInstertial();
    const bool worldCompleted = after >= 1.0f && before != 1.0f;
    if (worldCompleted) {
        after = 1.0f;
    }
    CollectionTopMenu::DialogCallback next;
    if (worldCompleted) {
        next = [this](engine::Node* sender) { onWorldCompleted(sender); };
    } else {
        next = [this](engine::Node* sender) { onNextMap(sender); };
    }
    engine::Node* panel = topBar->showLevelEnd(std::move(next), reward, before, after,
                                               static_cast<int>(trayHeight), interstitial);
    panel->setPosition(visibleCentre());
    removeChildByTag(LEVEL_END_TAG);
    addChild(panel, LEVEL_END_Z, LEVEL_END_TAG);
    topBar->setMenuEnabled(false);
    inputBlocked = true;
}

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

void TangramScene::goToNextMap(bool countFreeButton) {
    CollectionDB* db = CollectionDB::sharedDB();
    if (!db->nextLevel()) {
        goToTitle(SceneFlow::Screen::TITLE_GAME_LIST);
        return;
    }
    db->transferStartData();
    TangramDB* reg = TangramDB::getInstance();
    loadMap(reg->getActiveMap(), reg->getActiveWorld());
    if (countFreeButton) {
        db->setFreeButtonCounter(db->getFreeButtonCounter() + 1);
        topBar->setFreeButtonVisible(db->getFreeButtonCounter() % kFreeButtonEvery == 0);
    }
    removeChildByTag(SHINE_TAG);
}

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
    if (map && !undoHistory.empty()) {
        undoLastPiece();
        return;
    }
    goToTitle(SceneFlow::Screen::TITLE_MAP_GRID);
}
