// Rich-text markup from a damaged language file (found by fuzzing): a font size no screen can
// show is ignored, so drawing the text cannot ask for gigabytes.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/render/Label.h"
#include "engine/render/RichText.h"
#include "engine/render/RichTextMarkup.h"

using namespace engine;

namespace {
// None of the attributes tried below is 40, so a result of 40 can only mean that the size in the
// markup was ignored and the enclosing one kept.
constexpr float DEFAULT_SIZE = 40;
constexpr const char* FACE = "fonts/Quicksand_Bold.ttf";

// Wraps a sample text in a font tag with the given attribute and returns the size the parser gave
// its first run. When no run comes back the result is -1, which no case expects, so lost text
// fails the test too.
float sizeOfFirstRun(const std::string& sizeAttribute) {
    RichTextStyle defaults;
    defaults.size = DEFAULT_SIZE;
    const auto runs =
        parseRichTextMarkup("<font size=\"" + sizeAttribute + "\">Well done</font>", defaults);
    return runs.empty() ? -1 : runs.front().style.size;
}
}  // namespace

TEST(DamagedMarkup, FontSizesNoScreenCanShowKeepTheEnclosingSize) {
    // The limit itself is accepted: 512 is used and 513 is not. "nan" needs its own case because
    // it compares false with every number, so a plain "larger than" check would let it pass.
    const struct {
        const char* attribute;
        float size;
    } cases[] = {
        {"50", 50},
        {"512", 512},
        {"513", DEFAULT_SIZE},
        {"5000", DEFAULT_SIZE},
        {"1e30", DEFAULT_SIZE},
        {"inf", DEFAULT_SIZE},
        {"nan", DEFAULT_SIZE},
        {"-20", DEFAULT_SIZE},
        {"0", DEFAULT_SIZE},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sizeOfFirstRun(c.attribute), c.size) << c.attribute;
    }
}

TEST(DamagedMarkup, AHugeSizeIsDrawnAtTheDefaultSize) {
    FileUtils::getInstance()->addSearchPath(std::string(TC_SOURCE_DIR) + "/assets");
    RichText* text = RichText::create("<font size=\"50000\">Hello world, a long line</font>", FACE,
                                      DEFAULT_SIZE);
    ASSERT_NE(text, nullptr);
    // With no pieces the loop below would check nothing and still pass.
    ASSERT_FALSE(text->getPieces().empty());
    for (Label* piece : text->getPieces()) {
        // A loose bound of 160: a line is somewhat taller than its font size, but one drawn at
        // 50000 would be far beyond it.
        EXPECT_LT(piece->getContentSize().height, 4 * DEFAULT_SIZE);
        EXPECT_NE(piece->getTexture(), nullptr);
    }
}

TEST(DamagedMarkup, ALineFarWiderThanItsTextureIsDrawnInPart) {
    FileUtils::getInstance()->addSearchPath(std::string(TC_SOURCE_DIR) + "/assets");
    // At the largest size markup allows, this line is some 1,500,000 pixels wide.
    RichText* text = RichText::create("<font size=\"512\">" + std::string(6000, 'W') + "</font>",
                                      FACE, DEFAULT_SIZE);
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(text->getPieces().size(), 1u);
    Label* line = text->getPieces().front();
    // The content size keeps the full width of the line while the texture stops at 4096 pixels at
    // most, so neither width can be worked out from the other.
    EXPECT_GT(line->getContentSize().width, 100000);
    Texture* texture = line->getTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_LE(texture->getPixelsWide(), 4096);
}
