#pragma once
// The art tables of the title's cards: each pack's plate, bar and icon frames with the icon's
// anchor, and the fourteen colour sets of the entry cards.
#include <array>

#include "engine/core/Math.h"

/// Frames of one pack card, by pack index.
struct SlotAsset {
    const char* mainPlate;
    const char* barMiddle;
    const char* barEnd;
    const char* icon;
};

/// Light, middle and dark colour of an entry card.
struct PkgColorSet {
    engine::Color3B light;
    engine::Color3B middle;
    engine::Color3B dark;
};

inline constexpr int SLOT_ASSET_COUNT = 8;
extern const std::array<SlotAsset, SLOT_ASSET_COUNT> slotAssets;
extern const std::array<engine::Vec2, SLOT_ASSET_COUNT> slotAnchors;

inline constexpr int PKG_COLOR_SET_COUNT = 14;
extern const std::array<PkgColorSet, PKG_COLOR_SET_COUNT> pkgColorSets;
/// Greys of a locked special entry.
extern const PkgColorSet LOCKED_PKG_COLORS;

/// The colour set of card `k` (sets repeat after fourteen).
const PkgColorSet& pkgColorSetFor(int k);
/// The art row of pack `index` (clamped into the table).
const SlotAsset& slotAssetFor(int index);
const engine::Vec2& slotAnchorFor(int index);
