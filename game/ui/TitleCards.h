#pragma once
// The title's cards: the two game cards, the pack cards with their counters and progress ring,
// and the entry cards of the pack pages. Built from the progress store; no state of their own.
#include <string>
#include <vector>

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
    /// `nameScale` is the list's common name size (specialNameScale).
    static engine::Node* createPkgPage2MenuCard(int gameId, const ColPackNameID& entry, bool raised,
                                                int specialIndex, bool unlocked,
                                                bool growSelectedBadge, float nameScale = 1.0f);
    /// One scale for the names of a list of special entries, at which the longest fits its
    /// card: names of one list then show at one size. Never below a readable floor.
    static float specialNameScale(const std::vector<std::string>& names);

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
        /// Widest text between the card's left end and the badge.
        float fullRoom(float margin) const { return badgeLeft - topEnd.x - 2 * margin; }
    };
    static engine::Node* createEntryCardFrame(bool raised, const PkgColorSet& colors,
                                              EntryCardLayout& layout);
    static void addEntryBadge(engine::Node* card, const ColPackNameID& entry,
                              const engine::Vec2& badge, bool growSelected);
};
