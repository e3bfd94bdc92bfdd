#include "game/tangram/TangramBoard.h"

#include <algorithm>
#include <mutex>

#include "game/tangram/TangramGeometry.h"
#include "game/tangram/TangramRayCastCallback.h"

namespace {

constexpr float UNITS = TangramBodyShape::WORLD_UNITS_PER_CELL;
// Physics world step used by every test: one second, ten velocity and position iterations.
constexpr float STEP_SECONDS = 1.0f;
constexpr int STEP_ITERATIONS = 10;
// The physics library looks for the moved body's new contacts at the start of the next step
// and reports those that touch in the same step; nothing moves after that, so a second step
// could report nothing more.
constexpr int STEPS_AFTER_MOVE = 1;
constexpr int STEPS_AFTER_PARK = 2;
// Fixture definition shared by every piece triangle; the skin radius is in cells.
constexpr float SKIN_RADIUS = 0.01f;
constexpr float FRICTION = 0.2f;
constexpr float DENSITY = 10.0f;
constexpr uint16_t PIECE_CATEGORY = 1;
constexpr uint16_t PIECE_MASK = 0xFFFF;

// Empty worlds of boards that went, kept for the next board: a world is large (its stack
// allocator alone is 100 KB), and one made and dropped for every map played would leave the
// heap more fragmented with each map.
constexpr std::size_t IDLE_WORLDS_KEPT = 2;
std::mutex idleWorldsLock;
std::vector<std::unique_ptr<b2World>>& idleWorlds() {
    static std::vector<std::unique_ptr<b2World>> worlds;
    return worlds;
}

std::unique_ptr<b2World> takeWorld() {
    {
        const std::lock_guard<std::mutex> hold(idleWorldsLock);
        if (!idleWorlds().empty()) {
            std::unique_ptr<b2World> world = std::move(idleWorlds().back());
            idleWorlds().pop_back();
            return world;
        }
    }
    auto world = std::make_unique<b2World>(b2Vec2(0.0f, 0.0f));
    world->SetAllowSleeping(false);
    // Nothing moves by itself and sensors never need time of impact.
    world->SetContinuousPhysics(false);
    return world;
}

void giveBackWorld(std::unique_ptr<b2World> world) {
    world->SetContactListener(nullptr);
    world->SetContactFilter(nullptr);
    const std::lock_guard<std::mutex> hold(idleWorldsLock);
    if (idleWorlds().size() < IDLE_WORLDS_KEPT) {
        idleWorlds().push_back(std::move(world));
    }
}

TangramBoard::Piece* pieceOf(b2Body* body) {
    return body ? reinterpret_cast<TangramBoard::Piece*>(body->GetUserData().pointer) : nullptr;
}

// The corners of hull edge k of `hull`, with the rectangle corner at (ox, oy).
void hullEdge(const std::vector<int>& hull, std::size_t k, float ox, float oy, float out[4]) {
    const std::size_t m = hull.size() / 2;
    const std::size_t next = (k + 1) % m;
    out[0] = ox + static_cast<float>(hull[2 * k]);
    out[1] = oy + static_cast<float>(hull[2 * k + 1]);
    out[2] = ox + static_cast<float>(hull[2 * next]);
    out[3] = oy + static_cast<float>(hull[2 * next + 1]);
}

}  // namespace

// Lets two piece bodies touch only when at least one of them lies on the board, so the dragged
// and parked pieces never report contacts with each other (placed pieces rest as static
// bodies, which the physics library never pairs), and marks both pieces of a contact that
// begins.
class TangramBoard::ContactRules : public b2ContactFilter, public b2ContactListener {
public:
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override {
        const Piece* a = pieceOf(fixtureA->GetBody());
        const Piece* b = pieceOf(fixtureB->GetBody());
        return a && b && (a->placed || b->placed);
    }
    void BeginContact(b2Contact* contact) override {
        for (b2Fixture* f : {contact->GetFixtureA(), contact->GetFixtureB()}) {
            if (Piece* p = pieceOf(f->GetBody())) {
                p->contactBegun = true;
            }
        }
    }
};

TangramBoard::TangramBoard() : rules(std::make_unique<ContactRules>()), world(takeWorld()) {
    world->SetContactListener(rules.get());
    world->SetContactFilter(rules.get());
}

TangramBoard::~TangramBoard() {
    clear();
    giveBackWorld(std::move(world));
}

int TangramBoard::addPiece(Piece piece) {
    pieces.push_back(std::make_unique<Piece>(std::move(piece)));
    const int index = pieceCount() - 1;
    buildBody(*pieces.back());
    return index;
}

