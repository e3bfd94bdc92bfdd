// The shipped sheets and fonts load through the render layer and draw; a PNG of a few of
// them is written for people to look at. Skipped when the assets have not been built.
#include <gtest/gtest.h>

#include <filesystem>

#include "PixelCheck.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Label.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/render/Plist.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/SpriteSheetIndex.h"

using namespace engine;

namespace {
const char* const SHEETS[] = {"col_title-0001-default.plist", "interface-0001-default.plist",
                              "mtangram-0001-default.plist"};

// The first sheet stands for the whole set: if it is there, the others are taken to be built too,
// and a missing one fails the tests instead of skipping them.
bool assetsBuilt() { return std::filesystem::exists(std::string(TC_ASSET_DIR) + "/" + SHEETS[0]); }

void useAssets() {
    // The static's initialiser runs once per process, so the search path is added a single time
    // although both tests call this.
    static bool added = [] {
        FileUtils::getInstance()->addSearchPath(TC_ASSET_DIR);
        return true;
    }();
    (void)added;
}
}  // namespace

TEST(ShippedArt, EverySheetFrameLiesInsideItsTexture) {
    if (!assetsBuilt()) GTEST_SKIP() << "assets not built";
    useAssets();
    for (const char* sheet : SHEETS) {
        // The sheet is read twice: parsed here for its names, rectangles and rotation flags, then
        // loaded through the cache, whose texture gives the real size to compare with.
        SpriteSheetIndex index;
        std::string error;
        ASSERT_TRUE(SpriteSheetIndex::parse(FileUtils::getInstance()->getStringFromFile(sheet),
                                            index, error))
            << sheet << ": " << error;
        // parse can return true and still leave a message when it skipped a damaged frame, so
        // success alone is not enough for shipped art.
        EXPECT_TRUE(error.empty()) << sheet << ": " << error;
        ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet)) << sheet;
        ASSERT_FALSE(index.frames.empty());
        for (const SheetFrame& f : index.frames) {
            SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(f.name);
            ASSERT_NE(frame, nullptr) << f.name;
            const Texture* texture = frame->getTexture();
            // The index keeps a frame's upright size, but a rotated frame lies on its side in the
            // texture, so width and height swap. A rotated 32x16 frame at (0, 16) reaches x 16 and
            // y 48.
            const float w = f.rotated ? f.frame.size.height : f.frame.size.width;
            const float h = f.rotated ? f.frame.size.width : f.frame.size.height;
            EXPECT_LE(f.frame.getMinX() + w, texture->getPixelsWide()) << f.name;
            EXPECT_LE(f.frame.getMinY() + h, texture->getPixelsHigh()) << f.name;
        }
    }
}

TEST(ShippedArt, FramesAndFontsDraw) {
    REQUIRE_GL();
    if (!assetsBuilt()) GTEST_SKIP() << "assets not built";
    useAssets();
    for (const char* sheet : SHEETS)
        ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet));
    Node* root = Node::create();
    root->setScale(0.25f);  // the art is made for a 1080-wide screen
    NineSliceSprite* box = NineSliceSprite::createWithSpriteFrameName("levelEndBox1.png");
    box->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    // At the root's scale of 0.25 the box covers 0 to 250 in both directions.
    box->setContentSize(Size(1000, 1000));
    root->addChild(box);
    const char* frames[] = {"interfaceGiftBox.png", "levelEndCrown.png", "interfaceHint.png",
                            "lvlEndRaute.png", "iconMedals.png"};
    float x = 120;
    for (const char* name : frames) {
        // An unknown name gives an empty sprite, not a null pointer, so the name is checked first
        // to make a missing frame fail.
        ASSERT_TRUE(SpriteFrameCache::getInstance()->hasSpriteFrame(name)) << name;
        Sprite* sprite = Sprite::createWithSpriteFrameName(name);
        sprite->setPosition(x, 820);
        root->addChild(sprite);
        x += 190;
    }
    Label* title = Label::createWithTTF("Příliš žluťoučký kůň", "fonts/TitilliumWeb-Bold.ttf", 75);
    title->setTextColor(Color4B(93, 90, 81, 255));
    title->setPosition(500, 600);
    root->addChild(title);
    Label* quick = Label::createWithTTF("Zażółć gęślą jaźń", "fonts/Quicksand_Bold.ttf", 72);
    quick->setTextColor(Color4B(240, 150, 60, 255));
    quick->setPosition(500, 460);
    root->addChild(quick);
    Label* numbers = Label::createWithBMFont("quicks_bold_80_num.fnt", "1234567890");
    numbers->setColor(Color3B(120, 90, 200));
    numbers->setPosition(500, 300);
    root->addChild(numbers);
    Label* percent = Label::createWithBMFont("till64.fnt", "98.50%");
    percent->setColor(Color3B(255, 173, 76));
    percent->setPosition(500, 160);
    root->addChild(percent);
    // These are low bounds, not exact metrics: they catch a font that loaded but laid out nothing,
    // or something far too small.
    for (Label* label : {title, quick, numbers, percent}) {
        EXPECT_GT(label->getContentSize().width, 100) << label->getString();
        EXPECT_GT(label->getContentSize().height, 40) << label->getString();
    }
    Image frame = rendertest::drawFrame(root, Color4F(0.2f, 0.2f, 0.25f, 1));
    rendertest::saveForInspection(frame, "shipped-art");
    // The box's centre is drawn (not the clear colour).
    const uint8_t* centre = rendertest::worldPixel(frame, 125, 20);
    // The clear colour of 0.2, 0.2, 0.25 reads back as 51, 51, 64. At quarter scale (125, 20) is
    // (500, 80) in the box's own units, halfway across and near the bottom.
    EXPECT_FALSE(centre[0] == 51 && centre[1] == 51 && centre[2] == 64);
}
