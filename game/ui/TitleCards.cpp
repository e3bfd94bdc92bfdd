/*
 * Builds the title screen's cards as detached node trees: each builder makes a root node, hangs
 * art, labels and counters on it and returns it for the caller to place. Game cards draw the
 * numbers they are given, while pack and entry cards read progress from the shared CollectionDB as
 * they are built, so a card has to be rebuilt to show later progress. Both kinds of entry card
 * start from createEntryCardFrame, which draws the slot and fills an EntryCardLayout; badge, name
 * and detail lines are then placed from that layout, so the frame has to come first. End pieces
 * keep their own width and the middle pieces are stretched between them to reach the fixed card
 * widths.
 */
#include "game/ui/TitleCards.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/render/Label.h"
#include "engine/render/RichText.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatchNode.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/i18n/LanguageManager.h"
#include "game/progress/CollectionDB.h"
#include "game/ui/TitleArt.h"
#include "game/ui/TitleRules.h"
#include "game/ui/TitleWidgets.h"

using engine::Color3B;
using engine::Node;
using engine::Size;
using engine::Sprite;
using engine::Vec2;
namespace tw = title_widgets;

namespace {
constexpr uint8_t OPAQUE = 255;
constexpr float QUARTER_TURN = 90.0f;
// Game cards.
constexpr float GAME_CARD_WIDTH = 610;
// The art hangs from this height, so taller slot art grows downwards. The icon, title and counter
// positions are fixed in card coordinates and do not follow the art.
constexpr float GAME_CARD_TOP = 466;
// The x of 305 is half of GAME_CARD_WIDTH, as in GAME_TITLE_AT; all three have to change together
// to keep the card centred.
constexpr Vec2 GAME_ICON_AT{305, 242};
constexpr Vec2 GAME_TITLE_AT{305, 402};
constexpr float GAME_TITLE_SIZE = 52;
constexpr float GAME_TITLE_MAX_WIDTH = 520;
constexpr float GAME_COUNTER_SIZE = 40;
constexpr float GAME_COUNTER_Y = 66;
constexpr float STARS_PLATE_WIDTH = 170;
constexpr float STARS_PLATE_X = 333;
constexpr float MAPS_PLATE_WIDTH = 223;
constexpr float COUNTER_ICON_GAP = 10;
constexpr float CARD_MARGIN = 24;
constexpr float SCORE_LINE_Y = 130;
// Cream cannot be read on the card's pale band; this brown stands 4.4:1 against it.
constexpr engine::Color3B SCORE_ON_BAND{138, 74, 20};

// Pack cards.
constexpr float PACK_CARD_WIDTH = 850;
// The bar art is larger than the bar it draws, so that its shadow can fade out: the end this
// much wider, both pieces this much taller below the bar.
constexpr float BAR_END_SHADOW_ROOM = 14;
constexpr float BAR_SHADOW_ROOM_BELOW = 12;
// An anchor below the middle lifts the plate: at 0.48 a plate 300 high sits 0.02 * 300 = 6 higher
// than one anchored at 0.5.
constexpr float PACK_PLATE_Y_SHIFTED = 0.48f;
constexpr int PACK_WITH_SHIFTED_PLATE = 1;
constexpr float PREVIEW_RAISE = 6;
constexpr const char* PREVIEW_FRAME = "previewBox.png";
constexpr float PACK_TITLE_X = 570;
constexpr float PACK_TITLE_RAISE = 8;
constexpr float PACK_TITLE_SIZE = 70;
constexpr float PACK_TITLE_MAX_WIDTH = 440;
constexpr Vec2 PACK_TITLE_ANCHOR{0.5f, 0.3f};
constexpr float PACK_COUNTER_X = 365;
constexpr float PACK_COUNTER_DROP = 60;
constexpr float PACK_COUNTER_GAP = 9;
constexpr float PACK_ENTRIES_ICON_X = 775;
constexpr float PACK_COUNTER_SIZE = 36;
constexpr Color3B PACK_ENTRIES_COLOR{255, 204, 105};
// Shared by the plates behind a pack's counters and by its unlit progress dots, so a change shows
// in both.
constexpr uint8_t DIM_OPACITY = 50;
constexpr const char* DOT_FRAME = "progressDot.png";

// Entry cards.
constexpr float ENTRY_WIDTH = 670;
constexpr float RAISED_LIFT = 6;
constexpr float TOP_ROW_INSET = 5;
constexpr float TOP_ROW_RAISE = 17;
constexpr float TOP_RIGHT_RAISE = 12;
constexpr float CARD_TOP_MARGIN = 12;
constexpr float SHADOW_X = -10;
constexpr float SHADOW_RAISE = 6;
constexpr float ENTRY_NAME_SIZE = 72;
constexpr float ENTRY_NAME_DROP = 2;
constexpr float SPECIAL_NAME_SIZE = 50;
constexpr float SPECIAL_NAME_RAISE = 98;
constexpr float SPECIAL_DETAIL_RAISE = 36;
constexpr float SPECIAL_DETAIL_SIZE = 32;
constexpr uint8_t SPECIAL_DETAIL_OPACITY = 180;
// Pale enough to read on the locked card's dark grey, dim enough to look out of reach.
constexpr Color3B LOCKED_NAME_COLOR{196, 191, 192};
constexpr float CROWN_INSET = 5;
constexpr float CROWN_GAP = 7;
constexpr float UNLOCK_TEXT_SIZE = 50;
constexpr float BADGE_TEXT_SIZE = 46;
// Entry frames use z 0 to 4, so anything at this z lies above them. Names, detail lines, crown and
// lock use it as well as the badge.
constexpr int BADGE_Z = 7;
constexpr float BADGE_DELAY = 1.0f;
constexpr float BADGE_GROW = 1.0f;
constexpr float BADGE_PERIOD = 0.3f;
constexpr float NAME_SIDE_MARGIN = 30;
// Kept free between the unlock line and the lock's plate; glyphs drawn at a small window's
// scale may come out a little wider than the line measures.
constexpr float UNLOCK_SIDE_MARGIN = 40;
constexpr float MIN_SPECIAL_NAME_SCALE = 0.75f;  // smaller reads poorly on the card

// The anchor decides which point of the art lands on `at`, so callers can align pieces by an edge
// or a corner without knowing the art's size.
Sprite* frameSprite(const char* frame, const Vec2& anchor, const Vec2& at) {
    Sprite* s = Sprite::createWithSpriteFrameName(frame);
    s->setAnchorPoint(anchor);
    s->setPosition(at);
    return s;
}

// Scales horizontally only, so the height is kept. The content size is the unscaled one, so a
// second call replaces the first stretch instead of adding to it. Art without width keeps its
// scale, which avoids a division by zero.
void stretchTo(Node* node, float width) {
    const float own = node->getContentSize().width;
    if (own > 0) {
        node->setScaleX(width / own);
    }
}

/// A plate of `width` (caps included) with `text` centred on it, left edge at x, centred on y.
void addPlateWithText(Node* card, float x, float y, float width, const Color3B& plateColor,
                      uint8_t opacity, engine::Label* text, int z) {
    // numberPlate takes the width between the caps, so the caps come off first; `width` therefore
    // has to be larger than both caps together. The text is fitted to that same inner width and
    // stays clear of the rounded ends.
    Node* plate = tw::numberPlate(width - tw::numberPlateCapsWidth(), plateColor, opacity);
    plate->setPosition(x, y - plate->getContentSize().height / 2);
    card->addChild(plate, z);
    tw::fitWidth(text, width - tw::numberPlateCapsWidth());
    text->setPosition(x + width / 2, y);
    // Plate and text share one z, so the plate has to be added first to end up beneath the text.
    card->addChild(text, z);
}

CollectionDB* db() { return CollectionDB::sharedDB(); }
}  // namespace

