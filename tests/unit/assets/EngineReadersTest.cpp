#include <gtest/gtest.h>

#include <map>
#include <string>

#include "AssetFolder.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/SpriteSheetIndex.h"

using namespace assets_test;

// The engine reads what the tools write: every frame of every built sheet and every glyph of
// every baked font comes through its readers unchanged.
TEST(EngineReaders, ReadEveryBuiltSheetIndexWholly) {
    std::map<std::string, int> framesPerSheet;
    for (const auto& [name, f] : builtFrames()) ++framesPerSheet[f.sheet];
    ASSERT_EQ(framesPerSheet.size(), 4u);
    for (const auto& [sheet, count] : framesPerSheet) {
        SCOPED_TRACE(sheet);
        engine::SpriteSheetIndex index;
        std::string error;
        ASSERT_TRUE(
            engine::SpriteSheetIndex::parse(readFile(assetDir() + "/" + sheet), index, error))
            << error;
        EXPECT_TRUE(error.empty()) << error;
        EXPECT_EQ(static_cast<int>(index.frames.size()), count);
        EXPECT_EQ(index.textureFileName, sheet.substr(0, sheet.size() - 6) + ".png");
        for (const engine::SheetFrame& f : index.frames) {
            EXPECT_FALSE(f.rotated) << f.name;
            EXPECT_EQ(f.sourceSize.width, f.frame.size.width) << f.name;
            EXPECT_EQ(f.sourceSize.height, f.frame.size.height) << f.name;
        }
    }
}

TEST(EngineReaders, ReadTheBakedBitmapFonts) {
    for (const std::string name : {"till64", "quicks_bold_80_num"}) {
        SCOPED_TRACE(name);
        engine::BitmapFontData font;
        std::string error;
        ASSERT_TRUE(
            engine::BitmapFontData::parse(readFile(assetDir() + "/" + name + ".fnt"), font, error))
            << error;
        ASSERT_EQ(font.pages.size(), 1u);
        EXPECT_EQ(font.pages[0], name + ".png");
        for (char32_t c = U'0'; c <= U'9'; ++c) {
            ASSERT_TRUE(font.glyphs.count(c));
            EXPECT_GT(font.glyphs.at(c).xAdvance, 0);
        }
        EXPECT_GT(font.lineHeight, font.base);
    }
}
