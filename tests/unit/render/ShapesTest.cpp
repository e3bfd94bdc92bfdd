// Colour layers, gradients, draw nodes and clipping, drawn for real.
#include <gtest/gtest.h>

#include "PixelCheck.h"
#include "TestSheet.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/DrawNode.h"
#include "engine/render/GradientLayer.h"
#include "engine/render/Sprite.h"

using namespace engine;
using rendertest::colorNear;
using rendertest::drawFrame;

namespace {
const Color4F kWhite(1, 1, 1, 1);

// Stencil shape for the clipping tests: (x, y) is the bottom-left corner, so square(64, 64, 128,
// kWhite) covers 64 to 192 on both axes.
DrawNode* square(float x, float y, float size, const Color4F& color) {
    DrawNode* node = DrawNode::create();
    node->drawSolidRect(Vec2(x, y), Vec2(x + size, y + size), color);
    return node;
}
}  // namespace

TEST(ColorLayer, FillsItsRectangleWithColourAndOpacity) {
    REQUIRE_GL();
    // The position places the bottom-left corner, so this layer covers x 20 to 120 and y 30 to 80.
    ColorLayer* layer = ColorLayer::create(Color4B(0, 128, 255, 255), 100, 50);
    layer->setPosition(20, 30);
    ColorLayer* faded = ColorLayer::create(Color4B(255, 255, 255, 64), 50, 50);
    faded->setPosition(150, 150);
    Node* root = Node::create();
    root->addChild(layer);
    root->addChild(faded);
    Image frame = drawFrame(root);
    EXPECT_TRUE(colorNear(frame, 70, 55, 0, 128, 255));
    EXPECT_TRUE(colorNear(frame, 125, 55, 0, 0, 0));  // right of it
    // White at opacity 64 over the black background gives 255 * 64 / 255 = 64 in each channel.
    EXPECT_TRUE(colorNear(frame, 175, 175, 64, 64, 64));
}

TEST(GradientLayer, EndsTakeStartAndEndColoursAlongTheVector) {
    REQUIRE_GL();
    struct Case {
        Vec2 vector;
        int startX, startY, endX, endY;  // probe points near the start and end sides
    };
    // The vector points from the start colour towards the end colour. World y grows upwards, so
    // (0, -1) runs from the top (y 250) down to y 5.
    const Case cases[] = {
        {Vec2(0, -1), 128, 250, 128, 5},  // default: start on top
        {Vec2(1, 0), 5, 128, 250, 128},   // start on the left
    };
    for (const Case& c : cases) {
        GradientLayer* layer =
            GradientLayer::create(Color4B(255, 0, 0, 255), Color4B(0, 0, 255, 255), c.vector);
        layer->setContentSize(Size(256, 256));
        Image frame = drawFrame(layer);
        rendertest::saveForInspection(frame, "gradient");
        const uint8_t* start = rendertest::worldPixel(frame, c.startX, c.startY);
        const uint8_t* end = rendertest::worldPixel(frame, c.endX, c.endY);
        // The probes sit 5 or 6 units inside a 256-unit ramp, where about 6 / 256 * 255 = 6 of the
        // far colour is mixed in; the limits 245 and 10 leave room for that.
        EXPECT_GT(start[0], 245) << "vector " << c.vector.x << "," << c.vector.y;
        EXPECT_LT(start[2], 10);
        EXPECT_LT(end[0], 10);
        EXPECT_GT(end[2], 245);
        EXPECT_TRUE(colorNear(frame, 128, 128, 128, 0, 128, 4));  // halfway
    }
}

TEST(DrawNode, FilledTrianglesCoverTheirInsideOnly) {
    REQUIRE_GL();
    DrawNode* node = DrawNode::create(2);
    node->drawTriangle(Vec2(10, 10), Vec2(110, 10), Vec2(10, 110), Color4F(0, 1, 0, 1));
    // The temporary vector lives until the end of this statement, so data() stays valid during the
    // call.
    node->drawPolygon(std::vector<Vec2>{{150, 150}, {250, 150}, {250, 250}, {150, 250}}.data(), 4,
                      Color4F(1, 0, 0, 0.5f), 0, kWhite);
    // One for the triangle plus two for the four-cornered polygon; its border of width 0 adds
    // none.
    EXPECT_EQ(node->getTriangleCount(), 3u);
    EXPECT_EQ(node->getLineWidth(), 2.0f);
    Image frame = drawFrame(node);
    // The long side is the line x + y = 120. (30, 30) sums to 60 and is inside; (90, 90) sums to
    // 180 and is outside, although still within the bounding box of 10 to 110.
    EXPECT_TRUE(colorNear(frame, 30, 30, 0, 255, 0));
    EXPECT_TRUE(colorNear(frame, 90, 90, 0, 0, 0));  // beyond the hypotenuse
    EXPECT_TRUE(colorNear(frame, 200, 200, 128, 0, 0));
}

