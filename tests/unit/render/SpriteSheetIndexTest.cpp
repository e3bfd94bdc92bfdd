// Reading sheet indexes: the packer's format, and what happens with damaged ones.
#include <gtest/gtest.h>

#include "TestSheet.h"
#include "engine/render/SpriteSheetIndex.h"

using namespace engine;

TEST(SpriteSheetIndex, ReadsFramesOffsetsRotationAndTexture) {
    SpriteSheetIndex index;
    std::string error;
    ASSERT_TRUE(SpriteSheetIndex::parse(rendertest::testSheetPlist(), index, error)) << error;
    EXPECT_TRUE(error.empty());
    EXPECT_EQ(index.textureFileName, "test-sheet.png");
    EXPECT_EQ(index.textureSize, Size(64, 64));
    ASSERT_EQ(index.frames.size(), 5u);
    // Frames keep the order of the plist, so index 3 is the fourth entry testSheetPlist writes.
    const SheetFrame& rot = index.frames[3];
    EXPECT_EQ(rot.name, "rot.png");
    EXPECT_TRUE(rot.rotated);
    // The rectangle is kept as written, with the upright size; the rotated flag alone says the
    // stored cell is 16x32.
    EXPECT_EQ(rot.frame, Rect(0, 16, 32, 16));
    const SheetFrame& trim = index.frames[4];
    EXPECT_EQ(trim.offset, Vec2(4, -4));
    EXPECT_EQ(trim.sourceSize, Size(16, 16));
}

TEST(SpriteSheetIndex, DamagedIndexesFailOrSkipTheBadFrame) {
    struct Case {
        const char* xml;
        bool ok;
        std::size_t frames;
        const char* errorMentions;
    };
    // Damage to the structure fails the parse, while a bad single frame is dropped by name and the
    // rest survives. {{1,2},{3}} has three numbers instead of four, so a.png goes and b.png stays;
    // a width of -4 drops z.png, leaving zero frames yet still a success.
    const Case cases[] = {
        {"<plist><dict><key>frames</key><dict>", false, 0, ""},  // cut short
        {"<plist><dict><key>metadata</key><dict/></dict></plist>", false, 0, "frames"},
        {"<plist><array/></plist>", false, 0, "frames"},
        {"<plist><dict><key>frames</key><dict><key>a.png</key><dict><key>frame</"
         "key><string>{{1,2},{3}}</string>"
         "</dict><key>b.png</key><dict><key>frame</key><string>{{0,0},{8,8}}</string></dict></"
         "dict></dict></plist>",
         true, 1, "a.png"},
        {"<plist><dict><key>frames</key><dict><key>z.png</key><dict><key>frame</"
         "key><string>{{0,0},{-4,8}}</string>"
         "</dict></dict></dict></plist>",
         true, 0, "z.png"},
    };
    for (const Case& c : cases) {
        SpriteSheetIndex index;
        std::string error;
        EXPECT_EQ(SpriteSheetIndex::parse(c.xml, index, error), c.ok) << c.xml;
        EXPECT_EQ(index.frames.size(), c.frames) << c.xml;
        EXPECT_NE(error.find(c.errorMentions), std::string::npos) << c.xml << " -> " << error;
    }
}

TEST(SpriteSheetIndex, BracedNumbers) {
    float v[4] = {};
    EXPECT_TRUE(parseBracedNumbers("{{1.5,-2},{30,40}}", v, 4));
    // Exact comparison works here because 1.5, -2 and 40 have exact float representations.
    EXPECT_EQ(v[0], 1.5f);
    EXPECT_EQ(v[1], -2.0f);
    EXPECT_EQ(v[3], 40.0f);
    // The text must supply as many numbers as were asked for: two do not satisfy a request for
    // four.
    EXPECT_FALSE(parseBracedNumbers("{1,2}", v, 4));
    EXPECT_FALSE(parseBracedNumbers("", v, 2));
}
