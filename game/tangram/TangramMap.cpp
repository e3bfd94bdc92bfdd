/*
 * Turns a map file's text into a playable puzzle and keeps its solved flag. Loading parses the
 * text, creates a retained tile per piece, draws the piece images into shared textures, moves
 * everything so the map starts at cell (0, 0), then builds the silhouette, the placement board and
 * the tray order. The steps share `tiles`, whose order is the tray order, and each failing step
 * undoes what was built before its code is returned. The outline is separate: it needs a loaded
 * map and its scale already set. The solved state is cached on first use and survives reloading.
 */
#include "game/tangram/TangramMap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Settings.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Sprite.h"
#include "game/tangram/TangramDB.h"
#include "game/tangram/TangramMapFile.h"
#include "game/tangram/TangramRenderTarget.h"
#include "game/tangram/TangramTile.h"
#include "game/tangram/TangramWorld.h"

namespace {

// The register renames every map; this only shows up for a map made outside the register.
constexpr const char* UNNAMED_MAP = "1";
// Design units per grid cell. Piece and outline coordinates stay in cells and are multiplied by
// this only for drawing and for the node's size.
constexpr float kCell = static_cast<float>(TangramTile::kCellSize);
// Piece images inside a shared texture: margin to the edges and gap between neighbours.
constexpr int ATLAS_MARGIN = 2;
constexpr int ATLAS_GAP = 3;
// Triangles of the silhouette are enlarged so that no seam shows between them.
constexpr float SEAMLESS_GROW = 1.0f + 1.5f / kCell;
constexpr engine::Color3B SILHOUETTE_COLOUR{73, 64, 62};
constexpr engine::Color3B OUTLINE_COLOUR{238, 231, 216};
constexpr float OUTLINE_THICKNESS = 32.0f;  // units on screen, whatever the map scale
constexpr const char* OUTLINE_CIRCLE_FRAME = "BorderCircle.png";
constexpr const char* OUTLINE_LINE_FRAME = "t10x10.png";
constexpr int SHUFFLE_ROUNDS = 3;
constexpr float STENCIL_LINE_WIDTH = 2.0f;

// Tray columns for 5 to 18 movable pieces; fewer sit in one row, more use nine columns.
constexpr int TRAY_COLUMNS_FIRST = 5;
// Indexed by the piece count minus 5: 7 pieces read entry 2 and get 5 columns, 18 pieces read
// entry 13 and get 9.
constexpr int TRAY_COLUMNS[] = {5, 6, 5, 5, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9};
// Follows the table's length (5 + 14 - 1 = 18), so adding an entry also moves the point where the
// fixed column count takes over.
constexpr int TRAY_COLUMNS_LAST =
    TRAY_COLUMNS_FIRST + static_cast<int>(std::size(TRAY_COLUMNS)) - 1;
constexpr int TRAY_COLUMNS_MANY = 9;

// Shuffle driven by rand(), so a fixed seed gives a fixed tray order.
void shuffleWithRand(std::vector<TangramTile*>& v) {
    // Walks down from the end and swaps each slot with a random one at or below it. The loop stops
    // at 1, so an empty or single-piece list uses no random numbers.
    for (std::size_t i = v.size(); i > 1; --i) {
        const std::size_t j = static_cast<std::size_t>(std::rand()) % i;
        std::swap(v[i - 1], v[j]);
    }
}

// Decoration seeds are drawn above 0: 0 is a piece without a seed.
constexpr int LOOK_SEEDS = 1 << 30;
// The remainder lies in 0 to 2^30 - 1, so the seed lies in 1 to 2^30 and still fits an int.
int drawLookSeed() { return 1 + std::rand() % LOOK_SEEDS; }

// Finds the first usable look for a piece id, or null, which makes the caller draw a fresh one. An
// entry with an unknown colour or a seed of 0 is passed over, so a later valid entry with the same
// id can still serve. The pointer leads into `kept` and lives no longer than it.
const TangramMap::DrawnLooks::Look* keptLook(const TangramMap::DrawnLooks& kept, int id) {
    for (const TangramMap::DrawnLooks::Look& look : kept.pieces) {
        if (look.id == id && look.colour >= 0 && look.colour < TangramColourPool::COLOUR_COUNT &&
            look.seed > 0) {
            return &look;
        }
    }
    return nullptr;
}

}  // namespace

