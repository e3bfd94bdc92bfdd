#pragma once
// The title's cards: the two game cards, the pack cards with their counters and progress ring,
// and the entry cards of the pack pages. Built from the progress store; no state of their own.
#include "engine/core/Math.h"
#include "game/progress/ColPackNameID.h"

namespace engine {
class Node;
}
class CollectionPackage;
struct PkgColorSet;

class TitleCards {
public:
    /// A game card: title, icon, stars counter b/c and either the maps counter d/a or, when
    /// d is -1, the score line with a. Tinted parts take `dark`; `light` is not used.
    static engine::Node* createSuperMenuCard(const char* title, const char* slotLeft,
                                             const char* slotMiddle, const char* icon, int a, int b,
                                             int c, const engine::Color3B& light,
                                             const engine::Color3B& dark, int d);
    /// The card of one Tangram pack with its counters and progress ring.
    static engine::Node* createGameMenuCard(const CollectionPackage* pack);
    /// The card of a regular entry (`raised`: resting image, else the pressed one); with
    /// `growSelectedBadge` the selected entry's completed badge grows in.
    static engine::Node* createPkgMenuCard(int gameId, const ColPackNameID& entry, bool raised,
                                           int entryIndex, bool growSelectedBadge);
    /// The card of a special entry; a locked one shows the stars it needs.
    static engine::Node* createPkgPage2MenuCard(int gameId, const ColPackNameID& entry, bool raised,
                                                int specialIndex, bool unlocked,
                                                bool growSelectedBadge);

private:
    /// Where an entry card's texts go, as its frame laid them out.
    struct EntryCardLayout {
        engine::Vec2 topEnd;  ///< bottom-left of the top row's left end
        engine::Size topEndSize;
        float topMiddleWidth = 0;  ///< scaled width of the top row's middle
        engine::Vec2 badge;        ///< centre of the badge spot
        float badgeLeft = 0;       ///< left edge of the badge piece
        float nameX() const { return topEnd.x + (topEndSize.width + topMiddleWidth) / 2; }
        /// Widest text centred on nameX that keeps clear of the badge.
        float textRoom(float margin) const { return 2 * (badgeLeft - nameX() - margin); }
    };
    static engine::Node* createEntryCardFrame(bool raised, const PkgColorSet& colors,
                                              EntryCardLayout& layout);
    static void addEntryBadge(engine::Node* card, const ColPackNameID& entry,
                              const engine::Vec2& badge, bool growSelected);
};
