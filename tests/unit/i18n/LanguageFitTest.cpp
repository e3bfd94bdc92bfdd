// Every translation fits the box it is shown in, measured with the shipped fonts at the sizes
// the screens use. Widths come from the art: a dialog is two 60-unit ends around 654 units, a
// dialog button ("pButton") is 360 wide, the Next button 400 with a 56-unit arrow, the consent
// button 420, the level-end panel 802, the consent box 820 on the 1080-unit design width.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/Ref.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Label.h"
#include "game/i18n/LanguageFormatter.h"
#include "game/i18n/LanguageTable.h"

namespace {

constexpr char REGULAR[] = "fonts/TitilliumWeb-Regular.ttf";
constexpr char BOLD[] = "fonts/TitilliumWeb-Bold.ttf";
constexpr char QUICKSAND[] = "fonts/Quicksand_Bold.ttf";

constexpr float DIALOG_TITLE = 740;       // 654 + 2 x 60, less a margin
constexpr float SAVE_NOTICE_TITLE = 946;  // that dialog is 860 between its ends
constexpr float DIALOG_BUTTON = 330;      // "pButton" 360, less a margin
constexpr float NEXT_LABEL = 300;         // 400 - arrow 56 - gap 10, less a margin
constexpr float CONSENT_ACCEPT = 390;     // "GDPRbutton" 420
constexpr float CONSENT_TITLE = 760;      // consent box 1080 - 260
constexpr float CONSENT_LINK = 580;       // from the body's left edge (207) to the box's right side
constexpr float PANEL_LINE = 760;         // level-end panel 802
constexpr float PERCENT_LINE = 520;       // after the "99.99%" counter on the same line
constexpr float CROWN_LINE = 680;         // before the crown picture on the same line
constexpr float TAB = 480;                // two tabs share the design width
constexpr float TOP_BAR_CAPTION = 300;    // beside the level badge and the score bars
constexpr float LUCKY_LINE = 600;         // the dialog's 774 less "2", the hint icon and margins
constexpr float CONTINUE_LABEL = 152;     // "ContinueButton" 180, less a margin each side
constexpr float CONSENT_BODY_WIDTH = 1080 - 128 - 260 - 200;
constexpr float CONSENT_BODY_HEIGHT = 220;

struct Fit {
    const char* key;
    const char* font;
    float size;
    float maxWidth;
};
const Fit FITS[] = {
    {"Close App?", REGULAR, 70, DIALOG_TITLE},
    {"Progress Cannot Be Saved", REGULAR, 70, SAVE_NOTICE_TITLE},
    {"Restart?", REGULAR, 70, DIALOG_TITLE},
    {"Use Hint?", REGULAR, 70, DIALOG_TITLE},
    {"No Hints Left", REGULAR, 70, DIALOG_TITLE},
    {"Level Up!", REGULAR, 70, DIALOG_TITLE},
    {"Your Reward!", BOLD, 70, DIALOG_TITLE},
    {"Yes", BOLD, 70, DIALOG_BUTTON},
    {"No", BOLD, 70, DIALOG_BUTTON},
    {"Back", BOLD, 70, DIALOG_BUTTON},
    {"Okay", BOLD, 70, DIALOG_BUTTON},
    {"Lucky Box", REGULAR, 70, DIALOG_TITLE},
    {"Get Free Hints", BOLD, 46, DIALOG_BUTTON},
    {"No, thanks", BOLD, 46, DIALOG_BUTTON},
    {"Watch a video to receive +", BOLD, 52, LUCKY_LINE},
    {"Continue", BOLD, 36, CONTINUE_LABEL},
    {"Download", REGULAR, 60, DIALOG_BUTTON},
    {"No, Thanks", REGULAR, 60, DIALOG_BUTTON},
    {"Next", BOLD, 60, NEXT_LABEL},
    {"Title", BOLD, 60, NEXT_LABEL},
    {"quorlc", BOLD, 60, CONSENT_ACCEPT},
    {"quorla", BOLD, 60, CONSENT_TITLE},
    {"Level Pack Completed!", BOLD, 40, PANEL_LINE},
    {"You got the crown.", BOLD, 40, CROWN_LINE},
    {"# left to", REGULAR, 64, PERCENT_LINE},
    {"get the crown.", REGULAR, 64, CROWN_LINE},
    {"Game Over", QUICKSAND, 75, PANEL_LINE},
    {"Your Score", QUICKSAND, 60, PANEL_LINE},
    {"Basic Levels", QUICKSAND, 50, TAB},
    {"Bonus Levels", QUICKSAND, 50, TAB},
    {"LEVEL", REGULAR, 50, TOP_BAR_CAPTION},
    {"Best", BOLD, 64, TOP_BAR_CAPTION},
    {"Score", BOLD, 64, TOP_BAR_CAPTION},
};

// The widest texts the formatted keys really produce.
struct FormattedFit {
    const char* key;
    int number;
    const char* font;
    float size;
    float maxWidth;
};
const FormattedFit FORMATTED_FITS[] = {
    {"Reach # points to get the next crown", 4000, QUICKSAND, 46, PANEL_LINE},
    {"# to unlock", 70, QUICKSAND, 50, 500},
};

// Body and link sizes of the consent box per language file.
const std::pair<const char*, float> CONSENT_BODY_SIZES[] = {
    {"cs", 36}, {"de", 32}, {"en", 40}, {"es", 38}, {"fr", 38}, {"nl", 36}, {"pl", 38},
};

LanguageTable loadTable(const std::string& language) {
    std::ifstream in(std::string(TC_SOURCE_DIR) + "/assets/lang/" + language + ".json",
                     std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return LanguageTable::fromText(text.str());
}

class LanguageFitTest : public ::testing::TestWithParam<std::pair<const char*, float>> {
protected:
    void SetUp() override {
        auto* files = engine::FileUtils::getInstance();
        saved_ = files->getSearchPaths();
        files->setSearchPaths({std::string(TC_SOURCE_DIR) + "/assets/"});
        table = loadTable(GetParam().first);
        ASSERT_EQ(table.status(), LanguageTable::Status::LOADED);
    }
    void TearDown() override { engine::FileUtils::getInstance()->setSearchPaths(saved_); }

    // Width and line count of `text` laid out like the game's labels.
    static engine::Size measure(const std::string& text, const char* font, float size,
                                const engine::Size& area = engine::Size::ZERO,
                                int* lines = nullptr) {
        engine::RefPtr<engine::Label> label(engine::Label::createWithTTF(text, font, size, area));
        if (lines) {
            *lines = label->getStringNumLines();
        }
        return label->getContentSize();
    }
    std::string text(const char* key) const {
        const auto* e = table.find(key);
        return e ? e->value : std::string();
    }

    LanguageTable table;

private:
    std::vector<std::string> saved_;
};

TEST_P(LanguageFitTest, ShortTextsFitTheirBoxes) {
    for (const Fit& f : FITS) {
        const std::string t = text(f.key);
        ASSERT_FALSE(t.empty()) << f.key;
        const float width = measure(t, f.font, f.size).width;
        EXPECT_GT(width, 0) << f.key << ": font missing?";
        EXPECT_LE(width, f.maxWidth) << f.key << " = \"" << t << "\"";
    }
    for (const FormattedFit& f : FORMATTED_FITS) {
        const FormatArg arg = FormatArg::ofNumber(f.number);
        const auto t = LanguageFormatter::format(text(f.key), std::span(&arg, 1));
        ASSERT_TRUE(t.has_value()) << f.key;
        EXPECT_LE(measure(*t, f.font, f.size).width, f.maxWidth) << f.key << " = \"" << *t << "\"";
    }
}

TEST_P(LanguageFitTest, ConsentBodyFitsItsFixedAreaAtTheLanguagesSize) {
    int lines = 0;
    const float size = GetParam().second;
    measure(text("quorlb"), BOLD, size, engine::Size(CONSENT_BODY_WIDTH, 0), &lines);
    engine::RefPtr<engine::Label> one(engine::Label::createWithTTF("X", BOLD, size));
    EXPECT_LE(lines * one->getLineHeight(), CONSENT_BODY_HEIGHT) << lines << " lines";
    EXPECT_LE(measure(text("quorlbl"), BOLD, size).width, CONSENT_LINK);
}

INSTANTIATE_TEST_SUITE_P(ShippedFiles, LanguageFitTest, ::testing::ValuesIn(CONSENT_BODY_SIZES),
                         [](const auto& info) { return std::string(info.param.first); });

}  // namespace