TangramMap* TangramMap::create() { return engine::createAndInit<TangramMap>(); }

bool TangramMap::init() {
    if (!engine::Node::init()) {
        return false;
    }
    setName(UNNAMED_MAP);
    // The settings key contains the map's name, which is not final yet, so reading waits for the
    // first isDone or setDone.
    doneState = DONE_UNREAD;
    return true;
}

// Tiles hold a plain pointer to this map and may outlive it if something else retains them, so
// they must be detached here.
TangramMap::~TangramMap() { releaseTiles(); }

std::string TangramMap::mapFileName(const std::string& worldName, const std::string& mapName) {
    return "tangramaps/" + worldName + "_" + mapName + ".mdata";
}

// --- loading -----------------------------------------------------------------------------------

int TangramMap::loadData(const std::string& worldName, int) {
    // Clearing comes before the file is read, so an unreadable file leaves an empty map and not
    // the previous puzzle. loadFromText clears again because it can also be called on its own.
    colourPool.reset();
    cleanUpMap();
    std::string text;
    const std::string fileName = mapFileName(worldName, getName());
    if (!engine::FileUtils::getInstance()->getDataFromFile(fileName, text)) {
        engine::logOnce("tangram-map-unreadable:" + fileName,
                        "map file " + fileName + " cannot be read");
        return LOAD_UNREADABLE;
    }
    const int code = loadFromText(text);
    if (code != LOAD_OK) {
        engine::logOnce(
            "tangram-map-code:" + fileName,
            "map file " + fileName + " cannot be loaded (code " + std::to_string(code) + ")");
    }
    return code;
}

int TangramMap::loadFromText(const std::string& text) {
    // Kept looks serve one load only: a later load of this map draws afresh.
    const DrawnLooks kept = std::exchange(keptLooks, DrawnLooks{});
    colourPool.reset();
    cleanUpMap();
    if (text.empty()) {
        return LOAD_EMPTY;
    }
    const TangramMapFile file = TangramMapFile::parse(text);
    if (file.code != TangramMapFile::OK) {
        // The parser's code is passed on unchanged, so its failure values reach the caller as load
        // results.
        return file.code;
    }

    bool first = true;
    int minX = 0, minY = 0, maxRight = 0, maxBottom = 0;
    for (const TangramPieceData& piece : file.pieces) {
        TangramTile* tile = TangramTile::create(piece.id);
        // Balanced by the release in releaseTiles. The tile enters `tiles` before it is set up, so
        // each later failure path can free it.
        tile->retain();
        tiles.push_back(tile);
        if (piece.fixed) {
            tile->setFixed();
        }
        tile->setMap(this);
        tile->setShape(TangramPieceShape(piece.points, piece.hull));
        const engine::Rect& r = tile->getTileRect();
        const int x = static_cast<int>(r.origin.x), y = static_cast<int>(r.origin.y);
        const int right = x + static_cast<int>(r.size.width);
        const int bottom = y + static_cast<int>(r.size.height);
        // The first piece sets the bounds outright. Starting from 0 would be wrong for a map that
        // lies away from the origin: pieces spanning x 2 to 5 and 4 to 9 must give minX 2 and
        // width 7, not 0 and 9.
        minX = first ? x : std::min(minX, x);
        minY = first ? y : std::min(minY, y);
        maxRight = first ? right : std::max(maxRight, right);
        maxBottom = first ? bottom : std::max(maxBottom, bottom);
        first = false;
    }
    mapWidth = maxRight - minX;
    mapHeight = maxBottom - minY;
    if (mapWidth < 1 || mapHeight < 1) {
        releaseTiles();
        return LOAD_MALFORMED;
    }
    std::vector<TangramBoundaryMap> outlines;
    for (const std::vector<TangramGridPoint>& outline : file.outlines) {
        TangramBoundaryMap polygon;
        for (const TangramGridPoint& p : outline) {
            polygon.addBoundaryPoint(p.x, p.y);
        }
        // The same offset is taken off the tiles further down, so outline and pieces end up in one
        // coordinate system.
        polygon.shift(static_cast<float>(-minX), static_cast<float>(-minY));
        outlines.push_back(std::move(polygon));
    }

    // Images are cut from textures laid out in the file's coordinates; the offset goes after.
    const int imageCode = buildPieceImages(kept);
    if (imageCode != LOAD_OK) {
        releaseTiles();
        return imageCode;
    }
    for (TangramTile* tile : tiles) {
        tile->removeMapOffset(minX, minY);
    }

    // Must exist before buildSilhouette, which adds its sprite to it. The child list keeps it
    // alive; `boardNode` is only a plain pointer and has to be cleared whenever the children are
    // removed.
    boardNode = engine::Node::create();
    addChild(boardNode, 0);
    const int silhouetteCode = buildSilhouette();
    if (silhouetteCode != LOAD_OK) {
        releaseTiles();
        removeAllChildren();
        boardNode = nullptr;
        return silhouetteCode;
    }
    board = std::make_unique<TangramBoard>();
    for (TangramTile* tile : tiles) {
        // The tile remembers the index the board gave it. The shuffle below reorders `tiles` but
        // not the board, so a tile's position in `tiles` must not be used as its board index.
        tile->attachToBoard(board.get(), board->addPiece(tile->boardPiece()));
    }
    board->setOutlines(std::move(outlines));
    board->settle();
    for (int i = 0; i < SHUFFLE_ROUNDS; ++i) {
        shuffleWithRand(tiles);
    }
    // Runs after the shuffle, so a kept order that does not fit simply leaves the shuffled one in
    // place.
    orderTray(kept.trayOrder);
    setContentSize(engine::Size(mapWidth * kCell, mapHeight * kCell));
    setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    return LOAD_OK;
}

