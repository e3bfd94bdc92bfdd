#include "game/ui/CollectionTitle.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "game/blocktris/ColorRect.h"
#include "game/blocktris/TextLabel.h"

using namespace engine;

namespace {
constexpr Color4B BACKDROP{183, 171, 161, 255};
constexpr const char* TITLE_FONT = "fonts/Quicksand_Bold.ttf";
constexpr float TITLE_SIZE = 90;
}  // namespace

Scene* CollectionTitle::createScene(int mode) {
    Scene* scene = Scene::create();
    if (CollectionTitle* layer = create(mode)) scene->addChild(layer);
    return scene;
}

CollectionTitle* CollectionTitle::create(int mode) {
    auto* layer = new CollectionTitle();
    if (!layer->initWithMode(mode)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool CollectionTitle::initWithMode(int mode) {
    if (!Layer::init()) return false;
    mode_ = mode;
    setName("CollectionTitle");
    const Size visible = Director::getInstance()->getVisibleSize();
    const Vec2 origin = Director::getInstance()->getVisibleOrigin();
    ColorRect* backdrop = ColorRect::create(BACKDROP, visible);
    backdrop->setPosition(origin);
    addChild(backdrop);
    TextLabel* label = TextLabel::create("Tangram Collection", TITLE_FONT, TITLE_SIZE);
    label->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
    addChild(label, 1);
    return true;
}
