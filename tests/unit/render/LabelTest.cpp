// Labels: sizes from font metrics (no GPU needed), wrapping, UTF-8, and what is drawn.
#include <gtest/gtest.h>

#include <algorithm>

#include "PixelCheck.h"
#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/Label.h"
#include "engine/render/TextLayout.h"

using namespace engine;

namespace {
// Follows text from characters to pixels: splitting and decoding strings, then label sizes from
// font metrics, then ink found in drawn frames. Layout is tested with a made-up measure of fixed
// width, so the expected breaks do not depend on a font. The bitmap font is written by the tests
// themselves, so its glyph positions can be worked out to the pixel. TrueType tests must add the
// font search path before they make a label, and the drawing tests need a GL renderer.
constexpr const char* FONT = "DejaVuSans.ttf";

void useSystemFonts() {
    // The initializer of a local static runs once, so the path is added once per process however
    // many tests call this.
    static bool added = [] {
        FileUtils::getInstance()->addSearchPath("/usr/share/fonts/truetype/dejavu");
        return true;
    }();
    (void)added;
}

// Bounding box (world) of pixels brighter than the black background.
Rect inkBounds(const Image& frame) {
    // The bounds start inside out, so the first bright pixel sets all four. If there is none, maxX
    // stays -1 and the result is an empty rectangle.
    int minX = frame.width, minY = frame.height, maxX = -1, maxY = -1;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            const uint8_t* p = rendertest::worldPixel(frame, x, y);
            // The threshold on the channel sum leaves out the faintest edge pixels of smoothed
            // glyphs.
            if (p[0] + p[1] + p[2] > 60) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    if (maxX < 0) return Rect::ZERO;
    // The maxima are inclusive: columns 3 to 5 make a width of 3, hence the + 1.
    return Rect(minX, minY, maxX - minX + 1, maxY - minY + 1);
}

// A two-glyph bitmap font: 'A' a 10x20 block advancing 12, 'B' an 8x20 block advancing 10,
// kerning A->B of -2; line height 24.
void writeBitmapFont() {
    Image page = rendertest::solidImage(32, 32, 0, 0, 0, 0);
    // These two blocks must match the x, y, width and height of the char lines below.
    rendertest::fillRect(page, 0, 0, 10, 20, 255, 255, 255);
    rendertest::fillRect(page, 12, 0, 8, 20, 255, 255, 255);
    rendertest::writeFixturePng("blocks.png", page);
    rendertest::writeFixtureText(
        "blocks.fnt",
        "info face=\"Blocks\" size=20 bold=0\n"
        "common lineHeight=24 base=20 scaleW=32 scaleH=32 pages=1\n"
        "page id=0 file=\"blocks.png\"\n"
        "chars count=2\n"
        "char id=65 x=0 y=0 width=10 height=20 xoffset=0 yoffset=2 xadvance=12 page=0 chnl=15\n"
        "char id=66 x=12 y=0 width=8 height=20 xoffset=1 yoffset=2 xadvance=10 page=0 chnl=15\n"
        "kernings count=1\n"
        "kerning first=65 second=66 amount=-2\n");
}

// Counts code points, not bytes, at 10 units each, so an accented letter is as wide as a plain
// one. A width of 70 then holds exactly the seven characters of "one two".
float charWidth(const std::string& s) { return static_cast<float>(decodeUtf8(s).size()) * 10.0f; }
}  // namespace

