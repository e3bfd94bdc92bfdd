// Joining draws to earlier batches and dropping hidden ones must not change a single pixel:
// a busy card list (sheet sprites, labels and colour alternating, overlapping, rotated, partly
// clipped and partly off screen) drawn on the GPU with and without it.
#include <gtest/gtest.h>

#include "PixelCheck.h"
#include "TestSheet.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace {
// Builds the scene under one root: a background, nine cards inside a clip, then a sprite and a
// footer outside that clip. Sheet sprites and font labels take turns within each card, so drawing
// in plain order keeps switching textures and leaves batches to join.
Node* cardList() {
    FileUtils::getInstance()->addSearchPath("/usr/share/fonts/truetype/dejavu");
    rendertest::loadTestSheet();
    Node* root = Node::create();
    root->addChild(ColorLayer::create(Color4B(30, 40, 50, 255), 256, 256));
    DrawNode* stencil = DrawNode::create();
    stencil->drawSolidRect(Vec2(8, 20), Vec2(250, 230), Color4F(1, 1, 1, 1));
    ClippingNode* clip = ClippingNode::create(stencil);
    root->addChild(clip);
    const char* frames[] = {"red.png", "green.png", "white.png", "rot.png", "trim.png"};
    for (int i = 0; i < 9; ++i) {
        Node* card = Node::create();
        // Cards alternate between x = 10 and x = 130 and climb 34 at a time. Card 0 starts at y =
        // -30, below the stencil's lower edge at 20, and card 8 at 242, above its upper edge at
        // 230.
        card->setPosition(static_cast<float>(10 + (i % 2) * 120), static_cast<float>(-30 + i * 34));
        Sprite* back = Sprite::createWithSpriteFrameName("white.png");
        back->setAnchorPoint(Vec2(0, 0));
        back->setScale(6.5f, 1.9f);
        // Runs from 120 to 216 and so never reaches opaque: whatever lies under a card back shows
        // through, and a wrong drawing order changes the pixels.
        back->setOpacity(static_cast<uint8_t>(120 + i * 12));
        card->addChild(back);
        Label* title = Label::createWithTTF("Card " + std::to_string(i), "DejaVuSans.ttf", 14);
        title->setAnchorPoint(Vec2(0, 0));
        title->setPosition(4.5f, 6.25f);
        title->setTextColor(Color4B(20, 20, 20, 255));
        card->addChild(title);
        Sprite* icon = Sprite::createWithSpriteFrameName(frames[i % 5]);
        icon->setPosition(static_cast<float>(80 + i), 16);
        icon->setRotation(static_cast<float>(i * 17));
        card->addChild(icon);
        // Two places further on in the list than the icon, so the two always differ within a card:
        // card 4 has trim.png as icon and green.png as badge.
        Sprite* badge = Sprite::createWithSpriteFrameName(frames[(i + 2) % 5]);
        badge->setPosition(52, 14);  // over the end of the title
        badge->setScale(0.75f);
        card->addChild(badge);
        Label* count = Label::createWithTTF(std::to_string(i * 7), "DejaVuSans.ttf", 12);
        count->setPosition(100, 10);
        card->addChild(count);
        clip->addChild(card);
    }
    // Lies far to the right of the 256 wide background, as a draw that can be dropped without a
    // trace.
    Sprite* outside = Sprite::createWithSpriteFrameName("red.png");
    outside->setPosition(400, 100);
    root->addChild(outside);
    // Added to the root after the clip, so it is drawn over the cards and is not cut off, though
    // it sits below the stencil's lower edge.
    Label* footer = Label::createWithTTF("Footer over all", "DejaVuSans.ttf", 16);
    footer->setPosition(128, 12);
    root->addChild(footer);
    return root;
}
}  // namespace

TEST(BatchJoining, PixelsAreTheSameAsInPlainDrawingOrder) {
    REQUIRE_GL();
    Renderer* renderer = rendertest::glRenderer();
    // Both frames draw this same tree, so a difference between them can only come from the
    // look-back setting.
    RefPtr<Node> root(cardList());
    renderer->setBatchLookBack(1);
    const Image plain = rendertest::drawFrame(root.get());
    // The count is that of the last frame, so it has to be read before the second one is drawn.
    const int plainCalls = renderer->getLastFrameDrawCalls();
    // This also leaves the renderer at its default once the test ends.
    renderer->setBatchLookBack(Renderer::DEFAULT_BATCH_LOOK_BACK);
    const Image joined = rendertest::drawFrame(root.get());
    const int joinedCalls = renderer->getLastFrameDrawCalls();
    rendertest::saveForInspection(joined, "batch-joining");
    ASSERT_EQ(plain.rgba.size(), joined.rgba.size());
    EXPECT_TRUE(plain.rgba == joined.rgba);
    // Equal pixels alone would also pass if nothing had been joined.
    EXPECT_LT(joinedCalls, plainCalls);
}
