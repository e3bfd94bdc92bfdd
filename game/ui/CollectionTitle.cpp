/*
 * Builds the title scene and walks the player down from the game list to the pack list, the entry
 * pages and the map grid, and from there into a game. All four levels live in one scene and are
 * switched by visibility, with menuState naming the current one, which goBack uses to climb one
 * step up. init builds the parts in dependency order and lets applyMode open the requested level.
 * The chosen pack and map are written to the shared CollectionDB, where applyMode finds the pack
 * again when a later title opens. Timers started during init watch advertising, banner and
 * rewards.
 */
#include "game/ui/CollectionTitle.h"

#include "engine/core/Director.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/render/Sprite.h"
#include "engine/render/TransitionCrossFade.h"
#include "engine/render/TransitionFade.h"
#include "engine/ui/Menu.h"
#include "game/host/ZelInterface.h"
#include "game/progress/CollectionDB.h"
#include "game/ui/BackKeyListener.h"
#include "game/ui/CollectionScrollMenu.h"
#include "game/ui/RauteBackground.h"
#include "game/ui/SceneFlow.h"
#include "game/ui/TitleCards.h"
#include "game/ui/TitleRules.h"
#include "game/ui/TitleWidgets.h"
#include "game/ui/VideoRewardPoll.h"
#include "game/ui/ZelCrossPromo.h"

using engine::Color3B;
using engine::Director;
using engine::MenuItem;
using engine::Node;
using engine::Size;
using engine::Sprite;
using engine::Vec2;
namespace tw = title_widgets;

namespace {
constexpr const char* VERSION_KEY = "c.kv.tangram.version";
constexpr int SHOWN_VERSION = 2;

constexpr Color3B BACKDROP_COLOR{245, 233, 202};
constexpr Color3B BACKDROP_TILE_COLOR{241, 224, 188};

// Menus.
constexpr int LIST_EXTRA_HEIGHT = 18;
constexpr float CARD_PRESSED_SCALE = 0.95f;
constexpr float TANGRAM_CARD_Y = 755;
constexpr float BLOCKTRIS_CARD_Y = 260;
constexpr Color3B TANGRAM_LIGHT{128, 210, 227};
constexpr Color3B TANGRAM_DARK{27, 151, 177};
constexpr Color3B BLOCKTRIS_LIGHT{247, 197, 131};
constexpr Color3B BLOCKTRIS_DARK{207, 134, 39};
constexpr int BLOCKTRIS_MAX_STARS = 5;
// Takes the place of the count of finished maps that the Tangram card passes to the same function.
constexpr int NO_MAPS_COUNTER = -1;

// Privacy button.
constexpr const char* PRIVACY_IMAGE = "buttonPrivacy.png";
constexpr float PRIVACY_MARGIN = 10;
constexpr float PRIVACY_PRESSED_SCALE = 0.8f;

// Failures.
constexpr const char* LEVEL_ERROR_TEXT =
    "Please try another level, this one caused errors.\r\nWe will fix it soon!";
constexpr const char* LEVEL_ERROR_TITLE = "Error loading level!";
constexpr float SCENE_FADE = 1.0f;
constexpr float HIDE_BANNER_DELAY = 3.0f;
constexpr const char* HIDE_BANNER_KEY = "HIDEBAN";
constexpr float PROMO_DELAY = 1.0f;

const Vec2& origin() { return Director::getInstance()->getVisibleOrigin(); }
const Size& visible() { return Director::getInstance()->getVisibleSize(); }
CollectionDB* db() { return CollectionDB::sharedDB(); }

}  // namespace

engine::Scene* CollectionTitle::createScene(int mode) { return create(mode); }

CollectionTitle* CollectionTitle::create(int mode) {
    return engine::createAndInit<CollectionTitle>(mode);
}

CollectionTitle::~CollectionTitle() = default;

void CollectionTitle::showLeaderboards() { ZelInterface::callShowLeaderboards(); }

