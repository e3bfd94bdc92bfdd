/*
 * Builds the title's top bar, with the level, two counters and the back button, and its bottom
 * bar, with the leaderboard and sound buttons. build() makes both and leaves the bars, menus and
 * sound icons in members that the later calls work on. layoutBottomRow() places the bottom buttons
 * by tag, once at the end of building and again when forbidAds() changes the row. A press on the
 * sound button flips the stored audio state and then redraws the icons from it.
 */
#include "game/ui/TitleBars.h"

#include "engine/core/Director.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "game/host/ZelInterface.h"
#include "game/progress/CollectionDB.h"
#include "game/ui/CollectionTitle.h"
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
// Top bar.
constexpr const char* TOP_BAR_FRAME = "barTop.png";
constexpr const char* LEVEL_BADGE_FRAME = "levelBadge.png";
constexpr Color3B LEVEL_WORD_COLOR{235, 231, 211};
constexpr Color3B LEVEL_NUMBER_COLOR{255, 186, 66};
constexpr float LEVEL_FONT_SIZE = 50;
// Lifts the line where the level word and its number meet above the middle of the bar.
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
constexpr const char* BOTTOM_SHADOW_FRAME = "bottomBarShadow.png";
constexpr float ICON_RAISE = 6;
constexpr int LEADERBOARD_SLOT = 0;
constexpr int SOUND_SLOT = 2;
constexpr const char* SOUND_ON_ICON = "iconSoundOn.png";
constexpr const char* SOUND_OFF_ICON = "iconSoundOff.png";

const Vec2& origin() { return Director::getInstance()->getVisibleOrigin(); }
const Size& visible() { return Director::getInstance()->getVisibleSize(); }
CollectionDB* db() { return CollectionDB::sharedDB(); }

/// The bottom row's two-layer button picture: base and face with their mirrored halves.
Node* twoLayerPicture(const char* base, const char* face, const char* iconFrame, bool pressed,
                      Sprite** icon) {
    Node* picture = Node::create();
    // The base is measured even for the pressed picture, which does not show it: its width sets
    // the picture's width and the icon's place.
    Sprite* probeBase = Sprite::createWithSpriteFrameName(base);
    Sprite* probeFace = Sprite::createWithSpriteFrameName(face);
    const Size b = probeBase->getContentSize();
    const Size f = probeFace->getContentSize();
    // The icon sits at the middle of the face plus the raise. With a base 90 high and a face 80
    // high that is 90 - 40 + 6 = 56, and 40 + 6 = 46 when pressed, so the icon sinks by the same
    // 10 as the face.
    float iconY = b.height - f.height / 2 + ICON_RAISE;
    // Pressed, the face stands on the picture's bottom edge and the base is left out, which makes
    // the button look pushed in.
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
        // Hung from the base's top edge, so a face lower than the base leaves a strip of the base
        // showing at the bottom.
        probeFace->setAnchorPoint(Vec2(0, 1));
        probeFace->setPosition(0, b.height);
        Node* otherFace = tw::mirrored(face);
        otherFace->setAnchorPoint(Vec2(0, 1));
        otherFace->setPosition(b.width, b.height);
        // Both base halves are added before the faces, so that the faces are drawn over them. The
        // casts give the list a single element type.
        for (Node* n :
             {static_cast<Node*>(probeBase), otherBase, static_cast<Node*>(probeFace), otherFace}) {
            picture->addChild(n);
        }
        picture->setContentSize(Size(2 * b.width, b.height));
    }
    Sprite* iconSprite = Sprite::createWithSpriteFrameName(iconFrame);
    iconSprite->setColor(tw::CREAM);
    // One base width from the left is the seam between the two halves and so the middle of the
    // picture.
    iconSprite->setPosition(b.width, iconY);
    picture->addChild(iconSprite, 1);
    // The caller gets the icon only if it asks for it: the sound button keeps its icons to change
    // them later, the leaderboard button passes null.
    if (icon) {
        *icon = iconSprite;
    }
    return picture;
}

