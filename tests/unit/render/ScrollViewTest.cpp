// Scroll view: offsets and limits, the drag threshold, inertia, bounce and clipping.
#include <gtest/gtest.h>

#include "PixelCheck.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/input/Touch.h"
#include "engine/render/ColorLayer.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

namespace {
// Length of one simulated step in seconds, so 60 steps make one second.
constexpr float kFrame = 1.0f / 60.0f;

// Each test starts with a 200x300 view at (20, 40), which covers x 20..220 and y 40..340. Its
// content is 1000 high, so it scrolls vertically over 700 units and not at all sideways. Time
// moves only through steps(), which makes animation and inertia repeatable.
class ScrollViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::getInstance()->reset();
        scene_ = Scene::create();
        view_ = ScrollView::create(Size(200, 300));
        view_->setPosition(20, 40);
        view_->setContentSize(Size(200, 1000));
        view_->getContainer()->addChild(ColorLayer::create(Color4B(0, 0, 255, 255), 200, 1000));
        scene_->addChild(view_);
        Director::getInstance()->runWithScene(scene_);
        Director::getInstance()->step(0);
    }
    void TearDown() override { Director::getInstance()->reset(); }

    void steps(int n) {
        for (int i = 0; i < n; ++i) Director::getInstance()->step(kFrame);
    }
    EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

    Scene* scene_ = nullptr;
    ScrollView* view_ = nullptr;
};
}  // namespace

TEST_F(ScrollViewTest, OffsetLimitsFollowContentAndViewSizes) {
    EXPECT_EQ(ScrollView::create(Size(50, 60))->getContentSize(),
              Size(50, 60));  // nothing to scroll yet
    EXPECT_EQ(view_->getViewSize(), Size(200, 300));
    EXPECT_EQ(view_->getContentSize(), Size(200, 1000));
    // The lower limit is view height minus content height, 300 - 1000 = -700, where the top of the
    // content is in view. At 0 the bottom is.
    EXPECT_EQ(view_->minContainerOffset(), Vec2(0, -700));
    EXPECT_EQ(view_->maxContainerOffset(), Vec2(0, 0));
    view_->setContentOffset(view_->minContainerOffset(), false);
    EXPECT_EQ(view_->getContentOffset(), Vec2(0, -700));
    view_->setContentOffset(Vec2(0, -300), true);
    EXPECT_EQ(view_->getContentOffset(), Vec2(0, -700));  // animated: not yet
    // Twenty steps are a third of a second, by which time the animation must have landed exactly
    // on its target.
    steps(20);
    EXPECT_EQ(view_->getContentOffset(), Vec2(0, -300));
    view_->setBounceable(false);
    // With bouncing off, an offset beyond the limit is clamped: 50 becomes 0.
    view_->setContentOffset(Vec2(0, 50), false);
    EXPECT_EQ(view_->getContentOffset(), Vec2(0, 0));
    Node* item = Node::create();
    // Children go to the moving container and not to the view itself, and removeChild has to find
    // them there.
    view_->addChild(item);
    EXPECT_EQ(item->getParent(), view_->getContainer());
    view_->removeChild(item);
    EXPECT_EQ(item->getParent(), nullptr);
}

TEST_F(ScrollViewTest, TouchBecomesADragOnlyPastTheThreshold) {
    // The middle of the range leaves 350 units either way, so the limits cannot affect the
    // movements below.
    view_->setContentOffset(Vec2(0, -350));
    Touch touch(1, Vec2(100, 200));
    dispatcher()->dispatchTouchBegan(&touch);
    ASSERT_EQ(view_->getTouches().size(), 1u);
    EXPECT_TRUE(view_->isDragging());
    touch.moveTo(Vec2(100, 200 + view_->getDragThreshold() - 2));
    dispatcher()->dispatchTouchMoved(&touch);
    EXPECT_FALSE(view_->isTouchMoved());
    EXPECT_EQ(view_->getContentOffset(), Vec2(0, -350));
    // The touch also moves 30 units sideways here, to show that horizontal movement leaves the
    // offset alone.
    touch.moveTo(Vec2(130, 200 + view_->getDragThreshold() + 2));
    dispatcher()->dispatchTouchMoved(&touch);
    EXPECT_TRUE(view_->isTouchMoved());
    EXPECT_EQ(view_->getContentOffset(), Vec2(0, -350));  // no jump at the threshold
    // This is 50 units beyond the point where the drag began, so the offset goes from -350 to
    // -300. The distance spent on reaching the threshold is not added.
    touch.moveTo(Vec2(130, 200 + view_->getDragThreshold() + 52));
    dispatcher()->dispatchTouchMoved(&touch);
    EXPECT_EQ(view_->getContentOffset(), Vec2(0, -300));  // vertical only
    dispatcher()->dispatchTouchEnded(&touch);
    EXPECT_FALSE(view_->isDragging());
    EXPECT_FALSE(view_->isTouchMoved());
    EXPECT_TRUE(view_->getTouches().empty());
}

