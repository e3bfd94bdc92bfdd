/*
 * Builds the top bar's button pictures and fits a caption between two edges. Both picture builders
 * centre a tinted icon on a coloured plate. The raised one returns the dark plate with the face as
 * its child, so placing that one node moves the whole button. The caption is scaled first, then
 * shortened, and positioned last, because its place depends on the final width.
 */
#include "game/tangram/TangramTopBarArt.h"

#include <algorithm>
#include <string>

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace {
constexpr uint8_t SHADOW_OPACITY = 50;
constexpr float FACE_LIFT = 7;
constexpr float CAPTION_MIN_SCALE = 0.75f;  // a longer caption reads too small below this
constexpr const char* ELLIPSIS = "\u2026";
// Length of the ellipsis in UTF-8; it has to change together with the text above.
constexpr std::size_t ELLIPSIS_BYTES = 3;

Sprite* plate(const Color3B& colour) {
    Sprite* picture = Sprite::createWithSpriteFrameName(tangram_top_bar::BUTTON_FRAME);
    picture->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    picture->setColor(colour);
    return picture;
}

Sprite* iconOn(Node* under, const char* frame, const Color3B& tint) {
    Sprite* icon = Sprite::createWithSpriteFrameName(frame);
    icon->setColor(tint);
    icon->setPosition(under->getContentSize().width / 2, under->getContentSize().height / 2);
    under->addChild(icon, 1);
    return icon;
}
}  // namespace

namespace tangram_top_bar {

Node* raisedPicture(const Color3B& colour, const char* icon, const Color3B& tint,
                    uint8_t plateOpacity, Sprite** iconOut) {
    Sprite* shadow = plate(Color3B::BLACK);
    // A fully transparent plate gets no shadow either.
    shadow->setOpacity(plateOpacity == 0 ? 0 : SHADOW_OPACITY);
    Sprite* face = plate(colour);
    face->setOpacity(plateOpacity);
    face->setPosition(0, FACE_LIFT);
    Sprite* glyph = iconOn(face, icon, tint);
    shadow->addChild(face);
    if (iconOut) {
        *iconOut = glyph;
    }
    return shadow;
}

Node* flatPicture(const Color3B& colour, const char* icon, const Color3B& tint,
                  uint8_t plateOpacity, Sprite** iconOut) {
    Sprite* face = plate(colour);
    face->setOpacity(plateOpacity);
    Sprite* glyph = iconOn(face, icon, tint);
    if (iconOut) {
        *iconOut = glyph;
    }
    return face;
}

void fitCaption(Label* label, float left, float right, float centre) {
    // Centred where it fits; else moved in from the edge, and shrunk evenly (never squeezed)
    // when the room beside the buttons is still too narrow; what even the smallest size cannot
    // hold ends in an ellipsis.
    const float room = right - left;
    float own = label->getContentSize().width;
    // For a room of 350 a width of 400 gives 0.875. For a room of 200 it would give 0.5, so the
    // floor of 0.75 holds and the loop below shortens the text until its own width is at most
    // about 266.
    const float scale = own > room && own > 0 ? std::max(CAPTION_MIN_SCALE, room / own) : 1.0f;
    label->setScale(scale);
    std::string shown = label->getString();
    while (own * scale > room && !shown.empty()) {
        // `shown` is kept without the ellipsis added below, so this catches one the label already
        // had, such as from an earlier call.
        if (shown.size() >= ELLIPSIS_BYTES &&
            shown.compare(shown.size() - ELLIPSIS_BYTES, ELLIPSIS_BYTES, ELLIPSIS) == 0) {
            shown.erase(shown.size() - ELLIPSIS_BYTES);
        }
        // Drops one whole character (UTF-8 continuation bytes are 10xxxxxx).
        do {
            shown.pop_back();
        } while (!shown.empty() && (static_cast<unsigned char>(shown.back()) & 0xC0) == 0x80);
        while (!shown.empty() && shown.back() == ' ') shown.pop_back();
        label->setString(shown + ELLIPSIS);
        own = label->getContentSize().width;
    }
    const float half = own * scale / 2;
    // Between 100 and 500 with a half width of 100, a centre of 450 moves in to 400. A centre of
    // 150 would stick out on the left, so the caption goes to the middle of the room, 300.
    float x = std::min(centre, right - half);
    if (x - half < left) x = std::max(x, (left + right) / 2);
    label->setPositionX(x);
}

}  // namespace tangram_top_bar
