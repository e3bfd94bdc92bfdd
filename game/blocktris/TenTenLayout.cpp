/*
 * Builds the fixed parts of the game screen and works out where they go from the screen size, the
 * banner height and the sizes of the pictures. Slots are placed upwards from the bottom and score
 * bars downwards from the top; the board then gets the room left between them. The order matters:
 * the buttons fix the end of the upper bar, the first slot fixes the shadow line, and placeBoard
 * needs both that line and the placed score label. Nodes are added to the screen, and those needed
 * later are also returned in the layout.
 */
#include "game/blocktris/TenTenLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/ColorLayer.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Menu.h"
#include "game/blocktris/TenTenMap.h"
#include "game/blocktris/TenTenScene.h"
#include "game/host/ZelInterface.h"
#include "game/i18n/LanguageManager.h"
#include "game/progress/CollectionDB.h"

using namespace engine;

namespace {

constexpr Color4B BACKDROP_COLOR{183, 171, 161, 255};
constexpr int BACKDROP_Z = -10;

// Layout.
constexpr float CONTENT_WIDTH = 894;  // slots and bars fill this width, centred
constexpr float SLOT_INSET = 17;
// Higher values are drawn later: sky, shadow, then slots and bars, labels over the bars, and the
// board above them all.
constexpr int BOARD_Z = 19;
constexpr int SLOT_Z = 10;
constexpr int BAR_Z = 10;
constexpr int LABEL_Z = 11;
constexpr int SHADOW_Z = 9;
constexpr int SKY_Z = 8;
constexpr float TOP_MARGIN = 32;
constexpr float BAR_GAP = 12;
constexpr float BUTTON_GAP = 20;
constexpr float LABEL_INSET_CAPS = 0.7f;  // label x from a bar's start, in cap widths
constexpr float VALUE_INSET_CAPS = 0.3f;  // best value's right edge into the right cap
constexpr float TITLE_FONT_SIZE = 64;
constexpr float BEST_FONT_SIZE = 56;
constexpr float SCORE_FONT_SIZE = 64;
constexpr Color3B SCORE_COLOR{255, 191, 54};
constexpr float SHADOW_ABOVE_SLOTS = 50;
constexpr float BOARD_MARGIN = 33;
constexpr const char* FONT_BOLD = "fonts/TitilliumWeb-Bold.ttf";

// The fallback stands in when a picture reports no size, which would otherwise mean a division by
// zero in a scale.
float safeRatio(float a, float b, float fallback) { return b > 0 ? a / b : fallback; }

Sprite* frameSprite(const char* frame, const Vec2& anchor) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
    sprite->setAnchorPoint(anchor);
    return sprite;
}

Label* boldLabel(const std::string& text, float size, const Vec2& anchor) {
    Label* label = Label::createWithTTF(text, FONT_BOLD, size);
    label->setAnchorPoint(anchor);
    return label;
}

const std::string& text(const char* key) {
    return LanguageManager::getInstance()->getStringForKey(key);
}

}  // namespace

