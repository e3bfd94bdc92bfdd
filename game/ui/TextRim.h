#pragma once
// Light words on the game's bright plates (buttons, bars, badges) carry a deep rim around their
// glyphs: the plates keep their cheerful colours and the words still stand out on every one.
#include "engine/core/Math.h"

namespace engine {
class Label;
}

namespace text_rim {

/// The rim's colour: the deep plum of the top bar's family, dark under any light text.
inline constexpr engine::Color4B COLOR{74, 44, 54, 255};
/// Rim width in design units per design unit of font size, and the least width; thinner rims
/// vanish in the glyphs' anti-aliasing.
inline constexpr float WIDTH_PER_FONT_UNIT = 0.055f;
inline constexpr int MIN_WIDTH = 3;

/// The rim's width for a font of `fontSize` design units.
int widthFor(float fontSize);
/// Gives a TrueType `label` the rim (null and bitmap-font labels are left as they are).
void apply(engine::Label* label);

}  // namespace text_rim
