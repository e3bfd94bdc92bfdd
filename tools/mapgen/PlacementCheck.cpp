#include "PlacementCheck.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <memory>

namespace mapgen {

namespace {

// Constants of the game's piece bodies.
constexpr float CORNER_SHRINK = 0.925f;
constexpr float SAMPLE_SHRINK = 0.9f;
constexpr float SKIN_RADIUS = 0.01f;
constexpr float SEAM_WIDTH = 1.0f / 8.0f;
constexpr float SEAM_REACH_EDGE = 1.1f;
constexpr float SEAM_REACH_SHARED = 1.05f;
constexpr float SIGN_TOLERANCE = 0.001f;
constexpr float STEP_TIME = 1.0f;
constexpr int STEP_ITERATIONS = 10;
const b2Vec2 PARK_POS(20.0f, 20.0f);

struct Sim {
    std::vector<b2Body*> bodies;
    std::vector<bool> placed;
    std::vector<bool> contact;
    std::vector<b2Vec2> solution;
    std::vector<std::vector<b2Vec2>> samples;       // map cells, at the solution
    std::vector<std::vector<b2Vec2>> solutionTris;  // map cells, three corners per triangle
};

size_t pieceOf(b2Fixture* f) {
    return static_cast<size_t>(f->GetBody()->GetUserData().pointer - 1);
}

class Filter : public b2ContactFilter {
public:
    explicit Filter(Sim& sim) : sim_(sim) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return sim_.placed[pieceOf(a)] || sim_.placed[pieceOf(b)];
    }

private:
    Sim& sim_;
};

class Listener : public b2ContactListener {
public:
    explicit Listener(Sim& sim) : sim_(sim) {}
    void BeginContact(b2Contact* c) override {
        sim_.contact[pieceOf(c->GetFixtureA())] = true;
        sim_.contact[pieceOf(c->GetFixtureB())] = true;
    }

private:
    Sim& sim_;
};

class RayHit : public b2RayCastCallback {
public:
    bool hit = false;
    float ReportFixture(b2Fixture*, const b2Vec2&, const b2Vec2&, float) override {
        hit = true;
        return 0.0f;
    }
};

float signTrianglePoint(b2Vec2 q, b2Vec2 e, b2Vec2 f) {
    return (q.x - f.x) * (e.y - f.y) - (e.x - f.x) * (q.y - f.y);
}

bool pointInTriangleTolerant(b2Vec2 q, b2Vec2 u, b2Vec2 v, b2Vec2 w) {
    const bool a = signTrianglePoint(q, u, v) <= SIGN_TOLERANCE;
    const bool b = signTrianglePoint(q, v, w) <= SIGN_TOLERANCE;
    const bool c = signTrianglePoint(q, w, u) <= SIGN_TOLERANCE;
    return a == b && b == c;
}

bool pointIsOnLine(b2Vec2 p, b2Vec2 a, b2Vec2 b) {
    return (p - a).Length() + (p - b).Length() == (a - b).Length();
}

void addFixture(b2Body* body, const b2Vec2* corners) {
    b2PolygonShape shape;
    shape.Set(corners, 3);
    shape.m_radius = SKIN_RADIUS;
    b2FixtureDef def;
    def.shape = &shape;
    def.friction = 0.2f;
    def.restitution = 0.0f;
    def.density = 10.0f;
    def.isSensor = true;
    def.filter.categoryBits = 1;
    def.filter.maskBits = 0xFFFF;
    def.filter.groupIndex = 0;
    body->CreateFixture(&def);
}

void addSeam(b2Body* body, b2Vec2 g, b2Vec2 m, float reach) {
    b2Vec2 dir = m - g;
    if (dir.Length() >= 1.1920929e-7f) dir.Normalize();
    const b2Vec2 n = SEAM_WIDTH * b2Vec2(-dir.y, dir.x);
    const b2Vec2 base0 = g - 0.5f * n;
    const b2Vec2 corners[3] = {base0, g + 0.5f * n, base0 + reach * (m - g)};
    addFixture(body, corners);
}

b2Vec2 centroid(const b2Vec2* t) { return (1.0f / 3.0f) * (t[0] + t[1] + t[2]); }

void buildBody(b2World& world, Sim& sim, size_t index, const Piece& piece) {
    Pt lo{INT_MAX, INT_MAX};
    for (const Tri& t : piece.tris)
        for (const Pt& p : t.p) lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    const b2Vec2 corner(static_cast<float>(lo.x), static_cast<float>(lo.y));
    std::vector<std::array<b2Vec2, 3>> local;
    for (const Tri& t : piece.tris) {
        std::array<b2Vec2, 3> c;
        for (int k = 0; k < 3; ++k)
            c[static_cast<size_t>(k)] =
                b2Vec2(static_cast<float>(t.p[k].x - lo.x), static_cast<float>(t.p[k].y - lo.y));
        local.push_back(c);
    }
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = corner;
    def.angle = 0.0f;
    def.allowSleep = false;
    def.awake = true;
    def.gravityScale = 1.0f;
    def.userData.pointer = index + 1;
    b2Body* body = world.CreateBody(&def);
    std::vector<b2Vec2> samples;
    std::vector<b2Vec2> tris;
    for (const auto& c : local) {
        const b2Vec2 g = centroid(c.data());
        b2Vec2 shrunk[3];
        for (size_t k = 0; k < 3; ++k) {
            samples.push_back(SAMPLE_SHRINK * (c[k] + corner) +
                              (1.0f - SAMPLE_SHRINK) * (g + corner));
            tris.push_back(c[k] + corner);
            shrunk[k] = CORNER_SHRINK * c[k] + (1.0f - CORNER_SHRINK) * g;
        }
        addFixture(body, shrunk);
    }
    for (size_t t = 0; t < local.size(); ++t)
        for (size_t u = 0; u < local.size(); ++u) {
            if (t == u) continue;
            const auto& T = local[t];
            const auto& U = local[u];
            const b2Vec2 g = centroid(T.data());
            for (size_t e = 0; e < 3; ++e) {
                std::vector<b2Vec2> on;
                for (const b2Vec2& p : T)
                    if (pointIsOnLine(p, U[e], U[(e + 1) % 3])) on.push_back(p);
                if (on.size() >= 2) {
                    addSeam(body, g, 0.5f * (on[0] + on[1]), SEAM_REACH_EDGE);
                    break;
                }
            }
            std::vector<b2Vec2> common;
            for (const b2Vec2& p : T)
                for (const b2Vec2& q : U)
                    if (p.x == q.x && p.y == q.y) common.push_back(p);
            if (common.size() >= 2)
                addSeam(body, g, 0.5f * (common[0] + common[1]), SEAM_REACH_SHARED);
        }
    sim.bodies[index] = body;
    sim.solution[index] = corner;
    sim.samples[index] = samples;
    sim.solutionTris[index] = tris;
}

void stepWorld(b2World& world) { world.Step(STEP_TIME, STEP_ITERATIONS, STEP_ITERATIONS); }

bool collides(b2World& world, Sim& sim, size_t index, b2Vec2 at) {
    sim.contact[index] = false;
    sim.bodies[index]->SetTransform(PARK_POS, 0.0f);
    stepWorld(world);
    sim.bodies[index]->SetTransform(at, 0.0f);
    sim.bodies[index]->SetAwake(true);
    stepWorld(world);
    stepWorld(world);
    return sim.contact[index];
}

bool outlineCrossed(b2World& world, const MapData& map) {
    for (const auto& poly : map.outlines)
        for (size_t k = 0; k < poly.size(); ++k) {
            const Pt a = poly[k], b = poly[(k + 1) % poly.size()];
            RayHit ray;
            world.RayCast(&ray, b2Vec2(static_cast<float>(a.x), static_cast<float>(a.y)),
                          b2Vec2(static_cast<float>(b.x), static_cast<float>(b.y)));
            if (ray.hit) return true;
        }
    return false;
}

bool coversSilhouette(const Sim& sim, size_t index) {
    for (const b2Vec2& s : sim.samples[index])
        for (const auto& tris : sim.solutionTris)
            for (size_t k = 0; k + 2 < tris.size(); k += 3)
                if (pointInTriangleTolerant(s, tris[k], tris[k + 1], tris[k + 2])) return true;
    return false;
}

}  // namespace

