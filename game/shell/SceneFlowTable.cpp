/*
 * Registers one factory per screen with SceneFlow. A scene is built only when its factory is
 * called, so filling the table creates none.
 */
#include "game/shell/SceneFlowTable.h"

#include "game/blocktris/TenTenScene.h"
#include "game/tangram/TangramScene.h"
#include "game/ui/CollectionTitle.h"
#include "game/ui/SceneFlow.h"

void fillSceneFlow() {
    using Screen = SceneFlow::Screen;
    struct Entry {
        Screen screen;
        SceneFlow::Factory factory;
    };
    // The three title screens share one class and differ only in the mode passed to it.
    const Entry table[] = {
        {Screen::TITLE_GAME_LIST,
         [] { return CollectionTitle::createScene(CollectionTitle::MODE_GAME_LIST); }},
        {Screen::TITLE_ENTRY_PAGES,
         [] { return CollectionTitle::createScene(CollectionTitle::MODE_ENTRY_PAGES); }},
        {Screen::TITLE_MAP_GRID,
         [] { return CollectionTitle::createScene(CollectionTitle::MODE_MAP_GRID); }},
        {Screen::TANGRAM, [] { return TangramScene::createScene(); }},
        {Screen::BLOCKTRIS, [] { return TenTenScene::createScene(); }},
    };
    for (const Entry& entry : table) {
        SceneFlow::set(entry.screen, entry.factory);
    }
}
