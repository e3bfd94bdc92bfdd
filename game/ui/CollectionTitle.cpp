#include "game/ui/CollectionTitle.h"

#include "engine/platform/Settings.h"
#include "engine/render/ColorLayer.h"

namespace {
constexpr engine::Color4B kBackdrop{245, 233, 202, 255};
constexpr const char* kVersionKey = "c.kv.tangram.version";
constexpr int kShownVersion = 2;
}  // namespace

engine::Scene* CollectionTitle::createScene(int mode) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::ColorLayer::create(kBackdrop), -1);
    // Every start after the first title is a returning start.
    engine::Settings::getInstance()->setIntegerForKey(kVersionKey, kShownVersion);
    return scene;
}
