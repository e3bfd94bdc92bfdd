#include "game/ui/CollectionTitle.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/TransitionCrossFade.h"
#include "engine/render/TransitionFade.h"
#include "engine/ui/Menu.h"
#include "game/blocktris/TenTenScene.h"
#include "game/host/ZelCrossPromo.h"
#include "game/host/ZelInterface.h"
#include "game/progress/CollectionDB.h"
#include "game/tangram/TangramScene.h"
#include "game/ui/CollectionScrollMenu.h"
#include "game/ui/CollectionTopMenu.h"
#include "game/ui/RauteBackground.h"
#include "game/ui/TitleRules.h"
#include "game/ui/TitleWidgets.h"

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

// Top bar.
constexpr const char* TOP_BAR_FRAME = "barTop.png";
constexpr const char* LEVEL_BADGE_FRAME = "levelBadge.png";
constexpr Color3B LEVEL_WORD_COLOR{235, 231, 211};
constexpr Color3B LEVEL_NUMBER_COLOR{255, 186, 66};
constexpr float LEVEL_FONT_SIZE = 50;
constexpr float LEVEL_TEXT_RAISE = 4;
constexpr float COUNTER_FONT_SIZE = 40;
constexpr Color3B MAPS_COUNTER_COLOR{226, 206, 168};
constexpr uint8_t PLATE_OPACITY = 50;
constexpr float PLATE_GAP = 8;
constexpr int EXTRA_BLOCKTRIS_STARS = 5;
constexpr float BACK_BOX_SHARE = 0.8f;
constexpr float BACK_PRESSED_SCALE = 0.8f;
constexpr float BACK_BUTTON_Y = 12;
constexpr const char* BACK_FRAME = "buttonBack.png";

// Bottom bar.
constexpr float BOTTOM_BAR_HEIGHT = 248;
constexpr Color3B BOTTOM_BAR_COLOR{238, 226, 199};
constexpr const char* BOTTOM_SHADOW_FRAME = "bottomBarShadow.png";
constexpr float ICON_RAISE = 6;
constexpr int LEADERBOARD_SLOT = 0;
constexpr int SOUND_SLOT = 2;
constexpr const char* SOUND_ON_ICON = "iconSoundOn.png";
constexpr const char* SOUND_OFF_ICON = "iconSoundOff.png";

// Menus.
constexpr int PAGE_EXTRA_HEIGHT = 94;
constexpr int LIST_EXTRA_HEIGHT = 18;
constexpr float CARD_PRESSED_SCALE = 0.95f;
constexpr float TANGRAM_CARD_Y = 755;
constexpr float BLOCKTRIS_CARD_Y = 260;
constexpr Color3B TANGRAM_LIGHT{128, 210, 227};
constexpr Color3B TANGRAM_DARK{27, 151, 177};
constexpr Color3B BLOCKTRIS_LIGHT{247, 197, 131};
constexpr Color3B BLOCKTRIS_DARK{207, 134, 39};
constexpr int BLOCKTRIS_MAX_STARS = 5;
constexpr int NO_MAPS_COUNTER = -1;

// Privacy button.
constexpr const char* PRIVACY_IMAGE = "buttonPrivacy.png";
constexpr float PRIVACY_MARGIN = 10;
constexpr float PRIVACY_PRESSED_SCALE = 0.8f;

// Dialog and failures.
constexpr float CLOSE_DIALOG_WIDTH = 654;
constexpr const char* DIALOG_END_FRAME = "pBoxUseHint1.png";
constexpr const char* DIALOG_MIDDLE_FRAME = "pBoxUseHint2.png";
constexpr const char* LEVEL_ERROR_TEXT = "Please try another level, this one caused errors.\r\nWe will fix it soon!";
constexpr const char* LEVEL_ERROR_TITLE = "Error loading level!";
constexpr float SCENE_FADE = 1.0f;
constexpr float HIDE_BANNER_DELAY = 3.0f;
constexpr const char* HIDE_BANNER_KEY = "HIDEBAN";
constexpr float PROMO_DELAY = 1.0f;
constexpr int VIDEO_REWARD_HINTS = 2;

