/*
 * Outlines labels in proportion to their font size: size 80 gives width 4, size 40 the minimum 3.
 */
#include "game/ui/TextRim.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Label.h"

namespace text_rim {

int widthFor(float fontSize) {
    return std::max(MIN_WIDTH, static_cast<int>(std::lround(fontSize * WIDTH_PER_FONT_UNIT)));
}

void apply(engine::Label* label) {
    if (label) {
        label->enableOutline(COLOR, widthFor(label->getFontSize()));
    }
}

}  // namespace text_rim
