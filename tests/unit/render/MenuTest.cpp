// Menus: select on touch began, activate on release inside, enabled switches.
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/input/Touch.h"
#include "engine/render/ColorLayer.h"
#include "engine/ui/Menu.h"

using namespace engine;

namespace {
// Each test gets a fresh scene holding one menu with one item, and drives it with synthetic
// touches. The item is 100x40 and centred on the menu's position (200, 300), so it covers x
// 150..250 and y 280..320. That is why (210, 305) counts as inside and (400, 305) as outside.
class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::getInstance()->reset();
        scene_ = Scene::create();
        normal_ = ColorLayer::create(Color4B(255, 0, 0, 255), 100, 40);
        pressed_ = ColorLayer::create(Color4B(0, 255, 0, 255), 100, 40);
        disabledImage_ = ColorLayer::create(Color4B(80, 80, 80, 255), 100, 40);
        // The callback only records its sender, so a test can check both how often the item fired
        // and which item was passed.
        item_ = MenuItemSprite::create(normal_, pressed_, disabledImage_, [this](MenuItem* sender) {
            activations_.push_back(sender);
        });
        item_->setPosition(0, 0);  // centred on the menu's origin
        menu_ = Menu::create({item_});
        menu_->setPosition(200, 300);
        scene_->addChild(menu_);
        Director::getInstance()->runWithScene(scene_);
        // A step of zero time lets the director handle the new scene once before a test sends
        // touches, without advancing any clock.
        Director::getInstance()->step(0);
    }
    void TearDown() override { Director::getInstance()->reset(); }

    // A whole touch: down at `from`, moved to `to`, up at `to`.
    void tap(const Vec2& from, const Vec2& to, bool* selectedWhileDown = nullptr) {
        EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
        Touch touch(1, from);
        dispatcher->dispatchTouchBegan(&touch);
        // Selection has to be sampled between began and ended, because the release clears it
        // again. Callers that pass no pointer skip the sampling.
        if (selectedWhileDown) *selectedWhileDown = item_->isSelected();
        touch.moveTo(to);
        dispatcher->dispatchTouchMoved(&touch);
        dispatcher->dispatchTouchEnded(&touch);
    }

    Scene* scene_ = nullptr;
    Menu* menu_ = nullptr;
    MenuItemSprite* item_ = nullptr;
    Node* normal_ = nullptr;
    Node* pressed_ = nullptr;
    Node* disabledImage_ = nullptr;
    std::vector<MenuItem*> activations_;
};
}  // namespace

TEST_F(MenuTest, TapSelectsOnBeganAndActivatesOnReleaseInside) {
    bool selected = false;
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    Touch touch(1, Vec2(210, 305));
    dispatcher->dispatchTouchBegan(&touch);
    EXPECT_TRUE(item_->isSelected());
    EXPECT_TRUE(pressed_->isVisible());
    EXPECT_FALSE(normal_->isVisible());
    EXPECT_TRUE(activations_.empty());
    dispatcher->dispatchTouchEnded(&touch);
    ASSERT_EQ(activations_.size(), 1u);
    EXPECT_EQ(activations_[0], item_);
    EXPECT_FALSE(item_->isSelected());
    EXPECT_TRUE(normal_->isVisible());
    (void)selected;
}

TEST_F(MenuTest, ReleaseOutsideDoesNotActivate) {
    bool selected = false;
    tap(Vec2(210, 305), Vec2(400, 305), &selected);
    EXPECT_TRUE(selected);
    EXPECT_TRUE(activations_.empty());
    EXPECT_FALSE(item_->isSelected());
}

TEST_F(MenuTest, DisabledItemOrMenuIgnoresTouches) {
    item_->setEnabled(false);
    EXPECT_TRUE(disabledImage_->isVisible());
    EXPECT_FALSE(normal_->isVisible());
    // Starts as true so that the check below can only pass if tap() really wrote false into it.
    bool selected = true;
    tap(Vec2(200, 300), Vec2(200, 300), &selected);
    EXPECT_FALSE(selected);
    EXPECT_TRUE(activations_.empty());

    // The item is switched on again first, so that only the menu's own switch can be what stops
    // the second tap.
    item_->setEnabled(true);
    menu_->setEnabled(false);
    tap(Vec2(200, 300), Vec2(200, 300), &selected);
    EXPECT_FALSE(selected);
    EXPECT_TRUE(activations_.empty());

    menu_->setEnabled(true);
    menu_->setVisible(false);
    tap(Vec2(200, 300), Vec2(200, 300), &selected);
    EXPECT_TRUE(activations_.empty());
}

TEST_F(MenuTest, TouchOutsideEveryItemIsNotClaimed) {
    Touch touch(1, Vec2(10, 10));
    // Called directly rather than through the dispatcher, since the return value is what tells
    // whether the menu claims the touch.
    EXPECT_FALSE(menu_->onTouchBegan(&touch));
    EXPECT_EQ(menu_->getSelectedItem(), nullptr);
}

TEST_F(MenuTest, CallbackMayRemoveTheMenu) {
    // This replaces the recording callback. The menu is detached while the release of its own item
    // is still being handled, so the dispatch has to survive losing the menu midway.
    item_->setCallback([this](MenuItem*) { menu_->removeFromParent(); });
    tap(Vec2(200, 300), Vec2(200, 300));
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
}