const Vec2& origin() { return Director::getInstance()->getVisibleOrigin(); }
const Size& visible() { return Director::getInstance()->getVisibleSize(); }
CollectionDB* db() { return CollectionDB::sharedDB(); }

/// The Tangram scene for the map the selection names; null when it cannot be built.
engine::Scene* buildTangramScene() { return TangramScene::createScene(); }

/// The bottom row's two-layer button picture: base and face with their mirrored halves.
Node* twoLayerPicture(const char* base, const char* face, const char* iconFrame, bool pressed, Sprite** icon) {
    Node* picture = Node::create();
    Sprite* probeBase = Sprite::createWithSpriteFrameName(base);
    Sprite* probeFace = Sprite::createWithSpriteFrameName(face);
    const Size b = probeBase->getContentSize();
    const Size f = probeFace->getContentSize();
    float iconY = b.height - f.height / 2 + ICON_RAISE;
    if (pressed) {
        probeFace->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        Node* other = tw::mirrored(face);
        other->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        other->setPosition(f.width, 0);
        picture->addChild(probeFace);
        picture->addChild(other);
        picture->setContentSize(Size(2 * b.width, f.height));
        iconY = f.height / 2 + ICON_RAISE;
    } else {
        probeBase->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        Node* otherBase = tw::mirrored(base);
        otherBase->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        otherBase->setPosition(b.width, 0);
        probeFace->setAnchorPoint(Vec2(0, 1));
        probeFace->setPosition(0, b.height);
        Node* otherFace = tw::mirrored(face);
        otherFace->setAnchorPoint(Vec2(0, 1));
        otherFace->setPosition(b.width, b.height);
        for (Node* n : {static_cast<Node*>(probeBase), otherBase, static_cast<Node*>(probeFace), otherFace})
            picture->addChild(n);
        picture->setContentSize(Size(2 * b.width, b.height));
    }
    Sprite* iconSprite = Sprite::createWithSpriteFrameName(iconFrame);
    iconSprite->setColor(tw::CREAM);
    iconSprite->setPosition(b.width, iconY);
    picture->addChild(iconSprite, 1);
    if (icon) *icon = iconSprite;
    return picture;
}

/// A counter of the top bar: its icon, and right of nothing but left of the icon, the plate
/// with the right-aligned text.
void addTopCounter(Node* bar, const char* iconFrame, const Vec2& iconCentre, const std::string& text,
                   const Color3B& color) {
    Sprite* icon = Sprite::createWithSpriteFrameName(iconFrame);
    icon->setPosition(iconCentre);
    bar->addChild(icon, 3);
    engine::Label* label = tw::label(text, tw::FONT_TITILLIUM_REGULAR, COUNTER_FONT_SIZE, color);
    const float textWidth = label->getContentSize().width;
    Node* plate = tw::numberPlate(textWidth, Color3B(0, 0, 0), PLATE_OPACITY);
    const float right = iconCentre.x - icon->getContentSize().width / 2 - PLATE_GAP;
    plate->setPosition(right - plate->getContentSize().width, iconCentre.y - plate->getContentSize().height / 2);
    bar->addChild(plate, 4);
    label->setAnchorPoint(Vec2(1, 0.5f));
    label->setPosition(right - tw::numberPlateCapsWidth() / 2, iconCentre.y);
    bar->addChild(label, 5);
}
}  // namespace

engine::Scene* CollectionTitle::createScene(int mode) { return create(mode); }

CollectionTitle* CollectionTitle::create(int mode) {
    auto* title = new CollectionTitle();
    if (!title->init(mode)) {
        delete title;
        return nullptr;
    }
    title->autorelease();
    return title;
}

