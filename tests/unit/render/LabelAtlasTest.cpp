// Label atlas: packing without overlap, reuse of freed room, refusals; and on the GPU, labels
// on atlas pages look exactly like labels with textures of their own and batch together.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <utility>

#include "PixelCheck.h"
#include "RenderTestSupport.h"
#include "TestSheet.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Label.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace {
// Checks the packer on its own with local atlases, then through drawn labels that use the shared
// one. The packing tests widen each slot by its border before comparing, so touching another
// slot's border counts as an overlap. The GPU tests compare whole frames by their largest channel
// difference and read the draw call count to see what was batched. Counting lit pixels keeps two
// black frames from passing as equal. The shared atlas and its enabled flag outlive a test, so a
// test that turns the flag off has to turn it on again.
constexpr int PAGE = LabelAtlas::ATLAS_PAGE_SIZE;

// The slot with its border, as a rectangle of texels.
struct Area {
    // Right and bottom are exclusive: a slot at x 1 with width 10 has left 0 and right 12.
    int page, left, top, right, bottom;
};
Area area(const LabelAtlas::Slot& s) {
    return {s.page, s.x - 1, s.y - 1, s.x + s.width + 1, s.y + s.height + 1};
}
// Because the far edges are exclusive, an area ending at 12 and one starting at 12 are apart.
// Areas on different pages cannot collide, whatever their coordinates.
bool apart(const Area& a, const Area& b) {
    return a.page != b.page || a.right <= b.left || b.right <= a.left || a.bottom <= b.top ||
           b.bottom <= a.top;
}

void useSystemFonts() {
    FileUtils::getInstance()->addSearchPath("/usr/share/fonts/truetype/dejavu");
}

// Labels of several kinds at positions between texels, turned and scaled.
Node* labelScene() {
    useSystemFonts();
    Node* root = Node::create();
    const char* texts[] = {"Ag", "Puzzle 12", "Žluťoučký kůň", "99/100", "Wide WWW text"};
    for (int i = 0; i < 5; ++i) {
        Label* label = Label::createWithTTF(texts[i], "DejaVuSans.ttf", 12.0f + 3.0f * i);
        // Fractions of a texel make the GPU filter between neighbours, so a wrong border or a
        // bleeding neighbour would show in the comparison.
        label->setPosition(30.37f + 9.1f * i, 20.6f + 45.25f * i);
        label->setAnchorPoint(Vec2(0, 0));
        label->setTextColor(Color4B(255, static_cast<uint8_t>(200 - 30 * i), 90, 255));
        if (i == 1) {
            label->enableOutline(Color4B(0, 0, 255, 255), 2);
        }
        if (i == 2) {
            label->setRotation(13.0f);
        }
        if (i == 3) {
            label->setScale(1.7f);
        }
        label->getTexture();  // drawn now, into the atlas or not as it is set now
        root->addChild(label);
    }
    return root;
}

// Largest difference of any channel, and how many bytes differ at all.
std::pair<int, int> difference(const Image& a, const Image& b) {
    int largest = 0, count = 0;
    // Stops at the shorter buffer, so both frames must have the same size for the result to cover
    // them whole.
    for (std::size_t i = 0; i < a.rgba.size() && i < b.rgba.size(); ++i) {
        const int d = std::abs(a.rgba[i] - b.rgba[i]);
        largest = std::max(largest, d);
        count += d != 0;
    }
    return {largest, count};
}

int litPixels(const Image& frame) {
    int lit = 0;
    for (std::size_t i = 0; i + 3 < frame.rgba.size(); i += 4) {
        // Alpha is left out of the sum, so an opaque black background does not count as lit.
        lit += frame.rgba[i] + frame.rgba[i + 1] + frame.rgba[i + 2] > 0;
    }
    return lit;
}
}  // namespace