// Takes the kept order whole or not at all. Equal length, known ids and no repeats together make
// it a permutation: for pieces 1, 2, 3 the order 3, 3, 1 is refused at the second 3. A fresh load
// passes an empty list, which fails the length test.
void TangramMap::orderTray(const std::vector<int>& kept) {
    if (kept.size() != tiles.size()) {
        return;
    }
    std::vector<TangramTile*> ordered;
    for (int id : kept) {
        const auto it = std::find_if(tiles.begin(), tiles.end(),
                                     [id](const TangramTile* t) { return t->getTileId() == id; });
        if (it == tiles.end() || std::find(ordered.begin(), ordered.end(), *it) != ordered.end()) {
            return;  // not an order of these pieces: the shuffle stands
        }
        ordered.push_back(*it);
    }
    tiles = std::move(ordered);
}

// Packs the pieces in rows, left to right and top to bottom, and renders a batch whenever the next
// piece no longer fits. With widths 100 and 60 the first piece sits at x = 2 and ends at 102, the
// second starts at 105 and ends at 165, and the texture becomes 167 wide.
int TangramMap::buildPieceImages(const DrawnLooks& kept) {
    constexpr int SIDE = TangramRenderTarget::MAX_SIDE;
    std::vector<TangramTile*> batch;
    int x = ATLAS_MARGIN, y = ATLAS_MARGIN, rowHeight = 0, usedWidth = 0;

    auto renderBatch = [&]() -> int {
        if (batch.empty()) {
            return LOAD_OK;
        }
        // `usedWidth` and `y` already include the left and top margins, so only the opposite
        // margin is added.
        const int w = usedWidth + ATLAS_MARGIN, h = y + rowHeight + ATLAS_MARGIN;
        // With images off, only the rendering is skipped; colours, seeds and atlas positions are
        // still assigned.
        if (imagesEnabled) {
            engine::RefPtr<engine::Texture> colour =
                TangramRenderTarget::render(w, h, true, [&](engine::RenderTexture& target) {
                    for (TangramTile* t : batch) {
                        t->createTexture(nullptr, true, &target);
                    }
                    // Reads back the finished picture, so it needs the pieces drawn and the target
                    // still open.
                    for (TangramTile* t : batch) {
                        t->setOpaqueRect(target.findOpaqueRect(
                            engine::Rect(t->getAtlasPos(), t->getShape().imageSize())));
                    }
                });
            if (!colour) {
                return LOAD_NO_COLOUR_TEXTURE;
            }
            engine::RefPtr<engine::Texture> white =
                TangramRenderTarget::render(w, h, false, [&](engine::RenderTexture& target) {
                    for (TangramTile* t : batch) {
                        t->createTextureWhite(nullptr, true, &target);
                    }
                });
            if (!white) {
                return LOAD_NO_WHITE_TEXTURE;
            }
            // Handed out only when both textures exist, so no tile of the batch gets one without
            // the other.
            for (TangramTile* t : batch) {
                t->putTexture(colour.get(), white.get());
            }
        }
        batch.clear();
        x = y = ATLAS_MARGIN;
        rowHeight = usedWidth = 0;
        return LOAD_OK;
    };

    for (TangramTile* tile : tiles) {
        const engine::Size size = tile->getShape().imageSize();
        const int pw = static_cast<int>(size.width), ph = static_cast<int>(size.height);
        // A piece larger than a whole texture can never be drawn.
        if (pw + 2 * ATLAS_MARGIN > SIDE || ph + 2 * ATLAS_MARGIN > SIDE) {
            // This also refuses the map when images are off, since the size test does not depend
            // on them.
            return LOAD_NO_COLOUR_TEXTURE;
        }
        if (x + pw + ATLAS_MARGIN > SIDE) {
            x = ATLAS_MARGIN;
            y += rowHeight + ATLAS_GAP;
            rowHeight = 0;
        }
        // Tested after the row break, which may have moved `y` down. Rendering resets the position
        // to the margins of a new texture, where the piece is sure to fit because of the size test
        // above.
        if (y + ph + ATLAS_MARGIN > SIDE) {
            const int code = renderBatch();
            if (code != LOAD_OK) {
                return code;
            }
        }
        const DrawnLooks::Look* look = keptLook(kept, tile->getTileId());
        // Colour and seed must be set before the batch is rendered, as the images are drawn from
        // the tile later. The pool is drawn from only for pieces without a kept look.
        tile->setColourIndex(look ? look->colour : colourPool.draw());
        tile->setLookSeed(look ? look->seed : drawLookSeed());
        tile->setAtlasPos(engine::Vec2(static_cast<float>(x), static_cast<float>(y)));
        batch.push_back(tile);
        x += pw;
        // Measured before the gap is added, so the gap after a row's last piece does not widen the
        // texture.
        usedWidth = std::max(usedWidth, x);
        x += ATLAS_GAP;
        rowHeight = std::max(rowHeight, ph);
    }
    // Renders the last batch, which no further piece would trigger.
    return renderBatch();
}

