#pragma once
// Pure text helpers shared by the labels: UTF-8 decoding and breaking text into lines that
// fit a width, so layout can be tested without any font file.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

/// Code points of a UTF-8 string; malformed bytes become U+FFFD.
std::vector<char32_t> decodeUtf8(const std::string& text);
/// Byte length of the UTF-8 sequence starting with `lead` (1 for malformed bytes).
int utf8SequenceLength(unsigned char lead);

/// Width of a piece of text in design units.
using TextMeasure = std::function<float(const std::string&)>;

/// Splits `text` at newlines, then (when maxWidth > 0) at spaces so that each line fits; a
/// word wider than the width is split between characters. Spaces at a break are dropped.
std::vector<std::string> breakLines(const std::string& text, float maxWidth,
                                    const TextMeasure& measure);

/// Left edge of a line of `lineWidth` inside `boxWidth` for the alignment.
float alignedLineX(TextHAlignment alignment, float boxWidth, float lineWidth);

}  // namespace engine
