#pragma once
// The small markup that language files may carry in rich texts.
//
//   <font face="fonts/Quicksand_Bold.ttf" size="50" color="#FFCC00">text</font>
//       any of the three attributes may be left out (the enclosing style is kept, as it is
//       for a size that is not a number above 0 and at most 512); fonts nest; colour is
//       #RRGGBB or #RRGGBBAA; a face ending in ".fnt" is a bitmap font
//   <br/>  (also <br> or <br />) a line break; a newline character breaks a line too
//   &lt; &gt; &amp; &quot; &apos;  the characters < > & " '
//
// Tag names are case-insensitive. Anything else that looks like a tag (an unknown tag, a
// closing tag with nothing open, a "<" without ">") is shown as the text it is, so a typo in
// a translation shows up on screen instead of swallowing words. Parsing never fails.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct RichTextStyle {
    std::string face;
    float size = 0;
    Color4B color{255, 255, 255, 255};
};

/// A piece of text in one style, or a line break.
struct RichTextRun {
    std::string text;
    RichTextStyle style;
    bool lineBreak = false;
};

/// Runs of `markup` with `defaults` where no font tag says otherwise. Adjacent text of the
/// same style is merged into one run.
std::vector<RichTextRun> parseRichTextMarkup(const std::string& markup,
                                             const RichTextStyle& defaults);

}  // namespace engine
