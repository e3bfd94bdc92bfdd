#include "game/tangram/TangramScene.h"

#include <algorithm>

#include "engine/render/ClippingNode.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Sprite.h"
#include "game/progress/CollectionDB.h"
#include "game/progress/SoundEffects.h"
#include "game/tangram/TangramDB.h"
#include "game/tangram/TangramMap.h"
#include "game/tangram/TangramPhysicsOverlay.h"
#include "game/tangram/TangramTile.h"

namespace {
TangramScene* g_current = nullptr;
// Stencil fragments of the silhouette at or below this alpha do not clip the marker in.
constexpr float kSilhouetteAlphaThreshold = 0.5f;
}  // namespace

TangramScene* TangramScene::getInstance() {
    if (!g_current) create();
    return g_current;
}

TangramScene* TangramScene::getExisting() { return g_current; }

TangramScene* TangramScene::create() {
    auto* scene = new TangramScene();
    if (scene->init()) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

bool TangramScene::init() {
    if (!engine::Scene::init()) return false;
    resetList.clear();
    undoHistory.clear();
    levelEnded = false;
    inputBlocked = false;
    world = std::make_unique<b2World>(b2Vec2(0.0f, 0.0f));
    world->SetAllowSleeping(false);
    // Nothing moves by itself and sensors never need time of impact.
    world->SetContinuousPhysics(false);
    world->SetContactListener(&contactListener);
    world->SetContactFilter(&contactFilter);
    g_current = this;
    return true;
}

TangramScene::~TangramScene() {
    // The pieces' bodies live in this scene's world: they must go before it does.
    setMap(nullptr);
    if (g_current == this) g_current = nullptr;
}

void TangramScene::onExit() {
    engine::Scene::onExit();
    if (map) map->cleanUpMap();
    if (g_current == this) g_current = nullptr;
}

void TangramScene::setMap(TangramMap* newMap) {
    if (newMap == map) return;
    if (newMap) newMap->retain();
    if (map) {
        map->cleanUpMap();
        map->release();
    }
    map = newMap;
    if (map) TangramPhysicsOverlay::attachTo(map);
    markerPiece = nullptr;
    magnetOverlay = nullptr;
    markerLayer = nullptr;
    markerValid = 1;
    resetList.clear();
    undoHistory.clear();
    levelEnded = false;
}

int TangramScene::indexOf(const TangramTile* piece) const {
    if (!map) return -1;
    const auto it = std::find(map->tiles.begin(), map->tiles.end(), piece);
    return it == map->tiles.end() ? -1 : static_cast<int>(it - map->tiles.begin());
}

void TangramScene::onTilePlaced(TangramTile* piece, bool placed) {
    if (placed) CollectionDB::sharedDB()->playSE(SE_PLACE_PIECE);
    if (!piece || piece->isLocked() || !map) return;
    int onMap = 0, notEnabled = 0;
    for (const TangramTile* t : map->tiles) {
        if (t->isPlaced() && t->isEnabled()) ++onMap;
        if (!t->isEnabled()) ++notEnabled;
    }
    const int index = indexOf(piece);
    if (placed) {
        if (index >= 0) undoHistory.push_back(index);
        if (onMap + 1 + notEnabled >= static_cast<int>(map->tiles.size())) callLevelEnd();
    } else {
        undoHistory.erase(std::remove(undoHistory.begin(), undoHistory.end(), index), undoHistory.end());
    }
}

void TangramScene::addToResetList(TangramTile* piece) {
    if (!piece) return;
    if (std::find(resetList.begin(), resetList.end(), piece) == resetList.end()) {
        resetList.push_back(piece);
    }
}

void TangramScene::sendBackResetList() {
    // Copied first: sending a piece back reports to this scene.
    const std::vector<TangramTile*> pending(resetList.rbegin(), resetList.rend());
    resetList.clear();
    for (TangramTile* piece : pending) piece->resetPosition(true);
}

void TangramScene::checkGameEnd() {
    if (levelEnded || !map) return;
    int done = 0;
    for (const TangramTile* t : map->tiles) {
        if (t->isPlaced() || t->isLocked() || !t->isEnabled()) ++done;
    }
    if (done >= static_cast<int>(map->tiles.size())) callLevelEnd();
}

void TangramScene::callLevelEnd() {
    if (levelEnded) return;
    levelEnded = true;
    inputBlocked = true;
}

// --- landing marker ----------------------------------------------------------------------------

void TangramScene::attachMagnetOverlay() {
    if (!map || !map->getBoardNode()) return;
    engine::Node* stencil = nullptr;
    if (auto* silhouette = dynamic_cast<engine::Sprite*>(
            map->getBoardNode()->getChildByTag(TangramMap::SILHOUETTE_TAG))) {
        engine::Sprite* copy = engine::Sprite::createWithTexture(silhouette->getTexture());
        if (copy) copy->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
        stencil = copy;
    }
    if (!stencil) stencil = map->getMapStencil();
    magnetOverlay = engine::ClippingNode::create(stencil);
    magnetOverlay->setAlphaThreshold(kSilhouetteAlphaThreshold);
    magnetOverlay->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
    magnetOverlay->setVisible(false);
    markerLayer = engine::ColorLayer::create(engine::Color4B(kMarkerValidColour, kMarkerOpacity), 0, 0);
    magnetOverlay->addChild(markerLayer);
    map->getBoardNode()->addChild(magnetOverlay, TangramMap::kMagnetOverlayZ);
    markerPiece = nullptr;
    markerValid = 1;
}

void TangramScene::setMagnetClipperVisible(bool visible) {
    if (!magnetOverlay) return;
    if (visible) {
        magnetOverlay->setVisible(!TangramDB::getInstance()->isMagnetOn());
    } else {
        magnetOverlay->setVisible(false);
        markerPiece = nullptr;
    }
}

void TangramScene::setMagnetOffItemPosition(TangramTile* piece, int gx, int gy, bool valid) {
    if (TangramDB::getInstance()->isMagnetOn() || !piece || !markerLayer || !map) return;
    const float cell = static_cast<float>(TangramTile::kCellSize);
    const float w = piece->getWidthCells() * cell, h = piece->getHeightCells() * cell;
    if (piece != markerPiece) {
        markerLayer->setContentSize(engine::Size(w, h));
        markerPiece = piece;
    }
    markerLayer->setPosition(gx * cell, (map->getMapHeight() - gy - piece->getHeightCells()) * cell);
    const int state = valid ? 1 : 0;
    if (state != markerValid) {
        markerValid = state;
        markerLayer->setColor(valid ? kMarkerValidColour : kMarkerInvalidColour);
    }
}
