#pragma once
// Where the parts of the Tangram play screen go: the tray of pieces at the bottom above the
// banner, the map fitted between the tray and the top bar, and the stretched backdrop behind
// the map. When the banner grows, the tray and the map move up with it.
namespace engine {
class Node;
class Sprite;
}  // namespace engine
class TangramMap;

class TangramPlayLayout {
public:
    /// Adds the backdrop to `scene` (nothing when its image is missing; the clear colour
    /// shows instead).
    void buildBackground(engine::Node& scene);
    /// Adds the empty tray to `scene`.
    void buildTray(engine::Node& scene);
    /// Empties the tray for a new map and gives it a fresh layer for the piece borders.
    void resetTray();
    /// Puts the pieces of `map` into their tray slots and fits the map above the tray, below
    /// a top bar `barHeight` high, with the banner's room kept.
    void layOut(TangramMap& map, float barHeight);
    /// Follows a banner that grew since the last layout; `map` may be null.
    void followBanner(TangramMap* map, float barHeight);
    /// Takes the piece borders off the tray.
    void clearBorders();

    engine::Node* getTrayNode() const { return trayNode; }
    /// Height of the tray the last layout made.
    float getTrayHeight() const { return trayHeight; }
    int getBannerHeight() const { return bannerHeight; }

private:
    void placeMapAndBackdrop(TangramMap& map, float barHeight, float minAxisScale);

    engine::Node* borderLayer = nullptr;
    engine::Node* trayNode = nullptr;  // children of the scene
    engine::Sprite* background = nullptr;
    int bannerHeight = 0;
    float trayHeight = 0;
};
