#pragma once
// Lets two piece bodies touch only when at least one of them lies on the map, so the dragged
// and parked pieces never report contacts with each other. (Placed pieces rest as static
// bodies, which the physics library never pairs with each other.)
#include <box2d/box2d.h>

class TangramTile;

class CustomContactFilter : public b2ContactFilter {
public:
    /// True only when both bodies carry a piece and at least one of the two is placed.
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;

    /// The piece a body carries, or null.
    static TangramTile* pieceOf(b2Body* body);
};
