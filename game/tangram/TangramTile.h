#pragma once
// One Tangram puzzle piece on screen: its triangles and hull on the grid, its three images (the
// decorated piece that is dragged, the flat tray shape, a translucent ghost) and its touch
// handling. Where it may lie is asked of the map's TangramBoard; what the play screen does
// about it is told through callbacks.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/Sprite.h"
#include "game/tangram/TangramBoard.h"
#include "game/tangram/TangramPieceDrag.h"
#include "game/tangram/TangramPieceShape.h"

class TangramMap;

namespace engine {
class DrawNode;
class EventListenerTouchOneByOne;
class RenderTexture;
class Texture;
}  // namespace engine

class TangramTile : public engine::Node {
public:
    /// Side of a grid cell in design units (and pixels of the piece textures).
    static constexpr int kCellSize = TangramPieceShape::kCellSize;
    /// Tag of the snap movement of the piece image.
    static constexpr int SNAP_ACTION_TAG = 2;
    /// Z-order of the piece being dragged, above its tray siblings (which sit at kTrayZ).
    static constexpr int DRAG_Z = 99;
    static constexpr int kTrayZ = 3;
    /// Opacity of the ghost copy under the finger.
    static constexpr uint8_t kGhostOpacity = 80;

    /// A piece with id `id`, no shape, no images and no body; null when init fails.
    static TangramTile* create(int id);
    bool init(int id);
    ~TangramTile() override;
    void onEnter() override;
    void onExit() override;

    /// What the play screen is told and asked; any may be left empty (no screen).
    struct Callbacks {
        /// Pieces refuse touches while this answers true (dialogs, level end).
        std::function<bool()> inputBlocked;
        /// Called just before the piece's placed flag changes to `placed`.
        std::function<void(TangramTile* piece, bool placed)> placedChanging;
        /// Shows or hides the landing marker of a drag.
        std::function<void(bool visible)> showMarker;
        /// Moves the landing marker over the cells the piece would cover at grid (gx, gy).
        std::function<void(TangramTile* piece, int gx, int gy, bool valid)> moveMarker;
        /// A drag ended: the piece lies where the drop (or the cancel) left it.
        std::function<void(TangramTile* piece)> dragEnded;
    };
    void setCallbacks(Callbacks callbacks) { this->callbacks = std::move(callbacks); }

    // --- shape -------------------------------------------------------------------------------
    /// The shape, as the map loader gives it.
    void setShape(TangramPieceShape newShape) { shape = std::move(newShape); }
    const TangramPieceShape& getShape() const { return shape; }
    /// Moves the rectangle origin by (-x, -y) cells.
    void removeMapOffset(int x, int y) { shape.removeMapOffset(x, y); }
    /// (x, y) in `pieceSprite` space, tested against every triangle with the strict test.
    bool isPointInside(float x, float y) const;

    // --- images --------------------------------------------------------------------------------
    /// The coloured image: decoration clipped to the representative, at `atlasPos` when
    /// `atAtlas`; added to `parent`, or drawn into `target` when `parent` is null.
    void createTexture(engine::Node* parent, bool atAtlas,
                       engine::RenderTexture* target = nullptr) const;
    /// The white image (the representative alone), placed and added or drawn the same way.
    void createTextureWhite(engine::Node* parent, bool atAtlas,
                            engine::RenderTexture* target = nullptr) const;
    /// The fully opaque part of the piece's images (texture pixels), found when they are drawn.
    void setOpaqueRect(const engine::Rect& texels) { opaqueRect = texels; }
    /// Builds the three images from the shared textures the map loader rendered.
    void putTexture(engine::Texture* colourTexture, engine::Texture* whiteTexture);
    /// A fresh coloured image (used after a hint, to show the hint decoration).
    void redrawTexture();
    /// Tray rim and flat shape for a movable piece; a fixed piece is shown on the map instead.
    void addTileBordersToNode(engine::Node* node, float mapScale);
    /// Hides the flat tray shape.
    void removeBorders();

    // --- placement -----------------------------------------------------------------------------
    /// The board the piece is piece `index` of (set by the map loader; null detaches it).
    void attachToBoard(TangramBoard* owner, int index);
    /// The piece as the board needs it: shape, solution and fixed mark.
    TangramBoard::Piece boardPiece() const;
    /// The magnet step of a drag at grid (gx, gy); `mapPoint` is the ghost corner in map space.
    void fixClipping(int gx, int gy, const engine::Vec2& mapPoint) {
        drag.fixClipping(gx, gy, mapPoint);
    }
    /// The drop at the ghost's cell; `check` runs the overlap and boundary tests first.
    void finishTouch(bool check) { drag.finishTouch(check); }
    /// The drop at grid (gx, gy): placed when `check` is false or the board allows it, else
    /// sent back. Returns whether the piece was placed.
    bool dropAt(int gx, int gy, bool check);
    /// Placement by a hint at `gridPos`; returns whether another piece was in the way (the
    /// caller sends those back when `byHint`, see TangramMap::hintBlockers).
    bool placeTileAt(const engine::Vec2& gridPos, bool byHint);
    /// Puts the piece back where a drop had placed it at grid (gx, gy), looking as after that
    /// drop, when the board allows it there; returns whether it was placed.
    bool restorePlacement(int gx, int gy);
    /// Back to the tray square (nothing for a piece placed by a hint).
    void resetPosition(bool animated);
    /// After the map moved or was rescaled, puts a placed piece's image back over its cell.
    void recalcPos();
    /// Turns touch handling on or off.
    void setEnabled(bool on);
    /// Empties the shape and removes the images (clean-up).
    void clearShape();

