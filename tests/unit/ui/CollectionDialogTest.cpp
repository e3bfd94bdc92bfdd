// The shared dialog builders, reward pop-up and store-rating rule.
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Settings.h"
#include "engine/render/Label.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Menu.h"
#include "game/host/FakeHost.h"
#include "game/host/HostMethods.h"
#include "game/host/ZelInterface.h"
#include "game/progress/CollectionDB.h"
#include "game/ui/CollectionDialog.h"
#include "game/ui/StoreRating.h"
#include "unit/blocktris/BlocktrisFixture.h"

using namespace engine;
using Dialogs = CollectionDialog;

// Builds dialogs from the real interface art and sends them touches through the event dispatcher,
// with a fake host standing in for platform calls. Each test begins with cleared settings and a
// host registry holding only the fake's methods. The helpers cover the common path: build a box,
// find a button by tag, press it at a world point.
class DialogTest : public BlocktrisTest {
protected:
    void SetUp() override {
        BlocktrisTest::SetUp();
        FileUtils::getInstance()->setSearchPaths({TC_ASSET_DIR});
        // The frames must be loaded before any dialog is built, because the layout takes its sizes
        // from the pictures.
        ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
            "interface-0001-default.plist"));
        Settings::getInstance()->clear();
        // The registry is shared by the whole process, so it is emptied before the fake's methods
        // go in.
        ZelInterface::hostRegistry().clear();
        host.install(ZelInterface::hostRegistry());
    }
    void TearDown() override {
        // The fake belongs to the fixture, so its methods leave the shared registry before it is
        // destroyed.
        ZelInterface::hostRegistry().clear();
        BlocktrisTest::TearDown();
    }
    // The callbacks do nothing but are not null, because a null callback would remove its button.
    // With both present, the texts alone decide which buttons appear.
    static Node* dialog(const std::string& confirm, const std::string& cancel) {
        return Dialogs::getDialogBox(
            "Title", confirm, cancel, Size(654, 300), "pBoxUseHint1.png", "pBoxUseHint2.png",
            [](Node*) {}, [](Node*) {});
    }
    // Buttons are children of the menu, not of the box, hence two lookups. The result is null when
    // the button was left out, and tests rely on that.
    static Node* button(Node* box, int tag) {
        return box->getChildByTag(Dialogs::DIALOG_MENU_TAG)->getChildByTag(tag);
    }
    // The touch is kept in a member so that it outlives this call when the finger is not lifted. A
    // new id each time makes every press a separate touch.
    void press(const Vec2& at, bool lift) {
        touch = std::make_unique<Touch>(++touchId, at);
        director->getEventDispatcher()->dispatchTouchBegan(touch.get());
        if (lift) director->getEventDispatcher()->dispatchTouchEnded(touch.get());
    }
    FakeHost host;
    std::unique_ptr<Touch> touch;
    int touchId = 0;
};

TEST_F(DialogTest, GeometryAndButtonCount) {
    Node* both = dialog("Yes", "No");
    const float endWidth = both->getChildByTag(Dialogs::DIALOG_END_TAG)->getContentSize().width;
    ASSERT_GT(endWidth, 0);
    // The box is the 654-wide slot with one end piece on each side, so the width passed in is the
    // inner one.
    EXPECT_EQ(both->getContentSize().width, 2 * endWidth + 654);
    EXPECT_EQ(both->getChildByTag(Dialogs::DIALOG_SLOT_TAG)->getContentSize(), Size(654, 300));
    const float middle = both->getContentSize().width / 2;
    EXPECT_EQ(button(both, Dialogs::DIALOG_CONFIRM_TAG)->getPosition(), Vec2(middle + 7, 49));
    // The cancel button is anchored at its right edge, so it ends 7 to the left of the middle and
    // grows away from the confirm button however long its text is.
    EXPECT_EQ(button(both, Dialogs::DIALOG_CANCEL_TAG)->getPosition(), Vec2(middle - 7, 49));
    EXPECT_EQ(button(both, Dialogs::DIALOG_CANCEL_TAG)->getAnchorPoint(), Vec2(1, 0));

    // An empty text leaves its button out, and the one that remains is centred on the box.
    Node* one = dialog("Okay", "");
    EXPECT_EQ(button(one, Dialogs::DIALOG_CANCEL_TAG), nullptr);
    EXPECT_EQ(button(one, Dialogs::DIALOG_CONFIRM_TAG)->getAnchorPoint(), Vec2(0.5f, 0));
    EXPECT_EQ(button(one, Dialogs::DIALOG_CONFIRM_TAG)->getPositionX(), middle);
    // Even without buttons the menu node exists, so looking it up by tag stays valid.
    EXPECT_EQ(dialog("", "")->getChildByTag(Dialogs::DIALOG_MENU_TAG)->getChildrenCount(), 0u);
}

