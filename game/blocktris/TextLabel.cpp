/*
 * Keeps a text, its font and an estimated size as a node. Creation and each change of text pass
 * through updateSize(), which derives the width from the character count.
 */
#include "game/blocktris/TextLabel.h"

using namespace engine;

namespace {
// Counts code points, not bytes, so accented texts of the other languages measure alike.
int codePointCount(const std::string& text) {
    int count = 0;
    for (unsigned char c : text) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte "é"
        // counts once.
        if ((c & 0xC0) != 0x80) ++count;
    }
    return count;
}
}  // namespace

TextLabel* TextLabel::create(const std::string& text, const std::string& fontFile, float fontSize) {
    auto* label = new TextLabel();
    if (!label->initWithText(text, fontFile, fontSize)) {
        // Not yet autoreleased, so a failed label must be deleted here.
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

bool TextLabel::initWithText(const std::string& text, const std::string& fontFile, float fontSize) {
    if (!Node::init() || fontSize < 0) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    text_ = text;
    fontFile_ = fontFile;
    fontSize_ = fontSize;
    setCascadeOpacityEnabled(true);
    updateSize();
    return true;
}

void TextLabel::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    updateSize();
    markDirty();
}

void TextLabel::updateSize() {
    setContentSize(Size(static_cast<float>(codePointCount(text_)) * fontSize_ * AVERAGE_ADVANCE_EM,
                        fontSize_ * LINE_HEIGHT_EM));
}
