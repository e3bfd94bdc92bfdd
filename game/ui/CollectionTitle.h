#pragma once
// The home scene of the collection: a top bar with the player's level and progress, a bottom
// bar with the leaderboard and sound buttons, and between them one of four lists (games,
// Tangram packs, the entry pages of a pack, the map grid of an entry) over the diamond
// backdrop. It starts both games, reserves room for the advertising banner, polls rewarded
// videos, shows the cross-promotion overlay and asks before closing the application.
// (Scene, navigation and host calls here; the bars are TitleBars, the entry pages
// TitleEntryPages, the map grid TitleMapGrid, the dialogs TitleDialogs, the cards TitleCards.)
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "game/progress/ColPackNameID.h"
#include "game/ui/BackKeyListener.h"
#include "game/ui/TitleBanner.h"
#include "game/ui/TitleBars.h"
#include "game/ui/TitleDialogs.h"
#include "game/ui/TitleEntryPages.h"
#include "game/ui/TitleMapGrid.h"

namespace engine {
class ColorLayer;
class Label;
class Menu;
class MenuItem;
class MenuItemSprite;
class Sprite;
}  // namespace engine
class CollectionPackage;
struct PkgColorSet;
class CollectionScrollMenu;

class CollectionTitle : public engine::Scene {
public:
    /// Tag of the "Close App?" dialog (the top bar's dialogs use the same one).
    static constexpr int DIALOG_TAG = 60432;
    static constexpr int BANNER_BACKDROP_TAG = 4923;
    /// The bottom bar, also the colour of the room kept for the banner below it.
    static constexpr float BOTTOM_BAR_HEIGHT = 248;
    static constexpr engine::Color3B BOTTOM_BAR_COLOR{238, 226, 199};

    /// The list on screen (`menuState`).
    static constexpr int STATE_PACK_LIST = 0;
    static constexpr int STATE_ENTRY_PAGES = 2;
    static constexpr int STATE_MAP_GRID = 3;
    static constexpr int STATE_GAME_LIST = 4;

    /// Modes of createScene.
    static constexpr int MODE_GAME_LIST = 0;
    static constexpr int MODE_ENTRY_PAGES = 1;
    static constexpr int MODE_MAP_GRID = 2;

    // Layers of the scene by z-order.
    static constexpr int BACKDROP_Z = 200;
    static constexpr int MENU_Z = 250;
    static constexpr int TAB_BAR_Z = 251;
    static constexpr int BAR_Z = 300;
    static constexpr int PRIVACY_Z = 999;
    static constexpr int OVERLAY_Z = 9999;
    static constexpr int CLOSE_DIALOG_Z = 99999;

    // Tags that let scripts and tests find the items in a node-tree dump.
    static constexpr int TANGRAM_CARD_TAG = 1101;
    static constexpr int BLOCKTRIS_CARD_TAG = 1102;
    static constexpr int BACK_BUTTON_TAG = 1301;
    static constexpr int LEADERBOARD_BUTTON_TAG = 1302;
    static constexpr int SOUND_BUTTON_TAG = 1303;
    static constexpr int PRIVACY_BUTTON_TAG = 1304;
    static constexpr int BASIC_TAB_TAG = 1305;
    static constexpr int BONUS_TAB_TAG = 1306;

    // Timers.
    static constexpr const char* BANNER_TIMER_KEY = "TUPDBAN";
    static constexpr const char* ADS_CHECK_TIMER_KEY = "ADSCHK";
    static constexpr const char* REWARD_TIMER_KEY = "UVREWTM";
    static constexpr const char* PROMO_TIMER_KEY = "SPROMO";
    static constexpr const char* HOME_EVENT = "Tangram.Home";

    /// The title in `mode` (0 game list, 1 entry pages of the selected pack, 2 its map grid);
    /// null when the scene cannot be built.
    static engine::Scene* createScene(int mode);
    static CollectionTitle* create(int mode);
    bool init(int mode);
    ~CollectionTitle() override;

    void onEnter() override;
    void onExit() override;

    /// The back key: one level up, or the "Close App?" dialog on the game list.
    void deviceBackPressed();
    /// Starts the Tangram level selected in the progress store (cross-fade), or reports the
    /// level as broken and gives the menus back.
    void startGameScene();
    static void showLeaderboards();

    // --- pack and map menus --------------------------------------------------------------
    /// Shows the entry pages of catalogue pack `pack`; `gameId` is not used.
    void enterPackageMenu(int gameId, int pack);
    /// Shows the map grid of `entry`; `gameId` is not used.
    void enterMapMenu(int gameId, ColPackNameID entry);

    // --- inspection (tests, scripts) --------------------------------------------------------
    int getMenuState() const { return menuState; }
    CollectionScrollMenu* getSuperMenu() const { return superMenu; }
    CollectionScrollMenu* getGameMenu() const { return gameMenu; }
    CollectionScrollMenu* getPageMenu(int page) const { return entryPages.getPage(page); }
    CollectionScrollMenu* getMapMenu() const { return mapGrid.getMenu(); }
    engine::Node* getTopBar() const { return bars.topBar; }
    engine::Node* getBottomBar() const { return bars.bottomBar; }
    engine::Node* getTabBar() const { return entryPages.getTabBar(); }
    engine::MenuItem* getBackButton() const { return bars.backButton; }
    engine::Menu* getTopMenu() const { return bars.topMenu; }
    engine::Menu* getBottomMenu() const { return bars.bottomMenu; }
    engine::Menu* getPrivacyMenu() const { return privacyMenu; }
    engine::Menu* getTabMenu() const { return entryPages.getTabMenu(); }
    engine::ColorLayer* getPageIndicator() const { return entryPages.getMarker(); }
    engine::Label* getTabLabel(int i) const { return entryPages.getTabLabel(i); }
    engine::MenuItem* getBottomButton(int tag) const { return bars.getBottomButton(tag); }
    engine::Node* getPromoOverlay() const { return promoOverlay; }
    int getBannerHeightReserved() const { return banner.getReservedHeight(); }
    bool areAdsAllowed() const { return bars.areAdsAllowed(); }
    int getCurrentPage() const { return entryPages.getCurrentPage(); }

protected:
    friend class engine::CreateAccess;
    CollectionTitle() = default;

private:
    // building
    void buildMenus();
    void buildPackList();
    void buildGameList();
    void startHostSchedules();
    void buildPrivacyMenu();
    void applyMode(int mode);
    void offerCrossPromotion();
    void setPromoBlocked(bool blocked);
    engine::MenuItemSprite* makeCardItem(engine::Node* normal, engine::Node* pressedCard, int tag,
                                         void (CollectionTitle::*onTap)(engine::MenuItem*));
    // navigation
    void onGameCard(engine::MenuItem* item);
    void onPackCard(engine::MenuItem* item);
    void onBackButton(engine::MenuItem* item);
    void goBack(bool fromKey);
    /// Blocks the game list and the bottom bar while a dialog is open.
    void blockForDialog(bool blocked);
    void checkAdvertising();
    void pollRewards();
    void onMapChosen(int tag);
    int menuState = STATE_GAME_LIST;
    CollectionScrollMenu* superMenu = nullptr;  // children of the scene
    CollectionScrollMenu* gameMenu = nullptr;
    TitleBars bars;
    TitleEntryPages entryPages;
    TitleMapGrid mapGrid;
    TitleDialogs dialogs;
    TitleBanner banner;
    engine::Menu* privacyMenu = nullptr;
    int shownGameId = -1;
    BackKeyListener backKey;
    engine::Node* promoOverlay = nullptr;
    bool restoreSelection = false;
};