// Calls `fn` with each triangle of each piece in design units, slightly enlarged. It relies on the
// map offset being removed already, and on `mapHeight` for the flip: with `yUp`, a corner at y = 0
// lands at the full map height. The array is local, so `fn` must not keep a reference to it.
void TangramMap::forEachGrownTriangle(
    bool yUp, const std::function<void(const engine::Vec2 (&)[3])>& fn) const {
    const float top = mapHeight * kCell;
    for (const TangramTile* tile : tiles) {
        const std::vector<int>& p = tile->getPoints();
        const engine::Vec2 origin = tile->getTileRect().origin;
        // Six numbers make one triangle: x and y of three corners, relative to the tile's origin.
        for (std::size_t i = 0; i + 5 < p.size(); i += 6) {
            engine::Vec2 c[3];
            for (std::size_t k = 0; k < 3; ++k) {
                const float x = (origin.x + static_cast<float>(p[i + 2 * k])) * kCell;
                const float y = (origin.y + static_cast<float>(p[i + 2 * k + 1])) * kCell;
                c[k] = engine::Vec2(x, yUp ? top - y : y);
            }
            // Growing about the centroid pushes all three edges outward and keeps the shape; a
            // corner one cell away from it moves by 1.5 units.
            const engine::Vec2 g = (c[0] + c[1] + c[2]) / 3.0f;
            for (engine::Vec2& v : c) {
                v = g + (v - g) * SEAMLESS_GROW;
            }
            fn(c);
        }
    }
}

