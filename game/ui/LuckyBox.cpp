/*
 * Animates the gift box and builds the dialog that offers hints for a video. The gift runs two
 * endless actions side by side, and the dialog hands a measured row of text, amount and icon to
 * CollectionDialog together with the caller's two callbacks.
 */
#include "game/ui/LuckyBox.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "game/i18n/LanguageManager.h"
#include "game/ui/VideoRewardPoll.h"

using namespace engine;

namespace {

constexpr const char* FONT_BOLD = "fonts/TitilliumWeb-Bold.ttf";
constexpr const char* HINT_ICON_FRAME = "interfaceHint.png";
constexpr const char* VIDEO_ICON_FRAME = "ContinueButtonVideoIcon.png";
constexpr const char* DIALOG_ENDS = "pBoxUseHint1.png";
constexpr const char* DIALOG_MIDDLE = "pBoxUseHint2.png";
constexpr Size DIALOG_SIZE{654, 0};
constexpr int BUTTON_FONT_SIZE = 46;
constexpr float LINE_FONT_SIZE = 52;
constexpr Color3B LINE_TEXT{239, 239, 239};
constexpr Color3B LINE_AMOUNT{193, 196, 45};
constexpr float LINE_ICON_GAP = 10;  // between the amount and the hint icon after it
// Seconds the gift rests between two jumps.
constexpr float GIFT_REST = 15.0f;

Label* lineLabel(const std::string& text, const Color3B& colour) {
    Label* label = Label::createWithTTF(text, FONT_BOLD, LINE_FONT_SIZE);
    label->setColor(colour);
    // Anchored at the middle of the left edge, so offerLine() can use its running x as the left
    // edge and share one centre line.
    label->setAnchorPoint(Vec2(0, 0.5f));
    return label;
}

// "Watch a video to receive +2" and the hint icon, in one row.
const std::string& text(const char* key) {
    return LanguageManager::getInstance()->getStringForKey(key);
}

Node* offerLine() {
    Node* line = Node::create();
    Label* lead = lineLabel(text("Watch a video to receive +"), LINE_TEXT);
    Label* amount = lineLabel(std::to_string(VideoRewardPoll::ON_BOARD_HINTS), LINE_AMOUNT);
    Sprite* icon = Sprite::createWithSpriteFrameName(HINT_ICON_FRAME);
    icon->setAnchorPoint(Vec2(0, 0.5f));
    float x = 0, tallest = 0;
    // The tallest part must be known before placing the first one, hence two passes over the same
    // list.
    for (Node* part : std::initializer_list<Node*>{lead, amount, icon}) {
        tallest = std::max(tallest, part->getContentSize().height);
    }
    for (Node* part : std::initializer_list<Node*>{lead, amount, icon}) {
        // The gap goes before the icon only; the amount follows the plus sign directly.
        if (part == icon) x += LINE_ICON_GAP;
        part->setPosition(x, tallest / 2);
        x += part->getContentSize().width;
        line->addChild(part);
    }
    // After the loop x is the full row width, which the top centre anchor below needs to centre
    // the row.
    line->setContentSize(Size(x, tallest));
    line->setAnchorPoint(Vec2(0.5f, 1));
    return line;
}

}  // namespace

void LuckyBox::animateGift(Node* gift) {
    // Both jumps have a zero offset, so the gift lands where it started and does not drift over
    // the repeats.
    gift->runAction(RepeatForever::create(
        Sequence::create({JumpBy::create(0.25f, Vec2::ZERO, 80, 1), DelayTime::create(0.03f),
                          JumpBy::create(0.1f, Vec2::ZERO, 10, 1), DelayTime::create(0.025f),
                          DelayTime::create(GIFT_REST)})));
    // The moves and short pauses here add up to 0.405 s, the same as in the jump above. With the
    // shared GIFT_REST both cycles last 15.405 s and stay in step; a changed duration in one needs
    // the same change in the other.
    gift->runAction(RepeatForever::create(Sequence::create(
        {RotateTo::create(0.1f, -8), RotateTo::create(0.05f, 8), DelayTime::create(0.1f),
         RotateTo::create(0.03f, 0), RotateTo::create(0.04f, -6), RotateTo::create(0.02f, 6),
         DelayTime::create(0.04f), RotateTo::create(0.025f, 0), DelayTime::create(GIFT_REST)})));
}

Node* LuckyBox::createDialog(CollectionDialog::DialogCallback onAccept,
                             CollectionDialog::DialogCallback onDecline) {
    return CollectionDialog::getDialogBox(
        text("Lucky Box"), offerLine(), text("Get Free Hints"), text("No, thanks"),
        VIDEO_ICON_FRAME, "", BUTTON_FONT_SIZE, BUTTON_FONT_SIZE, DIALOG_SIZE, DIALOG_ENDS,
        DIALOG_MIDDLE, std::move(onAccept), std::move(onDecline));
}
