// Entry pages, locks by stars, badges, restoring the selection and the map grid.
#include "TitleFixture.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "game/ui/CollectionMenuItem.h"
#include "game/ui/CollectionScrollMenu.h"
#include "game/ui/TitleRules.h"

namespace {
// A pack index, as taken by enterPackageMenu, getPackage and setParcelID alike. The card counts
// and entry numbers expected below belong to the pack at this position, so reordering the packs
// changes them.
constexpr int SQUARE = 0;
constexpr int WALLS = 4;           // a pack without special entries
// An index into the entries of the whole pack, not into the bonus page. The basic page holds
// entries 0 to 14, so the first card of the bonus page carries tag 15.
constexpr int FIRST_SPECIAL = 15;  // "Triangles C" with A, two stars

class PackMenusTest : public TitleTest {
protected:
    // The tag is the entry index, and the page has to be the one that holds it: 0 to 14 are on
    // page 0, 15 and up on page 1. A missing tag or a node that is not a menu item gives null.
    engine::MenuItem* pageItem(int page, int tag) const {
        return dynamic_cast<engine::MenuItem*>(
            title->getPageMenu(page)->getItemLayer()->getChildByTag(tag));
    }
    /// Texts of every label under `node`.
    static void texts(const engine::Node* node, std::vector<std::string>& out) {
        // Appends to the list without clearing it, which lets the recursion share one list. The
        // caller passes an empty one and a node that is not null.
        if (const auto* label = dynamic_cast<const engine::Label*>(node))
            out.push_back(label->getString());
        for (const engine::Node* child : node->getChildren()) texts(child, out);
    }
    // Matches a label's whole text, so "0%" is not found inside "10%".
    static bool showsText(const engine::Node* node, const std::string& text) {
        std::vector<std::string> all;
        texts(node, all);
        return std::find(all.begin(), all.end(), text) != all.end();
    }
};

TEST_F(PackMenusTest, TabsAndTheBonusPageOnlyForPacksWithSpecialEntries) {
    open();
    title->enterPackageMenu(1, SQUARE);
    EXPECT_EQ(title->getMenuState(), CollectionTitle::STATE_ENTRY_PAGES);
    EXPECT_TRUE(title->getTabBar()->isVisible());
    EXPECT_TRUE(title->getPageMenu(1)->isVisible());
    // 15 basic and 13 special entries: together they are the 28 entries of this pack.
    EXPECT_EQ(title->getPageMenu(0)->getItemLayer()->getChildrenCount(), 15u);
    EXPECT_EQ(title->getPageMenu(1)->getItemLayer()->getChildrenCount(), 13u);
    // The active tab sits over the orange marker.
    EXPECT_FLOAT_EQ(title->getPageIndicator()->getPositionX(), 0);
    EXPECT_EQ(title->getTabLabel(0)->getColor(), engine::Color3B(235, 231, 211));

    // Goes back to the pack list first, so the second pack is entered the same way as the first.
    title->deviceBackPressed();
    title->enterPackageMenu(1, WALLS);
    // With no special entries there is nothing to switch to, so both the tabs and the second page
    // stay hidden.
    EXPECT_FALSE(title->getTabBar()->isVisible());
    EXPECT_FALSE(title->getPageMenu(1)->isVisible());
    EXPECT_EQ(title->getPageMenu(0)->getItemLayer()->getChildrenCount(), 12u);
}

TEST_F(PackMenusTest, SpecialEntryOpensAtExactlyItsStarsAndLockedOnesOnlyPlayTheBackSound) {
    struct Case {
        int bestScore;
        bool open;
    };
    // The card needs two stars. A best score of 1000 gives exactly enough and has to open it,
    // which rules out a check for more than two; 500 falls short.
    for (const Case c : {Case{1000, true}, Case{500, false}}) {
        settings()->clear();
        // The store is restarted after the settings are cleared, so it holds nothing from the
        // previous case. The score is set before the title opens, because the cards are built from
        // it.
        restartStore();
        db()->set1010Highscore(c.bestScore);
        open();
        title->enterPackageMenu(1, SQUARE);
        engine::MenuItem* card = pageItem(1, FIRST_SPECIAL);
        ASSERT_NE(card, nullptr);
        // A locked card names the total stars it needs.
        EXPECT_EQ(showsText(card, "2 to unlock"), !c.open);
        // Sounds are counted against this starting value, since earlier steps may have played the
        // same one.
        const int backSounds = soundsPlayed("buttonBack.mp3");
        card->activate();
        if (c.open) {
            EXPECT_EQ(title->getMenuState(), CollectionTitle::STATE_MAP_GRID);
            EXPECT_EQ(db()->packEntryIndex, FIRST_SPECIAL);
            EXPECT_EQ(db()->packMenuPage, 1);
        } else {
            EXPECT_EQ(title->getMenuState(), CollectionTitle::STATE_ENTRY_PAGES);
            EXPECT_EQ(soundsPlayed("buttonBack.mp3"), backSounds + 1);
            EXPECT_TRUE(title->getPageMenu(1)->isVisible());
        }
        director->reset();
    }
}

TEST_F(PackMenusTest, BadgesShowTruncatedPercentOrTheCompletedMark) {
    TangramWorld* beginner =
        TangramDB::getInstance()->getWorld(db()->getPackage(SQUARE)->entries[0].worldIndex);
    ASSERT_NE(beginner, nullptr);
    const int maps = beginner->getMapCount();
    // One solved map out of three or more is well short of complete, so the badge has to be a
    // percentage.
    ASSERT_GT(maps, 2);
    TangramDB::getInstance()->setActiveWorldIndex(db()->getPackage(SQUARE)->entries[0].worldIndex);
    beginner->getMap(0)->setDone(beginner->getName());
    open();
    title->enterPackageMenu(1, SQUARE);
    EXPECT_TRUE(showsText(pageItem(0, 0), title_rules::percentText(1, maps)));
    // An entry with nothing solved still shows a number instead of an empty badge.
    EXPECT_TRUE(showsText(pageItem(0, 1), "0%"));
    director->reset();

    // The title is opened again after solving, so the badge is built from the new progress.
    solveWorld(db()->getPackage(SQUARE)->entries[0].worldIndex);
    open();
    title->enterPackageMenu(1, SQUARE);
    std::vector<std::string> all;
    texts(pageItem(0, 0), all);
    // The completed mark replaces the number, so no label on the card may contain a percent sign.
    EXPECT_EQ(std::count_if(all.begin(), all.end(),
                            [](const std::string& t) { return t.find('%') != std::string::npos; }),
              0);
}

TEST_F(PackMenusTest, CardsSlideInWhenOpenedFromThePackList) {
    open();
    title->enterPackageMenu(1, SQUARE);
    const auto& cards = title->getPageMenu(0)->getItemLayer()->getChildren();
    // 540 is the middle of the 1080 wide page, where the cards come to rest. Right after opening,
    // each is still to the side of it.
    for (const engine::Node* card : cards) EXPECT_NE(card->getPositionX(), 540.0f);
    frames(150);
    for (const engine::Node* card : cards) EXPECT_FLOAT_EQ(card->getPositionX(), 540.0f);
}

TEST_F(PackMenusTest, ReturningAfterACompletedWorldRestoresTheEntryWithoutSlideIn) {
    const ColPackNameID entry = CollectionDB::sharedDB()->getPackage(SQUARE)->entries[3];
    solveWorld(entry.worldIndex);
    // This is the selection a game leaves behind: pack, entry and page. It has to be in the store
    // before open(), because the entry page mode restores from it.
    db()->setParcelID(SQUARE);
    db()->packEntryIndex = 3;
    db()->packMenuPage = 0;
    open(CollectionTitle::MODE_ENTRY_PAGES);
    EXPECT_EQ(title->getMenuState(), CollectionTitle::STATE_ENTRY_PAGES);
    EXPECT_FALSE(title->getSuperMenu()->isVisible());
    EXPECT_FALSE(title->getPrivacyMenu()->isVisible());
    EXPECT_TRUE(title->getBackButton()->isVisible());
    CollectionScrollMenu* page = title->getPageMenu(0);
    engine::Node* card = page->getItemLayer()->getChildByTag(3);
    ASSERT_NE(card, nullptr);
    // No waiting here, unlike the slide-in test: the cards have to be at rest as soon as the page
    // is restored.
    for (const engine::Node* c : page->getItemLayer()->getChildren())
        EXPECT_FLOAT_EQ(c->getPositionX(), 540.0f);
    // The expected offset uses the real sizes of page and card. It checks that the title passes
    // the right card and measures to the rule, not the rule's own arithmetic.
    const float expected =
        title_rules::restoreOffsetY(page->getViewSize().height, card->getPositionY(),
                                    card->getContentSize().height, page->getContentSize().height);
    EXPECT_FLOAT_EQ(page->getContentOffset().y, expected);
    // The smallest offset is the top of the list. Without this check, a rule that also gave the
    // top would hide a missing scroll.
    EXPECT_NE(page->getContentOffset(), page->minContainerOffset()) << "scrolled away from the top";
    CollectionScrollMenu* bonus = title->getPageMenu(1);
    EXPECT_EQ(bonus->getContentOffset(), bonus->minContainerOffset())
        << "the other page shows its top";
    // The card is on screen, between the tabs and the bottom bar.
    const float y = centreOf(card).y;
    EXPECT_GT(y, 248.0f);
    // The upper limit lies under the top bar and the tabs: with tabs 120 high, 1920 - 180 - 120 =
    // 1620.
    EXPECT_LT(y, 1920.0f - 180.0f - title->getTabBar()->getContentSize().height);

    // Its completed badge grows from nothing after a second.
    auto badgeOf = [](engine::Node* item) -> engine::Node* {
        auto* sprite = dynamic_cast<engine::MenuItemSprite*>(item);
        // The badge is recognised by its z order of 7 and its sprite type. If the card's layers
        // are renumbered, this search has to follow.
        for (engine::Node* child : sprite->getNormalImage()->getChildren()) {
            if (child->getLocalZOrder() == 7 && dynamic_cast<engine::Sprite*>(child)) return child;
        }
        return nullptr;
    };
    engine::Node* badge = badgeOf(card);
    ASSERT_NE(badge, nullptr);
    EXPECT_FLOAT_EQ(badge->getScaleX(), 0.0f);
    // After 55 frames the delay is still running, so the scale is exactly zero. The 130 frames
    // after that cover the rest of the delay and the growth.
    frames(55);
    EXPECT_FLOAT_EQ(badge->getScaleX(), 0.0f);
    frames(130);
    EXPECT_NEAR(badge->getScaleX(), 1.0f, 0.01f);
}

TEST_F(PackMenusTest, MapGridLaysOutFivePerRowAndReusesItsButtons) {
    open();
    const ColPackNameID entry = db()->getPackage(SQUARE)->entries[0];
    title->enterPackageMenu(1, SQUARE);
    title->enterMapMenu(1, entry);
    EXPECT_EQ(title->getMenuState(), CollectionTitle::STATE_MAP_GRID);
    EXPECT_FALSE(title->getTabBar()->isVisible());
    const auto& buttons = title->getMapMenu()->getItemLayer()->getChildren();
    const int n = db()->getPackageLevelCount(entry);
    // This stops the test on a mismatch, because the loop below indexes the buttons up to n.
    ASSERT_EQ(static_cast<int>(buttons.size()), n);
    for (int i = 0; i < n; ++i) {
        const engine::Node* b = buttons[static_cast<std::size_t>(i)];
        // Tags count from zero and the printed numbers from one: the button with tag 0 shows "1".
        EXPECT_EQ(b->getTag(), i);
        EXPECT_EQ(b->getPosition(), title_rules::mapButtonPosition(i, n, 1080));
        EXPECT_TRUE(showsText(b, std::to_string(i + 1)));
    }
    // Grows in one button after the other.
    EXPECT_FLOAT_EQ(buttons[0]->getScaleY(), 0.0f);
    // Ten frames are enough for the first button to pass half its height while the last has not
    // begun, which proves that they start in turn and not together.
    frames(10);
    EXPECT_GT(buttons[0]->getScaleY(), 0.5f);
    EXPECT_FLOAT_EQ(buttons[n - 1]->getScaleY(), 0.0f);

    const engine::Node* first = buttons[0];
    title->deviceBackPressed();
    title->enterMapMenu(1, entry);
    // The same object means the grid was kept and not rebuilt. Its scale is back at zero, so the
    // reused buttons grow in again.
    EXPECT_EQ(title->getMapMenu()->getItemLayer()->getChildren()[0], first);
    EXPECT_FLOAT_EQ(first->getScaleY(), 0.0f);
}

TEST_F(PackMenusTest, AGridOpenedAfterAResizeFitsTheAreaTheTitleWasLaidOutFor) {
    open();
    // A wider window: the title keeps its area, with bars beside it, until the next screen.
    director->setFrameSize(engine::Size(1440, 1920));
    director->setDesignResolutionSize(1080, 1920, engine::ResolutionPolicy::FIXED_HEIGHT);
    const ColPackNameID entry = db()->getPackage(SQUARE)->entries[0];
    title->enterPackageMenu(1, SQUARE);
    title->enterMapMenu(1, entry);
    frames(120);  // every button grown in
    const engine::Rect area = title->getLayoutArea();
    const auto& buttons = title->getMapMenu()->getItemLayer()->getChildren();
    ASSERT_FALSE(buttons.empty());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const engine::Node* b = buttons[i];
        EXPECT_EQ(b->getPosition(),
                  title_rules::mapButtonPosition(static_cast<int>(i),
                                                 static_cast<int>(buttons.size()), 1080));
        const engine::Size s = b->getContentSize();
        // The buttons are upright rectangles, so if two opposite corners lie in the area, the
        // whole button does. The test waited for full size first, as a button still growing would
        // pass too easily.
        for (const engine::Vec2 corner : {engine::Vec2(0, 0), engine::Vec2(s.width, s.height)}) {
            const engine::Vec2 world = b->convertToWorldSpace(corner);
            EXPECT_TRUE(area.containsPoint(world))
                << "button " << i << " reaches " << world.x << "," << world.y;
        }
    }
}