bool CollectionTitle::init(int mode) {
    if (!engine::Scene::init()) {
        return false;
    }
    engine::Settings* settings = engine::Settings::getInstance();
    // A missing key reads as 0, so the first start writes the value and later ones find it already
    // equal.
    if (settings->getIntegerForKey(VERSION_KEY, 0) != SHOWN_VERSION) {
        settings->setIntegerForKey(VERSION_KEY, SHOWN_VERSION);
    }

    shownGameId = -1;

    // The order matters from here on. The tab bar needs the top bar's height, buildMenus needs the
    // tab bar and the banner's reserved height, the two lists fill menus that buildMenus creates,
    // and applyMode shows or hides the privacy menu and so follows buildPrivacyMenu.
    bars.build(*this, [this](MenuItem* item) { onBackButton(item); });
    entryPages.buildTabBar(*this, bars.topBarHeight);
    dialogs.attach(*this, [this](bool blocked) { blockForDialog(blocked); });
    Node* backdrop = RauteBackground::create(BACKDROP_COLOR, BACKDROP_TILE_COLOR);
    backdrop->setPosition(origin());
    addChild(backdrop, BACKDROP_Z);
    banner.start(*this);
    buildMenus();
    buildPackList();
    buildGameList();
    bars.bottomBar->setPositionY(bars.bottomBar->getPositionY() +
                                 static_cast<float>(banner.getReservedHeight()));
    banner.placeBackdrop();
    startHostSchedules();
    buildPrivacyMenu();
    applyMode(mode);
    offerCrossPromotion();
    dialogs.showSaveNoticeIfNeeded();
    return true;
}

// --- building ----------------------------------------------------------------------------------

void CollectionTitle::buildMenus() {
    const Size vis = visible();
    const float tabHeight = entryPages.getTabBar()->getContentSize().height;
    const auto room = static_cast<float>(banner.getReservedHeight());
    const Vec2 at(origin().x, origin().y + BOTTOM_BAR_HEIGHT + room);
    // With a visible height of 1000, a top bar of 100, a bottom bar of 80, a banner room of 50 and
    // a tab bar of 70, the lists get 770 and the entry pages 700.
    const Size pageView(vis.width,
                        vis.height - bars.topBarHeight - BOTTOM_BAR_HEIGHT - tabHeight - room);
    const Size listView(vis.width, vis.height - bars.topBarHeight - BOTTOM_BAR_HEIGHT - room);
    entryPages.buildPages(
        *this, at, pageView, bars.topBarHeight + tabHeight,
        [this](const ColPackNameID& entry) { enterMapMenu(db()->titleReturnMode, entry); });
    mapGrid.build(*this, at, listView, bars.topBarHeight, [this](int tag) { onMapChosen(tag); });
    menuState = STATE_GAME_LIST;
    db()->titleReturnMode = 1;
    // The zero selects engine menu items, so each card runs its own tap handler and clickCallback
    // is not involved.
    gameMenu =
        CollectionScrollMenu::createSubmenu(at, LIST_EXTRA_HEIGHT, bars.topBarHeight, 0, listView);
    gameMenu->setVisible(false);
    addChild(gameMenu, MENU_Z);
    superMenu =
        CollectionScrollMenu::createSubmenu(at, LIST_EXTRA_HEIGHT, bars.topBarHeight, 0, listView);
    addChild(superMenu, MENU_Z);
    const auto& pages = entryPages.getPages();
    // Comes last because the menus must exist; it also relies on entryPages holding at least two
    // pages.
    banner.follow({mapGrid.getMenu(), gameMenu, superMenu, pages[0], pages[1]}, bars.bottomBar);
}

// The pressed look is a second card, drawn smaller about its centre. Callers pass two separate
// nodes because a node can have just one parent.
engine::MenuItemSprite* CollectionTitle::makeCardItem(Node* normal, Node* pressedCard, int tag,
                                                      void (CollectionTitle::*onTap)(MenuItem*)) {
    auto* item = engine::MenuItemSprite::create(
        normal, tw::scaledAboutCentre(pressedCard, CARD_PRESSED_SCALE),
        [this, onTap](MenuItem* it) { (this->*onTap)(it); });
    item->setTag(tag);
    return item;
}

void CollectionTitle::buildPackList() {
    const auto& packs = db()->getPackages();
    const float x = visible().width / 2;
    int k = 0;
    // Runs backwards, so the last pack takes slot 0: of three packs, the third gets k = 0 and the
    // first k = 2.
    for (auto it = packs.rbegin(); it != packs.rend(); ++it, ++k) {
        const CollectionPackage* pack = it->get();
        // The tag is the pack's own index rather than k, because onPackCard stores it as the
        // parcel ID.
        auto* item =
            makeCardItem(TitleCards::createGameMenuCard(pack), TitleCards::createGameMenuCard(pack),
                         pack->index, &CollectionTitle::onPackCard);
        item->setPosition(x, title_rules::packCardY(k));
        // Just the last card asks for a layout, which spares a recalculation per card.
        gameMenu->addMenuItem(item, std::next(it) == packs.rend());
    }
    // The offset depends on the content size, so it is set after the layout above.
    gameMenu->setContentOffset(gameMenu->minContainerOffset(), false);
}

