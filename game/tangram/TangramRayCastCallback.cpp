/*
 * Notes that a ray met a fixture; returning 0 makes Box2D end the cast.
 */
#include "game/tangram/TangramRayCastCallback.h"

float TangramRayCastCallback::ReportFixture(b2Fixture*, const b2Vec2&, const b2Vec2&, float) {
    hit = true;
    return 0.0f;
}
