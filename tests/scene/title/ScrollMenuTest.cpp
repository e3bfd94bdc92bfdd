// Press, drag and click rules of the scroll menu, driven through the event dispatcher.
#include <vector>

#include "TitleFixture.h"
#include "engine/core/Scene.h"
#include "engine/ui/MenuItem.h"
#include "game/ui/CollectionMenuItem.h"
#include "game/ui/CollectionScrollMenu.h"

namespace {
// Drives a scroll menu with synthetic touches and stepped frames and checks what it reports. The
// fixture puts three square items, tagged 10 to 12, side by side in a running scene, and the
// menu's callback appends each reported tag to a list. Most tests press, move or release through
// the dispatcher and step a frame before reading that list, because a click is delivered by a
// timer and not inside the release. One test builds its own scene for plain engine items.
constexpr float ITEM = 150;

class ScrollMenuTest : public TitleTest {
protected:
    void SetUp() override {
        // Has to come first: the base resets the director and assigns the pointer that
        // runWithScene needs below.
        TitleTest::SetUp();
        scene = engine::Scene::create();
        menu = CollectionScrollMenu::createSubmenu({0, 248}, 18, 180, 1, {1080, 1400});
        menu->clickCallback = [this](int tag) { clicks.push_back(tag); };
        scene->addChild(menu);
        for (int i = 0; i < 3; ++i) {
            engine::Node* face = engine::Node::create();
            face->setContentSize({ITEM, ITEM});
            engine::Node* shadow = engine::Node::create();
            face->addChild(shadow);
            CollectionMenuItem* item = CollectionMenuItem::create(shadow, face);
            // Gives x 100, 300 and 500 at one height. Items 150 wide and 200 apart leave gaps of
            // 50, so a touch on one centre cannot hit a neighbour.
            item->setPosition(100 + 200 * i, 300);
            item->setTag(10 + i);
            menu->addMenuItem(item, i == 2);
            items.push_back(item);
        }
        // Long enough to scroll: a static item far above.
        engine::Node* pin = engine::Node::create();
        pin->setContentSize({10, 10});
        pin->setPosition(0, 3000);
        menu->addStaticItem(pin, true);
        director->runWithScene(scene);
        frames(1);
    }

    engine::Vec2 centre(int i) const {
        // Measured on the face in world space, so the result follows scrolling and the sinking of
        // a pressed item.
        return centreOf(items[static_cast<std::size_t>(i)]->getFaceNode());
    }

