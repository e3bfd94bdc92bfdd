/*
 * Fills, tracks and empties the three piece slots. The array of offered pointers is the record of
 * what lies where: deal writes an entry, take and removeAll clear it, and isOffered compares
 * against it. The nodes themselves are children of the screen, so an entry has to be cleared when
 * its node goes. setUp must run first, because the screen and the slot pictures are used
 * unchecked. Dealing and returning share slotTarget and slotScaleFor, so a refused piece ends
 * exactly where it was dealt.
 */
#include "game/blocktris/TenTenOffer.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "game/blocktris/TenTenScene.h"
#include "game/blocktris/TenTenTile.h"
#include "game/blocktris/TenTenTileSeq.h"

using namespace engine;

namespace {
constexpr float PIECE_RISE = 20;
constexpr float PIECE_LIFT = 4;
constexpr float DEAL_STAGGER = 0.2f;
constexpr float DEAL_DURATION = 0.2f;
constexpr float SLOT_PAD_X = 40;
constexpr float SLOT_PAD_Y = 48;
constexpr float RETURN_DURATION = 0.1f;

float safeRatio(float a, float b, float fallback) { return b > 0 ? a / b : fallback; }

bool isSlot(int slot) { return slot >= 0 && slot < TenTenOffer::SLOT_COUNT; }
}  // namespace

void TenTenOffer::setUp(Node& owner, const std::array<Sprite*, SLOT_COUNT>& slotFrames,
                        float boardScale, Callbacks calls) {
    screen = &owner;
    frames = slotFrames;
    dragScale = boardScale;
    callbacks = std::move(calls);
}

TenTenTileSeq* TenTenOffer::get(int slot) const {
    return isSlot(slot) ? offered[static_cast<std::size_t>(slot)] : nullptr;
}

Sprite* TenTenOffer::frame(int slot) const {
    return isSlot(slot) ? frames[static_cast<std::size_t>(slot)] : nullptr;
}

Vec2 TenTenOffer::slotTarget(int slot) const {
    const Sprite* picture = frames[static_cast<std::size_t>(slot)];
    const Size size = picture->getContentSize();
    // Half the picture's size leads to its middle as long as the picture is anchored at its lower
    // left corner.
    return picture->getPosition() + Vec2(size.width / 2, size.height / 2 + PIECE_LIFT);
}

float TenTenOffer::slotScaleFor(const TenTenTileSeq* piece) const {
    const Size slot = frames[static_cast<std::size_t>(piece->slotIndex)]->getContentSize();
    const Size own = piece->getContentSize();
    // The tighter side decides. A 430 x 86 piece in a 200 x 200 slot gets min(160 / 430, 152 /
    // 86), about 0.37.
    const float s = std::min(safeRatio(slot.width - SLOT_PAD_X, own.width, 1.0f),
                             safeRatio(slot.height - SLOT_PAD_Y, own.height, 1.0f));
    // Pieces are never enlarged in a slot; a slot without art leaves them at full size.
    return (s > 1.0f || s <= 0.0f) ? 1.0f : s;
}

void TenTenOffer::deal(int type, int rotation, int slot, int look) {
    if (!isSlot(slot)) {
        return;
    }
    TenTenTileSeq* piece = TenTenTileSeq::createWithType(type, rotation, slot, callbacks.dropped,
                                                         callbacks.moved, dragScale, look);
    if (!piece) {
        return;
    }
    piece->cancelCallback = callbacks.cancelled;
    // Half the height plus one tile holds the piece's centre above the finger, so the hand does
    // not cover it.
    piece->dragOffset = Vec2(0, piece->getContentSize().height * 0.5f + TenTenTile::CELL_SIZE);
    const Vec2 target = slotTarget(slot);
    piece->setPosition(target - Vec2(0, PIECE_RISE));
    // Slot 0 starts at once, slot 1 after 0.2 s and slot 2 after 0.4 s, so each slide begins as
    // the one before ends.
    piece->runAction(Sequence::create({DelayTime::create(static_cast<float>(slot) * DEAL_STAGGER),
                                       MoveTo::create(DEAL_DURATION, target)}));
    piece->setScale(slotScaleFor(piece));

    const Sprite* picture = frames[static_cast<std::size_t>(slot)];
    // The touch area is the whole slot picture, not the shrunken piece. It is measured once in
    // world space and does not follow a picture moved later.
    const Vec2 lowerLeft = picture->convertToWorldSpace(Vec2::ZERO);
    const Vec2 upperRight = picture->convertToWorldSpace(
        Vec2(picture->getContentSize().width, picture->getContentSize().height));
    piece->touchRect =
        Rect(lowerLeft, Size(upperRight.x - lowerLeft.x, upperRight.y - lowerLeft.y));
    piece->useTouchRect = true;

    // The old node must leave the screen before its entry is overwritten, or nothing here could
    // reach it again.
    if (TenTenTileSeq* previous = offered[static_cast<std::size_t>(slot)]) {
        previous->removeFromParent();
    }
    offered[static_cast<std::size_t>(slot)] = piece;
    screen->addChild(piece, TenTenScene::PIECE_Z, TenTenScene::PIECE_TAG_BASE + slot);
}

void TenTenOffer::returnToSlot(TenTenTileSeq* piece) {
    // A slide or scaling still running would pull against the two actions started below.
    piece->stopAllActions();
    if (isSlot(piece->slotIndex)) {
        piece->runAction(ScaleTo::create(RETURN_DURATION, slotScaleFor(piece)));
        piece->runAction(MoveTo::create(RETURN_DURATION, slotTarget(piece->slotIndex)));
    }
    screen->reorderChild(piece, TenTenScene::PIECE_Z);
}

bool TenTenOffer::isOffered(const TenTenTileSeq* piece) const {
    // The range test protects the index. A piece whose slot has since been dealt anew no longer
    // matches.
    return isSlot(piece->slotIndex) && offered[static_cast<std::size_t>(piece->slotIndex)] == piece;
}

// Only forgets the piece. Its node stays on the screen until the caller removes it.
void TenTenOffer::take(const TenTenTileSeq* piece) {
    if (isOffered(piece)) {
        offered[static_cast<std::size_t>(piece->slotIndex)] = nullptr;
    }
}

void TenTenOffer::removeAll() {
    // Iterates by reference so that the null is written into the array itself.
    for (TenTenTileSeq*& piece : offered) {
        if (piece) {
            piece->removeFromParent();
        }
        piece = nullptr;
    }
}
