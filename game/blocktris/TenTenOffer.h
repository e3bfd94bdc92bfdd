#pragma once
// The three slots below the Blocktris board and the pieces offered in them: dealing a piece
// into a slot (its slide in, its size there, its touch area), sending a refused piece back,
// and taking a placed one out.
#include <array>

#include "game/blocktris/DragAndDropNode.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine
class TenTenTileSeq;

class TenTenOffer {
public:
    static constexpr int SLOT_COUNT = 3;
    using Pieces = std::array<TenTenTileSeq*, SLOT_COUNT>;
    /// What a dealt piece reports while it is dragged.
    struct Callbacks {
        DragAndDropNode::Callback moved;
        DragAndDropNode::Callback dropped;
        DragAndDropNode::Callback cancelled;
    };

    /// Pieces go into `screen` over the slot pictures `frames`; a dragged piece takes
    /// `dragScale`, the board's.
    void setUp(engine::Node& screen, const std::array<engine::Sprite*, SLOT_COUNT>& frames,
               float dragScale, Callbacks callbacks);
    /// Deals piece `type` turned `rotation` times into `slot`, replacing the one there.
    void deal(int type, int rotation, int slot, int look);
    /// Slides a piece that was not placed back into its slot.
    void returnToSlot(TenTenTileSeq* piece);
    /// Whether `piece` is the one offered in its slot.
    bool isOffered(const TenTenTileSeq* piece) const;
    /// Empties the slot of `piece`, which went onto the board.
    void take(const TenTenTileSeq* piece);
    /// Removes every offered piece.
    void removeAll();

    /// The piece offered in `slot`, or null.
    TenTenTileSeq* get(int slot) const;
    /// The picture of `slot`, or null.
    engine::Sprite* frame(int slot) const;
    const Pieces& pieces() const { return offered; }

private:
    engine::Vec2 slotTarget(int slot) const;
    float slotScaleFor(const TenTenTileSeq* piece) const;

    engine::Node* screen = nullptr;
    std::array<engine::Sprite*, SLOT_COUNT> frames{};
    Pieces offered{};
    float dragScale = 1.0f;
    Callbacks callbacks;
};