/// A counter of the top bar: its icon, and right of nothing but left of the icon, the plate
/// with the right-aligned text.
void addTopCounter(Node* bar, const char* iconFrame, const Vec2& iconCentre,
                   const std::string& text, const Color3B& color) {
    Sprite* icon = Sprite::createWithSpriteFrameName(iconFrame);
    icon->setPosition(iconCentre);
    bar->addChild(icon, 3);
    // The label is made before the plate because the plate's width depends on the measured text.
    engine::Label* label = tw::label(text, tw::FONT_TITILLIUM_REGULAR, COUNTER_FONT_SIZE, color);
    const float textWidth = label->getContentSize().width;
    Node* plate = tw::numberPlate(textWidth, Color3B(0, 0, 0), PLATE_OPACITY);
    // The plate's right end stays fixed and longer texts grow to the left. An icon 60 wide centred
    // at 900 puts that end at 900 - 30 - 8 = 862.
    const float right = iconCentre.x - icon->getContentSize().width / 2 - PLATE_GAP;
    plate->setPosition(right - plate->getContentSize().width,
                       iconCentre.y - plate->getContentSize().height / 2);
    bar->addChild(plate, 4);
    label->setAnchorPoint(Vec2(1, 0.5f));
    // Right-aligned, and set in from the plate's end by half the width of its caps, so the digits
    // keep clear of the end piece.
    label->setPosition(right - tw::numberPlateCapsWidth() / 2, iconCentre.y);
    bar->addChild(label, 5);
}
}  // namespace

