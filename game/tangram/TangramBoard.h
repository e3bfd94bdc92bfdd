#pragma once
// The Tangram placement rule as a value: a physics world of piece bodies (shrunken sensor
// triangles), the silhouette's outline polygons, which pieces lie where, and the tests a drop,
// the magnet and a hint ask. It knows nothing of drawing, so the pieces, the hint, tests and the
// map generator's checker all ask the same rule.
#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "game/tangram/TangramBodyShape.h"
#include "game/tangram/TangramBoundaryMap.h"
#include "game/tangram/TangramMapFile.h"

class TangramBoard {
public:
    /// Where the body of a piece that is not on the board waits, in grid cells.
    static constexpr float PARK_X = 20.0f;
    static constexpr float PARK_Y = 20.0f;

    /// One piece: its shape as the map file gives it, and its state on the board.
    struct Piece {
        /// x0 y0 x1 y1 x2 y2 per triangle, cells relative to the piece's rectangle corner.
        std::vector<int> points;
        /// x y pairs of the outline, cells relative to the rectangle corner.
        std::vector<int> hull;
        /// The rectangle corner at the solution, and the rectangle's size, in cells.
        TangramGridPoint solution;
        float width = 0.0f;
        float height = 0.0f;
        /// Shown in place from the start; counts as placed for the solve.
        bool fixed = false;

        /// Built with the body: sample points (map cells at the solution) and fixture outlines.
        std::vector<TangramGridPoint> samplePoints;
        std::vector<TangramFixtureShape> fixtureShapes;
        b2Body* body = nullptr;  ///< null when the corner count is not a multiple of six

        bool placed = false;
        /// Placed by a hint: it stays, and no hint sends it back.
        bool locked = false;
        /// Rectangle corner of the last placement, in whole cells.
        TangramGridPoint placedAt;
        /// Raised when a contact of the body begins (the overlap test reads it).
        bool contactBegun = false;
    };

    TangramBoard();
    ~TangramBoard();
    TangramBoard(const TangramBoard&) = delete;
    TangramBoard& operator=(const TangramBoard&) = delete;

    /// Adds a piece and builds its body at its solution; returns the piece's index.
    int addPiece(Piece piece);
    /// The silhouette's outline polygons, in cells; the first is the outer one.
    void setOutlines(std::vector<TangramBoundaryMap> polygons) { outlines = std::move(polygons); }
    const std::vector<TangramBoundaryMap>& getOutlines() const { return outlines; }
    /// One step files new bodies in the broad phase, so that removing them later does not
    /// search an ever longer list of pending moves.
    void settle();

    int pieceCount() const { return static_cast<int>(pieces.size()); }
    const Piece& piece(int index) const { return *pieces[static_cast<std::size_t>(index)]; }
    /// Grid position of the piece's body (the park position while off the board).
    TangramGridPoint bodyPosition(int index) const;

    // --- the rule
    // ---------------------------------------------------------------------------------
    /// Moves the body to grid (x, y): true when it then touches a placed piece.
    bool overlapsPlaced(int index, float x, float y);
    /// With the body where it is: no outline edge meets a fixture, and some sample point of
    /// the piece lies on the silhouette.
    bool insideOutline(int index) const;
    /// Both tests at grid (x, y); a piece that may not lie there is parked.
    bool canPlace(int index, int x, int y);
    /// Whether a hull edge of the piece at grid (x, y) meets a placed neighbour's hull or the
    /// outline: the magnet snaps only there.
    bool snapsAt(int index, int x, int y) const;
    /// Placed pieces, not locked, that the piece at grid (x, y) would overlap: those a hint
    /// placing it there sends back. In index order. The piece's body is tested there and put
    /// back where it was.
    std::vector<int> hintBlockers(int index, int x, int y);
    /// Whether every piece is placed or fixed.
    bool solved() const;

    // --- changes
    // ------------------------------------------------------------------------------------
    /// Puts the piece on the board with its corner at grid (x, y).
    void place(int index, float x, float y);
    /// Marks the piece as placed by a hint (or not).
    void setLocked(int index, bool on) { at(index).locked = on; }
    /// Takes the piece off the board; its body stays where it is until parked.
    void lift(int index);
    /// Moves the body to the park position.
    void park(int index);
    /// Destroys every body; the board is empty afterwards.
    void clear();

    // --- parts of the rule, for the map checker and the debug overlay ---------------------------
    /// Whether some outline edge meets a fixture.
    bool crossesOutline() const;
    /// Whether edge a-b meets a fixture.
    bool edgeMeetsFixture(const TangramGridPoint& a, const TangramGridPoint& b) const;
    /// Whether some sample point of the piece, at its body's position, lies in a triangle of a
    /// piece at its solution.
    bool coversSilhouette(int index) const;
    /// Tolerant test of a point in cells relative to the piece's rectangle against its triangles.
    bool containsTolerant(int index, float x, float y) const;

private:
    class ContactRules;

    Piece& at(int index) { return *pieces[static_cast<std::size_t>(index)]; }
    void buildBody(Piece& piece);
    void moveBody(Piece& piece, float x, float y);
    void setPlaced(Piece& piece, bool on);
    void step(int times) const;
    static bool touchesPlacedPiece(const Piece& piece);
    /// Indexes of the placed pieces the overlap test finds under the piece's body at (x, y).
    std::vector<int> placedUnderBody(int index, float x, float y);
    /// Whether a sample point of piece `other`, where it lies, falls in piece `index` at (x, y).
    bool hasSamplePointIn(int other, int index, int x, int y) const;

    std::unique_ptr<ContactRules> rules;
    std::unique_ptr<b2World> world;
    std::vector<std::unique_ptr<Piece>> pieces;
    std::vector<TangramBoundaryMap> outlines;
};