// --- game cards --------------------------------------------------------------------------------

Node* TitleCards::createSuperMenuCard(const char* title, const char* slotLeft,
                                      const char* slotMiddle, const char* icon, int a, int b, int c,
                                      const Color3B&, const Color3B& dark, int d) {
    // The value of `d` picks the layout. With -1 the card has no map counter, `a` is printed as
    // the best score and the stars counter moves to the centre; otherwise `d` and `a` form the
    // maps fraction. In both cases `b` and `c` form the stars fraction.
    Node* card = Node::create();
    Sprite* left = Sprite::createWithSpriteFrameName(slotLeft);
    const Size side = left->getContentSize();
    card->setContentSize(Size(GAME_CARD_WIDTH, side.height));
    const float bottom = GAME_CARD_TOP - side.height;
    left->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    left->setPosition(0, bottom);
    card->addChild(left, 0);
    Sprite* middle = frameSprite(slotMiddle, Vec2::ANCHOR_BOTTOM_LEFT, Vec2(side.width, bottom));
    // The two ends keep their drawn width and the middle takes the rest: with ends 100 wide it is
    // stretched to 610 - 200 = 410.
    stretchTo(middle, GAME_CARD_WIDTH - 2 * side.width);
    card->addChild(middle, 0);
    Node* right = tw::mirrored(slotLeft);
    right->setAnchorPoint(Vec2(1, 0));
    right->setPosition(GAME_CARD_WIDTH, bottom);
    card->addChild(right, 0);

    card->addChild(frameSprite(icon, Vec2::ANCHOR_MIDDLE, GAME_ICON_AT), 3);
    engine::Label* heading =
        tw::rimmedLabel(title ? title : "", tw::FONT_QUICKSAND_BOLD, GAME_TITLE_SIZE, tw::CREAM);
    heading->setPosition(GAME_TITLE_AT);
    tw::fitWidth(heading, GAME_TITLE_MAX_WIDTH);
    card->addChild(heading, 2);

    // Stars counter, centred on a card without maps.
    const float medalWidth =
        Sprite::createWithSpriteFrameName("iconMedals.png")->getContentSize().width;
    // Plate, gap and medal are centred as one group, which is why the medal's width is measured
    // before anything is placed. With a medal 40 wide the group is 170 + 10 + 40 = 220, so the
    // plate starts at 305 - 110 = 195 and the medal ends at 415, both 110 from the middle.
    const float plateX =
        d == -1 ? GAME_ICON_AT.x - (STARS_PLATE_WIDTH + medalWidth + COUNTER_ICON_GAP) / 2
                : STARS_PLATE_X;
    addPlateWithText(card, plateX, GAME_COUNTER_Y, STARS_PLATE_WIDTH, dark, OPAQUE,
                     tw::rimmedLabel(title_rules::fraction(b, c), tw::FONT_TITILLIUM_BOLD,
                                     GAME_COUNTER_SIZE, tw::CREAM),
                     1);
    card->addChild(frameSprite("iconMedals.png", Vec2(0, 0.5f),
                               Vec2(plateX + STARS_PLATE_WIDTH + COUNTER_ICON_GAP, GAME_COUNTER_Y)),
                   1);

    if (d != -1) {
        Sprite* levels =
            frameSprite("iconLevels.png", Vec2(0, 0.5f), Vec2(CARD_MARGIN, GAME_COUNTER_Y));
        card->addChild(levels, 1);
        // This plate starts after the icon and has to end before the stars plate at 333: an icon
        // 50 wide puts it at 24 + 50 + 10 = 84 and its end at 307. Icon art of 76 or more would
        // make the two plates touch.
        addPlateWithText(card, CARD_MARGIN + levels->getContentSize().width + COUNTER_ICON_GAP,
                         GAME_COUNTER_Y, MAPS_PLATE_WIDTH, dark, OPAQUE,
                         tw::rimmedLabel(title_rules::fraction(d, a), tw::FONT_TITILLIUM_BOLD,
                                         GAME_COUNTER_SIZE, tw::CREAM),
                         1);
    } else {
        engine::Label* score =
            tw::label(tw::text("Score"), tw::FONT_TITILLIUM_BOLD, GAME_COUNTER_SIZE, SCORE_ON_BAND);
        score->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        score->setPosition(CARD_MARGIN, SCORE_LINE_Y);
        card->addChild(score, 2);
        engine::Label* best =
            tw::label(std::to_string(a), tw::FONT_TITILLIUM_BOLD, GAME_COUNTER_SIZE, SCORE_ON_BAND);
        // Anchored by its right edge, so a longer score grows leftwards, towards the "Score"
        // caption, and keeps the card's margin.
        best->setAnchorPoint(Vec2(1, 0));
        best->setPosition(GAME_CARD_WIDTH - CARD_MARGIN, SCORE_LINE_Y);
        card->addChild(best, 2);
    }
    return card;
}