TEST(LabelAtlas, PacksImagesApartAndReusesFreedRoom) {
    LabelAtlas atlas;
    // A fixed seed gives the same sizes on each run, so a failure can be repeated.
    std::mt19937 random(3);
    std::uniform_int_distribution<int> width(1, 400), height(1, 120);
    std::vector<LabelAtlas::Slot> slots;
    for (int i = 0; i < 150; ++i) {
        LabelAtlas::Slot slot = atlas.place(width(random), height(random));
        ASSERT_TRUE(slot.valid());
        const Area a = area(slot);
        EXPECT_GE(a.left, 0);
        EXPECT_GE(a.top, 0);
        EXPECT_LE(a.right, PAGE);
        EXPECT_LE(a.bottom, PAGE);
        for (const LabelAtlas::Slot& other : slots) {
            ASSERT_TRUE(apart(a, area(other)));
        }
        slots.push_back(slot);
    }
    EXPECT_EQ(atlas.liveSlots(), 150);
    // The release checks below need a second page, or there would be no emptied page to drop.
    EXPECT_GT(atlas.pageCount(), 1);
    // The last image of a shelf gives its room back at once.
    LabelAtlas::Slot last = slots.back();
    // Releasing makes the slot it is given invalid, so the old place is kept in a copy to compare
    // with.
    const LabelAtlas::Slot before = last;
    atlas.release(last);
    EXPECT_FALSE(last.valid());
    LabelAtlas::Slot again = atlas.place(before.width, before.height);
    EXPECT_EQ(again.page, before.page);
    EXPECT_EQ(again.x, before.x);
    EXPECT_EQ(again.y, before.y);
    // The new slot takes the place of the released one in the list, so the loop below releases
    // each live slot exactly once.
    slots.back() = again;
    for (LabelAtlas::Slot& slot : slots) {
        atlas.release(slot);
    }
    EXPECT_EQ(atlas.liveSlots(), 0);
    EXPECT_EQ(atlas.pageCount(), 1);  // emptied pages went, the first stays
    const LabelAtlas::Slot fresh = atlas.place(10, 10);
    EXPECT_EQ(fresh.page, 0);
    // Texel 0 in both directions belongs to the border, so the first image on an empty page starts
    // at 1, 1.
    EXPECT_EQ(fresh.x, 1);
    EXPECT_EQ(fresh.y, 1);
}

TEST(LabelAtlas, RefusesWhatDoesNotFit) {
    LabelAtlas atlas;
    // The border adds a texel on each side: PAGE - 1 would need PAGE + 1 texels, while PAGE - 2
    // fills the page exactly. The height limit works the same way.
    EXPECT_FALSE(atlas.place(PAGE - 1, 10).valid());  // no room for the border
    EXPECT_TRUE(atlas.place(PAGE - 2, 10).valid());
    EXPECT_FALSE(atlas.place(10, LabelAtlas::MAX_IMAGE_HEIGHT - 1).valid());
    EXPECT_FALSE(atlas.place(0, 10).valid());
    EXPECT_FALSE(atlas.place(10, -3).valid());
    atlas.setEnabled(false);
    EXPECT_FALSE(atlas.place(10, 10).valid());
    atlas.setEnabled(true);
    // Every page full: four shelves of 256 texels per page.
    int placed = 0;
    // The slots are dropped without a release, so their room stays taken and the loop ends once
    // the pages are full.
    while (atlas.place(PAGE - 2, LabelAtlas::MAX_IMAGE_HEIGHT - 2).valid()) {
        ++placed;
    }
    EXPECT_EQ(atlas.pageCount(), LabelAtlas::MAX_PAGES);
    // An upper bound, not an exact count: the low image placed earlier still takes room on the
    // first page.
    EXPECT_LE(placed, LabelAtlas::MAX_PAGES * PAGE / LabelAtlas::MAX_IMAGE_HEIGHT);
}