CollectionTitle::~CollectionTitle() = default;

bool CollectionTitle::canShowAds() { return ZelInterface::canShowAds(); }

void CollectionTitle::showLeaderboards() { ZelInterface::callShowLeaderboards(); }

bool CollectionTitle::init(int mode) {
    if (!engine::Scene::init()) return false;
    engine::Settings* settings = engine::Settings::getInstance();
    if (settings->getIntegerForKey(VERSION_KEY, 0) != SHOWN_VERSION) settings->setIntegerForKey(VERSION_KEY, SHOWN_VERSION);

    currentPage = db()->packMenuPage;
    shownGameId = shownPack = shownWorld = -1;
    bannerHeight = 0;

    buildTopBar();
    buildBottomBar();
    buildTabBar();
    Node* backdrop = createRauteBackground(BACKDROP_COLOR, BACKDROP_TILE_COLOR);
    backdrop->setPosition(origin());
    addChild(backdrop, BACKDROP_Z);
    bannerHeight = ZelInterface::getBannerHeight();
    buildMenus();
    buildPackList();
    buildGameList();
    bottomBar->setPositionY(bottomBar->getPositionY() + static_cast<float>(bannerHeight));
    placeBannerBackdrop();
    startHostSchedules();
    buildPrivacyMenu();
    applyMode(mode);
    offerCrossPromotion();
    return true;
}

Node* CollectionTitle::createRauteBackground(const Color3B& background, const Color3B& tiles) {
    return RauteBackground::create(background, tiles);
}

// --- building ----------------------------------------------------------------------------------

void CollectionTitle::buildTopBar() {
    const Size vis = visible();
    Sprite* bar = Sprite::createWithSpriteFrameName(TOP_BAR_FRAME);
    topBarHeight = bar->getContentSize().height;
    topBar = Node::create();
    topBar->setAnchorPoint(Vec2(0, 1));
    topBar->setContentSize(Size(vis.width, topBarHeight));
    topBar->setPosition(origin().x, origin().y + vis.height);
    addChild(topBar, BAR_Z);

    bar->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    if (bar->getContentSize().width > 0) bar->setScaleX(vis.width / bar->getContentSize().width);
    topBar->addChild(bar, 0);

    Sprite* badgeLeft = Sprite::createWithSpriteFrameName(LEVEL_BADGE_FRAME);
    badgeLeft->setAnchorPoint(Vec2(1, 1));
    badgeLeft->setPosition(vis.width / 2, topBarHeight);
    topBar->addChild(badgeLeft, 2);
    Node* badgeRight = tw::mirrored(LEVEL_BADGE_FRAME);
    badgeRight->setAnchorPoint(Vec2(0, 1));
    badgeRight->setPosition(vis.width / 2, topBarHeight);
    topBar->addChild(badgeRight, 2);

    const Vec2 levelAt(vis.width / 2, topBarHeight / 2 + LEVEL_TEXT_RAISE);
    engine::Label* word = tw::label(tw::text("LEVEL"), tw::FONT_TITILLIUM_REGULAR, LEVEL_FONT_SIZE, LEVEL_WORD_COLOR);
    word->setAnchorPoint(Vec2(0.5f, 0));
    word->setPosition(levelAt);
    topBar->addChild(word, 5);
    engine::Label* level = tw::label(std::to_string(db()->getPlayerLevel() + 1), tw::FONT_TITILLIUM_BOLD,
                                     LEVEL_FONT_SIZE, LEVEL_NUMBER_COLOR);
    level->setAnchorPoint(Vec2(0.5f, 1));
    level->setPosition(levelAt);
    topBar->addChild(level, 5);

    const Size mapsIcon = Sprite::createWithSpriteFrameName("iconLevels2.png")->getContentSize();
    const Size medalIcon = Sprite::createWithSpriteFrameName("iconMedals.png")->getContentSize();
    const float iconX = vis.width - mapsIcon.width;
    addTopCounter(topBar, "iconLevels2.png", Vec2(iconX, topBarHeight - mapsIcon.height),
                  title_rules::fraction(db()->getDoneNumberPuzzleMaps(), db()->getMaximumNumberPuzzleMaps()),
                  MAPS_COUNTER_COLOR);
    addTopCounter(topBar, "iconMedals.png", Vec2(iconX, medalIcon.height),
                  title_rules::fraction(db()->getStarNum() + db()->get1010StarNum(),
                                        db()->getStarMaxNum() + EXTRA_BLOCKTRIS_STARS),
                  tw::CREAM);

    // The back button: its picture centred in a box as tall as the bar.
    const Size box(BACK_BOX_SHARE * topBarHeight, topBarHeight);
    auto backPicture = [&box](float scale) {
        Node* holder = Node::create();
        holder->setContentSize(box);
        Sprite* arrow = Sprite::createWithSpriteFrameName(BACK_FRAME);
        arrow->setPosition(box.width / 2, box.height / 2);
        arrow->setScale(scale);
        holder->addChild(arrow);
        return holder;
    };
    auto* back = engine::MenuItemSprite::create(backPicture(1.0f), backPicture(BACK_PRESSED_SCALE),
                                                [this](MenuItem* item) { onBackButton(item); });
    back->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    back->setPosition(0, BACK_BUTTON_Y);
    back->setTag(BACK_BUTTON_TAG);
    back->setVisible(false);
    backButton = back;
    topMenu = engine::Menu::create({back});
    topMenu->setPosition(0, 0);
    topBar->addChild(topMenu, 4);
}