TEST_F(PackMenusTest, SolvedMapsTakeTheSolvedColour) {
    const ColPackNameID entry = db()->getPackage(SQUARE)->entries[1];
    TangramWorld* world = TangramDB::getInstance()->getWorld(entry.worldIndex);
    TangramDB::getInstance()->setActiveWorldIndex(entry.worldIndex);
    // Solved before the title opens, because the grid takes its colours from the stored progress.
    world->getMap(1)->setDone(world->getName());
    open();
    title->enterMapMenu(1, entry);
    auto faceColour = [this](int i) {
        auto* item = dynamic_cast<CollectionMenuItem*>(
            title->getMapMenu()->getItemLayer()->getChildByTag(i));
        return item->getFaceNode()->getColor();
    };
    EXPECT_EQ(faceColour(1), engine::Color3B(34, 112, 108));
    // Map 0 is the unsolved one to compare with: a grid that coloured every button as solved would
    // fail here.
    EXPECT_EQ(faceColour(0), engine::Color3B(104, 98, 107));
}

TEST_F(PackMenusTest, MapChoiceHandsTheSelectionOverAndBlocksTheMenus) {
    db()->setParcelID(SQUARE);
    db()->packEntryIndex = 2;
    open(CollectionTitle::MODE_MAP_GRID);
    ASSERT_EQ(title->getMenuState(), CollectionTitle::STATE_MAP_GRID);
    // Calls the click handler directly with a map index. The index goes to both stores, and the
    // Tangram store also gets the world that belongs to entry 2 of the pack.
    title->getMapMenu()->menuItemClicked(3);
    EXPECT_EQ(db()->mapIndex, 3);
    EXPECT_EQ(TangramDB::getInstance()->getActiveMapIndex(), 3);
    EXPECT_EQ(TangramDB::getInstance()->getActiveWorldIndex(),
              db()->getPackage(SQUARE)->entries[2].worldIndex);
    // The menus are locked while the start is under way, so nothing else can be chosen before the
    // scene changes.
    EXPECT_FALSE(title->getMapMenu()->touchEnabled);
    EXPECT_FALSE(title->getTopMenu()->isEnabled());
    EXPECT_EQ(soundsPlayed("levelStart.mp3"), 1);
    // A second click while the start is under way is ignored.
    title->getMapMenu()->menuItemClicked(4);
    EXPECT_EQ(db()->mapIndex, 3);
}