void TitleBars::buildTopBar(Node& scene, std::function<void(MenuItem*)> onBack) {
    const Size vis = visible();
    // Created first because the frame's height decides the height of the whole bar and of
    // everything placed in it.
    Sprite* bar = Sprite::createWithSpriteFrameName(TOP_BAR_FRAME);
    topBarHeight = bar->getContentSize().height;
    topBar = Node::create();
    // Anchored at its top left corner, so the bar hangs from the upper edge of the visible area
    // whatever its height.
    topBar->setAnchorPoint(Vec2(0, 1));
    topBar->setContentSize(Size(vis.width, topBarHeight));
    topBar->setPosition(origin().x, origin().y + vis.height);
    scene.addChild(topBar, CollectionTitle::BAR_Z);

    bar->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    // Guards the division against a frame without width. Only the width is stretched: a frame 540
    // wide gets a scale of 2 on a screen of 1080.
    if (bar->getContentSize().width > 0) {
        bar->setScaleX(vis.width / bar->getContentSize().width);
    }
    topBar->addChild(bar, 0);

    // The badge is one half picture and its mirror image, anchored so that they meet at the middle
    // of the bar.
    Sprite* badgeLeft = Sprite::createWithSpriteFrameName(LEVEL_BADGE_FRAME);
    badgeLeft->setAnchorPoint(Vec2(1, 1));
    badgeLeft->setPosition(vis.width / 2, topBarHeight);
    topBar->addChild(badgeLeft, 2);
    Node* badgeRight = tw::mirrored(LEVEL_BADGE_FRAME);
    badgeRight->setAnchorPoint(Vec2(0, 1));
    badgeRight->setPosition(vis.width / 2, topBarHeight);
    topBar->addChild(badgeRight, 2);

    // The meeting point of two labels: the word stands on it with its bottom edge, the number
    // hangs from it with its top edge.
    const Vec2 levelAt(vis.width / 2, topBarHeight / 2 + LEVEL_TEXT_RAISE);
    engine::Label* word =
        tw::label(tw::text("LEVEL"), tw::FONT_TITILLIUM_REGULAR, LEVEL_FONT_SIZE, LEVEL_WORD_COLOR);
    word->setAnchorPoint(Vec2(0.5f, 0));
    word->setPosition(levelAt);
    topBar->addChild(word, 5);
    // Shown one higher than stored, so level 0 reads as 1.
    engine::Label* level = tw::label(std::to_string(db()->getPlayerLevel() + 1),
                                     tw::FONT_TITILLIUM_BOLD, LEVEL_FONT_SIZE, LEVEL_NUMBER_COLOR);
    level->setAnchorPoint(Vec2(0.5f, 1));
    level->setPosition(levelAt);
    topBar->addChild(level, 5);

    // These two sprites are made only to measure their frames; addTopCounter() creates the ones
    // that are shown.
    const Size mapsIcon = Sprite::createWithSpriteFrameName("iconLevels2.png")->getContentSize();
    const Size medalIcon = Sprite::createWithSpriteFrameName("iconMedals.png")->getContentSize();
    // Both counters use this x, so their icons line up in one column even if the frames differ in
    // width.
    const float iconX = vis.width - mapsIcon.width;
    addTopCounter(
        topBar, "iconLevels2.png", Vec2(iconX, topBarHeight - mapsIcon.height),
        title_rules::fraction(db()->getDoneNumberPuzzleMaps(), db()->getMaximumNumberPuzzleMaps()),
        MAPS_COUNTER_COLOR);
    // Adds up the stars of both games. The extra 5 belongs to the maximum alone: 30 and 2 stars
    // with a maximum of 100 show as 32 of 105.
    addTopCounter(topBar, "iconMedals.png", Vec2(iconX, medalIcon.height),
                  title_rules::fraction(db()->getStarNum() + db()->get1010StarNum(),
                                        db()->getStarMaxNum() + EXTRA_BLOCKTRIS_STARS),
                  tw::CREAM);

    // The back button: its picture centred in a box as tall as the bar.
    const Size box(BACK_BOX_SHARE * topBarHeight, topBarHeight);
    // The holder keeps the same size for both pictures and only the arrow is scaled, so it shrinks
    // around its own centre when pressed.
    auto backPicture = [&box](float scale) {
        Node* holder = Node::create();
        holder->setContentSize(box);
        Sprite* arrow = Sprite::createWithSpriteFrameName(BACK_FRAME);
        arrow->setPosition(box.width / 2, box.height / 2);
        arrow->setScale(scale);
        holder->addChild(arrow);
        return holder;
    };
    // The callback is moved into the item and called without a check, so the caller must pass one:
    // calling an empty std::function throws.
    auto* back = engine::MenuItemSprite::create(
        backPicture(1.0f), backPicture(BACK_PRESSED_SCALE),
        [onBack = std::move(onBack)](MenuItem* item) { onBack(item); });
    back->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    back->setPosition(0, BACK_BUTTON_Y);
    back->setTag(CollectionTitle::BACK_BUTTON_TAG);
    // The button exists from the start but is hidden; backButton keeps it at hand for showing it
    // later.
    back->setVisible(false);
    backButton = back;
    topMenu = engine::Menu::create({back});
    // With the menu at the bar's origin, the positions of its items are simply coordinates within
    // the bar.
    topMenu->setPosition(0, 0);
    topBar->addChild(topMenu, 4);
}