void CollectionTitle::buildBottomBar() {
    const Size vis = visible();
    bottomBar = Node::create();
    bottomBar->setContentSize(Size(vis.width, BOTTOM_BAR_HEIGHT));
    bottomBar->setPosition(origin());
    addChild(bottomBar, BAR_Z);
    bottomBar->addChild(engine::ColorLayer::create(
        engine::Color4B(BOTTOM_BAR_COLOR.r, BOTTOM_BAR_COLOR.g, BOTTOM_BAR_COLOR.b, 255), vis.width, BOTTOM_BAR_HEIGHT));
    Sprite* shadow = Sprite::createWithSpriteFrameName(BOTTOM_SHADOW_FRAME);
    shadow->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    shadow->setPosition(0, BOTTOM_BAR_HEIGHT);
    if (shadow->getContentSize().width > 0) shadow->setScaleX(vis.width / shadow->getContentSize().width);
    bottomBar->addChild(shadow);

    auto* leaderboard = engine::MenuItemSprite::create(
        twoLayerPicture("buttonLBBottom.png", "buttonLBTop.png", "iconLeaderboard.png", false, nullptr),
        twoLayerPicture("buttonLBBottom.png", "buttonLBTop.png", "iconLeaderboard.png", true, nullptr),
        [](MenuItem*) {
            db()->playSE(SE_BUTTON_PRESS);
            showLeaderboards();
        });
    leaderboard->setTag(LEADERBOARD_BUTTON_TAG);
    const char* icon = db()->getAudioState() ? SOUND_ON_ICON : SOUND_OFF_ICON;
    auto* sound = engine::MenuItemSprite::create(
        twoLayerPicture("buttonSoundBottom.png", "buttonSoundTop.png", icon, false, &soundIcons[0]),
        twoLayerPicture("buttonSoundBottom.png", "buttonSoundTop.png", icon, true, &soundIcons[1]),
        [this](MenuItem*) { onSoundButton(); });
    sound->setTag(SOUND_BUTTON_TAG);
    adsAllowed = ZelInterface::canShowAds();
    bottomMenu = engine::Menu::create({leaderboard, sound});
    bottomMenu->setPosition(0, 0);
    bottomBar->addChild(bottomMenu, 1);
    layoutBottomRow();
}

