#include "app/TestScenes.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/DemoScene.h"

namespace {

using engine::Color4B;

constexpr Color4B kBackdrop{245, 233, 202, 255};
constexpr Color4B kTeal{47, 149, 148, 255};
constexpr Color4B kPurple{121, 78, 97, 255};
constexpr Color4B kOrange{255, 173, 76, 255};
constexpr float kBoxSide = 160.0f;
constexpr int kDragBoxTag = 1;

engine::Scene* createDragScene() {
    engine::Scene* scene = engine::Scene::create();
    engine::Director* director = engine::Director::getInstance();
    const engine::Vec2 origin = director->getVisibleOrigin();
    scene->addChild(engine::ColorLayer::create(kBackdrop), -1);

    engine::ColorLayer* box = engine::ColorLayer::create(kTeal, kBoxSide, kBoxSide);
    box->setIgnoreAnchorPointForPosition(false);
    box->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    box->setPosition(origin + engine::Vec2(300, 300));
    scene->addChild(box, 1, kDragBoxTag);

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
    scene->addChild(engine::ColorLayer::create(kBackdrop), -1);
    const Color4B swatches[] = {kTeal, kPurple, kOrange};
    const float width = visible.width / 4.0f;
    for (int i = 0; i < 3; ++i) {
        engine::ColorLayer* swatch = engine::ColorLayer::create(swatches[i], width, width);
        swatch->setPosition(origin + engine::Vec2(width * 0.25f + static_cast<float>(i) * width * 1.25f, visible.height / 2));
        scene->addChild(swatch);
    }
    return scene;
}

}  // namespace

engine::Scene* createTestScene(const std::string& name) {
    if (name == "drag") return createDragScene();
    if (name == "colors") return createColorsScene();
    if (name == "demo") return engine::createRenderDemoScene();
    return nullptr;
}

const char* testSceneNames() { return "drag, colors, demo"; }
