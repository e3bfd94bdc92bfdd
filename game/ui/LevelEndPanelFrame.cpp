/*
 * Assembles the shared panel art from sprite frames. create() measures a cap to size the two
 * nested nodes and the middle piece; addRibbon() then relies on that size and on outer, so it
 * needs a frame made by create().
 */
#include "game/ui/LevelEndPanelFrame.h"

#include "engine/core/Node.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace {
constexpr const char* CAP_FRAME = "levelEndBox1.png";
constexpr const char* MIDDLE_FRAME = "levelEndBox2.png";
constexpr const char* RIBBON_FRAME = "levelEndSchleife.png";
constexpr Vec2 RIBBON_ANCHOR{0.5f, 0.6f};

// The bottom left anchor lets x be the part's left edge, also for the flipped cap.
Sprite* boxPart(const char* frame, float x, bool flipped) {
    Sprite* part = Sprite::createWithSpriteFrameName(frame);
    part->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    part->setPosition(x, 0);
    part->setFlippedX(flipped);
    return part;
}

Node* middleAnchoredNode(const Size& size) {
    Node* node = Node::create();
    node->setContentSize(size);
    node->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return node;
}
}  // namespace

LevelEndPanelFrame LevelEndPanelFrame::create(int boxTag) {
    LevelEndPanelFrame frame;
    Sprite* leftCap = boxPart(CAP_FRAME, 0, false);
    const Size cap = leftCap->getContentSize();
    frame.size = Size(WIDTH, cap.height);
    frame.outer = middleAnchoredNode(frame.size);
    frame.box = middleAnchoredNode(frame.size);
    frame.box->setPosition(frame.size.width / 2, frame.size.height / 2);
    frame.outer->addChild(frame.box, 0, boxTag);

    // With caps 50 wide the middle spans 802 - 100 = 702 and the right cap starts at 752.
    const float middleWidth = WIDTH - 2 * cap.width;
    Sprite* middle = boxPart(MIDDLE_FRAME, cap.width, false);
    // A frame without width keeps its scale, as the division would fail.
    if (middle->getContentSize().width > 0) {
        middle->setScaleX(middleWidth / middle->getContentSize().width);
    }
    frame.box->addChild(leftCap, BOX_Z);
    frame.box->addChild(middle, BOX_Z);
    frame.box->addChild(boxPart(CAP_FRAME, cap.width + middleWidth, true), BOX_Z);
    return frame;
}

Sprite* LevelEndPanelFrame::addRibbon(int tag) const {
    Sprite* ribbon = Sprite::createWithSpriteFrameName(RIBBON_FRAME);
    ribbon->setAnchorPoint(RIBBON_ANCHOR);
    // The anchor height of 0.6 leaves 60% of the ribbon below the box's top edge and 40% above it.
    ribbon->setPosition(size.width / 2, size.height);
    outer->addChild(ribbon, RIBBON_Z, tag);
    return ribbon;
}

float LevelEndPanelFrame::fittedScale(const Sprite* ribbon, float visibleWidth) {
    const float width = ribbon->getContentSize().width;
    // A 400 wide ribbon needs scale 2 to span 800; without a width the scale stays 1.
    return width > 0 ? visibleWidth / width : 1.0f;
}

Node* LevelEndPanelFrame::iconButtonPicture(const char* frame, const char* icon,
                                            const Vec2& iconAt) {
    Sprite* plate = Sprite::createWithSpriteFrameName(frame);
    Sprite* glyph = Sprite::createWithSpriteFrameName(icon);
    glyph->setPosition(iconAt);
    plate->addChild(glyph, 1);
    return plate;
}

std::string LevelEndPanelFrame::xpText(int xp) { return "+" + std::to_string(xp) + "XP"; }