void CollectionTitle::layoutBottomRow() {
    const title_rules::BottomRow row = title_rules::bottomRow(adsAllowed, visible().width);
    const float y = BOTTOM_BAR_HEIGHT / 2;
    if (MenuItem* lb = getBottomButton(LEADERBOARD_BUTTON_TAG))
        lb->setPosition(static_cast<float>(row.slotX(LEADERBOARD_SLOT)), y);
    if (MenuItem* snd = getBottomButton(SOUND_BUTTON_TAG)) snd->setPosition(static_cast<float>(row.slotX(SOUND_SLOT)), y);
}

MenuItem* CollectionTitle::getBottomButton(int tag) const {
    return bottomMenu ? dynamic_cast<MenuItem*>(bottomMenu->getChildByTag(tag)) : nullptr;
}

void CollectionTitle::onSoundButton() {
    db()->setAudioState(!db()->getAudioState());
    // Heard only when sound was just switched on.
    db()->playSE(SE_BUTTON_PRESS);
    const char* icon = db()->getAudioState() ? SOUND_ON_ICON : SOUND_OFF_ICON;
    for (Sprite* s : soundIcons) {
        if (s) s->setSpriteFrame(icon);
    }
}

void CollectionTitle::buildMenus() {
    const Size vis = visible();
    const float tabHeight = tabBar ? tabBar->getContentSize().height : 0;
    const auto banner = static_cast<float>(bannerHeight);
    const Vec2 at(origin().x, origin().y + BOTTOM_BAR_HEIGHT + banner);
    const Size pageView(vis.width, vis.height - topBarHeight - BOTTOM_BAR_HEIGHT - tabHeight - banner);
    const Size listView(vis.width, vis.height - topBarHeight - BOTTOM_BAR_HEIGHT - banner);
    for (int p = 0; p < 2; ++p) {
        pageMenus[p] = CollectionScrollMenu::createSubmenu(at, PAGE_EXTRA_HEIGHT, topBarHeight + tabHeight, 0, pageView);
        pageMenus[p]->setVisible(false);
        addChild(pageMenus[p], MENU_Z);
    }
    pageMenus[1]->setPositionX(at.x + vis.width);
    mapMenu = CollectionScrollMenu::createSubmenu(at, LIST_EXTRA_HEIGHT, topBarHeight, 1, listView);
    mapMenu->setVisible(false);
    mapMenu->clickCallback = [this](int tag) { onMapChosen(tag); };
    addChild(mapMenu, MENU_Z);
    menuState = STATE_GAME_LIST;
    db()->titleReturnMode = 1;
    gameMenu = CollectionScrollMenu::createSubmenu(at, LIST_EXTRA_HEIGHT, topBarHeight, 0, listView);
    gameMenu->setVisible(false);
    addChild(gameMenu, MENU_Z);
    superMenu = CollectionScrollMenu::createSubmenu(at, LIST_EXTRA_HEIGHT, topBarHeight, 0, listView);
    addChild(superMenu, MENU_Z);
}

engine::MenuItemSprite* CollectionTitle::makeCardItem(Node* normal, Node* pressedCard, int tag,
                                                      void (CollectionTitle::*onTap)(MenuItem*)) {
    auto* item = engine::MenuItemSprite::create(normal, tw::scaledAboutCentre(pressedCard, CARD_PRESSED_SCALE),
                                                [this, onTap](MenuItem* it) { (this->*onTap)(it); });
    item->setTag(tag);
    return item;
}

void CollectionTitle::buildPackList() {
    const auto& packs = db()->getPackages();
    const float x = visible().width / 2;
    int k = 0;
    for (auto it = packs.rbegin(); it != packs.rend(); ++it, ++k) {
        const CollectionPackage* pack = it->get();
        auto* item = makeCardItem(createGameMenuCard(pack), createGameMenuCard(pack), pack->index,
                                  &CollectionTitle::onPackCard);
        item->setPosition(x, title_rules::packCardY(k));
        gameMenu->addMenuItem(item, std::next(it) == packs.rend());
    }
    gameMenu->setContentOffset(gameMenu->minContainerOffset(), false);
}