// --- pack cards --------------------------------------------------------------------------------

Node* TitleCards::createGameMenuCard(const CollectionPackage* pack) {
    Node* card = Node::create();
    // Without a pack the caller still gets a node, but an empty one of no size, so the result can
    // be added without a null check.
    if (!pack) {
        return card;
    }
    CollectionDB* store = db();
    std::vector<title_rules::EntryProgress> progress;
    for (const ColPackNameID& e : pack->entries) {
        // The initialiser is positional: the level count goes first and the done count second.
        // Swapping them would compile and give wrong counters.
        progress.push_back({store->getPackageLevelCount(e), store->getPackageLevelDoneCount(e)});
    }
    const title_rules::PackCounters counters = title_rules::packCounters(
        progress.data(), static_cast<int>(progress.size()), store->getPackageDoneCount(pack));

    const SlotAsset& art = slotAssetFor(pack->index);
    const float anchorY = pack->index == PACK_WITH_SHIFTED_PLATE ? PACK_PLATE_Y_SHIFTED : 0.5f;
    Sprite* plateLeft = Sprite::createWithSpriteFrameName(art.mainPlate);
    const Size plate = plateLeft->getContentSize();
    // The centre of the round plate, which is made of two mirrored halves meeting here. `plate` is
    // the size of one half, so the whole disc is 2 * plate.width wide; preview, icon and dots are
    // centred on or near this point.
    const Vec2 m(plate.width, plate.height / 2);
    card->setContentSize(Size(PACK_CARD_WIDTH, plate.height));
    card->setAnchorPoint(Vec2::ANCHOR_MIDDLE);

    // The bar goes first so that the round plate lies over its left end.
    Sprite* barEnd = Sprite::createWithSpriteFrameName(art.barEnd);
    // The art's extra room is all below the bar, so the middle of the art lies half that room, 6,
    // below the middle of the bar. Lowering the art by 6 brings the bar itself level with the
    // plate.
    const float barY = m.y - BAR_SHADOW_ROOM_BELOW / 2;
    Sprite* barMiddle = frameSprite(art.barMiddle, Vec2(0, 0.5f), Vec2(m.x, barY));
    // Only the visible part of the end counts towards the card's width; the shadow hangs over the
    // edge. With a plate half of 150 and end art of 64, the end counts as 50, the middle runs from
    // 150 to 800, and the end covers 800 to 864, its last 14 being shadow.
    const float barEndWidth = barEnd->getContentSize().width - BAR_END_SHADOW_ROOM;
    stretchTo(barMiddle, PACK_CARD_WIDTH - plate.width - barEndWidth);
    card->addChild(barMiddle, 0);
    barEnd->setAnchorPoint(Vec2(0, 0.5f));
    barEnd->setPosition(PACK_CARD_WIDTH - barEndWidth, barY);
    card->addChild(barEnd, 1);
    plateLeft->setAnchorPoint(Vec2(1, anchorY));
    plateLeft->setPosition(m);
    card->addChild(plateLeft, 1);
    Node* plateRight = tw::mirrored(art.mainPlate);
    plateRight->setAnchorPoint(Vec2(0, anchorY));
    plateRight->setPosition(m);
    card->addChild(plateRight, 1);

    const Vec2 centre = m + Vec2(0, PREVIEW_RAISE);
    // One piece of art draws the whole box: its top right corner is pinned to the centre, and each
    // quarter turn about that corner fills another quadrant.
    for (int quarter = 0; quarter < 4; ++quarter) {
        Sprite* box = frameSprite(PREVIEW_FRAME, Vec2(1, 1), centre);
        box->setRotation(QUARTER_TURN * static_cast<float>(quarter));
        card->addChild(box, 2);
    }
    card->addChild(frameSprite(art.icon, slotAnchorFor(pack->index), centre), 3);

    engine::Label* name =
        tw::rimmedLabel(pack->name, tw::FONT_QUICKSAND_BOLD, PACK_TITLE_SIZE, tw::CREAM);
    name->setAnchorPoint(PACK_TITLE_ANCHOR);
    name->setPosition(PACK_TITLE_X, m.y + PACK_TITLE_RAISE);
    tw::fitWidth(name, PACK_TITLE_MAX_WIDTH);
    card->addChild(name, 4);

    const float counterY = plate.height / 2 - PACK_COUNTER_DROP;
    Sprite* levels = frameSprite("iconLevels.png", Vec2(0, 0.5f), Vec2(PACK_COUNTER_X, counterY));
    card->addChild(levels, 6);
    engine::Label* maps =
        tw::rimmedLabel(counters.maps, tw::FONT_TITILLIUM_REGULAR, PACK_COUNTER_SIZE, tw::CREAM);
    // The plate is sized from its text plus the caps, so the fit in addPlateWithText leaves this
    // text at its full size, unlike the fixed plates of the game cards.
    const float mapsPlate = maps->getContentSize().width + tw::numberPlateCapsWidth();
    addPlateWithText(card, PACK_COUNTER_X + levels->getContentSize().width + PACK_COUNTER_GAP,
                     counterY, mapsPlate, Color3B(0, 0, 0), DIM_OPACITY, maps, 6);
    card->addChild(
        frameSprite("iconMedals.png", Vec2(0, 0.5f), Vec2(PACK_ENTRIES_ICON_X, counterY)), 6);
    engine::Label* entries = tw::rimmedLabel(counters.entries, tw::FONT_TITILLIUM_BOLD,
                                             PACK_COUNTER_SIZE, PACK_ENTRIES_COLOR);
    const float entriesPlate = entries->getContentSize().width + tw::numberPlateCapsWidth();
    // Placed from its right end: the plate ends one gap before the icon and grows leftwards with
    // the text, while the maps counter grows rightwards from its own icon. The higher z keeps this
    // counter on top should the two meet.
    addPlateWithText(card, PACK_ENTRIES_ICON_X - PACK_COUNTER_GAP - entriesPlate, counterY,
                     entriesPlate, Color3B(0, 0, 0), DIM_OPACITY, entries, 7);

    engine::SpriteFrame* dot =
        engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(DOT_FRAME);
    // If the dot's frame is not in the cache, the card is returned without its ring instead of
    // failing.
    if (dot) {
        // The dots are drawn as one batch, which requires every child to use the batch's texture;
        // all of them are therefore made from this one frame.
        auto* ring = engine::SpriteBatchNode::createWithTexture(dot->getTexture(),
                                                                title_rules::PROGRESS_DOTS);
        ring->setPosition(centre);
        const int lit = title_rules::litProgressDots(counters.doneMaps, counters.totalMaps);
        for (int i = 0; i < title_rules::PROGRESS_DOTS; ++i) {
            Sprite* s = Sprite::createWithSpriteFrame(dot);
            s->setPosition(title_rules::progressDotOffset(i));
            // The first `lit` positions, in the order of progressDotOffset, are cream and the rest
            // a faint black: with 5 lit, dots 0 to 4 are cream.
            if (i < lit) {
                s->setColor(tw::CREAM);
            } else {
                s->setColor(Color3B(0, 0, 0));
                s->setOpacity(DIM_OPACITY);
            }
            ring->addChild(s);
        }
        card->addChild(ring, 6);
    }
    return card;
}