void CollectionTitle::buildGameList() {
    CollectionDB* store = db();
    const std::string& tangramTitle = tw::text("Tangram");
    const std::string& blocktrisTitle = tw::text("Blocktris");
    auto tangramCard = [&] {
        return TitleCards::createSuperMenuCard(
            tangramTitle.c_str(), "TitleTopSlot1_1.png", "TitleTopSlot1_2.png", "TitleTopIcon1.png",
            store->getMaximumNumberPuzzleMaps(), store->getStarNum(), store->getStarMaxNum(),
            TANGRAM_LIGHT, TANGRAM_DARK, store->getDoneNumberPuzzleMaps());
    };
    // The same kind of card with other figures: the high score stands where the other card passes
    // its number of maps, and the star maximum is a constant.
    auto blocktrisCard = [&] {
        return TitleCards::createSuperMenuCard(
            blocktrisTitle.c_str(), "TitleTopSlot2_1.png", "TitleTopSlot2_2.png",
            "TitleTopIcon2.png", store->get1010Highscore(), store->get1010StarNum(),
            BLOCKTRIS_MAX_STARS, BLOCKTRIS_LIGHT, BLOCKTRIS_DARK, NO_MAPS_COUNTER);
    };
    const float x = visible().width / 2;
    auto* tangram =
        makeCardItem(tangramCard(), tangramCard(), TANGRAM_CARD_TAG, &CollectionTitle::onGameCard);
    tangram->setPosition(x, TANGRAM_CARD_Y);
    superMenu->addMenuItem(tangram, false);
    auto* blocktris = makeCardItem(blocktrisCard(), blocktrisCard(), BLOCKTRIS_CARD_TAG,
                                   &CollectionTitle::onGameCard);
    blocktris->setPosition(x, BLOCKTRIS_CARD_Y);
    superMenu->addMenuItem(blocktris, true);
    superMenu->setContentOffset(superMenu->minContainerOffset(), false);
}

void CollectionTitle::startHostSchedules() {
    CollectionDB* store = db();
    // Read and cleared in one go, so just the first title may start the banner; later ones report
    // HOME_EVENT instead, with or without advertising.
    const bool first = store->firstTitleShow;
    store->firstTitleShow = false;
    if (bars.areAdsAllowed()) {
        if (first) {
            ZelInterface::startBanner();
        } else {
            ZelInterface::sendEvent(HOME_EVENT);
        }
        schedule([this](float) { checkAdvertising(); }, ADS_CHECK_TIMER_KEY);
        schedule([this](float) { banner.update(); }, BANNER_TIMER_KEY);
    } else if (!first) {
        ZelInterface::sendEvent(HOME_EVENT);
    }
    schedule([this](float) { pollRewards(); }, REWARD_TIMER_KEY);
}

void CollectionTitle::buildPrivacyMenu() {
    Sprite* normal = Sprite::create(PRIVACY_IMAGE);
    Sprite* pressed = Sprite::create(PRIVACY_IMAGE);
    // A sprite that could not be loaded is null and must not be wrapped; the button then has no
    // pressed picture.
    Node* pressedPicture =
        pressed ? tw::scaledAboutCentre(pressed, PRIVACY_PRESSED_SCALE) : nullptr;
    auto* item = engine::MenuItemSprite::create(normal, pressedPicture,
                                                [](MenuItem*) { ZelInterface::showPrivacyInfo(); });
    // Anchored at its top right corner, so the margin is measured from the right edge: with a
    // visible width of 750 the button ends 740 from the origin.
    item->setAnchorPoint(Vec2(1, 1));
    item->setPosition(origin().x + visible().width - PRIVACY_MARGIN,
                      bars.topBar->getPositionY() - PRIVACY_MARGIN - bars.topBarHeight);
    item->setTag(PRIVACY_BUTTON_TAG);
    privacyMenu = engine::Menu::create({item});
    // With the menu at the origin, the item's position is also its position in the scene.
    privacyMenu->setPosition(0, 0);
    addChild(privacyMenu, PRIVACY_Z);
}

