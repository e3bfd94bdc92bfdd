/*
 * Creates an otherwise empty scene that schedules a one-time callback with zero delay to replace
 * it with the title scene.
 */
#include "game/host/QuorlConsent.h"

#include "engine/core/Director.h"
#include "game/ui/CollectionTitle.h"

engine::Scene* QuorlConsent::createScene() {
    engine::Scene* scene = engine::Scene::create();
    scene->scheduleOnce([](float) { engine::Director::getInstance()->replaceScene(CollectionTitle::createScene(0)); },
                        0.0f, "quorlloader");
    return scene;
}