TEST_F(PackMenusTest, TappingTheOtherTabSlidesBothPagesTheActiveOneDoesNothing) {
    open();
    title->enterPackageMenu(1, SQUARE);
    const int presses = soundsPlayed("buttonPress.mp3");
    // The basic tab is already active, so tapping it plays no sound and moves nothing.
    tap(title->getTabMenu()->getChildByTag(CollectionTitle::BASIC_TAB_TAG));
    EXPECT_EQ(soundsPlayed("buttonPress.mp3"), presses);
    tap(title->getTabMenu()->getChildByTag(CollectionTitle::BONUS_TAB_TAG));
    EXPECT_EQ(soundsPlayed("buttonPress.mp3"), presses + 1);
    EXPECT_EQ(title->getCurrentPage(), 1);
    EXPECT_EQ(db()->packMenuPage, 1);
    frames(20);
    // Both pages move left by one screen width: the first from 0 to -1080, the second into its
    // place at 0. The marker moves by one tab, half of 1080.
    EXPECT_FLOAT_EQ(title->getPageMenu(0)->getPositionX(), -1080);
    EXPECT_FLOAT_EQ(title->getPageMenu(1)->getPositionX(), 0);
    EXPECT_FLOAT_EQ(title->getPageIndicator()->getPositionX(), 540);
}

}  // namespace

