// The lower levels of the title's navigation: the tab bar, the entry pages of a pack with
// their locks and badges, and the map grid of an entry.
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "game/progress/CollectionDB.h"
#include "game/ui/CollectionMenuItem.h"
#include "game/ui/CollectionScrollMenu.h"
#include "game/ui/CollectionTitle.h"
#include "game/ui/TitleCards.h"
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
constexpr uint8_t OPAQUE = 255;
constexpr float TAB_FONT_SIZE = 50;
// Multiplied by the label's text height: a label 60 units high gives tabs 165 units high.
constexpr float TAB_HEIGHT_SHARE = 2.75f;
constexpr Color3B TAB_ACTIVE{235, 231, 211};
constexpr Color3B TAB_INACTIVE{188, 176, 159};
// How far the tabs reach above the tab bar's origin, which lies on the lower edge of the top bar,
// so that no gap shows between the two.
constexpr float TAB_OVERLAP = 23;
// Kept free on both sides of a tab's text: a tab 540 units wide leaves 500 for the label.
constexpr float TAB_TEXT_MARGIN = 20;
constexpr Color3B TAB_STRIP_COLOR{64, 59, 61};
constexpr Color3B TAB_MARKER_COLOR{245, 137, 49};
constexpr uint8_t TAB_SHADOW_OPACITY = 50;
constexpr float TAB_SHADOW_HEIGHT = 6;
constexpr float PAGE_SLIDE = 0.25f;
constexpr float MARKER_SLIDE = 0.1f;

// Start of the running y from which the cards of an entry page are stacked; the last entry of the
// page takes it.
constexpr int FIRST_CARD_Y = 100;
constexpr float CARD_SLIDE = 0.44f;

constexpr const char* MAP_FACE_FRAME = "levelSelectButtonBottom.png";
constexpr const char* MAP_SHADOW_FRAME = "levelSelectButtonShadow.png";
constexpr const char* MAP_TOP_FRAME = "levelSelectButtonTop.png";
constexpr const char* MAP_NUMBER_FONT = "quicks_bold_80_num.fnt";
constexpr float MAP_NUMBER_Y = 86;
constexpr float MAP_SHADOW_X = -5;
constexpr Color3B MAP_DONE_TOP{90, 180, 175};
constexpr Color3B MAP_DONE_FACE{75, 163, 158};
constexpr Color3B MAP_OPEN_TOP{114, 110, 117};
constexpr Color3B MAP_OPEN_FACE{104, 98, 107};
constexpr float MAP_GROW = 0.085f;

const Size& visible() { return Director::getInstance()->getVisibleSize(); }
const Vec2& origin() { return Director::getInstance()->getVisibleOrigin(); }
CollectionDB* db() { return CollectionDB::sharedDB(); }

// Wraps a label in a node of the full tab size with the text centred. A node has only one parent,
// so the normal and the pressed face of a tab each need their own label.
Node* tabLayer(const Size& size, engine::Label* label) {
    Node* layer = Node::create();
    layer->setContentSize(size);
    label->setPosition(size.width / 2, size.height / 2);
    layer->addChild(label);
    return layer;
}

engine::ColorLayer* colorLayer(const Color3B& c, uint8_t opacity, float w, float h) {
    return engine::ColorLayer::create(engine::Color4B(c.r, c.g, c.b, opacity), w, h);
}
}  // namespace

// --- tabs --------------------------------------------------------------------------------------