// This overload takes ready-made labels, a normal pair and then a pressed pair, and the mode
// decides the plate colours.
TEST_F(DialogTest, ModeOneColoursAndPressedLabelsKeepTheirColour) {
    auto label = [](const char* s) {
        return Label::createWithTTF(s, "fonts/TitilliumWeb-Bold.ttf", 70);
    };
    Label* cancelLabel = label("No");
    cancelLabel->setColor(Color3B(222, 222, 222));
    Node* box = Dialogs::getDialogBox(
        "T", label("Yes"), cancelLabel, label("Yes"), label("No"), Size(400, 0), "pBoxUseHint1.png",
        "pBoxUseHint2.png", [](Node*) {}, [](Node*) {}, Dialogs::MODE_ALTERNATE);
    auto* confirm = dynamic_cast<MenuItemSprite*>(button(box, Dialogs::DIALOG_CONFIRM_TAG));
    auto* cancel = dynamic_cast<MenuItemSprite*>(button(box, Dialogs::DIALOG_CANCEL_TAG));
    EXPECT_EQ(confirm->getNormalImage()->getColor(), Color3B(159, 114, 124));
    EXPECT_EQ(cancel->getNormalImage()->getColor(), Color3B(255, 154, 55));
    // The pressed picture is the plate 5 units lower, with the label in the unpressed colour.
    const Node* pressedPlate = cancel->getSelectedImage()->getChildren().front();
    EXPECT_EQ(pressedPlate->getColor(), Color3B(255, 154, 55));
    EXPECT_EQ(pressedPlate->getPositionY(), -5);
    // The pressed "No" label was passed in without a colour of its own; it takes the 222 grey set
    // on the normal one.
    EXPECT_EQ(pressedPlate->getChildren().front()->getColor(), Color3B(222, 222, 222));
}

// The confirm button has a long text and an icon, the cancel button a short text only, so one box
// shows both outcomes.
TEST_F(DialogTest, ALongButtonTextShrinksToLeaveTheButtonEndsFreeAShortOneKeepsItsSize) {
    Node* box = Dialogs::getDialogBox(
        "Lucky Box", nullptr, "Get Free Hints", "No, thanks", "ContinueButtonVideoIcon.png", "", 46,
        46, Size(654, 0), "pBoxUseHint1.png", "pBoxUseHint2.png", [](Node*) {}, [](Node*) {});
    for (int tag : {Dialogs::DIALOG_CONFIRM_TAG, Dialogs::DIALOG_CANCEL_TAG}) {
        auto* item = dynamic_cast<MenuItemSprite*>(button(box, tag));
        ASSERT_NE(item, nullptr);
        Node* plate = item->getNormalImage();
        // Left starts at the full width and right at zero, so the first child replaces both and
        // the loop ends with the span of all the content.
        float left = plate->getContentSize().width, right = 0;
        for (Node* child : plate->getChildren()) {
            left = std::min(left, child->getBoundingBox().getMinX());
            right = std::max(right, child->getBoundingBox().getMaxX());
        }
        SCOPED_TRACE(tag);
        // At least 20 units must stay free at each end of the plate, measured over icon and label
        // together.
        EXPECT_GE(left, 20.0f);
        EXPECT_LE(right, plate->getContentSize().width - 20.0f);
        const bool isShort = tag == Dialogs::DIALOG_CANCEL_TAG;
        // The last child is the one whose scale is compared. The equality checks both ways: the
        // short text must stay at exactly 1, and the long one must not.
        EXPECT_EQ(plate->getChildren().back()->getScale() == 1.0f, isShort);
    }
}