void CollectionTitle::applyMode(int mode) {
    CollectionDB* store = db();
    if (mode == MODE_ENTRY_PAGES) {
        superMenu->setVisible(false);
        privacyMenu->setVisible(false);
        // One-shot request to bring back the former selection; enterPackageMenu clears it once a
        // pack has been shown.
        restoreSelection = true;
        bars.backButton->setVisible(true);
        enterPackageMenu(store->titleReturnMode, store->getParcelID());
    } else if (mode == MODE_MAP_GRID) {
        superMenu->setVisible(false);
        privacyMenu->setVisible(false);
        gameMenu->setVisible(false);
        shownGameId = store->titleReturnMode;
        // Set by hand because this path skips enterPackageMenu, and goBack later asks for the
        // shown pack to climb out of the grid.
        entryPages.setShownPack(store->getParcelID());
        bars.backButton->setVisible(true);
        const CollectionPackage* pack = store->getPackage(store->getParcelID());
        const int entry = store->packEntryIndex;
        // The sign is tested before the cast, because a negative index would turn into a huge
        // unsigned one. A pack with four entries accepts 0 to 3.
        if (pack && entry >= 0 && entry < static_cast<int>(pack->entries.size())) {
            enterMapMenu(store->titleReturnMode, pack->entries[static_cast<std::size_t>(entry)]);
        } else {
            // A selection past the catalogue: the pack list is the nearest honest screen.
            menuState = STATE_PACK_LIST;
            gameMenu->setVisible(true);
        }
    } else {
        privacyMenu->setVisible(true);
    }
}

void CollectionTitle::setPromoBlocked(bool blocked) {
    // Blocks on the scroll menus do not add up: each call sets a flag, so a single unblock lifts
    // any number of them.
    for (CollectionScrollMenu* menu : {gameMenu, mapGrid.getMenu()}) {
        if (blocked) {
            menu->block();
        } else {
            menu->unblock();
        }
    }
    entryPages.setBlocked(blocked);
    bars.bottomMenu->setEnabled(!blocked);
    bars.backButton->setEnabled(!blocked);
}

void CollectionTitle::offerCrossPromotion() {
    promoOverlay = nullptr;
    ZelCrossPromo::start();
    if (!ZelCrossPromo::isReady()) {
        return;
    }
    // Blocked before the delay starts, not when the overlay appears. Two paths undo it: the
    // overlay's callback, and the branch below for a null overlay.
    setPromoBlocked(true);
    scheduleOnce(
        [this](float) {
            ZelCrossPromo* overlay = ZelCrossPromo::getInstance([this] {
                setPromoBlocked(false);
                promoOverlay = nullptr;
            });
            if (!overlay) {
                setPromoBlocked(false);
                return;
            }
            // While this is set, deviceBackPressed hands the back key to the overlay instead of
            // the menus.
            promoOverlay = overlay;
            addChild(overlay, OVERLAY_Z);
        },
        PROMO_DELAY, PROMO_TIMER_KEY);
}

// --- navigation --------------------------------------------------------------------------------

void CollectionTitle::onGameCard(MenuItem* item) {
    db()->playSE(SE_BUTTON_PRESS);
    if (item->getTag() == TANGRAM_CARD_TAG) {
        privacyMenu->setVisible(false);
        menuState = STATE_PACK_LIST;
        superMenu->setVisible(false);
        superMenu->block();
        gameMenu->setVisible(true);
        gameMenu->unblock();
        bars.backButton->setVisible(true);
        return;
    }
    superMenu->setVisible(false);
    if (engine::Scene* blocktris = SceneFlow::create(SceneFlow::Screen::BLOCKTRIS)) {
        Director::getInstance()->replaceScene(
            engine::TransitionFade::create(SCENE_FADE, blocktris));
    }
}

void CollectionTitle::onPackCard(MenuItem* item) {
    const int pack = item->getTag();
    entryPages.resetToPage(0);
    db()->playSE(SE_BUTTON_PRESS);
    bars.backButton->setVisible(true);
    // Stored before the pages open, so a title created later with MODE_ENTRY_PAGES or
    // MODE_MAP_GRID can return to this pack.
    db()->setParcelID(pack);
    enterPackageMenu(db()->titleReturnMode, pack);
}

void CollectionTitle::onBackButton(MenuItem*) { goBack(false); }

void CollectionTitle::deviceBackPressed() {
    // Nothing climbs while the promotion overlay owns the screen; it answers the key itself.
    if (auto* overlay = dynamic_cast<ZelCrossPromo*>(promoOverlay)) {
        overlay->onBackButtonPressed();
        return;
    }
    if (menuState == STATE_GAME_LIST) {
        db()->playSE(SE_BUTTON_BACK);
        dialogs.toggleCloseDialog();
        return;
    }
    goBack(true);
}

