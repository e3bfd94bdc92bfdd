#pragma once
// Small node builders the title scene and its cards share: labels in the house fonts, the
// stretchable number plate behind counters, and the pressed copy of a card.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Node.h"

namespace engine {
class Label;
}

namespace title_widgets {

inline constexpr const char* FONT_QUICKSAND_BOLD = "fonts/Quicksand_Bold.ttf";
inline constexpr const char* FONT_TITILLIUM_BOLD = "fonts/TitilliumWeb-Bold.ttf";
inline constexpr const char* FONT_TITILLIUM_REGULAR = "fonts/TitilliumWeb-Regular.ttf";
inline constexpr engine::Color3B CREAM{240, 234, 213};

/// A TrueType label in `color`; never null (a missing font gives an empty label).
engine::Label* label(const std::string& text, const char* font, float size,
                     const engine::Color3B& color);
/// The same label with the deep rim light words wear on the bright plates.
engine::Label* rimmedLabel(const std::string& text, const char* font, float size,
                           const engine::Color3B& color);
/// The text of a language key.
const std::string& text(const std::string& key);

/// A plate of caps and a middle stretched to `middleWidth`, tinted and faded as given. Its
/// content size covers the whole plate; anchor (0, 0).
engine::Node* numberPlate(float middleWidth, const engine::Color3B& color, uint8_t opacity);
/// Width of the plate's two caps together.
float numberPlateCapsWidth();

/// A node of `card`'s size holding `card` scaled by `scale` about its centre.
engine::Node* scaledAboutCentre(engine::Node* card, float scale);

/// A sprite of `frame` mirrored left to right.
engine::Node* mirrored(const std::string& frame);

}  // namespace title_widgets

namespace title_widgets {
/// Scales `node` down (never up) so that it is at most `maxWidth` wide; long translations
/// then stay inside their boxes.
void fitWidth(engine::Node* node, float maxWidth);
}  // namespace title_widgets