void TangramBoard::buildBody(Piece& piece) {
    if (piece.points.empty() || piece.points.size() % 6 != 0) {
        return;
    }
    const TangramBodyShape shape =
        TangramBodyShape::build(piece.points, piece.solution.x, piece.solution.y);
    piece.samplePoints = shape.samplePoints;
    piece.fixtureShapes = shape.fixtures;

    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(piece.solution.x * UNITS, piece.solution.y * UNITS);
    def.angle = 0.0f;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&piece);
    def.allowSleep = false;
    def.awake = true;
    def.gravityScale = 1.0f;
    piece.body = world->CreateBody(&def);

    for (const TangramFixtureShape& f : piece.fixtureShapes) {
        b2Vec2 v[3];
        for (int k = 0; k < 3; ++k) {
            v[k].Set(f.corners[k].x * UNITS, f.corners[k].y * UNITS);
        }
        b2PolygonShape polygon;
        polygon.Set(v, 3);
        polygon.m_radius = SKIN_RADIUS * UNITS;
        b2FixtureDef fd;
        fd.shape = &polygon;
        fd.friction = FRICTION;
        fd.restitution = 0.0f;
        fd.density = DENSITY;
        fd.isSensor = true;
        fd.filter.categoryBits = PIECE_CATEGORY;
        fd.filter.maskBits = PIECE_MASK;
        fd.filter.groupIndex = 0;
        piece.body->CreateFixture(&fd);
    }
}

void TangramBoard::settle() { step(1); }

void TangramBoard::clear() {
    for (const std::unique_ptr<Piece>& piece : pieces) {
        if (piece->body) {
            world->DestroyBody(piece->body);
        }
    }
    pieces.clear();
    outlines.clear();
}

TangramGridPoint TangramBoard::bodyPosition(int index) const {
    const b2Body* body = piece(index).body;
    if (!body) {
        return {PARK_X, PARK_Y};
    }
    const b2Vec2 p = (1.0f / UNITS) * body->GetPosition();
    return {p.x, p.y};
}

void TangramBoard::step(int times) const {
    for (int i = 0; i < times; ++i) {
        world->Step(STEP_SECONDS, STEP_ITERATIONS, STEP_ITERATIONS);
    }
}

void TangramBoard::moveBody(Piece& piece, float x, float y) {
    if (!piece.body) {
        return;
    }
    piece.body->SetTransform(UNITS * b2Vec2(x, y), 0.0f);
    piece.body->SetAwake(true);
}

void TangramBoard::setPlaced(Piece& piece, bool on) {
    if (on == piece.placed) {
        return;
    }
    piece.placed = on;
    // A placed piece never moves by itself and never touches another placed piece, so its
    // body can rest as a static one: each step then only updates the pieces off the board. The
    // change also drops its contacts, which are made again under the new placed flag.
    if (piece.body) {
        piece.body->SetType(on ? b2_staticBody : b2_dynamicBody);
    }
}

// --- the rule ------------------------------------------------------------------------------------

bool TangramBoard::overlapsPlaced(int index, float x, float y) {
    Piece& p = at(index);
    if (!p.body) {
        return false;
    }
    p.contactBegun = false;
    moveBody(p, x, y);
    step(STEPS_AFTER_MOVE);
    // New contacts raise the flag; one that already touched at the last tested cell and still
    // touches here begins no new contact, so the body's touching contacts count as well. This
    // answers as a stop at the park position in between would, without moving every fixture
    // through the broad phase twice per test.
    return p.contactBegun || touchesPlacedPiece(p);
}

bool TangramBoard::touchesPlacedPiece(const Piece& piece) {
    for (const b2ContactEdge* e = piece.body->GetContactList(); e; e = e->next) {
        if (e->contact->IsTouching()) {
            return true;
        }
    }
    return false;
}

bool TangramBoard::insideOutline(int index) const {
    if (!piece(index).body) {
        return false;
    }
    // The cover test belongs to the outer outline: without outlines nothing is asked.
    return !crossesOutline() && (outlines.empty() || coversSilhouette(index));
}

bool TangramBoard::canPlace(int index, int x, int y) {
    if (overlapsPlaced(index, static_cast<float>(x), static_cast<float>(y)) ||
        !insideOutline(index)) {
        park(index);
        return false;
    }
    return true;
}

bool TangramBoard::crossesOutline() const {
    for (const TangramBoundaryMap& polygon : outlines) {
        const std::vector<TangramGridPoint>& points = polygon.getPoints();
        for (std::size_t k = 0; k < points.size(); ++k) {
            if (edgeMeetsFixture(points[k], points[(k + 1) % points.size()])) {
                return true;
            }
        }
    }
    return false;
}

bool TangramBoard::edgeMeetsFixture(const TangramGridPoint& a, const TangramGridPoint& b) const {
    // A one-point polygon has no edge; the physics library refuses a ray of length zero.
    if (a == b) {
        return false;
    }
    TangramRayCastCallback callback;
    world->RayCast(&callback, b2Vec2(a.x * UNITS, a.y * UNITS), b2Vec2(b.x * UNITS, b.y * UNITS));
    return callback.hit;
}

bool TangramBoard::containsTolerant(int index, float x, float y) const {
    const std::vector<int>& p = piece(index).points;
    for (std::size_t i = 0; i + 5 < p.size(); i += 6) {
        if (isPointInTriangleTolerant(x, y, static_cast<float>(p[i]), static_cast<float>(p[i + 1]),
                                      static_cast<float>(p[i + 2]), static_cast<float>(p[i + 3]),
                                      static_cast<float>(p[i + 4]), static_cast<float>(p[i + 5]))) {
            return true;
        }
    }
    return false;
}

