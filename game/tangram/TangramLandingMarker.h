#pragma once
// Where a dragged piece would land while the magnet is off: a translucent rectangle over the
// cells it would cover, clipped to the silhouette, tinted by whether the piece may lie there.
#include "engine/core/Math.h"

namespace engine {
class ClippingNode;
class ColorLayer;
}  // namespace engine
class TangramMap;
class TangramTile;

class TangramLandingMarker {
public:
    static constexpr engine::Color3B VALID_COLOUR{53, 203, 217};
    static constexpr engine::Color3B INVALID_COLOUR{255, 0, 96};
    static constexpr uint8_t OPACITY = 51;

    /// Puts the marker into `map`'s board node, clipped to the silhouette; nothing when the map
    /// has no board node. Forgets any earlier map's marker.
    void attachTo(TangramMap* map);
    /// Forgets the marker (its map went).
    void detach();
    /// Shows the marker (only while the magnet is off); false hides it and forgets the piece it
    /// was sized for.
    void setVisible(bool visible);
    /// Moves the marker over the cells `piece` would cover at grid (gx, gy); nothing with the
    /// magnet on.
    void moveTo(const TangramTile* piece, int gx, int gy, bool valid);

    engine::ClippingNode* getOverlay() const { return overlay; }
    engine::ColorLayer* getLayer() const { return layer; }
    bool isValid() const { return valid; }

private:
    TangramMap* map = nullptr;
    engine::ClippingNode* overlay = nullptr;
    engine::ColorLayer* layer = nullptr;
    const TangramTile* sizedFor = nullptr;
    bool valid = true;
};