TEST(LabelAtlas, PagesFollowTheViewScaleTheirTextsAreDrawnAt) {
    LabelAtlas atlas;
    {
        // The scale holds until the end of this block; the page made after it has the full size
        // again.
        rendertest::ViewScale half(0.5f);
        const int side = PAGE / 2;
        EXPECT_FALSE(atlas.place(side - 1, 10).valid());
        // At half scale the side is 512 and a quarter of it 128; a height of 127 needs 129 with
        // its border.
        EXPECT_FALSE(atlas.place(10, side / 4 - 1).valid()) << "too tall for a page this size";
        LabelAtlas::Slot slot = atlas.place(side - 2, 10);
        ASSERT_TRUE(slot.valid());
        EXPECT_EQ(atlas.pageTexture(0)->getPixelsWide(), side);
        EXPECT_EQ(atlas.pageTexture(0)->getPixelsHigh(), side);
        // A page still holding a slot could not change its size, so it is emptied before the scale
        // goes back.
        atlas.release(slot);
    }
    // The emptied page is made again at the new size for the next text.
    ASSERT_TRUE(atlas.place(PAGE - 2, 10).valid());
    EXPECT_EQ(atlas.pageCount(), 1);
    EXPECT_EQ(atlas.pageTexture(0)->getPixelsWide(), PAGE);
    rendertest::ViewScale odd(0.3f);
    // A page of 1024 at scale 0.3 would be 307.2 texels wide; it becomes 320, which is five steps
    // of 64.
    EXPECT_EQ(LabelAtlas::pageSideForView(), 320) << "whole steps of 64 texels";
    rendertest::ViewScale tiny(0.1f);
    EXPECT_EQ(LabelAtlas::pageSideForView(), LabelAtlas::MIN_ATLAS_PAGE_SIZE);
}

TEST(LabelAtlas, BorderRepeatsTheEdgeTexels) {
    // 2 x 1 image: texels A and B.
    const std::vector<uint8_t> rgba = {1, 2, 3, 4, 5, 6, 7, 8};
    // One texel of border on each side turns 2 x 1 into 4 x 3, or 48 bytes. With a single source
    // row, the rows above and below repeat it, so all three read A A B B.
    const std::vector<uint8_t> out = LabelAtlas::withBorder(rgba.data(), 2, 1);
    ASSERT_EQ(out.size(), 4u * 3u * 4u);
    const std::vector<uint8_t> row = {1, 2, 3, 4, 1, 2, 3, 4, 5, 6, 7, 8, 5, 6, 7, 8};
    for (int y = 0; y < 3; ++y) {
        EXPECT_EQ(std::vector<uint8_t>(out.begin() + y * 16, out.begin() + y * 16 + 16), row);
    }
}

TEST(LabelAtlas, AtlasLabelsLookLikeLabelsWithTheirOwnTextures) {
    REQUIRE_GL();
    LabelAtlas& atlas = LabelAtlas::shared();
    // The flag counts at the moment a text is drawn into its texture, which labelScene forces for
    // each label. So this scene keeps its own textures after the atlas is turned on again.
    atlas.setEnabled(false);
    RefPtr<Node> own(labelScene());
    atlas.setEnabled(true);
    RefPtr<Node> shared(labelScene());
    for (Node* child : own->getChildren()) {
        EXPECT_FALSE(static_cast<Label*>(child)->getAtlasSlot().valid());
    }
    for (Node* child : shared->getChildren()) {
        EXPECT_TRUE(static_cast<Label*>(child)->getAtlasSlot().valid());
    }
    const Image expected = rendertest::drawFrame(own.get());
    // Five labels with five textures cannot share a batch; on one atlas page they need a single
    // call.
    EXPECT_EQ(rendertest::glRenderer()->getLastFrameDrawCalls(), 5);
    const Image actual = rendertest::drawFrame(shared.get());
    EXPECT_EQ(rendertest::glRenderer()->getLastFrameDrawCalls(), 1);
    rendertest::saveForInspection(actual, "label-atlas");
    rendertest::saveForInspection(expected, "label-own-textures");
    // Between texels, the GPU's rounding of texture coordinates far from zero may move a
    // filtered edge texel by one step; nothing more.
    const auto [largest, count] = difference(expected, actual);
    EXPECT_LE(largest, 1);
    EXPECT_LT(count, 64);
    EXPECT_GT(litPixels(actual), 1000);
}

