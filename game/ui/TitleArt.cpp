/*
 * Holds the picture names, icon anchors and colours of the title's cards, and looks them up by
 * index. The lookups return references into these constant tables and accept any int: pack indices
 * are clamped to the ends, while colour indices wrap round.
 */
#include "game/ui/TitleArt.h"

#include <algorithm>

// Row i belongs with row i of slotAnchors, so a new pack needs a row in both tables and a higher
// SLOT_ASSET_COUNT. A row left out here would hold null names.
const std::array<SlotAsset, SLOT_ASSET_COUNT> slotAssets{{
    {"slot1Main.png", "slot1BarMiddle.png", "slot1BarEnd.png", "slot1Icon.png"},
    {"slot2Main.png", "slot2BarMiddle.png", "slot2BarEnd.png", "slot2Icon.png"},
    {"slot3Main.png", "slot3BarMiddle.png", "slot3BarEnd.png", "slot3Icon.png"},
    {"slot4Main.png", "slot4BarMiddle.png", "slot4BarEnd.png", "slot4Icon.png"},
    {"slot5Main.png", "slot5BarMiddle.png", "slot5BarEnd.png", "slot5Icon.png"},
    {"slot6Main.png", "slot6BarMiddle.png", "slot6BarEnd.png", "slot6Icon.png"},
    {"slot7Main.png", "slot7BarMiddle.png", "slot7BarEnd.png", "slot7Icon.png"},
    {"slot8Main.png", "slot8BarMiddle.png", "slot8BarEnd.png", "slot8Icon.png"},
}};

// Index 3 moves its anchor slightly to the right and index 7 uses the bottom left corner; the
// others are centred.
const std::array<engine::Vec2, SLOT_ASSET_COUNT> slotAnchors{{
    {0.5f, 0.5f},
    {0.5f, 0.5f},
    {0.5f, 0.5f},
    {0.6f, 0.5f},
    {0.5f, 0.5f},
    {0.5f, 0.5f},
    {0.5f, 0.5f},
    {0.0f, 0.0f},
}};

const std::array<PkgColorSet, PKG_COLOR_SET_COUNT> pkgColorSets{{
    {{165, 191, 73}, {149, 181, 72}, {134, 169, 74}},
    {{64, 188, 184}, {58, 176, 177}, {50, 156, 163}},
    {{255, 83, 128}, {248, 70, 129}, {231, 60, 128}},
    {{240, 160, 33}, {235, 147, 32}, {227, 132, 40}},
    {{159, 122, 242}, {141, 108, 234}, {128, 103, 219}},
    {{49, 173, 225}, {44, 158, 217}, {44, 142, 199}},
    {{190, 117, 86}, {182, 101, 74}, {173, 88, 69}},
    {{36, 188, 159}, {31, 172, 154}, {25, 154, 143}},
    {{255, 146, 50}, {247, 131, 46}, {231, 104, 34}},
    {{255, 82, 115}, {243, 66, 107}, {219, 50, 110}},
    {{121, 118, 255}, {117, 103, 244}, {112, 94, 220}},
    {{42, 170, 189}, {50, 156, 181}, {34, 135, 168}},
    {{149, 182, 123}, {133, 172, 115}, {115, 158, 100}},
    {{183, 103, 133}, {172, 92, 128}, {146, 79, 112}},
}};

const PkgColorSet LOCKED_PKG_COLORS{{87, 82, 83}, {82, 75, 77}, {70, 66, 67}};

namespace {
int clampIndex(int index, int count) { return std::clamp(index, 0, count - 1); }
}  // namespace

const PkgColorSet& pkgColorSetFor(int k) {
    // The remainder of a negative number is negative in C++, hence the second step: -1 gives -1,
    // then 13, the last set. 14 gives 0, the first.
    const int i = ((k % PKG_COLOR_SET_COUNT) + PKG_COLOR_SET_COUNT) % PKG_COLOR_SET_COUNT;
    return pkgColorSets[static_cast<std::size_t>(i)];
}

const SlotAsset& slotAssetFor(int index) {
    // Index -1 gives the first row and 8 the last. slotAnchorFor() clamps in the same way, so
    // picture and anchor stay a pair.
    return slotAssets[static_cast<std::size_t>(clampIndex(index, SLOT_ASSET_COUNT))];
}

const engine::Vec2& slotAnchorFor(int index) {
    return slotAnchors[static_cast<std::size_t>(clampIndex(index, SLOT_ASSET_COUNT))];
}