void TitleBars::buildBottomBar(Node& scene) {
    const Size vis = visible();
    bottomBar = Node::create();
    bottomBar->setContentSize(Size(vis.width, CollectionTitle::BOTTOM_BAR_HEIGHT));
    // Starts at the bottom of the visible area, with no room for a banner yet.
    bottomBar->setPosition(origin());
    scene.addChild(bottomBar, CollectionTitle::BAR_Z);
    bottomBar->addChild(engine::ColorLayer::create(
        engine::Color4B(CollectionTitle::BOTTOM_BAR_COLOR.r, CollectionTitle::BOTTOM_BAR_COLOR.g,
                        CollectionTitle::BOTTOM_BAR_COLOR.b, OPAQUE),
        vis.width, CollectionTitle::BOTTOM_BAR_HEIGHT));
    Sprite* shadow = Sprite::createWithSpriteFrameName(BOTTOM_SHADOW_FRAME);
    shadow->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    // Placed on the bar's upper edge, so the shadow falls on what lies above the bar.
    shadow->setPosition(0, CollectionTitle::BOTTOM_BAR_HEIGHT);
    if (shadow->getContentSize().width > 0) {
        shadow->setScaleX(vis.width / shadow->getContentSize().width);
    }
    bottomBar->addChild(shadow);

    auto* leaderboard =
        engine::MenuItemSprite::create(twoLayerPicture("buttonLBBottom.png", "buttonLBTop.png",
                                                       "iconLeaderboard.png", false, nullptr),
                                       twoLayerPicture("buttonLBBottom.png", "buttonLBTop.png",
                                                       "iconLeaderboard.png", true, nullptr),
                                       [](MenuItem*) {
                                           db()->playSE(SE_BUTTON_PRESS);
                                           CollectionTitle::showLeaderboards();
                                       });
    leaderboard->setTag(CollectionTitle::LEADERBOARD_BUTTON_TAG);
    const char* icon = db()->getAudioState() ? SOUND_ON_ICON : SOUND_OFF_ICON;
    // Both pictures hand back their icon sprite, normal in slot 0 and pressed in slot 1. The
    // callback holds `this`, so this object must live as long as the button can be pressed.
    auto* sound = engine::MenuItemSprite::create(
        twoLayerPicture("buttonSoundBottom.png", "buttonSoundTop.png", icon, false, &soundIcons[0]),
        twoLayerPicture("buttonSoundBottom.png", "buttonSoundTop.png", icon, true, &soundIcons[1]),
        [this](MenuItem*) { onSoundButton(); });
    sound->setTag(CollectionTitle::SOUND_BUTTON_TAG);
    // Must be known before the layout below, which arranges the row by it.
    adsAllowed = ZelInterface::canShowAds();
    bottomMenu = engine::Menu::create({leaderboard, sound});
    bottomMenu->setPosition(0, 0);
    bottomBar->addChild(bottomMenu, 1);
    // Comes last, because it finds the buttons by tag in the finished menu.
    layoutBottomRow();
}

void TitleBars::build(Node& scene, std::function<void(MenuItem*)> onBack) {
    buildTopBar(scene, std::move(onBack));
    buildBottomBar(scene);
}

void TitleBars::forbidAds() {
    adsAllowed = false;
    layoutBottomRow();
}

void TitleBars::layoutBottomRow() {
    // The rule supplies the slot positions for the current ads state and width. The two buttons
    // take slots 0 and 2, and slot 1 gets nothing here.
    const title_rules::BottomRow row = title_rules::bottomRow(adsAllowed, visible().width);
    const float y = CollectionTitle::BOTTOM_BAR_HEIGHT / 2;
    if (MenuItem* lb = getBottomButton(CollectionTitle::LEADERBOARD_BUTTON_TAG)) {
        lb->setPosition(static_cast<float>(row.slotX(LEADERBOARD_SLOT)), y);
    }
    if (MenuItem* snd = getBottomButton(CollectionTitle::SOUND_BUTTON_TAG)) {
        snd->setPosition(static_cast<float>(row.slotX(SOUND_SLOT)), y);
    }
}

// Gives null when there is no menu yet, when no child has the tag, or when that child is not a
// menu item; layoutBottomRow() then skips the button.
MenuItem* TitleBars::getBottomButton(int tag) const {
    return bottomMenu ? dynamic_cast<MenuItem*>(bottomMenu->getChildByTag(tag)) : nullptr;
}

void TitleBars::onSoundButton() {
    // Switched before the sound below is played, so that the press already follows the new state.
    db()->setAudioState(!db()->getAudioState());
    // Heard only when sound was just switched on.
    db()->playSE(SE_BUTTON_PRESS);
    // Read back from the store instead of being remembered, so the icon shows the state that was
    // really kept.
    const char* icon = db()->getAudioState() ? SOUND_ON_ICON : SOUND_OFF_ICON;
    // Both pictures must change, or the button would show the old icon while it is held down.
    for (Sprite* s : soundIcons) {
        if (s) {
            s->setSpriteFrame(icon);
        }
    }
}