    engine::Scene* scene = nullptr;
    CollectionScrollMenu* menu = nullptr;
    std::vector<CollectionMenuItem*> items;
    std::vector<int> clicks;
};

TEST_F(ScrollMenuTest, TapReportsTheTagOnceOnTheFrameAfterRelease) {
    engine::Touch touch(1, centre(1));
    dispatcher()->dispatchTouchBegan(&touch);
    EXPECT_TRUE(items[1]->isPressed());
    EXPECT_FLOAT_EQ(items[1]->getFaceNode()->getPositionY(), -CollectionMenuItem::PRESS_DEPTH);
    EXPECT_FALSE(items[1]->getShadowNode()->isVisible());
    dispatcher()->dispatchTouchEnded(&touch);
    EXPECT_TRUE(clicks.empty()) << "delivered inside the touch handler";
    EXPECT_FALSE(items[1]->isPressed());
    frames(1);
    EXPECT_EQ(clicks, std::vector<int>{11});
    // Five idle frames show that the click timer does not repeat.
    frames(5);
    EXPECT_EQ(clicks, std::vector<int>{11});
}

TEST_F(ScrollMenuTest, DragPastTheThresholdReleasesThePressAndReportsNothing) {
    // Stored once, because centre(0) moves with the list as soon as the drag scrolls it.
    const engine::Vec2 start = centre(0);
    engine::Touch touch(1, start);
    dispatcher()->dispatchTouchBegan(&touch);
    ASSERT_TRUE(items[0]->isPressed());
    const float before = menu->getContentOffset().y;
    for (int step = 1; step <= 5; ++step) {
        // Each step counts from the start, so the finger ends 100 units down, not 300.
        touch.moveTo(start + engine::Vec2(0, -20.0f * static_cast<float>(step)));
        dispatcher()->dispatchTouchMoved(&touch);
    }
    EXPECT_FALSE(items[0]->isPressed());
    EXPECT_NE(menu->getContentOffset().y, before);
    dispatcher()->dispatchTouchEnded(&touch);
    frames(3);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ScrollMenuTest, ReleaseOverAnotherItemReportsThatItem) {
    engine::Touch touch(1, centre(0));
    dispatcher()->dispatchTouchBegan(&touch);
    // Sideways: the list scrolls vertically, so this is no drag.
    touch.moveTo(centre(1));
    dispatcher()->dispatchTouchMoved(&touch);
    dispatcher()->dispatchTouchEnded(&touch);
    frames(1);
    // The press began on tag 10 and ended on tag 11: the item under the finger at release decides
    // the report.
    EXPECT_EQ(clicks, std::vector<int>{11});
    EXPECT_FALSE(items[0]->isPressed());
}

TEST_F(ScrollMenuTest, DisabledItemNeitherSinksNorReports) {
    items[2]->setEnabled(false);
    engine::Touch touch(1, centre(2));
    dispatcher()->dispatchTouchBegan(&touch);
    EXPECT_FALSE(items[2]->isPressed());
    EXPECT_FLOAT_EQ(items[2]->getFaceNode()->getPositionY(), 0);
    dispatcher()->dispatchTouchEnded(&touch);
    frames(2);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ScrollMenuTest, BlockedMenuNeitherScrollsNorReactsToTaps) {
    menu->block();
    const engine::Vec2 offset = menu->getContentOffset();
    engine::Touch touch(1, centre(1));
    dispatcher()->dispatchTouchBegan(&touch);
    EXPECT_FALSE(items[1]->isPressed());
    // Twice the travel that scrolls the list in the drag test, so an unchanged offset is due to
    // the block.
    touch.moveTo(centre(1) + engine::Vec2(0, -200));
    dispatcher()->dispatchTouchMoved(&touch);
    dispatcher()->dispatchTouchEnded(&touch);
    frames(2);
    EXPECT_EQ(menu->getContentOffset(), offset);
    EXPECT_TRUE(clicks.empty());
    menu->unblock();
    tapAt(centre(1));
    frames(1);
    // A single 11 also shows that the touch made while blocked was not kept for later.
    EXPECT_EQ(clicks, std::vector<int>{11});
}

TEST_F(ScrollMenuTest, MissingCallbackDropsTheClick) {
    menu->clickCallback = nullptr;
    tapAt(centre(0));
    frames(1);
    // Without a callback there is no list to inspect, so the test checks that no click timer is
    // left behind.
    EXPECT_FALSE(menu->isScheduled(CollectionScrollMenu::CLICK_TIMER_KEY));
}

TEST_F(ScrollMenuTest, EmptyMenuTakesTheVisibleWidthAndItsOwnHeights) {
    menu->clearMenu();
    menu->updateViewAndPosition();
    // 446 in all. The pin at y 3000 no longer stretches the content after clearMenu.
    EXPECT_EQ(menu->getContentSize(), engine::Size(1080, 248 + 180 + 18));
    // No banner: the view reaches from the menu's foot to the top, plus the inset.
    EXPECT_FLOAT_EQ(menu->getViewSize().height, 1920 - 248 + 180);
}

// Runs without the fixture, so it resets the director and clears the host registry itself.
TEST(ScrollMenuEngineItems, SelectedWhilePressedActivatedOnRelease) {
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    ZelInterface::hostRegistry().clear();
    engine::Scene* scene = engine::Scene::create();
    CollectionScrollMenu* menu = CollectionScrollMenu::createSubmenu({0, 0}, 0, 0, 0, {1080, 1920});
    int activations = 0;
    engine::MenuItem* item = engine::MenuItem::create([&](engine::MenuItem*) { ++activations; });
    item->setContentSize({300, 200});
    item->setPosition(540, 500);
    menu->addMenuItem(item, true);
    scene->addChild(menu);
    director->runWithScene(scene);
    director->step(1.0f / 60);
    engine::Touch touch(1, {540, 500});
    director->getEventDispatcher()->dispatchTouchBegan(&touch);
    EXPECT_TRUE(item->isSelected());
    EXPECT_EQ(menu->getSelectedMenuItem(), item);
    director->getEventDispatcher()->dispatchTouchEnded(&touch);
    EXPECT_FALSE(item->isSelected());
    // No frame is stepped after the release: an engine item activates at once, while a
    // CollectionMenuItem's tag waits for the next frame.
    EXPECT_EQ(activations, 1);
    director->reset();
}
}  // namespace

namespace {
TEST_F(ScrollMenuTest, AnimateInGrowsItemsByTagAnimateOutShrinksRowsBelowThePivot) {
    // About 1.35: 1920 * 180 / 1706 is roughly 202.6 units, divided by the item's own 150.
    const float target = 1920.0f * 180 / 1706 / ITEM;
    menu->animateIn();
    // The offset and the zero scale are in place before any frame runs; the growth then gets 60
    // frames, one second.
    EXPECT_EQ(menu->getContentOffset(), menu->minContainerOffset());
    for (const CollectionMenuItem* item : items) EXPECT_FLOAT_EQ(item->getScaleY(), 0);
    frames(60);
    for (const CollectionMenuItem* item : items) EXPECT_NEAR(item->getScaleY(), target, 1e-3);
    // All three tags lie above the pivot 0, and all three items shrink. The call itself leaves
    // them at full scale.
    menu->animateOut(0);
    for (const CollectionMenuItem* item : items) EXPECT_FLOAT_EQ(item->getScaleY(), target);
    frames(60);
    for (const CollectionMenuItem* item : items) EXPECT_NEAR(item->getScaleY(), 0, 1e-3);
}
}  // namespace