// --- entry cards -------------------------------------------------------------------------------

Node* TitleCards::createEntryCardFrame(bool raised, const PkgColorSet& colors,
                                       EntryCardLayout& layout) {
    // Draws the slot from the bottom up and writes the positions that later content needs into
    // `layout`. Those positions include the lift of a raised card, so callers need not add it.
    // Raising changes heights only, never the horizontal measures.
    Node* card = Node::create();
    const float y0 = raised ? RAISED_LIFT : 0;
    // Draws one full bottom row at height `y` and returns its height. A raised card calls it
    // twice, once for the face and once for the darker edge beneath.
    auto bottomRow = [&](float y, const Color3B& color, int z) {
        Sprite* end = frameSprite("diffSelectSlotBottomEnd.png", Vec2(1, 0), Vec2(0, y));
        const float endWidth = end->getContentSize().width;
        end->setPositionX(endWidth);
        Sprite* middle = frameSprite("diffSelectSlotBottomMiddle.png", Vec2::ANCHOR_BOTTOM_LEFT,
                                     Vec2(endWidth, y));
        stretchTo(middle, ENTRY_WIDTH - 2 * endWidth);
        Node* other = tw::mirrored("diffSelectSlotBottomEnd.png");
        other->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        other->setPosition(ENTRY_WIDTH - endWidth, y);
        for (Node* n : {static_cast<Node*>(end), static_cast<Node*>(middle), other}) {
            n->setColor(color);
            card->addChild(n, z);
        }
        return middle->getContentSize().height;
    };
    const float bottomHeight = bottomRow(y0, colors.middle, 2);

    Sprite* topLeft = frameSprite("diffSelectSlotTopEnd.png", Vec2::ANCHOR_BOTTOM_LEFT,
                                  Vec2(TOP_ROW_INSET, y0 + TOP_ROW_RAISE));
    const Size topEndSize = topLeft->getContentSize();
    layout.topEndSize = topEndSize;
    layout.topEnd = topLeft->getPosition();
    topLeft->setColor(colors.light);
    card->addChild(topLeft, 3);
    Sprite* topMiddle = frameSprite("diffSelectSlotTopMiddle.png", Vec2::ANCHOR_BOTTOM_LEFT,
                                    Vec2(TOP_ROW_INSET + topEndSize.width, y0 + TOP_ROW_RAISE));
    // The span between the two ends, inside an inset on each side: with ends 60 wide it is 670 -
    // (120 + 10) = 540, running from x 65 to 605.
    layout.topMiddleWidth = ENTRY_WIDTH - (2 * topEndSize.width + 2 * TOP_ROW_INSET);
    stretchTo(topMiddle, layout.topMiddleWidth);
    topMiddle->setColor(colors.light);
    card->addChild(topMiddle, 3);
    Sprite* topRight = frameSprite("diffSelectSlotTopEndRight.png", Vec2(1, 0),
                                   Vec2(ENTRY_WIDTH - TOP_ROW_INSET, y0 + TOP_RIGHT_RAISE));
    topRight->setColor(colors.middle);
    card->addChild(topRight, 4);
    const Size right = topRight->getContentSize();
    // The piece is anchored by its bottom right corner, so its centre is half its size to the left
    // and up. A piece 160 wide ends at 665, which puts the badge at x 585 and badgeLeft, the limit
    // for text, at 505.
    layout.badge = Vec2(topRight->getPositionX() - right.width / 2,
                        topRight->getPositionY() + right.height / 2);
    layout.badgeLeft = topRight->getPositionX() - right.width;

    if (raised) {
        // The same row again, unlifted and behind the first: its lowest 6 units show under the
        // lifted face and give the card its thickness.
        bottomRow(0, colors.dark, 1);
        Sprite* shadowEnd = Sprite::createWithSpriteFrameName("diffSelectSlotShadowEnd.png");
        const float endWidth = Sprite::createWithSpriteFrameName("diffSelectSlotBottomEnd.png")
                                   ->getContentSize()
                                   .width;
        const float shadowY = bottomHeight + SHADOW_RAISE;
        shadowEnd->setAnchorPoint(Vec2(0, 1));
        shadowEnd->setPosition(SHADOW_X, shadowY);
        card->addChild(shadowEnd, 0);
        const float middleX = SHADOW_X + shadowEnd->getContentSize().width;
        Sprite* shadowMiddle =
            frameSprite("diffSelectSlotShadowMiddle.png", Vec2(0, 1), Vec2(middleX, shadowY));
        // The shadow's middle is as wide as the slot's own middle, so only the shadow's ends
        // decide how far it reaches out. With slot ends of 40 and shadow ends of 50, it runs from
        // -10 to 680, 10 beyond the card on either side.
        const float middleWidth = ENTRY_WIDTH - 2 * endWidth;
        stretchTo(shadowMiddle, middleWidth);
        card->addChild(shadowMiddle, 0);
        Node* shadowOther = tw::mirrored("diffSelectSlotShadowEnd.png");
        shadowOther->setAnchorPoint(Vec2(0, 1));
        shadowOther->setPosition(middleX + middleWidth, shadowY);
        card->addChild(shadowOther, 0);
    }
    // A raised card is 6 taller than a flat one, so a list that stacks cards by content size has
    // to allow for both heights.
    card->setContentSize(Size(ENTRY_WIDTH, y0 + bottomHeight + CARD_TOP_MARGIN));
    card->setAnchorPoint(Vec2(0.5f, 0));
    return card;
}