TEST(LabelAtlas, LabelsComeBackAfterTheGpuForgetsThem) {
    REQUIRE_GL();
    RefPtr<Node> scene(labelScene());
    const Image first = rendertest::drawFrame(scene.get());
    // The nodes stay but their textures lose their contents, so the second frame matches only if
    // the labels draw their texts again.
    Texture::forgetAllGpuStorage();
    const Image again = rendertest::drawFrame(scene.get());
    EXPECT_GT(litPixels(first), 1000);
    EXPECT_LE(difference(first, again).first, 1);  // drawn again, maybe at another place
}

TEST(LabelAtlas, LabelsBetweenSpritesJoinOneBatch) {
    REQUIRE_GL();
    useSystemFonts();
    rendertest::loadTestSheet();
    RefPtr<Node> root(Node::create());
    // In plain tree order the texture would change twice per row, sheet to page and back, giving
    // 13 batches for six rows.
    for (int i = 0; i < 6; ++i) {
        Sprite* back = Sprite::createWithSpriteFrameName("white.png");
        back->setPosition(20, 20.0f + 40 * i);
        root->addChild(back);
        Label* label = Label::createWithTTF("Row " + std::to_string(i), "DejaVuSans.ttf", 14);
        label->setPosition(80, 20.0f + 40 * i);
        root->addChild(label);
        Sprite* icon = Sprite::createWithSpriteFrameName("red.png");
        icon->setPosition(200, 20.0f + 40 * i);
        root->addChild(icon);
    }
    rendertest::drawFrame(root.get());
    EXPECT_EQ(rendertest::glRenderer()->getLastFrameDrawCalls(), 2);  // the sheet, the page
}

TEST(LabelAtlas, ATextComingAfterItsPageWasDrawnWaitsForTheNextFrame) {
    REQUIRE_GL();
    useSystemFonts();
    LabelAtlas& atlas = LabelAtlas::shared();
    RefPtr<Node> root(Node::create());
    Label* first = Label::createWithTTF("First", "DejaVuSans.ttf", 16);
    first->setPosition(60, 200);
    root->addChild(first);
    // The clip sends the batch holding the first text before the late one is drawn.
    DrawNode* stencil = DrawNode::create();
    // The rectangle covers the late text entirely, so clipping cuts nothing off and both frames
    // can be compared.
    stencil->drawSolidRect(Vec2(0, 0), Vec2(256, 120), Color4F(1, 1, 1, 1));
    ClippingNode* clip = ClippingNode::create(stencil);
    root->addChild(clip);
    Label* late = Label::createWithTTF("Late text", "DejaVuSans.ttf", 16);
    late->setPosition(80, 60);
    clip->addChild(late);

    const Image one = rendertest::drawFrame(root.get());
    ASSERT_TRUE(late->getAtlasSlot().valid());
    Texture* page = atlas.pageTexture(late->getAtlasSlot().page);
    // Both texts live on the same page, which is what makes the late one wait: the page was
    // already used in this frame when its pixels arrived.
    EXPECT_EQ(first->getTexture(), page);
    EXPECT_NE(late->getTexture(), page);  // its own texture for this frame
    EXPECT_EQ(atlas.queuedUploads(), 1u);

    const Image two = rendertest::drawFrame(root.get());
    // The queued pixels have reached the page by now, so the label changes over to it, and the
    // picture must not show the change.
    EXPECT_EQ(atlas.queuedUploads(), 0u);
    EXPECT_EQ(late->getTexture(), page);
    EXPECT_GT(litPixels(two), 300);
    EXPECT_LE(difference(one, two).first, 1);
}

TEST(LabelAtlas, ATextThatKeepsChangingLeavesTheAtlas) {
    REQUIRE_GL();
    useSystemFonts();
    RefPtr<Label> counter(Label::createWithTTF("0", "DejaVuSans.ttf", 16));
    counter->setPosition(100, 100);
    // Each text is drawn before it is replaced, so every change throws away a text that was really
    // in use.
    for (int i = 1; i <= 4; ++i) {
        rendertest::drawFrame(counter.get());
        counter->setString(std::to_string(i * 10));
    }
    rendertest::drawFrame(counter.get());
    EXPECT_FALSE(counter->getAtlasSlot().valid());
    // Leaving the atlas must not lose the text; it is still drawn without a slot.
    EXPECT_GT(litPixels(rendertest::drawFrame(counter.get())), 50);
}