void CollectionTitle::goBack(bool fromKey) {
    db()->playSE(SE_BUTTON_BACK);
    switch (menuState) {
        case STATE_MAP_GRID:
            mapGrid.hide();
            // enterPackageMenu sets menuState, so this case has no assignment of its own.
            enterPackageMenu(fromKey ? db()->titleReturnMode : shownGameId,
                             entryPages.getShownPack());
            break;
        case STATE_ENTRY_PAGES:
            entryPages.hide();
            gameMenu->setVisible(true);
            gameMenu->unblock();
            menuState = STATE_PACK_LIST;
            break;
        case STATE_PACK_LIST:
            gameMenu->setVisible(false);
            gameMenu->block();
            superMenu->setVisible(true);
            superMenu->unblock();
            menuState = STATE_GAME_LIST;
            // Nothing lies above the game list, so the back button goes; the privacy button
            // belongs to this level alone and returns.
            bars.backButton->setVisible(false);
            privacyMenu->setVisible(true);
            break;
        default:
            break;
    }
}

void CollectionTitle::blockForDialog(bool blocked) {
    if (blocked) {
        superMenu->block();
    } else {
        superMenu->unblock();
    }
    bars.bottomMenu->setEnabled(!blocked);
}

// --- pack and map menus ------------------------------------------------------------------------

void CollectionTitle::enterPackageMenu(int, int pack) {
    menuState = STATE_ENTRY_PAGES;
    if (gameMenu->isVisible()) {
        gameMenu->setVisible(false);
    }
    const TitleEntryPages::Shown shown = entryPages.show(pack, restoreSelection);
    if (shown == TitleEntryPages::Shown::NO_PACK) {
        return;
    }
    restoreSelection = false;
    // Just a rebuild makes the grid forget; going back to unchanged pages leaves it alone.
    if (shown == TitleEntryPages::Shown::REBUILT) {
        mapGrid.forget();
    }
}

// Entries travel by value, as everywhere in the menus.
void CollectionTitle::enterMapMenu(
    int, ColPackNameID entry) {  // NOLINT(performance-unnecessary-value-param)
    menuState = STATE_MAP_GRID;
    entryPages.hide();
    mapGrid.show(entry);
}

void CollectionTitle::onMapChosen(int tag) {
    CollectionScrollMenu* mapMenu = mapGrid.getMenu();
    // A click can arrive a frame after the release, and the menu may have been blocked meanwhile.
    // The check also stops a second click once the first has blocked the menu.
    if (!mapMenu->touchEnabled) {
        return;
    }
    // The menus stay locked while the scenes cross-fade; startGameScene lifts these three locks if
    // no game can be created.
    mapMenu->block();
    bars.topMenu->setEnabled(false);
    bars.bottomMenu->setEnabled(false);
    db()->mapIndex = tag;
    db()->transferStartData();
    startGameScene();
}

void CollectionTitle::startGameScene() {
    db()->playSE(SE_LEVEL_START);
    if (engine::Scene* game = SceneFlow::create(SceneFlow::Screen::TANGRAM)) {
        Director::getInstance()->replaceScene(
            engine::TransitionCrossFade::create(SCENE_FADE, game));
        return;
    }
    mapGrid.getMenu()->unblock();
    bars.topMenu->setEnabled(true);
    bars.bottomMenu->setEnabled(true);
    engine::messageBox(LEVEL_ERROR_TEXT, LEVEL_ERROR_TITLE);
}

// --- host --------------------------------------------------------------------------------------

void CollectionTitle::checkAdvertising() {
    if (!bars.areAdsAllowed() || ZelInterface::canShowAds()) {
        return;
    }
    bars.forbidAds();
    scheduleOnce(
        [](float) {
            // Asked again after the wait, because the banner may have disappeared during the three
            // seconds.
            if (ZelInterface::isBannerShowing()) {
                ZelInterface::hideBanner();
            }
        },
        HIDE_BANNER_DELAY, HIDE_BANNER_KEY);
}

void CollectionTitle::pollRewards() {
    // The title shows no hint count; only the in-game offer's reward gets a pop-up here.
    VideoRewardPoll::poll(VideoRewardPoll::Popups::ON_BOARD_ONLY);
}

// --- screen ------------------------------------------------------------------------------------

void CollectionTitle::onEnter() {
    engine::Scene::onEnter();
    // Listens from entering to leaving, so a title that is no longer running does not react to the
    // back key. onExit stops it before the base class, mirroring the order here.
    backKey.start(this, [this] { deviceBackPressed(); });
}

void CollectionTitle::onExit() {
    backKey.stop();
    engine::Scene::onExit();
}