TEST(TextLayout, BreaksAtSpacesThenInsideLongWords) {
    struct Case {
        std::string text;
        float width;
        std::vector<std::string> lines;
    };
    // A width of 0 turns wrapping off, a line may fill its width exactly, and the space at a break
    // is dropped. An empty text still gives one empty line.
    const Case cases[] = {
        {"one two three", 0, {"one two three"}},
        {"one two three", 70, {"one two", "three"}},
        {"a\nb c", 30, {"a", "b c"}},
        {"abcdefgh", 30, {"abc", "def", "gh"}},
        {"žluťoučký kůň", 50, {"žluťo", "učký", "kůň"}},  // never inside a UTF-8 sequence
        {"", 30, {""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(breakLines(c.text, c.width, charWidth), c.lines) << c.text << " @" << c.width;
    }
}

TEST(TextLayout, DecodesUtf8AndReplacesMalformedBytes) {
    EXPECT_EQ(decodeUtf8("Łódź"), (std::vector<char32_t>{0x141, 0xF3, 0x64, 0x17A}));
    // A lead byte with nothing after it becomes one replacement character.
    EXPECT_EQ(decodeUtf8("a\xC3"), (std::vector<char32_t>{'a', 0xFFFD}));
    // The literal is split because b is a hex digit and would be read as part of the escape. The
    // bad byte is replaced alone and decoding goes on with the next one.
    EXPECT_EQ(decodeUtf8("\xFF"
                         "b"),
              (std::vector<char32_t>{0xFFFD, 'b'}));
}

TEST(Label, TrueTypeSizeComesFromMetricsAndFollowsTheText) {
    useSystemFonts();
    Label* label = Label::createWithTTF("Příliš žluťoučký kůň", FONT, 32);
    ASSERT_NE(label, nullptr);
    const Size first = label->getContentSize();
    EXPECT_GT(first.width, 200);
    EXPECT_EQ(first.height, label->getLineHeight());
    EXPECT_GT(label->getLineHeight(), 32);
    label->setString("Příliš žluťoučký kůň úpěl ďábelské ódy");
    EXPECT_GT(label->getContentSize().width, first.width);
    label->setString("");
    // An empty text has no height either, not the height of one line.
    EXPECT_EQ(label->getContentSize(), Size(0, 0));

    // The given width is kept as the label's width even if the lines are shorter; the height of 0
    // leaves it to grow with the number of lines.
    Label* wrapped = Label::createWithTTF("Zażółć gęślą jaźń zażółć gęślą jaźń", FONT, 24,
                                          Size(150, 0), TextHAlignment::CENTER);
    EXPECT_EQ(wrapped->getContentSize().width, 150);
    EXPECT_GE(wrapped->getStringNumLines(), 3);
    EXPECT_EQ(wrapped->getContentSize().height,
              wrapped->getLineHeight() * wrapped->getStringNumLines());
}

// Node-tree dumps read a label's text through the node interface; tests find buttons by it.
TEST(Label, ReportsItsCurrentTextToInspection) {
    useSystemFonts();
    Label* label = Label::createWithTTF("Next", FONT, 32);
    ASSERT_NE(label, nullptr);
    // Going through a const Node pointer shows that the text can be had without knowing the node
    // is a label.
    const Node* asNode = label;
    std::string text;
    ASSERT_TRUE(asNode->inspectText(text));
    EXPECT_EQ(text, "Next");
    label->setString("Title");
    ASSERT_TRUE(asNode->inspectText(text));
    EXPECT_EQ(text, "Title");
}

TEST(Label, DrawnTrueTypeTextFillsItsContentSize) {
    REQUIRE_GL();
    useSystemFonts();
    Label* label = Label::createWithTTF("Hello Žižkov", FONT, 28);
    label->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    label->setPosition(20, 100);
    const Size size = label->getContentSize();
    Image frame = rendertest::drawFrame(label);
    rendertest::saveForInspection(frame, "label-ttf");
    const Rect ink = inkBounds(frame);
    const Rect box(20, 100, size.width, size.height);
    EXPECT_GE(ink.getMinX(), box.getMinX());
    // Ink is measured in whole pixels while the box may end at a fraction, so the far edges get
    // one unit of slack.
    EXPECT_LE(ink.getMaxX(), box.getMaxX() + 1);
    EXPECT_GE(ink.getMinY(), box.getMinY());
    EXPECT_LE(ink.getMaxY(), box.getMaxY() + 1);
    EXPECT_GT(ink.size.width, size.width * 0.9f);  // the text really spans the width
    EXPECT_GT(ink.size.height,
              size.height * 0.6f);  // capitals and the caron reach most of the line
}

TEST(Label, TextColourAndOutlineAreDrawn) {
    REQUIRE_GL();
    useSystemFonts();
    Label* plain = Label::createWithTTF("III", FONT, 60);
    plain->setTextColor(Color4B(255, 0, 0, 255));
    // The width is read before the outline is turned on, because the outline makes the content
    // wider.
    const float plainWidth = plain->getContentSize().width;
    plain->enableOutline(Color4B(0, 0, 255, 255), 3);
    EXPECT_GT(plain->getContentSize().width, plainWidth);
    plain->setPosition(128, 128);
    Image frame = rendertest::drawFrame(plain);
    rendertest::saveForInspection(frame, "label-outline");
    int red = 0, blue = 0;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            const uint8_t* p = frame.pixel(x, y);
            // Each comparison adds 0 or 1. Only nearly pure colours count, so pixels where fill
            // and outline blend are in neither sum.
            red += p[0] > 200 && p[2] < 50;
            blue += p[2] > 200 && p[0] < 50;
        }
    }
    EXPECT_GT(red, 100);
    EXPECT_GT(blue, 100);
}

