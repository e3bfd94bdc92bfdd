/*
 * Picks the game by the stored kind, loads its state and lets that game's scene rebuild itself
 * from it; on null the start-up opens the title instead.
 */
#include "game/shell/GameResume.h"

#include "game/blocktris/TenTenScene.h"
#include "game/progress/GameInProgress.h"
#include "game/tangram/TangramScene.h"

engine::Scene* GameResume::sceneToResume() {
    switch (GameInProgress::stored()) {
        case GameInProgress::Game::BLOCKTRIS:
            if (const auto run = GameInProgress::loadBlocktris()) {
                if (engine::Scene* scene = TenTenScene::createResumedScene(*run)) {
                    return scene;
                }
                // Reached only when a state loaded but no scene could be built from it; a failed
                // load returns null without a drop.
                GameInProgress::drop("the Blocktris run does not fit the game");
            }
            return nullptr;
        case GameInProgress::Game::TANGRAM:
            if (const auto run = GameInProgress::loadTangram()) {
                if (engine::Scene* scene = TangramScene::createResumed(*run)) {
                    return scene;
                }
                GameInProgress::drop("the Tangram map does not fit its map file");
            }
            return nullptr;
        case GameInProgress::Game::NONE:
            break;
    }
    return nullptr;
}