void CollectionTitle::buildTabBar() {
    // The bar's origin is the lower edge of the top bar and its children hang below it at negative
    // y. With tabs 165 high, the strip runs from 23 - 165 = -142 up to +23.
    const Size vis = visible();
    tabBar = Node::create();
    tabBar->setPosition(origin().x, origin().y + vis.height - bars.topBarHeight);
    tabBar->setVisible(false);
    addChild(tabBar, TAB_BAR_Z);

    // Labels 0 and 1 are the two faces of the first tab, 2 and 3 those of the second;
    // scrollPageOrange relies on this order when it colours them.
    const char* keys[4] = {"Basic Levels", "Basic Levels", "Bonus Levels", "Bonus Levels"};
    for (std::size_t i = 0; i < tabLabels.size(); ++i) {
        const bool basic = i < 2;
        // True for the pair that belongs to the current page: on page 0 the basic labels are
        // active, on page 1 the comparison flips and the bonus labels are.
        const bool active = (currentPage == 0) == basic;
        tabLabels[i] = tw::label(tw::text(keys[i]), tw::FONT_QUICKSAND_BOLD, TAB_FONT_SIZE,
                                 active ? TAB_ACTIVE : TAB_INACTIVE);
    }
    // The tab height is measured from a finished label, so the labels must exist first; they are
    // fitted to the tab width only afterwards.
    const Size tab(vis.width / 2, TAB_HEIGHT_SHARE * tabLabels[0]->getContentSize().height);
    for (engine::Label* l : tabLabels) {
        tw::fitWidth(l, tab.width - 2 * TAB_TEXT_MARGIN);
    }
    tabBar->setContentSize(Size(vis.width, tab.height));
    auto* basic = engine::MenuItemSprite::create(
        tabLayer(tab, tabLabels[0]), tabLayer(tab, tabLabels[1]), [this](MenuItem*) { onTab(0); });
    basic->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    basic->setPosition(0, 0);
    basic->setTag(BASIC_TAB_TAG);
    auto* bonus = engine::MenuItemSprite::create(
        tabLayer(tab, tabLabels[2]), tabLayer(tab, tabLabels[3]), [this](MenuItem*) { onTab(1); });
    bonus->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    bonus->setPosition(tab.width, 0);
    bonus->setTag(BONUS_TAB_TAG);
    basicTab = basic;
    bonusTab = bonus;
    tabMenu = engine::Menu::create({basic, bonus});
    tabMenu->setPosition(0, TAB_OVERLAP - tab.height);

    const float stripY = TAB_OVERLAP - tab.height;
    auto* strip = colorLayer(TAB_STRIP_COLOR, OPAQUE, vis.width, tab.height);
    strip->setPosition(0, stripY);
    tabBar->addChild(strip, 0);
    // One tab wide and opaque, drawn over the strip but under the menu's texts, so it shows as the
    // background of the selected tab.
    pageIndicator = colorLayer(TAB_MARKER_COLOR, OPAQUE, tab.width, tab.height);
    pageIndicator->setPosition(currentPage == 0 ? 0 : tab.width, stripY);
    tabBar->addChild(pageIndicator, 1);
    tabBar->addChild(tabMenu, 2);
    auto* shadow = colorLayer(Color3B(0, 0, 0), TAB_SHADOW_OPACITY, vis.width, TAB_SHADOW_HEIGHT);
    shadow->setPosition(0, stripY);
    tabBar->addChild(shadow, 3);
}

void CollectionTitle::onTab(int page) {
    // A tap on the tab already shown does nothing, not even the sound.
    if (currentPage == page) {
        return;
    }
    db()->playSE(SE_BUTTON_PRESS);
    scrollPageOrange(page, true);
    scrollToPage(page, true);
    currentPage = page;
    // Mirrored into the progress store, because restoreEntrySelection picks the page to scroll
    // from there and not from currentPage.
    db()->packMenuPage = page;
}

void CollectionTitle::scrollToPage(int page, bool animated) {
    // The two pages lie side by side, one screen width apart, and move together. At width 1080 and
    // origin 0, page 1 puts them at x -1080 and 0, page 0 at 0 and 1080.
    const float width = visible().width;
    const float y0 = pageMenus[0]->getPositionY();
    const float y1 = pageMenus[1]->getPositionY();
    const Vec2 target0(origin().x - static_cast<float>(page) * width, y0);
    const Vec2 target1(origin().x - static_cast<float>(page) * width + width, y1);
    // A quick second tap may arrive during a slide; without the stop, the old and the new move
    // would both drive the position.
    pageMenus[0]->stopAllActions();
    pageMenus[1]->stopAllActions();
    if (animated) {
        pageMenus[0]->runAction(engine::MoveTo::create(PAGE_SLIDE, target0));
        pageMenus[1]->runAction(engine::MoveTo::create(PAGE_SLIDE, target1));
    } else {
        pageMenus[0]->setPosition(target0);
        pageMenus[1]->setPosition(target1);
    }
}