TenTenLayout TenTenLayout::build(engine::Node& screen, TenTenTopButtons& buttons,
                                 const TenTenTopButtons::Actions& actions) {
    TenTenLayout out;
    const Size visibleSize = screen.getContentSize();
    ColorLayer* backdrop =
        ColorLayer::create(BACKDROP_COLOR, visibleSize.width, visibleSize.height);
    screen.addChild(backdrop, BACKDROP_Z);

    out.board = TenTenMap::create();
    screen.addChild(out.board, BOARD_Z, TenTenScene::BOARD_TAG);

    // The side margin is cut to whole units: a width of 1080 gives (1080 - 894) / 2 = 93. A screen
    // narrower than 894 gives a negative margin. The same value also lifts the slots above the
    // banner.
    const float m = std::trunc((visibleSize.width - CONTENT_WIDTH) / 2);
    const float banner = static_cast<float>(ZelInterface::getBannerHeight());
    const float slotStep = std::trunc((visibleSize.width - 2 * m) / TenTenScene::SLOT_COUNT);
    for (int i = 0; i < TenTenScene::SLOT_COUNT; ++i) {
        Sprite* slot = frameSprite("1010BottomSlot.png", Vec2::ANCHOR_BOTTOM_LEFT);
        slot->setPosition(static_cast<float>(i) * slotStep + m + SLOT_INSET, banner + m);
        screen.addChild(slot, SLOT_Z, TenTenScene::SLOT_TAG_BASE + i);
        out.slotFrames[static_cast<std::size_t>(i)] = slot;
    }

    // This sprite is only measured and not added to the screen; addScoreBar creates the caps that
    // are shown.
    Sprite* cap = Sprite::createWithSpriteFrameName("1010ScoreBar1.png");
    const Size capSize = cap->getContentSize();
    // Bars and their labels are anchored at half height, so upperY and lowerY are centre lines,
    // not edges.
    const float upperY = visibleSize.height - TOP_MARGIN - capSize.height / 2;
    // Has to run before the upper bar is made, because that bar ends BUTTON_GAP short of the menu
    // button's left side.
    buttons.build(upperY, m, actions);
    Node* menuButton = buttons.getMenu()->getChildByTag(TenTenScene::MENU_BUTTON_TAG);
    const float upperEnd =
        menuButton->getPositionX() - menuButton->getContentSize().width / 2 - BUTTON_GAP;
    const float upperRightCap = addScoreBar(screen, upperY, m, upperEnd);
    // One full cap height plus the gap separates the centre lines, which leaves exactly BAR_GAP
    // between the two bars.
    const float lowerY = upperY - BAR_GAP - capSize.height;
    const float lowerRightCap = addScoreBar(screen, lowerY, m, visibleSize.width - m);

    Label* bestTitle = boldLabel(text("Best"), TITLE_FONT_SIZE, Vec2(0, 0.5f));
    bestTitle->setPosition(m + LABEL_INSET_CAPS * capSize.width, upperY);
    screen.addChild(bestTitle, LABEL_Z);
    // Anchored at its right edge, so a longer number grows leftwards, away from the end of the
    // bar.
    out.bestLabel = boldLabel(std::to_string(CollectionDB::sharedDB()->get1010Highscore()),
                              BEST_FONT_SIZE, Vec2(1, 0.5f));
    out.bestLabel->setPosition(upperRightCap + VALUE_INSET_CAPS * capSize.width, upperY);
    screen.addChild(out.bestLabel, LABEL_Z, TenTenScene::BEST_LABEL_TAG);

    Label* scoreTitle = boldLabel(text("Score"), TITLE_FONT_SIZE, Vec2(0, 0.5f));
    scoreTitle->setPosition(m + LABEL_INSET_CAPS * capSize.width, lowerY);
    screen.addChild(scoreTitle, LABEL_Z);
    // The value sits centred in the room the bar leaves right of its title.
    constexpr float VALUE_ROOM_CAPS = 1.4f;
    const float titleWidth = scoreTitle->getContentSize().width;
    // addScoreBar returned m + cap width + middle width, so this recovers the width of the
    // stretched middle part.
    const float lowerMiddleWidth = lowerRightCap - m - capSize.width;
    const float barRoom = VALUE_ROOM_CAPS * capSize.width + lowerMiddleWidth;
    out.scoreLabel = boldLabel("0", SCORE_FONT_SIZE, Vec2::ANCHOR_MIDDLE);
    out.scoreLabel->setColor(SCORE_COLOR);
    // Centres the value between the title's end and the title's start plus barRoom. With the title
    // at 100, its width 150 and barRoom 850, that is 100 + 150 + 350 = 600, halfway between 250
    // and 950.
    out.scoreLabel->setPosition(
        scoreTitle->getPositionX() + titleWidth + (barRoom - titleWidth) / 2, lowerY);
    screen.addChild(out.scoreLabel, LABEL_Z, TenTenScene::SCORE_LABEL_TAG);

    const float shadowY = addSky(screen, out.slotFrames[0]);
    out.placeBoard(visibleSize, shadowY);
    return out;
}