// Shows a completion mark or a percentage at `badge`. Both come from the store's counts at the
// time of the call, and nothing updates them afterwards.
void TitleCards::addEntryBadge(Node* card, const ColPackNameID& entry, const Vec2& badge,
                               bool growSelected) {
    CollectionDB* store = db();
    const int count = store->getPackageLevelCount(entry);
    const int done = store->getPackageLevelDoneCount(entry);
    // An entry without levels has 0 of 0 done and takes this branch too, so percentText is not
    // asked for a share of zero levels.
    if (done == count) {
        Sprite* completed = frameSprite("diffSelectPackCompleted.png", Vec2::ANCHOR_MIDDLE, badge);
        card->addChild(completed, BADGE_Z);
        const ColPackNameID* chosen = store->selectedEntry();
        // There may be no selected entry, hence the null test first. Entries are matched by
        // worldIndex, not by address.
        const bool selected = chosen && chosen->worldIndex == entry.worldIndex;
        if (growSelected && selected) {
            // Hidden at once, so that the mark does not show during the delay. It stays invisible
            // for one second, then springs to full size over another; other completed badges
            // appear at full size immediately.
            completed->setScale(0);
            completed->runAction(engine::Sequence::create(
                {engine::DelayTime::create(BADGE_DELAY),
                 engine::EaseElasticOut::create(engine::ScaleTo::create(BADGE_GROW, 1.0f),
                                                BADGE_PERIOD)}));
        }
        return;
    }
    engine::Label* percent = tw::rimmedLabel(title_rules::percentText(done, count),
                                             tw::FONT_TITILLIUM_BOLD, BADGE_TEXT_SIZE, tw::CREAM);
    percent->setPosition(badge);
    card->addChild(percent, BADGE_Z);
}

