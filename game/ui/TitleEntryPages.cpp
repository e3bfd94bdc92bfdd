/*
 * Builds a pack's two scrolling card lists side by side, one view width apart, with a tab bar that
 * slides between them. buildTabBar() and buildPages() come first, as the other methods use the
 * nodes they create; show() then picks the pack, rebuilds the cards if needed and either scrolls
 * to the stored entry or slides the cards in. The current page is held here and mirrored in the
 * progress store, which also keeps the opened entry's index, so a return from a game can find its
 * card again. Each card's tag is its index in the pack's entries, and tapping, restoring and
 * opening all rely on that.
 */
#include "game/ui/TitleEntryPages.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Label.h"
#include "engine/ui/Menu.h"
#include "game/progress/CollectionDB.h"
#include "game/ui/CollectionScrollMenu.h"
#include "game/ui/CollectionTitle.h"
#include "game/ui/TextRim.h"
#include "game/ui/TitleCards.h"
#include "game/ui/TitleRules.h"
#include "game/ui/TitleWidgets.h"

using engine::Color3B;
using engine::Director;
using engine::MenuItem;
using engine::Node;
using engine::Size;
using engine::Vec2;
namespace tw = title_widgets;

namespace {
constexpr uint8_t OPAQUE = 255;
constexpr float TAB_FONT_SIZE = 50;
constexpr float TAB_HEIGHT_SHARE = 2.75f;
constexpr Color3B TAB_ACTIVE{235, 231, 211};
constexpr Color3B TAB_INACTIVE{188, 176, 159};
constexpr float TAB_OVERLAP = 23;
constexpr float TAB_TEXT_MARGIN = 44;  // a long name keeps clear of its tab's ends
constexpr Color3B TAB_STRIP_COLOR{64, 59, 61};
constexpr Color3B TAB_MARKER_COLOR{245, 137, 49};
constexpr uint8_t TAB_SHADOW_OPACITY = 50;
constexpr float TAB_SHADOW_HEIGHT = 6;
constexpr float PAGE_SLIDE = 0.25f;
constexpr float MARKER_SLIDE = 0.1f;
constexpr int PAGE_EXTRA_HEIGHT = 94;

constexpr int FIRST_CARD_Y = 100;
constexpr float CARD_SLIDE = 0.44f;
constexpr int BASIC_PAGE = 0;
constexpr int BONUS_PAGE = 1;

const Size& visible() { return Director::getInstance()->getVisibleSize(); }
const Vec2& origin() { return Director::getInstance()->getVisibleOrigin(); }
CollectionDB* db() { return CollectionDB::sharedDB(); }

Node* tabLayer(const Size& size, engine::Label* label) {
    Node* layer = Node::create();
    // The layer takes the whole tab's size, so the menu item made from it is as large as the tab
    // and not just as its text.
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

void TitleEntryPages::buildTabBar(Node& scene, float topBarHeight) {
    // The page comes from the store, so the label colours and the marker below already start on
    // the tab last used.
    currentPage = db()->packMenuPage;
    const Size vis = visible();
    tabBar = Node::create();
    tabBar->setPosition(origin().x, origin().y + vis.height - topBarHeight);
    // The bar stays hidden until show() finds an entry outside the basic page.
    tabBar->setVisible(false);
    scene.addChild(tabBar, CollectionTitle::TAB_BAR_Z);

    // Each tab needs two labels, one for its resting and one for its pressed face, because a node
    // can have only one parent. Indexes 0 and 1 belong to the basic tab, 2 and 3 to the bonus tab;
    // moveMarker() relies on this order.
    const char* keys[4] = {"Basic Levels", "Basic Levels", "Bonus Levels", "Bonus Levels"};
    for (std::size_t i = 0; i < tabLabels.size(); ++i) {
        const bool basic = i < 2;
        const bool active = (currentPage == 0) == basic;
        tabLabels[i] = tw::label(tw::text(keys[i]), tw::FONT_QUICKSAND_BOLD, TAB_FONT_SIZE,
                                 active ? TAB_ACTIVE : TAB_INACTIVE);
    }
    // The tab is as tall as the bare text asks; the rim comes after, so it does not grow it.
    const Size tab(vis.width / 2, TAB_HEIGHT_SHARE * tabLabels[0]->getContentSize().height);
    for (engine::Label* l : tabLabels) {
        text_rim::apply(l);
        // With a visible width of 1080 a tab is 540 wide, which leaves 540 - 2 * 44 = 452 for its
        // text.
        tw::fitWidth(l, tab.width - 2 * TAB_TEXT_MARGIN);
    }
    tabBar->setContentSize(Size(vis.width, tab.height));
    auto* basic = engine::MenuItemSprite::create(
        tabLayer(tab, tabLabels[0]), tabLayer(tab, tabLabels[1]), [this](MenuItem*) { onTab(0); });
    basic->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    basic->setPosition(0, 0);
    basic->setTag(CollectionTitle::BASIC_TAB_TAG);
    auto* bonus = engine::MenuItemSprite::create(
        tabLayer(tab, tabLabels[2]), tabLayer(tab, tabLabels[3]), [this](MenuItem*) { onTab(1); });
    bonus->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    bonus->setPosition(tab.width, 0);
    bonus->setTag(CollectionTitle::BONUS_TAB_TAG);
    tabMenu = engine::Menu::create({basic, bonus});
    // The bar's origin lies on the lower edge of the top bar. The tabs hang below it but reach 23
    // units above it, so their upper end overlaps the top bar: a tab 140 high spans -117 to 23.
    tabMenu->setPosition(0, TAB_OVERLAP - tab.height);

    const float stripY = TAB_OVERLAP - tab.height;
    auto* strip = colorLayer(TAB_STRIP_COLOR, OPAQUE, vis.width, tab.height);
    strip->setPosition(0, stripY);
    tabBar->addChild(strip, 0);
    // The marker is exactly one tab wide, which lets moveMarker() compute its place as width times
    // page. It lies above the strip but below the menu, so the tab texts stay readable on it.
    marker = colorLayer(TAB_MARKER_COLOR, OPAQUE, tab.width, tab.height);
    marker->setPosition(currentPage == 0 ? 0 : tab.width, stripY);
    tabBar->addChild(marker, 1);
    tabBar->addChild(tabMenu, 2);
    auto* shadow = colorLayer(Color3B(0, 0, 0), TAB_SHADOW_OPACITY, vis.width, TAB_SHADOW_HEIGHT);
    shadow->setPosition(0, stripY);
    tabBar->addChild(shadow, 3);
}

void TitleEntryPages::onTab(int page) {
    // A tap on the tab already shown gives neither sound nor movement.
    if (currentPage == page) {
        return;
    }
    db()->playSE(SE_BUTTON_PRESS);
    moveMarker(page, true);
    scrollToPage(page, true);
    currentPage = page;
    db()->packMenuPage = page;
}

// Needs both the tab bar and the pages to be built, since it moves the marker and the lists at
// once.
void TitleEntryPages::resetToPage(int page) {
    currentPage = page;
    db()->packMenuPage = page;
    moveMarker(page, false);
    scrollToPage(page, false);
}

void TitleEntryPages::scrollToPage(int page, bool animated) {
    const float width = visible().width;
    const float y0 = pages[0]->getPositionY();
    const float y1 = pages[1]->getPositionY();
    // For page 1 at a width of 1080 and an origin of 0, the basic page goes to -1080 and the bonus
    // page to 0; for page 0 they go to 0 and 1080. The y of each page is kept.
    const Vec2 target0(origin().x - static_cast<float>(page) * width, y0);
    const Vec2 target1(origin().x - static_cast<float>(page) * width + width, y1);
    // A slide still running would go on moving the page towards its old target and fight the new
    // position.
    pages[0]->stopAllActions();
    pages[1]->stopAllActions();
    if (animated) {
        pages[0]->runAction(engine::MoveTo::create(PAGE_SLIDE, target0));
        pages[1]->runAction(engine::MoveTo::create(PAGE_SLIDE, target1));
    } else {
        pages[0]->setPosition(target0);
        pages[1]->setPosition(target1);
    }
}

void TitleEntryPages::moveMarker(int page, bool animated) {
    marker->stopAllActions();
    // An unfinished tint would otherwise overwrite the colour set below.
    for (engine::Label* l : tabLabels) {
        l->stopAllActions();
    }
    const Vec2 target(marker->getContentSize().width * static_cast<float>(page),
                      marker->getPositionY());
    const Color3B basic = page != 0 ? TAB_INACTIVE : TAB_ACTIVE;
    const Color3B bonus = page != 0 ? TAB_ACTIVE : TAB_INACTIVE;
    for (std::size_t i = 0; i < tabLabels.size(); ++i) {
        // Both faces of a tab are recoloured, so a pressed tab does not flash its former colour.
        const Color3B& c = i < 2 ? basic : bonus;
        if (animated) {
            tabLabels[i]->runAction(engine::TintTo::create(MARKER_SLIDE, c.r, c.g, c.b));
        } else {
            tabLabels[i]->setColor(c);
        }
    }
    if (animated) {
        marker->runAction(engine::MoveTo::create(MARKER_SLIDE, target));
    } else {
        marker->setPosition(target);
    }
}

// --- pages -------------------------------------------------------------------------------------

void TitleEntryPages::buildPages(Node& scene, const Vec2& at, const Size& view, float topInset,
                                 OpenEntry onOpen) {
    openEntry = std::move(onOpen);
    for (CollectionScrollMenu*& page : pages) {
        page = CollectionScrollMenu::createSubmenu(at, PAGE_EXTRA_HEIGHT, topInset, 0, view);
        page->setVisible(false);
        scene.addChild(page, CollectionTitle::MENU_Z);
    }
    // The bonus page starts one view width to the right, just outside the view while the basic
    // page is shown.
    pages[1]->setPositionX(at.x + view.width);
}

TitleEntryPages::Shown TitleEntryPages::show(int pack, bool restoreSelection) {
    pages[0]->setVisible(true);
    const CollectionPackage* p = db()->getPackage(pack);
    if (!p) {
        return Shown::NO_PACK;
    }
    bool hasSpecial = false;
    for (const ColPackNameID& e : p->entries) {
        // One entry off the basic page is enough to bring up the tabs and the second list.
        hasSpecial = hasSpecial || e.page != 0;
    }
    tabBar->setVisible(hasSpecial);
    pages[1]->setVisible(hasSpecial);

    // Cards are kept when the same pack is shown again, with the counters and locks they were
    // built with. To have them redrawn after progress changed, the caller can first set another
    // shown pack, such as -1.
    const bool rebuilt = shownPack != pack || pages[0]->getItemLayer()->getChildrenCount() == 0;
    if (rebuilt) {
        rebuild(*p, hasSpecial, restoreSelection);
    }

    const float width = visible().width;
    // The same layout as in scrollToPage(), set without animation from currentPage. For a pack
    // without bonus entries currentPage must be 0, because the second page is hidden and the first
    // would lie outside the view.
    pages[0]->setPositionX(origin().x - static_cast<float>(currentPage) * width);
    pages[1]->setPositionX(origin().x + static_cast<float>(1 - currentPage) * width);

    // Both pages show their top; a restored selection then scrolls its own page to the card.
    // The other page would otherwise keep a new scroll view's offset, its bottom.
    for (CollectionScrollMenu* page : pages) {
        page->setContentOffset(page->minContainerOffset(), false);
    }
    if (restoreSelection) {
        restoreStoredSelection();
    } else {
        slideInCurrentPage();
    }
    // Undoes an earlier setBlocked(true) for the lists; the tab menu's enabled state is left as it
    // was.
    pages[0]->unblock();
    pages[1]->unblock();
    return rebuilt ? Shown::REBUILT : Shown::KEPT;
}

void TitleEntryPages::hide() {
    // Lets hide() be called before buildPages(), when there is nothing to hide yet.
    if (!pages[0] || !pages[1]) {
        return;
    }
    pages[0]->setVisible(false);
    pages[1]->setVisible(false);
    tabBar->setVisible(false);
}

void TitleEntryPages::setBlocked(bool blocked) {
    for (CollectionScrollMenu* page : pages) {
        if (blocked) {
            page->block();
        } else {
            page->unblock();
        }
    }
    // The tabs are disabled along with the lists, otherwise the page could still be switched
    // behind an open dialog.
    tabMenu->setEnabled(!blocked);
}

void TitleEntryPages::rebuild(const CollectionPackage& pack, bool hasSpecial,
                              bool restoreSelection) {
    shownPack = pack.index;
    // The basic page is filled first because its card count gives the bonus page its numbering.
    // Without special entries the bonus list is not touched: it may hold another pack's cards, but
    // show() keeps it hidden.
    const int basicCount = fillBasicPage(pack, restoreSelection);
    if (hasSpecial) {
        fillBonusPage(pack, basicCount, restoreSelection);
    }
}

int TitleEntryPages::fillBasicPage(const CollectionPackage& pack, bool restoreSelection) {
    CollectionScrollMenu* page = pages[BASIC_PAGE];
    page->clearMenu();
    const float x = visible().width / 2;
    const int count = static_cast<int>(pack.entries.size());
    int y = FIRST_CARD_Y;
    int basicCount = 0;
    // Positions grow upwards, so the entries are laid out from last to first and the pack's first
    // entry ends up on top.
    for (int i = count - 1; i >= 0; --i) {
        const ColPackNameID& entry = pack.entries[static_cast<std::size_t>(i)];
        if (entry.page != BASIC_PAGE) {
            continue;
        }
        auto* item = engine::MenuItemSprite::create(
            TitleCards::createPkgMenuCard(pack.gameID, entry, true, i, restoreSelection),
            TitleCards::createPkgMenuCard(pack.gameID, entry, false, i, restoreSelection),
            [this](MenuItem* it) { onOpen(it, BASIC_PAGE); });
        // The tag is the index among all entries of the pack, not the place on this page, so
        // onOpen() can use it whichever page the card is on.
        item->setTag(i);
        const float h = item->getContentSize().height;
        item->setPosition(x, title_rules::entryCardY(y, h));
        y = title_rules::nextEntryCardY(y, h);
        page->addMenuItem(item, false);
        ++basicCount;
    }
    // Runs after the last card has been added, as the items above were added without an update of
    // their own.
    page->updateViewAndPosition();
    return basicCount;
}

void TitleEntryPages::fillBonusPage(const CollectionPackage& pack, int basicCount,
                                    bool restoreSelection) {
    CollectionScrollMenu* page = pages[BONUS_PAGE];
    page->clearMenu();
    const float x = visible().width / 2;
    const int count = static_cast<int>(pack.entries.size());
    // Stars from both games count together towards the locks.
    const int stars = db()->getStarNum() + db()->get1010StarNum();
    std::vector<std::string> names;
    for (const ColPackNameID& entry : pack.entries) {
        if (entry.page == BONUS_PAGE) names.push_back(entry.name);
    }
    // The scale is worked out over all bonus names before any card is made, so that they share one
    // text size.
    const float nameScale = TitleCards::specialNameScale(names);
    // Numbers the bonus cards among themselves. With 12 entries, 9 of them basic, j runs 2, 1, 0
    // from the bottom card to the top one. This holds as long as every entry that is not basic is
    // a bonus entry.
    int j = count - 1 - basicCount;
    int y = FIRST_CARD_Y;
    for (int i = count - 1; i >= 0; --i) {
        const ColPackNameID& entry = pack.entries[static_cast<std::size_t>(i)];
        if (entry.page != BONUS_PAGE) {
            continue;
        }
        // Having exactly the required number of stars already unlocks the entry.
        const bool unlocked = stars >= entry.starsRequired;
        // A locked card only answers with the back sound.
        engine::MenuCallback onTap =
            unlocked ? engine::MenuCallback([this](MenuItem* it) { onOpen(it, BONUS_PAGE); })
                     : engine::MenuCallback([](MenuItem*) { db()->playSE(SE_BUTTON_BACK); });
        auto* item = engine::MenuItemSprite::create(
            TitleCards::createPkgPage2MenuCard(pack.gameID, entry, true, j, unlocked,
                                               restoreSelection, nameScale),
            TitleCards::createPkgPage2MenuCard(pack.gameID, entry, false, j, unlocked,
                                               restoreSelection, nameScale),
            onTap);
        // As on the basic page this is the index in the pack, while j above serves only for the
        // card's picture.
        item->setTag(i);
        const float h = item->getContentSize().height;
        item->setPosition(x, title_rules::entryCardY(y, h));
        y = title_rules::nextEntryCardY(y, h);
        page->addMenuItem(item, false);
        --j;
    }
    page->updateViewAndPosition();
}

void TitleEntryPages::restoreStoredSelection() {
    CollectionScrollMenu* menu = getPage(db()->packMenuPage);
    Node* item = menu->getItemLayer()->getChildByTag(db()->packEntryIndex);
    // If the stored index has no card on the stored page, the list stays at its top, where show()
    // has just put it.
    if (!item) {
        return;
    }
    const float offset =
        title_rules::restoreOffsetY(menu->getViewSize().height, item->getPositionY(),
                                    item->getContentSize().height, menu->getContentSize().height);
    menu->setContentOffset(Vec2(0, offset), false);
}

void TitleEntryPages::slideInCurrentPage() {
    CollectionScrollMenu* page = getPage(currentPage);
    const float width = visible().width;
    // The first side is random and the cards then alternate, so neighbours come in from opposite
    // sides.
    bool fromLeft = std::rand() % 2 == 0;
    const auto& items = page->getItemLayer()->getChildren();
    const int n = static_cast<int>(items.size());
    for (int k = 0; k < n; ++k) {
        Node* item = items[static_cast<std::size_t>(k)];
        // Stops a slide left from an earlier show. Its movement was purely horizontal, so the y
        // read next is still the card's proper row.
        item->stopAllActions();
        const float y = item->getPositionY();
        // With a width of 1080 a card starts at x = -1080 or 2160, both outside the view, and ends
        // at 540. It has to wait out there, as its own delay runs before the move.
        item->setPositionX(fromLeft ? -width : 2 * width);
        item->runAction(
            engine::Sequence::create({engine::DelayTime::create(title_rules::slideInDelay(k, n)),
                                      engine::EaseExponentialOut::create(engine::MoveTo::create(
                                          CARD_SLIDE, Vec2(width / 2, y)))}));
        fromLeft = !fromLeft;
    }
}

void TitleEntryPages::onOpen(MenuItem* item, int page) {
    db()->playSE(SE_BUTTON_PRESS);
    // Page and index are stored before the entry opens; restoreStoredSelection() reads both when
    // the title comes back.
    currentPage = page;
    db()->packMenuPage = page;
    pages[0]->setVisible(false);
    pages[1]->setVisible(false);
    const int index = item->getTag();
    db()->packEntryIndex = index;
    const CollectionPackage* pack = db()->getPackage(shownPack);
    // The pack is looked up anew by its number, and the tag is checked against its entries before
    // it is used as an index.
    if (!pack || index < 0 || index >= static_cast<int>(pack->entries.size())) {
        return;
    }
    openEntry(pack->entries[static_cast<std::size_t>(index)]);
}
