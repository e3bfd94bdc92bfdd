#pragma once
// Marks both pieces of every contact that begins; the overlap test reads the mark.
#include <box2d/box2d.h>

class CustomContactListener : public b2ContactListener {
public:
    /// Sets the contact flag of the pieces of both fixtures.
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override {}
};