std::vector<std::string> checkPlacement(const MapData& map) {
    std::vector<std::string> faults;
    const size_t n = map.pieces.size();
    Sim sim;
    sim.bodies.resize(n);
    sim.placed.assign(n, true);
    sim.contact.assign(n, false);
    sim.solution.resize(n);
    sim.samples.resize(n);
    sim.solutionTris.resize(n);
    b2World world(b2Vec2(0.0f, 0.0f));
    world.SetAllowSleeping(false);
    Filter filter(sim);
    Listener listener(sim);
    world.SetContactFilter(&filter);
    world.SetContactListener(&listener);
    for (size_t i = 0; i < n; ++i) buildBody(world, sim, i, map.pieces[i]);
    stepWorld(world);
    for (size_t i = 0; i < n; ++i) {
        const std::string who = "piece " + std::to_string(map.pieces[i].id);
        sim.placed[i] = false;
        if (collides(world, sim, i, sim.solution[i]))
            faults.push_back(who + " touches a placed piece at its solution");
        if (outlineCrossed(world, map))
            faults.push_back(who + " crosses an outline edge at its solution");
        if (!coversSilhouette(sim, i))
            faults.push_back(who + " does not cover the silhouette at its solution");
        sim.placed[i] = true;
    }
    return faults;
}

}  // namespace mapgen
