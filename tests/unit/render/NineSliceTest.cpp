// Nine-slice sprites keep their corners whatever their size.
#include <gtest/gtest.h>

#include "PixelCheck.h"
#include "TestSheet.h"
#include "engine/render/NineSliceSprite.h"

using namespace engine;
using rendertest::colorNear;

namespace {
// 30x30: 10x10 corners red (top-left), green (top-right), blue (bottom-left), yellow
// (bottom-right); grey edges; white centre.
void writeBoxImage() {
    Image box = rendertest::solidImage(30, 30, 128, 128, 128);
    rendertest::fillRect(box, 10, 10, 10, 10, 255, 255, 255);
    rendertest::fillRect(box, 0, 0, 10, 10, 255, 0, 0);
    rendertest::fillRect(box, 20, 0, 10, 10, 0, 255, 0);
    rendertest::fillRect(box, 0, 20, 10, 10, 0, 0, 255);
    rendertest::fillRect(box, 20, 20, 10, 10, 255, 255, 0);
    rendertest::writeFixturePng("nine-box.png", box);
}
}  // namespace

TEST(NineSliceSprite, CornersKeepTheirSizeAtTwoSizes) {
    REQUIRE_GL();
    writeBoxImage();
    const Size sizes[] = {Size(60, 40), Size(220, 150)};
    for (const Size& size : sizes) {
        NineSliceSprite* box = NineSliceSprite::create("nine-box.png", Rect(10, 10, 10, 10));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getOriginalSize(), Size(30, 30));
        box->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        box->setPosition(10, 10);
        box->setContentSize(size);
        Image frame = rendertest::drawFrame(box);
        rendertest::saveForInspection(frame, "nine-slice");
        const int l = 10, b = 10, r = 10 + static_cast<int>(size.width),
                  t = 10 + static_cast<int>(size.height);
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        // 5 units inside each corner, and just inside the 10-unit cap.
        EXPECT_TRUE(colorNear(frame, l + 5, t - 5, 255, 0, 0));
        EXPECT_TRUE(colorNear(frame, r - 5, t - 5, 0, 255, 0));
        EXPECT_TRUE(colorNear(frame, l + 5, b + 5, 0, 0, 255));
        EXPECT_TRUE(colorNear(frame, r - 5, b + 5, 255, 255, 0));
        EXPECT_TRUE(colorNear(frame, l + 8, t - 8, 255, 0, 0));
        EXPECT_TRUE(colorNear(frame, (l + r) / 2, t - 5, 128, 128, 128));  // top edge stretches
        EXPECT_TRUE(colorNear(frame, (l + r) / 2, (b + t) / 2, 255, 255, 255));
        EXPECT_TRUE(colorNear(frame, r + 3, (b + t) / 2, 0, 0, 0));  // nothing beyond
    }
}

TEST(NineSliceSprite, SmallerThanItsCapsShrinksTheCapsInsteadOfOverlapping) {
    REQUIRE_GL();
    writeBoxImage();
    NineSliceSprite* box = NineSliceSprite::create("nine-box.png", Rect(10, 10, 10, 10));
    box->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    box->setPosition(100, 100);
    box->setContentSize(Size(10, 10));  // caps 20 wide in 10: each shrinks to 5
    Image frame = rendertest::drawFrame(box);
    EXPECT_TRUE(colorNear(frame, 102, 107, 255, 0, 0, 40));
    EXPECT_TRUE(colorNear(frame, 107, 102, 255, 255, 0, 40));
}

TEST(NineSliceSprite, RotatedSheetFrameKeepsItsOrientation) {
    REQUIRE_GL();
    rendertest::loadTestSheet();
    // "rot.png" is 32x16 upright (left half red, right half green), stored turned.
    NineSliceSprite* box = NineSliceSprite::createWithSpriteFrameName("rot.png", Rect(8, 4, 16, 8));
    EXPECT_EQ(box->getOriginalSize(), Size(32, 16));
    box->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    box->setPosition(20, 100);
    box->setContentSize(Size(200, 40));
    Image frame = rendertest::drawFrame(box);
    rendertest::saveForInspection(frame, "nine-slice-rotated");
    EXPECT_TRUE(colorNear(frame, 24, 136, 255, 0, 0));   // top-left cap
    EXPECT_TRUE(colorNear(frame, 24, 104, 255, 0, 0));   // bottom-left cap
    EXPECT_TRUE(colorNear(frame, 216, 136, 0, 255, 0));  // top-right cap
    EXPECT_TRUE(colorNear(frame, 216, 104, 0, 255, 0));
    EXPECT_TRUE(colorNear(frame, 60, 120, 255, 0, 0));  // left half of the stretched centre
    EXPECT_TRUE(colorNear(frame, 180, 120, 0, 255, 0));
}