void CollectionTitle::buildGameList() {
    CollectionDB* store = db();
    const std::string& tangramTitle = tw::text("Tangram");
    const std::string& blocktrisTitle = tw::text("Blocktris");
    auto tangramCard = [&] {
        return createSuperMenuCard(tangramTitle.c_str(), "TitleTopSlot1_1.png", "TitleTopSlot1_2.png",
                                   "TitleTopIcon1.png", store->getMaximumNumberPuzzleMaps(), store->getStarNum(),
                                   store->getStarMaxNum(), TANGRAM_LIGHT, TANGRAM_DARK,
                                   store->getDoneNumberPuzzleMaps());
    };
    auto blocktrisCard = [&] {
        return createSuperMenuCard(blocktrisTitle.c_str(), "TitleTopSlot2_1.png", "TitleTopSlot2_2.png",
                                   "TitleTopIcon2.png", store->get1010Highscore(), store->get1010StarNum(),
                                   BLOCKTRIS_MAX_STARS, BLOCKTRIS_LIGHT, BLOCKTRIS_DARK, NO_MAPS_COUNTER);
    };
    const float x = visible().width / 2;
    auto* tangram = makeCardItem(tangramCard(), tangramCard(), TANGRAM_CARD_TAG, &CollectionTitle::onGameCard);
    tangram->setPosition(x, TANGRAM_CARD_Y);
    superMenu->addMenuItem(tangram, false);
    auto* blocktris = makeCardItem(blocktrisCard(), blocktrisCard(), BLOCKTRIS_CARD_TAG, &CollectionTitle::onGameCard);
    blocktris->setPosition(x, BLOCKTRIS_CARD_Y);
    superMenu->addMenuItem(blocktris, true);
    superMenu->setContentOffset(superMenu->minContainerOffset(), false);
}

void CollectionTitle::placeBannerBackdrop() {
    const auto height = static_cast<float>(bannerHeight);
    if (Node* backdrop = getChildByTag(BANNER_BACKDROP_TAG)) {
        backdrop->setContentSize(Size(visible().width, height));
        return;
    }
    auto* backdrop = engine::ColorLayer::create(
        engine::Color4B(BOTTOM_BAR_COLOR.r, BOTTOM_BAR_COLOR.g, BOTTOM_BAR_COLOR.b, 255), visible().width, height);
    backdrop->setPosition(origin());
    addChild(backdrop, OVERLAY_Z, BANNER_BACKDROP_TAG);
}

void CollectionTitle::startHostSchedules() {
    CollectionDB* store = db();
    const bool first = store->firstTitleShow;
    store->firstTitleShow = false;
    if (adsAllowed) {
        if (first) {
            ZelInterface::startBanner();
        } else {
            ZelInterface::sendEvent(HOME_EVENT);
        }
        schedule([this](float) { checkAdvertising(); }, ADS_CHECK_TIMER_KEY);
        schedule([this](float) { updateBannerHeight(); }, BANNER_TIMER_KEY);
    } else if (!first) {
        ZelInterface::sendEvent(HOME_EVENT);
    }
    schedule([this](float) { pollRewards(); }, REWARD_TIMER_KEY);
}

void CollectionTitle::buildPrivacyMenu() {
    Sprite* normal = Sprite::create(PRIVACY_IMAGE);
    Sprite* pressed = Sprite::create(PRIVACY_IMAGE);
    Node* pressedPicture = pressed ? tw::scaledAboutCentre(pressed, PRIVACY_PRESSED_SCALE) : nullptr;
    auto* item = engine::MenuItemSprite::create(normal, pressedPicture, [](MenuItem*) { ZelInterface::showPrivacyInfo(); });
    item->setAnchorPoint(Vec2(1, 1));
    item->setPosition(origin().x + visible().width - PRIVACY_MARGIN,
                      topBar->getPositionY() - PRIVACY_MARGIN - topBarHeight);
    item->setTag(PRIVACY_BUTTON_TAG);
    privacyMenu = engine::Menu::create({item});
    privacyMenu->setPosition(0, 0);
    addChild(privacyMenu, PRIVACY_Z);
}

