#pragma once
// Ray cast along one outline edge that stops at the first piece fixture it meets.
#include <box2d/box2d.h>

class TangramRayCastCallback : public b2RayCastCallback {
public:
    /// Records the hit and ends the ray (returns 0).
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override;
    bool hit = false;
};