int TangramMap::buildSilhouette() {
    // The load still succeeds without images, but the board node then has no child with
    // SILHOUETTE_TAG.
    if (!imagesEnabled) {
        return LOAD_OK;
    }
    // Drawn with y downward: the texture shows rows top first, so the sprite comes out upright.
    engine::RefPtr<engine::DrawNode> shape(engine::DrawNode::create(STENCIL_LINE_WIDTH));
    const engine::Color4F white(1, 1, 1, 1);
    forEachGrownTriangle(
        false, [&](const engine::Vec2(&c)[3]) { shape->drawTriangle(c[0], c[1], c[2], white); });
    const engine::Rect whole(0, 0, static_cast<float>(mapWidth * TangramTile::kCellSize),
                             static_cast<float>(mapHeight * TangramTile::kCellSize));
    engine::Rect opaque;
    engine::RefPtr<engine::Texture> texture = TangramRenderTarget::render(
        mapWidth * TangramTile::kCellSize, mapHeight * TangramTile::kCellSize, false,
        [&](engine::RenderTexture& target) {
            target.visitNode(shape.get());
            // What the silhouette hides of the backdrop need not be drawn there.
            opaque = target.findOpaqueRect(whole);
        });
    if (!texture) {
        return LOAD_NO_SILHOUETTE;
    }
    texture->setAntiAliasTexParameters();
    engine::Sprite* silhouette = engine::Sprite::createWithTexture(texture.get());
    if (!silhouette) {
        return LOAD_NO_SILHOUETTE;
    }
    silhouette->setOpaqueRect(opaque);
    silhouette->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
    // The triangles were drawn white, so the tint gives exactly this colour.
    silhouette->setColor(SILHOUETTE_COLOUR);
    boardNode->addChild(silhouette, SILHOUETTE_Z, SILHOUETTE_TAG);
    return LOAD_OK;
}

// Uses the same enlarged triangles as the silhouette and so covers the same area. Before a map is
// loaded the stencil is empty.
engine::DrawNode* TangramMap::getMapStencil() const {
    engine::DrawNode* stencil = engine::DrawNode::create(STENCIL_LINE_WIDTH);
    const engine::Color4F white(1, 1, 1, 1);
    forEachGrownTriangle(
        true, [&](const engine::Vec2(&c)[3]) { stencil->drawTriangle(c[0], c[1], c[2], white); });
    return stencil;
}

// --- play --------------------------------------------------------------------------------------

int TangramMap::useableTileNumber() const {
    int n = 0;
    for (const TangramTile* t : tiles) {
        n += t->isEnabled() ? 1 : 0;
    }
    return n;
}

// Examples: 3 pieces give 3 columns, 9 give 5, and 20 give 9.
int TangramMap::tilesPerLine(int movable) {
    if (movable < TRAY_COLUMNS_FIRST) {
        return movable;
    }
    if (movable > TRAY_COLUMNS_LAST) {
        return TRAY_COLUMNS_MANY;
    }
    return TRAY_COLUMNS[movable - TRAY_COLUMNS_FIRST];
}

void TangramMap::makeMapBorder() {
    if (!boardNode) {
        return;
    }
    const float scale = getScale();
    // The thickness is divided by the scale, so zero must not get through.
    if (scale <= 0.0f) {
        return;
    }
    // Cancels the node's scale: at 0.5 the line is 64 units thick in the board and 32 on screen. A
    // later change of scale changes the visible thickness.
    const float thickness = std::trunc(OUTLINE_THICKNESS / scale);
    auto toBoard = [this](const TangramGridPoint& p) {
        // Outline points count y downward and the board counts it upward: in a map 10 cells high,
        // y = 0 becomes 10 cells up.
        return engine::Vec2(p.x * kCell, (static_cast<float>(mapHeight) - p.y) * kCell);
    };
    for (const TangramBoundaryMap& polygon : getBoundaries()) {
        const std::vector<TangramGridPoint>& pts = polygon.getPoints();
        for (std::size_t k = 0; k < pts.size(); ++k) {
            const TangramGridPoint& a = pts[k];
            // The modulo closes the polygon: of four points, the last is joined to the first.
            const TangramGridPoint& b = pts[(k + 1) % pts.size()];
            // A disc as wide as the line fills the notch where two segments meet at a corner.
            engine::Sprite* circle =
                engine::Sprite::createWithSpriteFrameName(OUTLINE_CIRCLE_FRAME);
            circle->setPosition(toBoard(a));
            if (circle->getContentSize().width > 0) {
                circle->setScale(thickness / circle->getContentSize().width);
            }
            circle->setColor(OUTLINE_COLOUR);
            boardNode->addChild(circle, OUTLINE_Z);

            engine::Sprite* line = engine::Sprite::createWithSpriteFrameName(OUTLINE_LINE_FRAME);
            // Anchored at the middle of its left edge, the line stretches and turns about point a
            // and so ends at b.
            line->setAnchorPoint({0.0f, 0.5f});
            line->setPosition(toBoard(a));
            const engine::Size frame = line->getContentSize();
            const float dx = b.x - a.x, dy = b.y - a.y;
            if (frame.width > 0 && frame.height > 0) {
                // For dx = 3 and dy = 4 the line is 5 cells long; dividing by the frame's width
                // turns that length into a scale.
                line->setScaleX(std::sqrt(dx * dx + dy * dy) * kCell / frame.width);
                line->setScaleY(thickness / frame.height);
            }
            // `dy` is measured downward, so a positive angle stands for a clockwise turn on
            // screen.
            line->setRotation(engine::radiansToDegrees(std::atan2(dy, dx)));
            line->setColor(OUTLINE_COLOUR);
            boardNode->addChild(line, OUTLINE_Z);
        }
    }
}