void CollectionTitle::applyMode(int mode) {
    CollectionDB* store = db();
    if (mode == MODE_ENTRY_PAGES) {
        superMenu->setVisible(false);
        privacyMenu->setVisible(false);
        restoreSelection = true;
        backButton->setVisible(true);
        enterPackageMenu(store->titleReturnMode, store->getParcelID());
    } else if (mode == MODE_MAP_GRID) {
        superMenu->setVisible(false);
        privacyMenu->setVisible(false);
        gameMenu->setVisible(false);
        shownGameId = store->titleReturnMode;
        shownPack = store->getParcelID();
        backButton->setVisible(true);
        const CollectionPackage* pack = store->getPackage(store->getParcelID());
        const int entry = store->packEntryIndex;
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
    for (CollectionScrollMenu* menu : {gameMenu, pageMenus[0], pageMenus[1], mapMenu}) {
        if (blocked) {
            menu->block();
        } else {
            menu->unblock();
        }
    }
    tabMenu->setEnabled(!blocked);
    bottomMenu->setEnabled(!blocked);
    backButton->setEnabled(!blocked);
}

void CollectionTitle::offerCrossPromotion() {
    promoOverlay = nullptr;
    ZelCrossPromo::start();
    if (!ZelCrossPromo::isReady()) return;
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
        backButton->setVisible(true);
        return;
    }
    superMenu->setVisible(false);
    if (engine::Scene* blocktris = TenTenScene::createScene())
        Director::getInstance()->replaceScene(engine::TransitionFade::create(SCENE_FADE, blocktris));
}

void CollectionTitle::onPackCard(MenuItem* item) {
    const int pack = item->getTag();
    currentPage = 0;
    db()->packMenuPage = 0;
    scrollPageOrange(0, false);
    scrollToPage(0, false);
    db()->playSE(SE_BUTTON_PRESS);
    backButton->setVisible(true);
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
        toggleCloseDialog();
        return;
    }
    goBack(true);
}

void CollectionTitle::goBack(bool fromKey) {
    db()->playSE(SE_BUTTON_BACK);
    switch (menuState) {
        case STATE_MAP_GRID:
            fadeOutMapMenu();
            enterPackageMenu(fromKey ? db()->titleReturnMode : shownGameId, shownPack);
            break;
        case STATE_ENTRY_PAGES:
            fadeOutPkgMenu();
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
            backButton->setVisible(false);
            privacyMenu->setVisible(true);
            break;
        default:
            break;
    }
}

void CollectionTitle::toggleCloseDialog() {
    if (getChildByTag(DIALOG_TAG)) {
        closeCloseDialog();
        return;
    }
    Node* dialog = CollectionTopMenu::getDialogBox(
        tw::text("Close App?"), tw::text("Yes"), tw::text("No"), Size(CLOSE_DIALOG_WIDTH, 0), DIALOG_END_FRAME,
        DIALOG_MIDDLE_FRAME, [](Node*) { Director::getInstance()->end(); },
        [this](Node*) {
            db()->playSE(SE_BUTTON_BACK);
            closeCloseDialog();
        });
    if (!dialog) return;
    superMenu->block();
    bottomMenu->setEnabled(false);
    const Vec2 centre(origin().x + visible().width / 2, origin().y + visible().height / 2);
    dialog->setPosition(convertToNodeSpace(centre));
    addChild(dialog, CLOSE_DIALOG_Z, DIALOG_TAG);
}