Node* TitleCards::createPkgMenuCard(int, const ColPackNameID& entry, bool raised, int entryIndex,
                                    bool growSelectedBadge) {
    EntryCardLayout layout;
    Node* card = createEntryCardFrame(raised, pkgColorSetFor(entryIndex), layout);
    addEntryBadge(card, entry, layout.badge, growSelectedBadge);
    engine::Label* name =
        tw::rimmedLabel(entry.name, tw::FONT_QUICKSAND_BOLD, ENTRY_NAME_SIZE, tw::CREAM);
    name->setPosition(layout.nameX(),
                      layout.topEnd.y + layout.topEndSize.height / 2 - ENTRY_NAME_DROP);
    // Fitted after the frame is measured, so a long name shrinks on its own here; these cards do
    // not share a common name scale.
    tw::fitWidth(name, layout.textRoom(NAME_SIDE_MARGIN));
    card->addChild(name, BADGE_Z);
    return card;
}

// Finds one scale at which all the names fit, so that a list looks even: the smallest room /
// width, at most 1 and never below the floor. With room for 400, widths of 380 and 500 give 0.8;
// adding one of 640 would need 0.625, so the floor of 0.75 is returned and that name must be
// shrunk separately. An empty list gives 1.
float TitleCards::specialNameScale(const std::vector<std::string>& names) {
    EntryCardLayout layout;
    // Built only to have `layout` filled in. The raised flag and the colours do not matter here,
    // because the horizontal measures are the same for every card.
    createEntryCardFrame(true, LOCKED_PKG_COLORS, layout);  // released with the frame's pool
    const float room = layout.fullRoom(NAME_SIDE_MARGIN);
    float scale = 1.0f;
    for (const std::string& name : names) {
        const float width =
            tw::rimmedLabel(name, tw::FONT_QUICKSAND_BOLD, SPECIAL_NAME_SIZE, tw::CREAM)
                ->getContentSize()
                .width;
        // The second test keeps the division defined for an empty name even if the room came out
        // negative.
        if (width > room && width > 0) scale = std::min(scale, room / width);
    }
    return std::max(scale, MIN_SPECIAL_NAME_SCALE);
}