namespace {
TEST_F(PackMenusTest, ALevelThatCannotBeBuiltReportsItselfAndGivesTheMenusBack) {
    std::vector<std::pair<std::string, std::string>> boxes;
    // The handler keeps text and heading in that order, so second is the heading. It captures a
    // local list by reference.
    engine::setMessageBoxHandler([&](const std::string& text, const std::string& heading) {
        boxes.emplace_back(text, heading);
    });
    db()->setParcelID(SQUARE);
    db()->packEntryIndex = 0;
    open(CollectionTitle::MODE_MAP_GRID);
    title->getMapMenu()->menuItemClicked(9999);  // no such map in the world
    // Removed before the first assert, because a failing ASSERT returns from the test at once and
    // would leave a handler that refers to a list no longer there.
    engine::setMessageBoxHandler(nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].second, "Error loading level!");
    EXPECT_EQ(boxes[0].first,
              "Please try another level, this one caused errors.\r\nWe will fix it soon!");
    // A start that fails has to undo the locking that a map choice does, or the player would be
    // stuck on a dead grid.
    EXPECT_TRUE(title->getMapMenu()->touchEnabled);
    EXPECT_TRUE(title->getTopMenu()->isEnabled());
    EXPECT_TRUE(title->getBottomMenu()->isEnabled());
    // A scene change that was already under way would show within these frames; the title must
    // still be the running scene.
    frames(2);
    EXPECT_EQ(director->getRunningScene(), title);
}

TEST_F(PackMenusTest, BlocktrisCardFadesOverToTheBlocktrisScene) {
    open();
    auto* card = dynamic_cast<engine::MenuItem*>(
        title->getSuperMenu()->getItemLayer()->getChildByTag(CollectionTitle::BLOCKTRIS_CARD_TAG));
    ASSERT_NE(card, nullptr);
    card->activate();
    // The list is hidden at once, while the scene itself changes only after the fade, hence the 90
    // frames.
    EXPECT_FALSE(title->getSuperMenu()->isVisible());
    frames(90);
    EXPECT_NE(director->getRunningScene(), title);
    // A newly built title would also differ from the old one, so the type is checked as well as
    // the pointer.
    EXPECT_EQ(dynamic_cast<CollectionTitle*>(director->getRunningScene()), nullptr);
}
}  // namespace
