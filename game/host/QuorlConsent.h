#pragma once
// First-start consent screen. Minimal for now: it hands straight over to the title scene;
// the consent box itself comes with the title and menus.
#include "engine/core/Scene.h"

class QuorlConsent {
public:
    /// The scene shown on a first start.
    static engine::Scene* createScene();
};
