#pragma once
// Lets two piece bodies touch only when exactly one of them lies on the map: the dragged and
// parked pieces never report contacts with each other, and two placed pieces need not either,
// since only the piece being tested reads its contacts and it is never placed while tested.
// Leaving placed neighbours out keeps a test on a full map from updating hundreds of contacts.
#include <box2d/box2d.h>

class TangramTile;

class CustomContactFilter : public b2ContactFilter {
public:
    /// True only when both bodies carry a piece and exactly one of the two is placed.
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;

    /// The piece a body carries, or null.
    static TangramTile* pieceOf(b2Body* body);
};
