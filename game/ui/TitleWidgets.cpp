/*
 * Builds small nodes from sprite frames, fonts and language keys for callers to place and attach.
 * The plate and the scaled card are holders whose content size is set by hand, so callers can lay
 * them out as single boxes.
 */
#include "game/ui/TitleWidgets.h"

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "game/i18n/LanguageManager.h"
#include "game/ui/TextRim.h"

using engine::Node;
using engine::Sprite;
using engine::Vec2;

namespace title_widgets {
namespace {
constexpr const char* PLATE_CAP = "numberBG1.png";
constexpr const char* PLATE_MIDDLE = "numberBG2.png";
}  // namespace

engine::Label* label(const std::string& content, const char* font, float size,
                     const engine::Color3B& color) {
    engine::Label* l = engine::Label::createWithTTF(content, font, size);
    l->setColor(color);
    return l;
}

engine::Label* rimmedLabel(const std::string& content, const char* font, float size,
                           const engine::Color3B& color) {
    engine::Label* l = label(content, font, size, color);
    text_rim::apply(l);
    return l;
}

const std::string& text(const std::string& key) {
    return LanguageManager::getInstance()->getStringForKey(key);
}

// Measures a throwaway sprite. numberPlate adds the same two cap widths to its middle, so a plate
// of total width w needs a middleWidth of w minus this value.
float numberPlateCapsWidth() {
    return 2 * Sprite::createWithSpriteFrameName(PLATE_CAP)->getContentSize().width;
}

Node* numberPlate(float middleWidth, const engine::Color3B& color, uint8_t opacity) {
    Node* plate = Node::create();
    Sprite* left = Sprite::createWithSpriteFrameName(PLATE_CAP);
    Sprite* middle = Sprite::createWithSpriteFrameName(PLATE_MIDDLE);
    Sprite* right = Sprite::createWithSpriteFrameName(PLATE_CAP);
    const engine::Size cap = left->getContentSize();
    right->setFlippedX(true);
    for (Sprite* s : {left, middle, right}) {
        s->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        s->setColor(color);
        s->setOpacity(opacity);
        plate->addChild(s);
    }
    const float own = middle->getContentSize().width;
    if (own > 0) {
        // Only the middle stretches, so the caps keep their shape: a frame 10 wide and middleWidth
        // 40 give scale 4. With caps of 20, the right one starts at 60 and the plate is 80 wide.
        middle->setScaleX(middleWidth / own);
    }
    middle->setPosition(cap.width, 0);
    right->setPosition(cap.width + middleWidth, 0);
    plate->setContentSize(engine::Size(2 * cap.width + middleWidth, cap.height));
    return plate;
}

Node* scaledAboutCentre(Node* card, float scale) {
    Node* holder = Node::create();
    const engine::Size size = card->getContentSize();
    // The holder keeps the card's unscaled size: a 200 by 100 card at 0.9 leaves margins of 10 and
    // 5.
    holder->setContentSize(size);
    card->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    card->setPosition(size.width / 2, size.height / 2);
    card->setScale(scale);
    holder->addChild(card);
    return holder;
}

Node* mirrored(const std::string& frame) {
    Sprite* s = Sprite::createWithSpriteFrameName(frame);
    s->setFlippedX(true);
    return s;
}

}  // namespace title_widgets

namespace title_widgets {
void fitWidth(Node* node, float maxWidth) {
    const float width = node->getContentSize().width;
    // The width is the unscaled one, so a node 300 wide with maxWidth 240 gets scale 0.8 in place
    // of any earlier scale; one that fits keeps the scale it has.
    if (width > maxWidth && width > 0) {
        node->setScale(maxWidth / width);
    }
}
}  // namespace title_widgets