// Assembles a bar from a left cap, a middle stretched sideways and the same cap mirrored, and
// returns the x where the right cap begins. From 93 to 987 with caps 40 wide, the middle is 814
// wide and the result is 947.
float TenTenLayout::addScoreBar(engine::Node& screen, float y, float fromX, float toX) {
    Sprite* left = frameSprite("1010ScoreBar1.png", Vec2(0, 0.5f));
    const float capWidth = left->getContentSize().width;
    left->setPosition(fromX, y);
    screen.addChild(left, BAR_Z);
    Sprite* middle = frameSprite("1010ScoreBar2.png", Vec2(0, 0.5f));
    // When the span is shorter than two caps the middle shrinks to nothing and the caps meet, so
    // the bar then reaches past toX.
    const float middleWidth = std::max(0.0f, toX - fromX - 2 * capWidth);
    middle->setScaleX(safeRatio(middleWidth, middle->getContentSize().width, 1.0f));
    middle->setPosition(fromX + capWidth, y);
    screen.addChild(middle, BAR_Z);
    Sprite* right = frameSprite("1010ScoreBar1.png", Vec2(0, 0.5f));
    right->setFlippedX(true);
    const float rightX = fromX + capWidth + middleWidth;
    right->setPosition(rightX, y);
    screen.addChild(right, BAR_Z);
    return rightX;
}

// Returns the height where shadow and sky meet, which is also the lower limit for the board. The
// shadow hangs down from that line by its top anchor, and the sky rises from it to the top of the
// screen.
float TenTenLayout::addSky(engine::Node& screen, const engine::Sprite* slot) {
    const Size visibleSize = screen.getContentSize();
    const float shadowY = slot->getPositionY() + slot->getContentSize().height + SHADOW_ABOVE_SLOTS;
    Sprite* shadow = frameSprite("BGBottomShadow.png", Vec2(0, 1));
    shadow->setScaleX(safeRatio(visibleSize.width, shadow->getContentSize().width, 1.0f));
    shadow->setPosition(0, shadowY);
    screen.addChild(shadow, SHADOW_Z);

    Texture* skyTexture = TextureCache::getInstance()->addImage("BGTopStretchY.png");
    if (!skyTexture) {
        return shadowY;  // logged by the cache; the backdrop colour shows instead
    }
    skyTexture->setFilter(TextureFilter::LINEAR);
    // The sprite's rectangle is as wide as the screen, which may be more than the texture;
    // repeating fills the extra width with further copies instead of smeared edge pixels.
    skyTexture->setWrap(TextureWrap::REPEAT, TextureWrap::REPEAT);
    const Size skySize = skyTexture->getContentSize();
    Sprite* sky =
        Sprite::createWithTexture(skyTexture, Rect(0, 0, visibleSize.width, skySize.height));
    sky->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    sky->setPosition(0, shadowY);
    // Only the height is stretched: with 1500 units above the line and a texture 500 high, the
    // scale is 3.
    sky->setScaleY(safeRatio(visibleSize.height - shadowY, skySize.height, 1.0f));
    screen.addChild(sky, SKY_Z);
    return shadowY;
}

// Fits the square board between the shadow line and the bottom edge of the lower bar, keeping
// BOARD_MARGIN on all four sides. That edge is derived from the score label, which shares the
// bar's centre line, so the label must be in place first.
void TenTenLayout::placeBoard(const engine::Size& visibleSize, float shadowY) {
    const float capHeight =
        Sprite::createWithSpriteFrameName("1010ScoreBar1.png")->getContentSize().height;
    const Size area(visibleSize.width - 2 * BOARD_MARGIN,
                    scoreLabel->getPositionY() - capHeight / 2 - 2 * BOARD_MARGIN - shadowY);
    board->setPosition(area.width / 2 + BOARD_MARGIN, shadowY + area.height / 2 + BOARD_MARGIN);
    // The tighter of the two directions decides, so the board fits both ways. The floor of 0.1
    // keeps the scale positive when the bars and slots leave little or no height, though the board
    // may then exceed the area.
    boardScale = std::max(
        0.1f, std::min(area.width / TenTenMap::BOARD_SIZE, area.height / TenTenMap::BOARD_SIZE));
    board->setScale(boardScale);
}