void CollectionTitle::scrollPageOrange(int page, bool animated) {
    pageIndicator->stopAllActions();
    for (engine::Label* l : tabLabels) {
        l->stopAllActions();
    }
    // The marker is exactly one tab wide, so its own width times the page number gives the x of
    // the tab.
    const Vec2 target(pageIndicator->getContentSize().width * static_cast<float>(page),
                      pageIndicator->getPositionY());
    const Color3B basic = page != 0 ? TAB_INACTIVE : TAB_ACTIVE;
    const Color3B bonus = page != 0 ? TAB_ACTIVE : TAB_INACTIVE;
    // Both faces of a tab are recoloured, so the text keeps the right colour while the tab is
    // pressed.
    for (std::size_t i = 0; i < tabLabels.size(); ++i) {
        const Color3B& c = i < 2 ? basic : bonus;
        if (animated) {
            tabLabels[i]->runAction(engine::TintTo::create(MARKER_SLIDE, c.r, c.g, c.b));
        } else {
            tabLabels[i]->setColor(c);
        }
    }
    if (animated) {
        pageIndicator->runAction(engine::MoveTo::create(MARKER_SLIDE, target));
    } else {
        pageIndicator->setPosition(target);
    }
}

// --- entry pages -------------------------------------------------------------------------------

void CollectionTitle::enterPackageMenu(int, int pack) {
    menuState = STATE_ENTRY_PAGES;
    if (gameMenu->isVisible()) {
        gameMenu->setVisible(false);
    }
    pageMenus[0]->setVisible(true);
    const CollectionPackage* p = db()->getPackage(pack);
    if (!p) {
        return;
    }
    // One entry off page 0 is enough to bring up the tab bar and the second page; a pack without
    // any shows a single page and no tabs.
    bool hasSpecial = false;
    for (const ColPackNameID& e : p->entries) {
        hasSpecial = hasSpecial || e.page != 0;
    }
    tabBar->setVisible(hasSpecial);
    pageMenus[1]->setVisible(hasSpecial);

    // Cards already built for this pack are reused; only another pack or an empty first page
    // causes a rebuild.
    if (shownPack != pack || pageMenus[0]->getItemLayer()->getChildrenCount() == 0) {
        rebuildEntryPages(*p, hasSpecial);
    }

    // Places the pages for currentPage without animation: at width 1080 and origin 0, page 1 gives
    // x -1080 for the first and 0 for the second.
    const float width = visible().width;
    pageMenus[0]->setPositionX(origin().x - static_cast<float>(currentPage) * width);
    pageMenus[1]->setPositionX(origin().x + static_cast<float>(1 - currentPage) * width);

    // Both pages show their top; a restored selection then scrolls its own page to the card.
    // The other page would otherwise keep a new scroll view's offset, its bottom.
    for (CollectionScrollMenu* page : pageMenus) {
        page->setContentOffset(page->minContainerOffset(), false);
    }
    if (restoreSelection) {
        // Works once per request. It may be cleared only after the rebuild above, which passes the
        // flag on to the cards.
        restoreSelection = false;
        restoreEntrySelection();
    } else {
        slideInCurrentPage();
    }
    pageMenus[0]->unblock();
    pageMenus[1]->unblock();
}

void CollectionTitle::rebuildEntryPages(const CollectionPackage& pack, bool hasSpecial) {
    shownPack = pack.index;
    // Forgets the map grid too, so that the next enterMapMenu builds it anew even if an entry of
    // this pack has the world index shown before.
    shownWorld = -1;
    pageMenus[0]->clearMenu();
    const float x = visible().width / 2;
    const int count = static_cast<int>(pack.entries.size());
    int y = FIRST_CARD_Y;
    int regular = 0;
    // Runs backwards because the stack starts with the last entry; the first entry of the pack is
    // placed last.
    for (int i = count - 1; i >= 0; --i) {
        const ColPackNameID& entry = pack.entries[static_cast<std::size_t>(i)];
        if (entry.page != 0) {
            continue;
        }
        auto* item = engine::MenuItemSprite::create(
            TitleCards::createPkgMenuCard(pack.gameID, entry, true, i, restoreSelection),
            TitleCards::createPkgMenuCard(pack.gameID, entry, false, i, restoreSelection),
            [this](MenuItem* it) { onOpenEntry(it, 0); });
        // The tag is the index in pack.entries, not the place on the page: with pages 0, 1, 0 the
        // first page holds tags 0 and 2. onOpenEntry and restoreEntrySelection depend on it.
        item->setTag(i);
        const float h = item->getContentSize().height;
        item->setPosition(x, title_rules::entryCardY(y, h));
        y = title_rules::nextEntryCardY(y, h);
        pageMenus[0]->addMenuItem(item, false);
        ++regular;
    }
    pageMenus[0]->updateViewAndPosition();
    if (!hasSpecial) {
        return;
    }

    pageMenus[1]->clearMenu();
    // The star counts of both games are added and count together towards a lock: 30 and 15 open an
    // entry that requires 45, as the comparison below includes equality.
    const int stars = db()->getStarNum() + db()->get1010StarNum();
    // All names of the second page are gathered first to get one common scale, so that the cards
    // show their names at the same size.
    std::vector<std::string> names;
    for (const ColPackNameID& entry : pack.entries) {
        if (entry.page == 1) names.push_back(entry.name);
    }
    const float nameScale = TitleCards::specialNameScale(names);
    // Position among the special cards, counted down alongside i. With 10 entries, 7 of them
    // regular and 3 special, it runs 2, 1, 0, while the tag remains the index in the whole pack.
    int j = count - 1 - regular;
    y = FIRST_CARD_Y;
    for (int i = count - 1; i >= 0; --i) {
        const ColPackNameID& entry = pack.entries[static_cast<std::size_t>(i)];
        if (entry.page != 1) {
            continue;
        }
        const bool unlocked = stars >= entry.starsRequired;
        // A locked card stays tappable but gets a handler that only plays a sound, so it can't
        // open its map grid.
        engine::MenuCallback onTap =
            unlocked ? engine::MenuCallback([this](MenuItem* it) { onOpenEntry(it, 1); })
                     : engine::MenuCallback([this](MenuItem* it) { onLockedEntry(it); });
        auto* item = engine::MenuItemSprite::create(
            TitleCards::createPkgPage2MenuCard(pack.gameID, entry, true, j, unlocked,
                                               restoreSelection, nameScale),
            TitleCards::createPkgPage2MenuCard(pack.gameID, entry, false, j, unlocked,
                                               restoreSelection, nameScale),
            onTap);
        item->setTag(i);
        const float h = item->getContentSize().height;
        item->setPosition(x, title_rules::entryCardY(y, h));
        y = title_rules::nextEntryCardY(y, h);
        pageMenus[1]->addMenuItem(item, false);
        --j;
    }
    pageMenus[1]->updateViewAndPosition();
}