std::vector<TangramTile*> TangramMap::hintBlockers(const TangramTile* piece, int x, int y) {
    std::vector<TangramTile*> found;
    // A board index means something only within its own board, so a piece attached to another one
    // gets an empty answer.
    if (!piece || !board || piece->getBoard() != board.get()) {
        return found;
    }
    const std::vector<int> blockers = board->hintBlockers(piece->getBoardIndex(), x, y);
    for (TangramTile* other : tiles) {
        if (std::find(blockers.begin(), blockers.end(), other->getBoardIndex()) != blockers.end()) {
            found.push_back(other);
        }
    }
    return found;
}

const std::vector<TangramBoundaryMap>& TangramMap::getBoundaries() const {
    // Gives callers a valid reference to an empty list while there is no board.
    static const std::vector<TangramBoundaryMap> none;
    return board ? board->getOutlines() : none;
}

// --- clean-up ----------------------------------------------------------------------------------

void TangramMap::releaseTiles() {
    for (TangramTile* tile : tiles) {
        // The tile may live on if someone else retains it, so its shape and its pointer to this
        // map are dropped first.
        tile->clearShape();
        tile->setMap(nullptr);
        // The parent can be a node outside this map, which removing the map's own children would
        // not reach.
        if (tile->getParent()) {
            tile->removeFromParent();
        }
        tile->release();
    }
    tiles.clear();
}

void TangramMap::cleanUpMap() {
    // Tiles go before the board because they hold a plain pointer to it.
    releaseTiles();
    board.reset();
    removeAllChildren();
    boardNode = nullptr;
}

// --- solved state ------------------------------------------------------------------------------

std::string TangramMap::doneKey(const std::string& worldName, const std::string& mapName) {
    // World "a" and map "7" give "tangram.a.m.d.7". Changing this format would make stored solved
    // flags unreadable.
    return "tangram." + worldName + ".m.d." + mapName;
}

void TangramMap::readDoneState(const std::string& worldName) {
    // A missing key counts as unsolved. The name must be final by now, as it is part of the key.
    const bool solved =
        engine::Settings::getInstance()->getBoolForKey(doneKey(worldName, getName()), false);
    doneState = solved ? DONE_YES : DONE_NO;
}

bool TangramMap::isDone(const std::string& worldName) {
    // After the first read the answer comes from the cache, whatever world name is passed.
    if (doneState == DONE_UNREAD) {
        readDoneState(worldName);
    }
    return doneState == DONE_YES;
}

void TangramMap::setDone(const std::string& worldName) {
    if (doneState == DONE_YES) {
        return;
    }
    // The stored flag is checked first, so a map solved in an earlier run is not counted again.
    if (doneState == DONE_UNREAD) {
        readDoneState(worldName);
        if (doneState == DONE_YES) {
            return;
        }
    }
    doneState = DONE_YES;
    // The solved count belongs to the world being played, which is this map's world. The flag
    // and the count are saved in one transaction: a crash between two writes would leave the
    // count ahead, and replaying the map would then count it twice.
    const std::pair<std::string, int> flag{doneKey(worldName, getName()), 1};
    if (TangramWorld* world = TangramDB::getInstance()->getActiveWorld()) {
        world->addDoneMap(flag);
    } else {
        // Without an active world there is no count to raise, so only the flag is stored.
        engine::Settings::getInstance()->setBoolForKey(flag.first, true);
    }
}
