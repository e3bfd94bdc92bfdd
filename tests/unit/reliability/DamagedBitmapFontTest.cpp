// A damaged bitmap-font file with numbers past any real page (found by fuzzing): the values are
// clamped when read, so measuring and laying out text never overflows an int.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/platform/ImageDecoder.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/Label.h"

using namespace engine;

namespace {
constexpr int LIMIT = 1 << 16;  // the largest metric the reader keeps
constexpr int PAGE_SIDE = 16;

const char* const OVERFLOWING_FONT =
    "info size=-2147483648\n"
    "common lineHeight=99999999999 base=73\n"
    "page id=0 file=\"page.png\"\n"
    "char id=48 x=2147483647 y=2147483647 width=10 height=10 xoffset=-99999999999 yoffset=0 "
    "xadvance=2147483647 page=0\n"
    "char id=49 x=2 y=2 width=10 height=10 xadvance=36 page=0\n"
    "char id=99999999999 x=0 y=0 width=1 height=1 xadvance=1 page=0\n"
    "kerning first=48 second=49 amount=2147483647\n";

class DamagedBitmapFont : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = ::testing::TempDir() + "damaged_font_" + std::to_string(getpid());
        ASSERT_EQ(::mkdir(dir_.c_str(), 0700) == 0 || errno == EEXIST, true);
        Image page;
        page.width = page.height = PAGE_SIDE;
        page.rgba.assign(static_cast<std::size_t>(PAGE_SIDE) * PAGE_SIDE * 4, 255);
        ASSERT_TRUE(ImageDecoder::writePng(page, dir_ + "/page.png"));
        std::FILE* f = std::fopen((dir_ + "/overflow.fnt").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs(OVERFLOWING_FONT, f);
        std::fclose(f);
        saved_ = FileUtils::getInstance()->getSearchPaths();
        FileUtils::getInstance()->setSearchPaths({dir_});
        BitmapFont::clearCache();
    }
    void TearDown() override {
        BitmapFont::clearCache();
        FileUtils::getInstance()->setSearchPaths(saved_);
    }

    std::string dir_;
    std::vector<std::string> saved_;
};
}  // namespace

TEST_F(DamagedBitmapFont, NumbersPastAnyPageAreClampedWhenRead) {
    BitmapFontData data;
    std::string error;
    ASSERT_TRUE(BitmapFontData::parse(OVERFLOWING_FONT, data, error)) << error;
    EXPECT_EQ(data.size, LIMIT);
    EXPECT_EQ(data.lineHeight, LIMIT);
    const BitmapGlyph& zero = data.glyphs.at(U'0');
    EXPECT_EQ(zero.x, LIMIT);
    EXPECT_EQ(zero.y, LIMIT);
    EXPECT_EQ(zero.xOffset, -LIMIT);
    EXPECT_EQ(zero.xAdvance, LIMIT);
    EXPECT_EQ(data.kerning(U'0', U'1'), LIMIT);
    EXPECT_EQ(data.glyphs.count(U'1'), 1u);  // ordinary glyphs are kept as they are
    EXPECT_EQ(data.glyphs.at(U'1').xAdvance, 36);
    // An id past the last code point is kept at the last one, where no text reaches it.
    EXPECT_EQ(data.glyphs.count(static_cast<char32_t>(0x10FFFF)), 1u);
}

TEST_F(DamagedBitmapFont, TextInTheFontIsMeasuredAndLaidOut) {
    const auto font = BitmapFont::get("overflow.fnt");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->measure("01"), static_cast<float>(LIMIT + LIMIT + 36));
    Label* label = Label::createWithBMFont("overflow.fnt", "0101\n10", TextHAlignment::CENTER, 0);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(std::isfinite(label->getContentSize().width));
    EXPECT_GT(label->getContentSize().width, 0);
}