void CollectionTitle::restoreEntrySelection() {
    CollectionScrollMenu* menu = pageMenus[db()->packMenuPage == 0 ? 0 : 1];
    Node* item = menu->getItemLayer()->getChildByTag(db()->packEntryIndex);
    // No card carries the stored index on this page, so the page stays at the top, where
    // enterPackageMenu has put it.
    if (!item) {
        return;
    }
    const float offset =
        title_rules::restoreOffsetY(menu->getViewSize().height, item->getPositionY(),
                                    item->getContentSize().height, menu->getContentSize().height);
    menu->setContentOffset(Vec2(0, offset), false);
}

void CollectionTitle::slideInCurrentPage() {
    CollectionScrollMenu* page = pageMenus[currentPage == 0 ? 0 : 1];
    const float width = visible().width;
    // The first card's side is random and the following ones alternate, so neighbours come in from
    // opposite sides.
    bool fromLeft = std::rand() % 2 == 0;
    const auto& items = page->getItemLayer()->getChildren();
    const int n = static_cast<int>(items.size());
    for (int k = 0; k < n; ++k) {
        Node* item = items[static_cast<std::size_t>(k)];
        item->stopAllActions();
        const float y = item->getPositionY();
        // Both starting points are equally far from the centre: at width 1080 the cards start at
        // -1080 or 2160 and travel 1620 units to x 540, so they move at the same pace.
        item->setPositionX(fromLeft ? -width : 2 * width);
        item->runAction(
            engine::Sequence::create({engine::DelayTime::create(title_rules::slideInDelay(k, n)),
                                      engine::EaseExponentialOut::create(engine::MoveTo::create(
                                          CARD_SLIDE, Vec2(width / 2, y)))}));
        fromLeft = !fromLeft;
    }
}

void CollectionTitle::onOpenEntry(MenuItem* item, int page) {
    db()->playSE(SE_BUTTON_PRESS);
    currentPage = page;
    // Page and index are stored together; restoreEntrySelection needs both to find this card
    // again.
    db()->packMenuPage = page;
    pageMenus[0]->setVisible(false);
    pageMenus[1]->setVisible(false);
    const int index = item->getTag();
    db()->packEntryIndex = index;
    const CollectionPackage* pack = db()->getPackage(shownPack);
    // The tag is checked against the pack before it is used as an index; a pack that can't be
    // found or a tag out of range opens no grid.
    if (!pack || index < 0 || index >= static_cast<int>(pack->entries.size())) {
        return;
    }
    enterMapMenu(db()->titleReturnMode, pack->entries[static_cast<std::size_t>(index)]);
}

void CollectionTitle::onLockedEntry(MenuItem*) { db()->playSE(SE_BUTTON_BACK); }

