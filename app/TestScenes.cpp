#include "app/TestScenes.h"

#include <utility>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/DemoScene.h"
#include "engine/render/Texture.h"
#include "game/blocktris/TenTenScene.h"
#include "game/progress/CollectionDB.h"
#include "game/shell/AppShell.h"
#include "game/shell/TangramRegisterView.h"

namespace {

using engine::Color4B;

constexpr Color4B BACKDROP{245, 233, 202, 255};
constexpr Color4B TEAL{47, 149, 148, 255};
constexpr Color4B PURPLE{121, 78, 97, 255};
constexpr Color4B ORANGE{255, 173, 76, 255};
constexpr float BOX_SIDE = 160.0f;
constexpr int DRAG_BOX_TAG = 1;

engine::Scene* createDragScene() {
    engine::Scene* scene = engine::Scene::create();
    engine::Director* director = engine::Director::getInstance();
    const engine::Vec2 origin = director->getVisibleOrigin();
    scene->addChild(engine::ColorLayer::create(BACKDROP), -1);

    engine::ColorLayer* box = engine::ColorLayer::create(TEAL, BOX_SIDE, BOX_SIDE);
    box->setIgnoreAnchorPointForPosition(false);
    box->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    box->setPosition(origin + engine::Vec2(300, 300));
    scene->addChild(box, 1, DRAG_BOX_TAG);

    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [box](engine::Touch* touch, engine::Event*) {
        return box->getBoundingBox().containsPoint(touch->getLocation());
    };
    listener->onTouchMoved = [box](engine::Touch* touch, engine::Event*) {
        box->setPosition(box->getPosition() + touch->getDelta());
    };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, box);
    return scene;
}

engine::Scene* createColorsScene() {
    engine::Scene* scene = engine::Scene::create();
    const engine::Director* director = engine::Director::getInstance();
    const engine::Vec2 origin = director->getVisibleOrigin();
    const engine::Size visible = director->getVisibleSize();
    scene->addChild(engine::ColorLayer::create(BACKDROP), -1);
    const Color4B swatches[] = {TEAL, PURPLE, ORANGE};
    const float width = visible.width / 4.0f;
    for (int i = 0; i < 3; ++i) {
        engine::ColorLayer* swatch = engine::ColorLayer::create(swatches[i], width, width);
        swatch->setPosition(origin +
                            engine::Vec2(width * 0.25f + static_cast<float>(i) * width * 1.25f,
                                         visible.height / 2));
        scene->addChild(swatch);
    }
    return scene;
}

// The game's store, sounds and sheets as the start-up loads them, for the scenes below that
// open a real game screen.
void loadGameAssets() {
    connectPuzzleRegister();
    CollectionDB::sharedDB();
    engine::Texture::setDefaultPixelFormat(engine::PixelFormat::RGBA8888);
    AppShell::loadSoundsAndSheetFrames();
}

// A fixed mix of the seven colours and eight textures, so a full board looks played.
int boardLook(int column, int row) {
    return (column + 2 * row) % 8 + ((3 * column + row) % 7) * 256;
}

bool isHole(const std::vector<std::pair<int, int>>& holes, int column, int row) {
    for (const auto& [c, r] : holes) {
        if (c == column && r == row) {
            return true;
        }
    }
    return false;
}

TenTenScene::PreparedBoard boardExcept(const std::vector<std::pair<int, int>>& holes) {
    TenTenScene::PreparedBoard prepared;
    for (int c = 0; c < 10; ++c) {
        for (int r = 0; r < 10; ++r) {
            if (!isHole(holes, c, r)) {
                prepared.tiles.push_back({boardLook(c, r), c, r});
            }
        }
    }
    return prepared;
}

// A full board waiting for the upright four-bar in slot 0: dropped with its foot on cell (0, 0)
// it completes rows 0..3 (four lines, nothing else); every other row and column keeps a hole.
engine::Scene* createBlocktrisClearScene() {
    loadGameAssets();
    std::vector<std::pair<int, int>> holes = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 9}};
    for (int c = 1; c < 10; ++c) {
        holes.emplace_back(c, 4 + c % 6);
    }
    TenTenScene::PreparedBoard prepared = boardExcept(holes);
    prepared.pieces = {{4, 0}, {10, 0}, {3, 1}};
    return TenTenScene::createPreparedScene(prepared);
}

// Two lone holes in every row and column: the single tile in slot 0 fits (on cell (0, 0) among
// others) and completes nothing, then neither the two-bar nor the square fits: game over.
engine::Scene* createBlocktrisLevelEndScene() {
    loadGameAssets();
    std::vector<std::pair<int, int>> holes;
    for (int i = 0; i < 10; ++i) {
        holes.emplace_back(i, i);
        holes.emplace_back(i, (i + 5) % 10);
    }
    TenTenScene::PreparedBoard prepared = boardExcept(holes);
    prepared.pieces = {{1, 0}, {2, 0}, {11, 0}};
    return TenTenScene::createPreparedScene(prepared);
}

}  // namespace

engine::Scene* createTestScene(const std::string& name) {
    if (name == "drag") {
        return createDragScene();
    }
    if (name == "colors") {
        return createColorsScene();
    }
    if (name == "demo") {
        return engine::createRenderDemoScene();
    }
    if (name == "blocktris_clear") {
        return createBlocktrisClearScene();
    }
    if (name == "blocktris_levelend") {
        return createBlocktrisLevelEndScene();
    }
    return nullptr;
}

const char* testSceneNames() { return "drag, colors, demo, blocktris_clear, blocktris_levelend"; }