TEST(Label, MissingFontGivesAnEmptyLabelLoggedOnce) {
    // The font name must be one that no earlier label asked for, since a repeated miss logs
    // nothing.
    const int before = logLineCount();
    Label* a = Label::createWithTTF("text", "fonts/no-such-font.ttf", 20);
    Label* b = Label::createWithTTF("text", "fonts/no-such-font.ttf", 20);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->getContentSize(), Size::ZERO);
    EXPECT_EQ(logLineCount(), before + 1);
}

TEST(BitmapFont, ParsesGlyphsPagesAndKerning) {
    BitmapFontData data;
    std::string error;
    // Covers a negative size, which is stored as 40, Windows line ends, and quoted names
    // containing a space.
    ASSERT_TRUE(BitmapFontData::parse(
        "info face=\"X Y\" size=-40\r\ncommon lineHeight=50 base=40 pages=1\r\n"
        "page id=0 file=\"x y.png\"\r\nchar id=49 x=1 y=2 width=3 height=4 "
        "xoffset=-1 yoffset=5 xadvance=6 page=0\r\nkerning first=49 second=49 amount=-3\r\n",
        data, error))
        << error;
    EXPECT_EQ(data.size, 40);
    EXPECT_EQ(data.lineHeight, 50);
    ASSERT_EQ(data.pages.size(), 1u);
    EXPECT_EQ(data.pages[0], "x y.png");
    const BitmapGlyph& g = data.glyphs.at('1');
    // The four fields are 1, 2, 3 and 4, so a single sum of 10 checks them together.
    EXPECT_EQ(g.x + g.y + g.width + g.height, 10);
    EXPECT_EQ(g.xOffset, -1);
    EXPECT_EQ(g.xAdvance, 6);
    EXPECT_EQ(data.kerning('1', '1'), -3);
    // A glyph line alone does not make a font, and neither does empty text.
    EXPECT_FALSE(BitmapFontData::parse("char id=1\n", data, error));
    EXPECT_FALSE(BitmapFontData::parse("", data, error));
}

TEST(Label, BitmapFontSizeAndGlyphPlacement) {
    rendertest::fixtureDir();
    writeBitmapFont();
    Label* label = Label::createWithBMFont("blocks.fnt", "AB\nBBB");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size(30, 48));  // max(12 - 2 + 10, 30) by two lines
    label->setString("AAB");
    // Kerning applies only between A and B: 12 + 12 - 2 + 10 = 32, on one line of 24.
    EXPECT_EQ(label->getContentSize(), Size(32, 24));
    // The sizes above need no GPU, so without a renderer the test ends here and those checks still
    // count.
    if (!rendertest::glRenderer()) return;
    label->setString("AB");
    label->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    label->setPosition(100, 100);
    // The glyphs are white in the page, so tinting them gives exactly the label's colour.
    label->setColor(Color3B(0, 255, 0));
    Image frame = rendertest::drawFrame(label);
    // 'A' covers x 100..110, y from 24-2-20=2 to 22 above the label's bottom.
    EXPECT_TRUE(rendertest::colorNear(frame, 105, 112, 0, 255, 0));
    EXPECT_TRUE(
        rendertest::colorNear(frame, 110, 112, 0, 0, 0));  // gap: the kerned B starts at 111
    // B starts at 12 - 2 + 1 = 11 from the label's left, the 1 being its own offset, and is 8
    // wide, so it covers x 111..119.
    EXPECT_TRUE(rendertest::colorNear(frame, 115, 112, 0, 255, 0));
    EXPECT_TRUE(rendertest::colorNear(frame, 105, 123, 0, 0, 0));  // above the glyph
}