// Builds a special entry's card. An unlocked one gets its own colours, the progress badge and a
// subtitle with the level count; a locked one gets the grey set, a lock and the stars it needs.
// `nameScale` is the size shared by the list, as specialNameScale computes it.
Node* TitleCards::createPkgPage2MenuCard(int, const ColPackNameID& entry, bool raised,
                                         int specialIndex, bool unlocked, bool growSelectedBadge,
                                         float nameScale) {
    EntryCardLayout layout;
    const PkgColorSet& colors = unlocked ? pkgColorSetFor(specialIndex) : LOCKED_PKG_COLORS;
    Node* card = createEntryCardFrame(raised, colors, layout);
    if (unlocked) {
        addEntryBadge(card, entry, layout.badge, growSelectedBadge);
    } else {
        card->addChild(frameSprite("lockedPack.png", Vec2::ANCHOR_MIDDLE, layout.badge), BADGE_Z);
    }
    const float nameX = layout.nameX();
    const float room = layout.textRoom(NAME_SIDE_MARGIN);
    engine::Label* name = tw::rimmedLabel(entry.name, tw::FONT_QUICKSAND_BOLD, SPECIAL_NAME_SIZE,
                                          unlocked ? tw::CREAM : LOCKED_NAME_COLOR);
    // At the list's common size, centred where it fits, else moved left to the card's end;
    // only a name longer than the floor allows shrinks on its own.
    name->setScale(nameScale);
    const float fullRoom = layout.fullRoom(NAME_SIDE_MARGIN);
    if (name->getContentSize().width * nameScale > fullRoom) tw::fitWidth(name, fullRoom);
    // Half of the width as drawn, so it has to be taken after the last change of scale.
    const float half = name->getContentSize().width * name->getScaleX() / 2;
    const float right = layout.badgeLeft - NAME_SIDE_MARGIN;
    // The inner limit keeps the name's right end off the badge, the outer one its left end on the
    // card, and the left one wins if both cannot hold. With badgeLeft 505, topEnd.x 5 and nameX
    // 280, a half width of 180 stays at 280, while 210 moves to 475 - 210 = 265, still right of
    // the left limit of 245.
    name->setPosition(
        std::max(std::min(nameX, right - half), layout.topEnd.x + NAME_SIDE_MARGIN + half),
        layout.topEnd.y + SPECIAL_NAME_RAISE);
    card->addChild(name, BADGE_Z);
    const float lineY = layout.topEnd.y + SPECIAL_DETAIL_RAISE;
    if (unlocked) {
        const std::string detail = entry.subtitle + " (" +
                                   std::to_string(db()->getPackageLevelCount(entry)) + " " +
                                   tw::text("Levels") + ")";
        engine::Label* line =
            tw::label(detail, tw::FONT_QUICKSAND_BOLD, SPECIAL_DETAIL_SIZE, tw::CREAM);
        line->setOpacity(SPECIAL_DETAIL_OPACITY);
        line->setPosition(nameX, lineY);
        tw::fitWidth(line, room);
        card->addChild(line, BADGE_Z);
        return card;
    }
    Sprite* crown =
        frameSprite("levelEndCrown.png", Vec2(0, 0.5f), Vec2(layout.topEnd.x + CROWN_INSET, lineY));
    card->addChild(crown, BADGE_Z);
    // The total the entry needs, not the stars still missing.
    const std::string markup =
        LanguageManager::getInstance()->getStringForKeys("# to unlock", entry.starsRequired);
    engine::RichText* unlock =
        engine::RichText::create(markup, tw::FONT_QUICKSAND_BOLD, UNLOCK_TEXT_SIZE);
    // If the markup yields no text node, the card keeps its crown and lock and merely lacks this
    // line.
    if (unlock) {
        unlock->setAnchorPoint(Vec2(0, 0.5f));
        const float x = crown->getPositionX() + crown->getContentSize().width + CROWN_GAP;
        unlock->setPosition(x, lineY);
        // The line starts after the crown and may use what is left before the lock: with the crown
        // ending at 60, x is 67, and a badgeLeft of 505 leaves 505 - 67 - 40 = 398.
        tw::fitWidth(unlock, layout.badgeLeft - x - UNLOCK_SIDE_MARGIN);
        card->addChild(unlock, BADGE_Z);
    }
    return card;
}
