#pragma once
// One Tangram puzzle of the register: a silhouette on the grid and the pieces that cover it.
// The register makes every map once, by name; each play loads the map file, builds the pieces,
// their images, the silhouette, the outline and the board that holds the placement rule. The
// map remembers whether it has been solved.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "game/tangram/TangramBoard.h"
#include "game/tangram/TangramColourPool.h"

class TangramTile;

namespace engine {
class DrawNode;
}

class TangramMap : public engine::Node {
public:
    /// Loader results.
    enum LoadCode {
        LOAD_OK = 0,
        LOAD_UNREADABLE = 1,
        LOAD_EMPTY = 2,
        LOAD_NO_COLOUR_TEXTURE = 3,
        LOAD_NO_WHITE_TEXTURE = 4,
        LOAD_NO_SILHOUETTE = 5,
        LOAD_MALFORMED = 6,
    };
    /// Tag of the silhouette sprite in the board node.
    static constexpr int SILHOUETTE_TAG = 3636;
    /// Z-orders inside the board node.
    static constexpr int OUTLINE_Z = 2;
    static constexpr int SILHOUETTE_Z = 3;
    static constexpr int MAGNET_OVERLAY_Z = 4;

    /// A map named "1" whose solved state is not read yet; null when init fails.
    static TangramMap* create();
    /// Node set-up; the name is "1" until the register names the map.
    bool init() override;
    ~TangramMap() override;

    /// Reads "tangramaps/<worldName>_<name>.mdata" and builds the map and its board.
    /// Returns a LoadCode; on failure nothing of the file is kept. `mode` is the game mode (2).
    int loadData(const std::string& worldName, int mode);
    /// Builds the map from the text of a map file (what loadData does after reading it).
    int loadFromText(const std::string& text);

    /// What a load draws at random, named by map-file piece id: kept with a map in progress so
    /// that it comes back looking as it did.
    struct DrawnLooks {
        struct Look {
            int id = 0;
            int colour = 0;  ///< palette index
            int seed = 0;    ///< decoration seed, above 0
            bool operator==(const Look&) const = default;
        };
        std::vector<Look> pieces;
        std::vector<int> trayOrder;  ///< piece ids, first tray slot first
    };
    /// The next load takes these in place of fresh draws wherever they fit the map file; a
    /// piece without a fitting look, or a tray order that is not one of the pieces, is drawn.
    void keepLooksForNextLoad(DrawnLooks looks) { keptLooks = std::move(looks); }
    /// File name of a map.
    static std::string mapFileName(const std::string& worldName, const std::string& mapName);
    /// Whether loading makes the piece images and the silhouette (off for tools and benchmarks
    /// that only need the rules).
    void setImagesEnabled(bool on) { imagesEnabled = on; }

    /// Whether the map is solved; reads its settings key on the first call of the run only.
    bool isDone(const std::string& worldName);
    /// Records the map as solved: the first time, it raises the active world's solved count
    /// and stores the map's key at once.
    void setDone(const std::string& worldName);
    /// Settings key of the solved state of map `mapName` in world `worldName`.
    static std::string doneKey(const std::string& worldName, const std::string& mapName);

    /// Number of pieces of the loaded map, fixed ones included (0 before loading).
    int getTileCount() const { return static_cast<int>(tiles.size()); }
    /// Number of movable (enabled) pieces.
    int useableTileNumber() const;
    /// Pieces per row of the tray for `movable` pieces.
    static int tilesPerLine(int movable);
    /// Pieces per row of the tray for this map.
    int tilesPerLine() const { return tilesPerLine(useableTileNumber()); }
    /// Draws the outline into the board node, 32 units thick on screen at the current scale.
    void makeMapBorder();
    /// The silhouette as white triangles in map space (y up); the caller owns it.
    engine::DrawNode* getMapStencil() const;
    /// The placed, unlocked pieces a hint placing `piece` at grid (x, y) would overlap, in the
    /// order of `tiles`.
    std::vector<TangramTile*> hintBlockers(const TangramTile* piece, int x, int y);
    /// Removes everything loadData built; the solved state stays.
    void cleanUpMap();

    int getMapWidth() const { return mapWidth; }
    int getMapHeight() const { return mapHeight; }
    /// Outline polygons of the loaded map (none before loading).
    const std::vector<TangramBoundaryMap>& getBoundaries() const;
    /// The placement rule of the loaded map; null before loading.
    TangramBoard* getBoard() const { return board.get(); }
    /// Holder of the outline, the silhouette and the magnet overlay; null before loading.
    engine::Node* getBoardNode() const { return boardNode; }

    std::vector<TangramTile*> tiles;  ///< pieces of the last load, each retained by the map

protected:
    friend class engine::CreateAccess;
    TangramMap() = default;

private:
    /// Solved state cached from the settings store.
    enum DoneState { DONE_UNREAD = -1, DONE_NO = 1, DONE_YES = 2 };
    void readDoneState(const std::string& worldName);
    void releaseTiles();
    int buildPieceImages(const DrawnLooks& kept);
    void orderTray(const std::vector<int>& kept);
    int buildSilhouette();
    void forEachGrownTriangle(bool yUp,
                              const std::function<void(const engine::Vec2 (&)[3])>& fn) const;

    int mapWidth = 0;
    int mapHeight = 0;
    std::unique_ptr<TangramBoard> board;
    int doneState = DONE_UNREAD;
    engine::Node* boardNode = nullptr;
    TangramColourPool colourPool;
    DrawnLooks keptLooks;
    bool imagesEnabled = true;
};