TEST(ClippingNode, ShowsContentOnlyInsideItsStencil) {
    REQUIRE_GL();
    ClippingNode* clip = ClippingNode::create(square(64, 64, 128, kWhite));
    // Unclipped, this layer would cover all three probes, so black at a probe has to come from the
    // stencil. The point (230, 128) misses the square in x alone.
    clip->addChild(ColorLayer::create(Color4B(255, 0, 0, 255), 256, 256));
    Image frame = drawFrame(clip);
    rendertest::saveForInspection(frame, "clipping");
    EXPECT_TRUE(colorNear(frame, 128, 128, 255, 0, 0));
    EXPECT_TRUE(colorNear(frame, 20, 20, 0, 0, 0));
    EXPECT_TRUE(colorNear(frame, 230, 128, 0, 0, 0));
}

TEST(ClippingNode, InvertedHidesInsideAndNestedClipsIntersect) {
    REQUIRE_GL();
    ClippingNode* inverted = ClippingNode::create(square(64, 64, 128, kWhite));
    inverted->setInverted(true);
    inverted->addChild(ColorLayer::create(Color4B(0, 255, 0, 255), 256, 256));
    Image frame = drawFrame(inverted);
    EXPECT_TRUE(colorNear(frame, 128, 128, 0, 0, 0));
    EXPECT_TRUE(colorNear(frame, 20, 20, 0, 255, 0));

    // Outer clip: left half. Inner clip: bottom half. Only the bottom-left quarter shows.
    DrawNode* leftHalf = DrawNode::create();
    leftHalf->drawSolidRect(Vec2(0, 0), Vec2(128, 256), kWhite);
    DrawNode* bottomHalf = DrawNode::create();
    bottomHalf->drawSolidRect(Vec2(0, 0), Vec2(256, 128), kWhite);
    ClippingNode* outer = ClippingNode::create(leftHalf);
    ClippingNode* inner = ClippingNode::create(bottomHalf);
    inner->addChild(ColorLayer::create(Color4B(0, 0, 255, 255), 256, 256));
    outer->addChild(inner);
    ColorLayer* afterInner = ColorLayer::create(Color4B(255, 255, 0, 255), 256, 256);
    // The z order of -1 puts this layer ahead of inner although it was added later. Blue therefore
    // covers yellow where both stencils allow it, and yellow is left at (64, 192), where the inner
    // clip hides the blue.
    outer->addChild(afterInner, -1);  // drawn before the inner clip, under the outer one only
    frame = drawFrame(outer);
    rendertest::saveForInspection(frame, "clipping-nested");
    EXPECT_TRUE(colorNear(frame, 64, 64, 0, 0, 255));
    EXPECT_TRUE(colorNear(frame, 64, 192, 255, 255, 0));
    // This point is inside the inner stencil but outside the outer one, so blue here would mean
    // the inner clip had replaced the outer instead of narrowing it.
    EXPECT_TRUE(colorNear(frame, 192, 64, 0, 0, 0));
    EXPECT_TRUE(colorNear(frame, 192, 192, 0, 0, 0));
}

TEST(ClippingNode, AlphaThresholdDropsTransparentStencilPixels) {
    REQUIRE_GL();
    rendertest::loadTestSheet();
    // The trimmed frame is opaque only in its bottom-right quarter; the rest is transparent.
    Sprite* stencil = Sprite::createWithSpriteFrameName("trim.png");
    stencil->setPosition(128, 128);
    stencil->setScale(8);  // 128x128, opaque quarter (128..192, 64..128)
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->setAlphaThreshold(0.5f);
    clip->addChild(ColorLayer::create(Color4B(255, 0, 255, 255), 256, 256));
    Image frame = drawFrame(clip);
    EXPECT_TRUE(colorNear(frame, 160, 96, 255, 0, 255));
    // Inside the stencil sprite's full 64 to 192 span but outside its opaque quarter, so a clip by
    // bounding box alone would show magenta here.
    EXPECT_TRUE(colorNear(frame, 96, 160, 0, 0, 0));
}