// --- map grid ----------------------------------------------------------------------------------

// Entries travel by value, as everywhere in the menus.
void CollectionTitle::enterMapMenu(
    int, ColPackNameID entry) {  // NOLINT(performance-unnecessary-value-param)
    menuState = STATE_MAP_GRID;
    // The grid can be entered while the page menus are still null; then there is nothing to hide.
    if (pageMenus[0] && pageMenus[1]) {
        pageMenus[0]->setVisible(false);
        pageMenus[1]->setVisible(false);
        tabBar->setVisible(false);
    }
    mapMenu->setVisible(true);
    // The buttons are kept when the same entry is opened again; only the scroll position and the
    // grow animation start over.
    if (entry.worldIndex != shownWorld) {
        rebuildMapGrid(entry);
    }
    mapMenu->setContentOffset(mapMenu->minContainerOffset(), false);
    mapMenu->unblock();
    growInMapGrid();
}

void CollectionTitle::rebuildMapGrid(const ColPackNameID& entry) {
    mapMenu->clearMenu();
    shownWorld = entry.worldIndex;
    const int n = db()->getPackageLevelCount(entry);
    const float width = visible().width;
    // The size depends on the number of levels and the screen width, the same two values that
    // mapButtonPosition gets below, so grid and content must be computed from equal inputs.
    mapMenu->setContentSize(title_rules::mapGridContentSize(n, width));
    for (int i = 0; i < n; ++i) {
        const bool done = db()->isLevelDone(entry, i);
        Sprite* face = Sprite::createWithSpriteFrameName(MAP_FACE_FRAME);
        face->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        face->setColor(done ? MAP_DONE_FACE : MAP_OPEN_FACE);
        Sprite* top = Sprite::createWithSpriteFrameName(MAP_TOP_FRAME);
        top->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        top->setColor(done ? MAP_DONE_TOP : MAP_OPEN_TOP);
        Sprite* shadow = Sprite::createWithSpriteFrameName(MAP_SHADOW_FRAME);
        // Anchored at its upper left corner, the shadow hangs down from one unit above the top
        // piece: with a top 140 high, its upper edge is at 141. It is drawn over the face but
        // under the top piece and the number.
        shadow->setAnchorPoint(Vec2(0, 1));
        shadow->setPosition(MAP_SHADOW_X, top->getContentSize().height + 1);
        face->addChild(shadow, 0);
        face->addChild(top, 1);
        engine::Label* number =
            engine::Label::createWithBMFont(MAP_NUMBER_FONT, std::to_string(i + 1));
        number->setColor(tw::CREAM);
        number->setPosition(top->getContentSize().width / 2, MAP_NUMBER_Y);
        face->addChild(number, 2);
        CollectionMenuItem* item = CollectionMenuItem::create(shadow, face);
        if (!item) {
            // A button that can't be created is left out. The others keep their places, since
            // position, number and tag all come from i.
            continue;
        }
        item->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        item->setPosition(title_rules::mapButtonPosition(i, n, width));
        // Zero-based, unlike the printed number: the button showing 1 has tag 0, and onMapChosen
        // stores the tag as the map index.
        item->setTag(i);
        mapMenu->addMenuItem(item, false);
    }
    mapMenu->updateViewAndPosition();
}

void CollectionTitle::growInMapGrid() {
    int i = 0;
    for (Node* button : mapMenu->getItemLayer()->getChildren()) {
        // Ends a growth still running from an earlier visit, so that the reset to zero height is
        // not overridden by it.
        button->stopAllActions();
        button->setScaleY(0);
        button->runAction(engine::Sequence::create(
            {engine::DelayTime::create(title_rules::mapGrowDelay(i)),
             engine::EaseExponentialOut::create(engine::ScaleTo::create(MAP_GROW, 1.0f))}));
        ++i;
    }
}

void CollectionTitle::onMapChosen(int tag) {
    // Drops taps that arrive while the grid does not accept touches, so a level isn't started
    // twice.
    if (!mapMenu->touchEnabled) {
        return;
    }
    mapMenu->block();
    // The bars are switched off as well, so that no back or bottom button acts while the scene
    // changes to the game.
    bars.topMenu->setEnabled(false);
    bars.bottomMenu->setEnabled(false);
    // The order matters: the chosen map goes into the store first, then transferStartData runs,
    // and startGameScene starts the level selected there.
    db()->mapIndex = tag;
    db()->transferStartData();
    startGameScene();
}
