// What the game and pack cards show.
#include <algorithm>

#include "TitleFixture.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatchNode.h"
#include "game/progress/CollectionPackage.h"
#include "game/ui/TitleCards.h"

namespace {

// Walks the tree depth first, each node before its children, and gathers the labels in that order.
// The lambda is held in a std::function because it has to call itself by name. The pointers still
// belong to the tree and are good only while the card exists.
std::vector<const engine::Label*> labelsOf(const engine::Node* node) {
    std::vector<const engine::Label*> out;
    std::function<void(const engine::Node*)> walk = [&](const engine::Node* n) {
        if (const auto* l = dynamic_cast<const engine::Label*>(n)) out.push_back(l);
        for (const engine::Node* c : n->getChildren()) walk(c);
    };
    walk(node);
    return out;
}

// Compares the whole text and returns the first match, or null. The tests use null both ways: to
// require a text and to prove that it is absent.
const engine::Label* labelWith(const engine::Node* node, const std::string& text) {
    for (const engine::Label* l : labelsOf(node)) {
        if (l->getString() == text) return l;
    }
    return nullptr;
}

using CardsTest = TitleTest;

TEST_F(CardsTest, TangramCardCountsMapsAndStarsBlocktrisCardShowsTheScore) {
    engine::Node* tangram =
        TitleCards::createSuperMenuCard("Tangram", "TitleTopSlot1_1.png", "TitleTopSlot1_2.png",
                                        "TitleTopIcon1.png", 120, 3, 105, {}, {27, 151, 177}, 0);
    EXPECT_EQ(tangram->getContentSize(), engine::Size(610, 466));
    // The counters are built from the numbers passed in: 120 is the total of the maps counter, 3
    // and 105 make up the stars counter.
    EXPECT_NE(labelWith(tangram, "0/120"), nullptr);
    EXPECT_NE(labelWith(tangram, "3/105"), nullptr);
    EXPECT_EQ(labelWith(tangram, "Score"), nullptr);

    engine::Node* blocktris =
        TitleCards::createSuperMenuCard("Blocktris", "TitleTopSlot2_1.png", "TitleTopSlot2_2.png",
                                        "TitleTopIcon2.png", 4321, 5, 5, {}, {207, 134, 39}, -1);
    const engine::Label* score = labelWith(blocktris, "Score");
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->getPosition(), engine::Vec2(24, 130));
    const engine::Label* best = labelWith(blocktris, "4321");
    ASSERT_NE(best, nullptr);
    // The score value mirrors its caption: 24 units in from the right edge of a card 610 wide, so
    // x is 586.
    EXPECT_FLOAT_EQ(best->getPositionX(), 610 - 24);
    // The stars counter is centred: its text sits left of the middle by half the medal and gap.
    const engine::Label* stars = labelWith(blocktris, "5/5");
    ASSERT_NE(stars, nullptr);
    const float medal =
        engine::Sprite::createWithSpriteFrameName("iconMedals.png")->getContentSize().width;
    // 305 is half the card. The group is a text box of 170, a gap of 10 and the medal; half its
    // width back from the middle gives its left edge, and 85 more the centre of the text. A medal
    // 60 wide would give 305 - 120 + 85 = 270.
    EXPECT_FLOAT_EQ(stars->getPositionX(), 305 - (170 + medal + 10) / 2 + 85);
    const engine::Label* tangramStars = labelWith(tangram, "3/105");
    // The Tangram card has its stars text box start at 333 instead of being centred, so the text
    // centre is at 418.
    EXPECT_FLOAT_EQ(tangramStars->getPositionX(), 333 + 85);
}

TEST_F(CardsTest, PackOfEmptyEntriesShowsThePlaceholderCounters) {
    auto pack = CollectionPackage::create(1, 2, "Nothing");
    pack->pushPackageID(99999, "gone");
    pack->pushPackageID(99998, "gone too");
    engine::Node* card = TitleCards::createGameMenuCard(pack.get());
    EXPECT_NE(labelWith(card, "200/999"), nullptr);
    EXPECT_NE(labelWith(card, "99/5"), nullptr);
    EXPECT_EQ(card->getContentSize().width, 850);
}

TEST_F(CardsTest, RingLightsTheSolvedShareOfTheShippedPack) {
    CollectionPackage* square = db()->getPackage(0);
    const ColPackNameID& beginner = square->entries[0];
    solveWorld(beginner.worldIndex);
    // The total runs over every entry of the pack, while only the first entry is solved. Its whole
    // level count is therefore the done half of the counter.
    int total = 0;
    for (const ColPackNameID& e : square->entries) total += db()->getPackageLevelCount(e);
    const int done = db()->getPackageLevelCount(beginner);
    engine::Node* card = TitleCards::createGameMenuCard(square);
    EXPECT_NE(labelWith(card, std::to_string(done) + "/" + std::to_string(total)), nullptr);
    const engine::SpriteBatchNode* ring = nullptr;
    for (const engine::Node* c : card->getChildren()) {
        if (const auto* b = dynamic_cast<const engine::SpriteBatchNode*>(c)) ring = b;
    }
    ASSERT_NE(ring, nullptr);
    ASSERT_EQ(ring->getChildrenCount(), 60u);
    const int lit = static_cast<int>(
        std::count_if(ring->getChildren().begin(), ring->getChildren().end(),
                      [](const engine::Node* dot) { return dot->getOpacity() == 255; }));
    // Multiplying before the division keeps the share: 20 of 150 maps light 1200 / 150 = 8 dots,
    // where 20 / 150 first would give 0. The division rounds down, so a partly earned dot stays
    // dim.
    EXPECT_EQ(lit, done * 60 / total);
}

}  // namespace

TEST_F(CardsTest, SpecialEntryNamesOfOneListShareOneReadableSize) {
    ColPackNameID shortName, longName;
    shortName.name = "Mittel";
    longName.name = "Zwillingsquadrate Zwillingsquadrate";
    EXPECT_FLOAT_EQ(TitleCards::specialNameScale({shortName.name}), 1.0f);
    // One long name lowers the scale for the whole list, though the short name alone would keep
    // 1.0.
    const float scale = TitleCards::specialNameScale({shortName.name, longName.name});
    EXPECT_GE(scale, 0.75f);
    EXPECT_LT(scale, 1.0f);
    // Both cards show their names at that one size, the long one within its card.
    float shown[2];
    int i = 0;
    for (const ColPackNameID* entry : {&shortName, &longName}) {
        engine::Node* card =
            TitleCards::createPkgPage2MenuCard(0, *entry, true, 0, false, false, scale);
        // The search is for the full name, so a shortened text would give null and fail the
        // assert.
        const engine::Label* name = labelWith(card, entry->name);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->getScaleX(), name->getScaleY());
        shown[i++] = name->getScaleX();
        EXPECT_GE(name->getBoundingBox().getMinX(), 0.0f) << entry->name;
    }
    // The first slot holds the short name. It would fit at full size, yet has to follow the scale
    // of the list.
    EXPECT_FLOAT_EQ(shown[0], scale);
}