TEST_F(ScrollViewTest, ReleasedDragCoastsThenStops) {
    view_->setContentOffset(Vec2(0, -500));
    Touch touch(1, Vec2(100, 100));
    dispatcher()->dispatchTouchBegan(&touch);
    // Five moves of 20 units each give the drag an upward speed to release with.
    for (float y = 120; y <= 200; y += 20) {
        touch.moveTo(Vec2(100, y));
        dispatcher()->dispatchTouchMoved(&touch);
    }
    dispatcher()->dispatchTouchEnded(&touch);
    const float released = view_->getContentOffset().y;
    steps(5);
    EXPECT_GT(view_->getContentOffset().y, released + 50);  // inertia carries on
    EXPECT_TRUE(view_->isScrolling());
    // Five more seconds are ample for the coasting to end. Where it stops is not fixed, only that
    // it lies within the limits.
    steps(300);
    EXPECT_FALSE(view_->isScrolling());
    const float rest = view_->getContentOffset().y;
    EXPECT_LE(rest, 0);
    EXPECT_GE(rest, -700);
}

TEST_F(ScrollViewTest, DraggedPastAnEndBouncesBack) {
    view_->setContentOffset(Vec2(0, -20));
    Touch touch(1, Vec2(100, 100));
    dispatcher()->dispatchTouchBegan(&touch);
    // The first move uses up the drag threshold, so the second one, 100 units further, carries the
    // content from near -20 to beyond its end at 0.
    touch.moveTo(Vec2(100, 130));
    dispatcher()->dispatchTouchMoved(&touch);
    touch.moveTo(Vec2(100, 230));
    dispatcher()->dispatchTouchMoved(&touch);
    EXPECT_GT(view_->getContentOffset().y, 0);  // past the bottom end while held
    dispatcher()->dispatchTouchEnded(&touch);
    // Two seconds of steps let the bounce finish, and the content must rest exactly on the limit.
    steps(120);
    EXPECT_EQ(view_->getContentOffset(), Vec2(0, 0));
}

TEST_F(ScrollViewTest, TouchesOutsideOrWhileHiddenOrDisabledAreNotClaimed) {
    Touch outside(1, Vec2(5, 5));
    // The handler is called directly because its return value tells whether the touch is claimed.
    EXPECT_FALSE(view_->onTouchBegan(&outside, nullptr));
    Touch inside(2, Vec2(100, 100));
    view_->setVisible(false);
    EXPECT_FALSE(view_->onTouchBegan(&inside, nullptr));
    view_->setVisible(true);
    view_->setTouchEnabled(false);
    EXPECT_FALSE(view_->onTouchBegan(&inside, nullptr));
    view_->setTouchEnabled(true);
    // The same touch is accepted once both switches are back on, which shows that they caused the
    // refusals. It is then still held when the second finger arrives.
    EXPECT_TRUE(view_->onTouchBegan(&inside, nullptr));
    Touch second(3, Vec2(120, 120));
    EXPECT_FALSE(view_->onTouchBegan(&second, nullptr));  // one finger scrolls
}

TEST_F(ScrollViewTest, ContentOutsideTheViewIsClipped) {
    if (!rendertest::glRenderer()) GTEST_SKIP() << "no GL context";
    // At its original height the view would reach y 340, beyond the 256 unit frame, leaving no
    // visible pixel above it to check.
    view_->setViewSize(Size(200, 150));  // x 20..220, y 40..190; the content is 1000 high
    Image frame = rendertest::drawFrame(scene_);
    rendertest::saveForInspection(frame, "scroll-view");
    EXPECT_TRUE(rendertest::colorNear(frame, 100, 100, 0, 0, 255));
    EXPECT_TRUE(rendertest::colorNear(frame, 100, 220, 0, 0, 0));  // above the view
    EXPECT_TRUE(rendertest::colorNear(frame, 230, 100, 0, 0, 0));  // right of it
    EXPECT_TRUE(rendertest::colorNear(frame, 100, 20, 0, 0, 0));   // below it
}
