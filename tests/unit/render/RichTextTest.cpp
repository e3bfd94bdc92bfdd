// Rich-text markup: parsing (never fails, unknown tags shown) and layout from font metrics.
#include <gtest/gtest.h>

#include "PixelCheck.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Label.h"
#include "engine/render/RichText.h"
#include "engine/render/RichTextMarkup.h"

using namespace engine;

namespace {
// The style that text has outside any font tag, which is why most expected strings below contain
// base.ttf/20/255,255,255.
const RichTextStyle DEFAULTS{"base.ttf", 20, Color4B(255, 255, 255, 255)};

// Runs written compactly: text, or "|" for a line break, with face/size/colour.
std::string describe(const std::vector<RichTextRun>& runs) {
    std::string out;
    for (const RichTextRun& r : runs) {
        // Separates entries by one space without a leading one, so an empty run list gives an
        // empty string.
        if (!out.empty()) out += " ";
        if (r.lineBreak) {
            out += "|";
            continue;
        }
        // The size is cut to a whole number and alpha is left out, so differences in either do not
        // show in these comparisons.
        out += "[" + r.text + "]" + r.style.face + "/" +
               std::to_string(static_cast<int>(r.style.size)) + "/" +
               std::to_string(r.style.color.r) + "," + std::to_string(r.style.color.g) + "," +
               std::to_string(r.style.color.b);
    }
    return out;
}

void useSystemFonts() {
    // The static makes the path get added once per process, however many tests call this.
    static bool added = [] {
        FileUtils::getInstance()->addSearchPath("/usr/share/fonts/truetype/dejavu");
        return true;
    }();
    (void)added;
}
}  // namespace

TEST(RichTextMarkup, ParsesFontsBreaksAndEntitiesAndShowsEverythingElse) {
    struct Case {
        const char* markup;
        const char* runs;
    };
    // An inner font tag changes only the attributes it names: y keeps x.ttf and 40 but turns
    // green, and closing a tag returns to the outer style. A tag with an unquoted attribute is
    // shown as text, whereas one with unusable values, such as size -3, is consumed and leaves the
    // style alone. A stray closing tag is shown, and an unclosed one applies to the end.
    const Case cases[] = {
        {"plain", "[plain]base.ttf/20/255,255,255"},
        {"a<font color=\"#FF0000\">b</font>c",
         "[a]base.ttf/20/255,255,255 [b]base.ttf/20/255,0,0 [c]base.ttf/20/255,255,255"},
        {"<FONT face='x.ttf' size='40'>x<font color='#00ff00'>y</font></FONT>",
         "[x]x.ttf/40/255,255,255 [y]x.ttf/40/0,255,0"},
        {"1<br/>2<BR>3\n4",
         "[1]base.ttf/20/255,255,255 | [2]base.ttf/20/255,255,255 | [3]base.ttf/20/255,255,255 | "
         "[4]base.ttf/20/255,255,255"},
        {"<b>bold</b>", "[<b>bold</b>]base.ttf/20/255,255,255"},
        {"5 < 6 </font> &lt;&amp;&gt; &x", "[5 < 6 </font> <&> &x]base.ttf/20/255,255,255"},
        {"<font size=40>unquoted</font>", "[<font size=40>unquoted</font>]base.ttf/20/255,255,255"},
        {"<font color='red' size='-3'>kept</font>", "[kept]base.ttf/20/255,255,255"},
        {"<font size='30'>never closed", "[never closed]base.ttf/30/255,255,255"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(describe(parseRichTextMarkup(c.markup, DEFAULTS)), c.runs) << c.markup;
}

TEST(RichText, LaysOutLinesOnMetricsAndWraps) {
    useSystemFonts();
    RichText* text =
        RichText::create("<font size='40'>Big</font> small<br/>second line", "DejaVuSans.ttf", 20);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getLineCount(), 2);
    EXPECT_EQ(text->getPlainText(), "Big small\nsecond line");
    // Separate labels serve as the yardstick, so the expectations follow the installed font
    // instead of fixed numbers. The height check allows one unit of slack.
    Label* big = Label::createWithTTF("Big", "DejaVuSans.ttf", 40);
    Label* second = Label::createWithTTF("second line", "DejaVuSans.ttf", 20);
    EXPECT_GE(text->getContentSize().height, big->getLineHeight() + second->getLineHeight() - 1);
    EXPECT_GE(text->getContentSize().width, second->getContentSize().width);
    // One piece per run of text: "Big", " small" and "second line". The line break makes none.
    EXPECT_EQ(text->getPieces().size(), 3u);

    RichText* wrapped = RichText::create("one two three four five six seven", "DejaVuSans.ttf", 20,
                                         Color4B(255, 255, 255, 255), 120, TextHAlignment::CENTER);
    EXPECT_GE(wrapped->getLineCount(), 3);
    // With a wrap width given, the content is exactly that wide, even if each line is shorter.
    EXPECT_EQ(wrapped->getContentSize().width, 120);
    for (Label* piece : wrapped->getPieces()) {
        // The right edge of a piece may pass the 120 limit by one unit at most.
        EXPECT_LE(piece->getPositionX() + piece->getContentSize().width, 121) << piece->getString();
    }
}

TEST(RichText, DrawsEachRunInItsColour) {
    REQUIRE_GL();
    useSystemFonts();
    // Full-block characters are used because they fill their cell, so a sampled pixel lands on
    // solid colour and not between strokes.
    RichText* text = RichText::create(
        "<font color='#FF0000'>███</font><font color='#0000FF'>███</font>", "DejaVuSans.ttf", 30);
    text->setPosition(128, 128);
    Image frame = rendertest::drawFrame(text);
    rendertest::saveForInspection(frame, "rich-text");
    // The text is centred on x 128, so its edges lie half its width to each side. Sampling 10
    // units inwards hits the first and the last run whatever the font's exact width.
    const float left = 128 - text->getContentSize().width / 2,
                right = 128 + text->getContentSize().width / 2;
    EXPECT_TRUE(rendertest::colorNear(frame, static_cast<int>(left + 10), 128, 255, 0, 0, 10));
    EXPECT_TRUE(rendertest::colorNear(frame, static_cast<int>(right - 10), 128, 0, 0, 255, 10));
}
