/*
 * Decides contacts from the placed state of the tiles behind the two fixtures.
 */
#include "game/tangram/CustomContactFilter.h"

#include "game/tangram/TangramTile.h"

TangramTile* CustomContactFilter::pieceOf(b2Body* body) {
    if (!body) {
        return nullptr;
    }
    // The cast is unchecked, so the user data must hold a TangramTile pointer or zero.
    return reinterpret_cast<TangramTile*>(body->GetUserData().pointer);
}

bool CustomContactFilter::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    const TangramTile* a = pieceOf(fixtureA->GetBody());
    const TangramTile* b = pieceOf(fixtureB->GetBody());
    if (!a || !b) {
        return false;
    }
    return a->isPlaced() || b->isPlaced();
}
