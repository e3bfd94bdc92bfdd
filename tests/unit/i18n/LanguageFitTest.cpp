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

constexpr char kRegular[] = "fonts/TitilliumWeb-Regular.ttf";
constexpr char kBold[] = "fonts/TitilliumWeb-Bold.ttf";
constexpr char kQuicksand[] = "fonts/Quicksand_Bold.ttf";

constexpr float kDialogTitle = 740;      // 654 + 2 x 60, less a margin
constexpr float kSaveNoticeTitle = 946;  // that dialog is 860 between its ends
constexpr float kDialogButton = 330;     // "pButton" 360, less a margin
constexpr float kNextLabel = 300;        // 400 - arrow 56 - gap 10, less a margin
constexpr float kConsentAccept = 390;    // "GDPRbutton" 420
constexpr float kConsentTitle = 760;     // consent box 1080 - 260
constexpr float kConsentLink = 580;      // from the body's left edge (207) to the box's right side
constexpr float kPanelLine = 760;        // level-end panel 802
constexpr float kPercentLine = 520;      // after the "99.99%" counter on the same line
constexpr float kCrownLine = 680;        // before the crown picture on the same line
constexpr float kTab = 480;              // two tabs share the design width
constexpr float kTopBarCaption = 300;    // beside the level badge and the score bars
constexpr float kLuckyLine = 600;        // the dialog's 774 less "2", the hint icon and margins
constexpr float kContinueLabel = 152;    // "ContinueButton" 180, less a margin each side
constexpr float kConsentBodyWidth = 1080 - 128 - 260 - 200;
constexpr float kConsentBodyHeight = 220;

struct Fit {
    const char* key;
    const char* font;
    float size;
    float maxWidth;
};
const Fit kFits[] = {
    {"Close App?", kRegular, 70, kDialogTitle},
    {"Progress Cannot Be Saved", kRegular, 70, kSaveNoticeTitle},
    {"Restart?", kRegular, 70, kDialogTitle},
    {"Use Hint?", kRegular, 70, kDialogTitle},
    {"No Hints Left", kRegular, 70, kDialogTitle},
    {"Level Up!", kRegular, 70, kDialogTitle},
    {"Your Reward!", kBold, 70, kDialogTitle},
    {"Yes", kBold, 70, kDialogButton},
    {"No", kBold, 70, kDialogButton},
    {"Back", kBold, 70, kDialogButton},
    {"Okay", kBold, 70, kDialogButton},
    {"Lucky Box", kRegular, 70, kDialogTitle},
    {"Get Free Hints", kBold, 46, kDialogButton},
    {"No, thanks", kBold, 46, kDialogButton},
    {"Watch a video to receive +", kBold, 52, kLuckyLine},
    {"Continue", kBold, 36, kContinueLabel},
    {"Download", kRegular, 60, kDialogButton},
    {"No, Thanks", kRegular, 60, kDialogButton},
    {"Next", kBold, 60, kNextLabel},
    {"Title", kBold, 60, kNextLabel},
    {"quorlc", kBold, 60, kConsentAccept},
    {"quorla", kBold, 60, kConsentTitle},
    {"Level Pack Completed!", kBold, 40, kPanelLine},
    {"You got the crown.", kBold, 40, kCrownLine},
    {"# left to", kRegular, 64, kPercentLine},
    {"get the crown.", kRegular, 64, kCrownLine},
    {"Game Over", kQuicksand, 75, kPanelLine},
    {"Your Score", kQuicksand, 60, kPanelLine},
    {"Basic Levels", kQuicksand, 50, kTab},
    {"Bonus Levels", kQuicksand, 50, kTab},
    {"LEVEL", kRegular, 50, kTopBarCaption},
    {"Best", kBold, 64, kTopBarCaption},
    {"Score", kBold, 64, kTopBarCaption},
};

// The widest texts the formatted keys really produce.
struct FormattedFit {
    const char* key;
    int number;
    const char* font;
    float size;
    float maxWidth;
};
const FormattedFit kFormattedFits[] = {
    {"Reach # points to get the next crown", 4000, kQuicksand, 46, kPanelLine},
    {"# to unlock", 70, kQuicksand, 50, 500},
};

// Body and link sizes of the consent box per language file.
const std::pair<const char*, float> kConsentBodySizes[] = {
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
        ASSERT_EQ(table.status(), LanguageTable::Status::Loaded);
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
    for (const Fit& f : kFits) {
        const std::string t = text(f.key);
        ASSERT_FALSE(t.empty()) << f.key;
        const float width = measure(t, f.font, f.size).width;
        EXPECT_GT(width, 0) << f.key << ": font missing?";
        EXPECT_LE(width, f.maxWidth) << f.key << " = \"" << t << "\"";
    }
    for (const FormattedFit& f : kFormattedFits) {
        const FormatArg arg = FormatArg::ofNumber(f.number);
        const auto t = LanguageFormatter::format(text(f.key), std::span(&arg, 1));
        ASSERT_TRUE(t.has_value()) << f.key;
        EXPECT_LE(measure(*t, f.font, f.size).width, f.maxWidth) << f.key << " = \"" << *t << "\"";
    }
}

TEST_P(LanguageFitTest, ConsentBodyFitsItsFixedAreaAtTheLanguagesSize) {
    int lines = 0;
    const float size = GetParam().second;
    measure(text("quorlb"), kBold, size, engine::Size(kConsentBodyWidth, 0), &lines);
    engine::RefPtr<engine::Label> one(engine::Label::createWithTTF("X", kBold, size));
    EXPECT_LE(lines * one->getLineHeight(), kConsentBodyHeight) << lines << " lines";
    EXPECT_LE(measure(text("quorlbl"), kBold, size).width, kConsentLink);
}

INSTANTIATE_TEST_SUITE_P(ShippedFiles, LanguageFitTest, ::testing::ValuesIn(kConsentBodySizes),
                         [](const auto& info) { return std::string(info.param.first); });

}  // namespace