void CollectionTitle::closeCloseDialog() {
    removeChildByTag(DIALOG_TAG);
    superMenu->unblock();
    bottomMenu->setEnabled(true);
}

void CollectionTitle::fadeOutGameMenu() {
    if (gameMenu->isVisible()) gameMenu->setVisible(false);
}

void CollectionTitle::fadeOutPkgMenu() {
    if (!pageMenus[0] || !pageMenus[1]) return;
    pageMenus[0]->setVisible(false);
    pageMenus[1]->setVisible(false);
    tabBar->setVisible(false);
}

void CollectionTitle::fadeOutMapMenu() {
    if (mapMenu->isVisible()) mapMenu->setVisible(false);
}

void CollectionTitle::startGameScene() {
    db()->playSE(SE_LEVEL_START);
    if (engine::Scene* game = buildTangramScene()) {
        Director::getInstance()->replaceScene(engine::TransitionCrossFade::create(SCENE_FADE, game));
        return;
    }
    mapMenu->unblock();
    topMenu->setEnabled(true);
    bottomMenu->setEnabled(true);
    engine::messageBox(LEVEL_ERROR_TEXT, LEVEL_ERROR_TITLE);
}

// --- host --------------------------------------------------------------------------------------

void CollectionTitle::updateBannerHeight() {
    const int effective = title_rules::reservedBannerHeight(ZelInterface::getBannerHeight());
    if (effective == bannerHeight) return;
    const auto d = static_cast<float>(effective - bannerHeight);
    bannerHeight = effective;
    const float y = origin().y + BOTTOM_BAR_HEIGHT + static_cast<float>(effective);
    const std::array<CollectionScrollMenu*, 5> all{mapMenu, gameMenu, superMenu, pageMenus[0], pageMenus[1]};
    for (CollectionScrollMenu* menu : all) {
        menu->homePosition = Vec2(0, y);
        menu->setPositionY(y);
    }
    for (CollectionScrollMenu* menu : all) menu->updateViewAndPosition();
    for (CollectionScrollMenu* menu : {gameMenu, superMenu, mapMenu, pageMenus[0], pageMenus[1]})
        menu->setContentOffset(menu->getContentOffset() - Vec2(0, d), false);
    bottomBar->setPositionY(bottomBar->getPositionY() + d);
    placeBannerBackdrop();
}

void CollectionTitle::checkAdvertising() {
    if (!adsAllowed || ZelInterface::canShowAds()) return;
    adsAllowed = false;
    layoutBottomRow();
    scheduleOnce(
        [](float) {
            if (ZelInterface::isBannerShowing()) ZelInterface::hideBanner();
        },
        HIDE_BANNER_DELAY, HIDE_BANNER_KEY);
}

void CollectionTitle::pollRewards() {
    CollectionDB* store = db();
    if (ZelInterface::getVideoRewardOnBoard()) {
        store->setHintNumber(store->getHintNumber() + VIDEO_REWARD_HINTS);
        CollectionTopMenu::showPopup(tw::text("Your Reward!"), "+2");
    }
    if (ZelInterface::getVideoReward()) {
        if (store->pendingHints >= 1) {
            store->setHintNumber(store->getHintNumber() + store->pendingHints);
            store->pendingHints = 0;
        } else {
            store->setHintNumber(store->getHintNumber() + 1);
        }
    }
}

// --- screen ------------------------------------------------------------------------------------

void CollectionTitle::onEnter() {
    engine::Scene::onEnter();
    if (keyListener) return;
    keyListener = engine::EventListenerKeyboard::create();
    keyListener->onKeyReleased = [this](engine::KeyCode key, engine::Event*) {
        if (key == engine::KeyCode::BACK) deviceBackPressed();
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keyListener, this);
}

void CollectionTitle::onExit() {
    if (keyListener) Director::getInstance()->getEventDispatcher()->removeEventListener(keyListener);
    keyListener = nullptr;
    engine::Scene::onExit();
}