bool TangramBoard::coversSilhouette(int index) const {
    const Piece& moving = piece(index);
    const TangramGridPoint where = bodyPosition(index);
    for (const TangramGridPoint& s : moving.samplePoints) {
        const float px = s.x - moving.solution.x + where.x;
        const float py = s.y - moving.solution.y + where.y;
        for (int q = 0; q < pieceCount(); ++q) {
            const TangramGridPoint solution = piece(q).solution;
            if (containsTolerant(q, px - solution.x, py - solution.y)) {
                return true;
            }
        }
    }
    return false;
}

bool TangramBoard::snapsAt(int index, int gx, int gy) const {
    const Piece& moving = piece(index);
    const float x = static_cast<float>(gx), y = static_cast<float>(gy);
    const std::size_t n = moving.hull.size() / 2;
    for (const std::unique_ptr<Piece>& other : pieces) {
        if (other.get() == &moving || !other->placed) {
            continue;
        }
        // Only a neighbour whose rectangle meets this one's can share an edge with it.
        const TangramGridPoint& o = other->placedAt;
        if (o.x > x + moving.width || x > o.x + other->width || o.y > y + moving.height ||
            y > o.y + other->height) {
            continue;
        }
        const std::size_t m = other->hull.size() / 2;
        for (std::size_t k = 0; k < n; ++k) {
            float a[4];
            hullEdge(moving.hull, k, x, y, a);
            for (std::size_t j = 0; j < m; ++j) {
                float b[4];
                hullEdge(other->hull, j, o.x, o.y, b);
                if (lineOverlays(a[0], a[1], a[2], a[3], b[0], b[1], b[2], b[3])) {
                    return true;
                }
            }
        }
    }
    for (std::size_t k = 0; k < n; ++k) {
        float a[4];
        hullEdge(moving.hull, k, x, y, a);
        for (const TangramBoundaryMap& outline : outlines) {
            if (outline.edgeCrosses(a[0], a[1], a[2], a[3])) {
                return true;
            }
        }
    }
    return false;
}

std::vector<int> TangramBoard::hintBlockers(int index, int x, int y) {
    // Sample points find a neighbour reaching into the piece; only the bodies find one whose
    // edge crosses the piece while its own corners stay outside (a tall piece standing across
    // a flat one, a slanted edge over a corner).
    const std::vector<int> underBody =
        placedUnderBody(index, static_cast<float>(x), static_cast<float>(y));
    std::vector<int> blockers;
    for (int i = 0; i < pieceCount(); ++i) {
        const Piece& other = piece(i);
        if (i == index || !other.placed || other.locked) {
            continue;
        }
        if (std::find(underBody.begin(), underBody.end(), i) != underBody.end() ||
            hasSamplePointIn(i, index, x, y)) {
            blockers.push_back(i);
        }
    }
    return blockers;
}

std::vector<int> TangramBoard::placedUnderBody(int index, float x, float y) {
    std::vector<int> found;
    Piece& p = at(index);
    if (!p.body) {
        return found;
    }
    const b2Vec2 before = p.body->GetPosition();
    // Placed pieces rest as static bodies, which never meet each other: lift it for the test.
    const bool wasPlaced = p.placed;
    setPlaced(p, false);
    overlapsPlaced(index, x, y);
    for (const b2ContactEdge* e = p.body->GetContactList(); e; e = e->next) {
        const Piece* other = pieceOf(e->other);
        if (!e->contact->IsTouching() || !other) {
            continue;
        }
        for (int i = 0; i < pieceCount(); ++i) {
            if (pieces[static_cast<std::size_t>(i)].get() == other) {
                found.push_back(i);
            }
        }
    }
    p.body->SetTransform(before, 0.0f);
    setPlaced(p, wasPlaced);
    step(STEPS_AFTER_PARK);
    return found;
}

bool TangramBoard::hasSamplePointIn(int other, int index, int x, int y) const {
    const Piece& o = piece(other);
    for (const TangramGridPoint& s : o.samplePoints) {
        const float px = s.x - o.solution.x + o.placedAt.x - static_cast<float>(x);
        const float py = s.y - o.solution.y + o.placedAt.y - static_cast<float>(y);
        if (containsTolerant(index, px, py)) {
            return true;
        }
    }
    return false;
}

bool TangramBoard::solved() const {
    for (const std::unique_ptr<Piece>& p : pieces) {
        if (!p->placed && !p->fixed) {
            return false;
        }
    }
    return true;
}

// --- changes
// ---------------------------------------------------------------------------------------

void TangramBoard::place(int index, float x, float y) {
    Piece& p = at(index);
    moveBody(p, x, y);
    p.placedAt = {static_cast<float>(static_cast<int>(x)), static_cast<float>(static_cast<int>(y))};
    setPlaced(p, true);
}

void TangramBoard::lift(int index) { setPlaced(at(index), false); }

void TangramBoard::park(int index) {
    Piece& p = at(index);
    if (!p.body) {
        return;
    }
    p.contactBegun = false;
    moveBody(p, PARK_X, PARK_Y);
    step(STEPS_AFTER_PARK);
}
