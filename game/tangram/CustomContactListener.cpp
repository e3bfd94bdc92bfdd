/*
 * Flags the tile behind each fixture of a new contact; nothing here lowers the flag, so a
 * contact's end leaves it set.
 */
#include "game/tangram/CustomContactListener.h"

#include "game/tangram/CustomContactFilter.h"
#include "game/tangram/TangramTile.h"

void CustomContactListener::BeginContact(b2Contact* contact) {
    if (TangramTile* a = CustomContactFilter::pieceOf(contact->GetFixtureA()->GetBody())) {
        a->setContactFlag(true);
    }
    if (TangramTile* b = CustomContactFilter::pieceOf(contact->GetFixtureB()->GetBody())) {
        b->setContactFlag(true);
    }
}