TEST_F(DialogTest, ButtonsRunTheCallerCallbackWithTheSenderAndTheDialogStays) {
    Node* sender = nullptr;
    Node* box = Dialogs::getDialogBox(
        "Title", "Yes", "No", Size(654, 0), "pBoxUseHint1.png", "pBoxUseHint2.png",
        [&sender](Node* s) { sender = s; }, nullptr);
    box->setPosition(540, 960);
    scene->addChild(box, Dialogs::DIALOG_Z, Dialogs::DIALOG_TAG);
    EXPECT_EQ(button(box, Dialogs::DIALOG_CANCEL_TAG), nullptr);  // no cancel callback, no button
    // Gives the opening animation time to end. The touch point below is worked out from the
    // button's transform, so the box must be at full scale first.
    frames(70);
    EXPECT_FLOAT_EQ(box->getScaleY(), 1.0f);
    Node* confirm = button(box, Dialogs::DIALOG_CONFIRM_TAG);
    press(confirm->convertToWorldSpace(Vec2(10, 10)), true);
    EXPECT_EQ(sender, confirm);
    // Pressing a button does not close the box; removing it is left to the callback.
    EXPECT_EQ(scene->getChildByTag(Dialogs::DIALOG_TAG), box);
}

TEST_F(DialogTest, PopupClosesOnATapAnywhere) {
    // One point is in the screen's corner and the other 300 below the middle height. The second
    // round also shows that a new pop-up can open after one was closed.
    for (const Vec2 at : {Vec2(5, 5), Vec2(540, 960 - 300)}) {
        Dialogs::showPopup("Your Reward!", "+1");
        ASSERT_NE(scene->getChildByTag(Dialogs::POPUP_TAG), nullptr);
        EXPECT_EQ(scene->getChildByTag(Dialogs::POPUP_TAG)->getLocalZOrder(), Dialogs::POPUP_Z);
        press(at, true);
        frames(1);
        EXPECT_EQ(scene->getChildByTag(Dialogs::POPUP_TAG), nullptr);
    }
}

TEST_F(DialogTest, RatingAsksAtEveryTenthCountedEndAtMostOnceADay) {
    Settings* settings = Settings::getInstance();
    int done = 0;
    // Every call runs its callback, whether or not the player is asked, so the game can carry on
    // from there.
    for (int i = 0; i < 9; ++i) StoreRating::showRatingBox([&done] { ++done; });
    EXPECT_EQ(host.callCount(host_method::RATE_APP), 0);
    // With nine ends counted, the next would be the tenth, so the answer is yes. The query itself
    // must not add to the count.
    EXPECT_TRUE(StoreRating::couldShowRatingBox());
    EXPECT_EQ(settings->getIntegerForKey("c.kv.tangram.rate.count"), 9);  // asking changed nothing
    StoreRating::showRatingBox([&done] { ++done; });
    EXPECT_EQ(host.callCount(host_method::RATE_APP), 1);
    // Nine calls that only counted and one that asked make ten callbacks.
    EXPECT_EQ(done, 10);

    // Fifteen more ends would pass twenty if they were counted; the count staying at 10 shows they
    // are ignored.
    for (int i = 0; i < 15; ++i)
        StoreRating::showRatingBox([&done] { ++done; });  // within the day: not counted
    EXPECT_EQ(settings->getIntegerForKey("c.kv.tangram.rate.count"), 10);
    EXPECT_FALSE(StoreRating::couldShowRatingBox());

    // A day is 86400 seconds, so the stored time is set one second beyond that and the test need
    // not wait.
    const int dayAgo = static_cast<int>(CollectionDB::getTime()) - 86401;
    settings->setIntegerForKey("c.kv.tangram.rate.d", dayAgo);
    // Counting resumes at 10, so nine calls reach 19 without asking, and the next makes 20 and
    // asks again.
    for (int i = 0; i < 9; ++i) StoreRating::showRatingBox([] {});
    EXPECT_EQ(host.callCount(host_method::RATE_APP), 1);
    StoreRating::showRatingBox([] {});
    EXPECT_EQ(host.callCount(host_method::RATE_APP), 2);
    StoreRating::showRatingBox(nullptr);  // an empty callback is tolerated
}