    // --- state -----------------------------------------------------------------------------------
    bool isPlaced() const { return board && board->piece(boardIndex).placed; }
    bool isEnabled() const { return enabled; }
    /// Between a touch that took the piece and the drop (or cancel) that ends it.
    bool isDragging() const { return drag.isDragging(); }
    bool isLocked() const { return board && board->piece(boardIndex).locked; }
    int getTileId() const { return tileId; }
    int getColourIndex() const { return colourIndex; }
    void setColourIndex(int index) { colourIndex = index; }
    /// Seed of the piece's decoration draws; 0 draws from rand() each time the image is made.
    int getLookSeed() const { return lookSeed; }
    void setLookSeed(int seed) { lookSeed = seed; }
    const engine::Rect& getTileRect() const { return shape.rect(); }
    int getWidthCells() const { return shape.widthCells(); }
    int getHeightCells() const { return shape.heightCells(); }
    const std::vector<int>& getPoints() const { return shape.corners(); }
    /// Rectangle corner at the solution, in cells.
    TangramGridPoint getSolutionPos() const;
    /// Grid position of the body (the park position while in the tray).
    TangramGridPoint getBodyPosition() const;
    /// Rectangle corner of the last placement, in whole cells.
    engine::Vec2 getPlacedPos() const;
    /// The board and the piece's index on it (null and -1 before loading).
    const TangramBoard* getBoard() const { return board; }
    int getBoardIndex() const { return boardIndex; }
    engine::Vec2 getLastTestedPos() const { return drag.getLastTestedPos(); }
    bool isSnapFound() const { return drag.isSnapFound(); }
    const engine::Rect& getTraySlot() const { return traySlot; }
    void setTraySlot(const engine::Rect& slot) { traySlot = slot; }
    void setAtlasPos(const engine::Vec2& pos) { atlasPos = pos; }
    const engine::Vec2& getAtlasPos() const { return atlasPos; }
    engine::Sprite* getPieceSprite() const { return pieceSprite; }
    engine::Sprite* getFlatSprite() const { return flatSprite.get(); }
    engine::Sprite* getGhostSprite() const { return ghostSprite; }
    engine::EventListenerTouchOneByOne* getTouchListener() const { return drag.getListener(); }
    /// The map the piece belongs to (set by the loader; the map outlives its pieces).
    void setMap(TangramMap* owner) { map = owner; }
    TangramMap* getMap() const { return map; }
    /// Fixed mark of the map file, applied by the loader.
    void setFixed() { setEnabled(false); }

private:
    friend class engine::CreateAccess;
    TangramTile() = default;

    // The drag moves the piece's images and its place on the board.
    friend class TangramPieceDrag;

    /// Map (board) space point of grid position (gx, gy) of this piece's rectangle corner.
    engine::Vec2 boardPointOfCell(float gx, float gy) const;
    /// A board-space point in this piece's own space.
    engine::Vec2 boardToPiece(const engine::Vec2& boardPoint) const;
    /// Map scale divided by this piece's scale: the piece image's scale over the map.
    float mapToPieceScale() const;
    /// Whether the board lets the piece lie at grid (gx, gy); a refused piece is parked.
    bool canPlaceAt(int gx, int gy);
    void parkBody();
    void showAsPlacedAt(const engine::Vec2& cell);
    void tintFlat(const engine::Color3B& colour);
    /// Puts the piece on the board at (x, y), telling the screen first when it was off.
    void placeOnBoard(float x, float y, bool byHint);
    /// Takes the piece off the board, telling the screen first when it was on.
    void liftFromBoard();
    bool inputBlocked() const { return callbacks.inputBlocked && callbacks.inputBlocked(); }
    /// Places `image` at `atlasPos` when `atAtlas`, then adds it to `parent` or draws it into
    /// `target`.
    void putImage(engine::Node* image, engine::Node* parent, bool atAtlas,
                  engine::RenderTexture* target) const;

    TangramPieceShape shape;
    engine::Sprite* pieceSprite = nullptr;
    bool enabled = true;
    engine::Rect traySlot;
    int colourIndex = 0;
    int lookSeed = 0;
    engine::RefPtr<engine::Sprite> flatSprite;
    engine::Sprite* ghostSprite = nullptr;
    engine::Vec2 atlasPos;
    engine::Rect opaqueRect;  ///< in the shared textures, at atlasPos
    int tileId = 0;
    TangramMap* map = nullptr;
    TangramBoard* board = nullptr;
    int boardIndex = -1;
    Callbacks callbacks;
    TangramPieceDrag drag{*this};
    engine::RefPtr<engine::Texture> ownTexture;  // from redrawTexture, outlives the atlas
};
