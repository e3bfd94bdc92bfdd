#pragma once
// The colours of the Tangram pieces: each piece's gradient pair (the start colour is also its
// flat colour in the tray) and the tint of a tray shape whose piece is out on the map.
#include <array>

#include "engine/core/Math.h"

struct TangramColourPair {
    engine::Color3B start;
    engine::Color3B end;
};

/// Gradient pair k belongs to colour index k.
inline constexpr std::array<TangramColourPair, 18> PIECE_COLOURS{{
    {{255, 106, 144}, {229, 99, 189}},
    {{254, 136, 88}, {239, 96, 128}},
    {{250, 184, 85}, {242, 136, 83}},
    {{236, 211, 75}, {239, 167, 63}},
    {{194, 198, 53}, {140, 178, 63}},
    {{68, 227, 149}, {50, 195, 168}},
    {{55, 199, 224}, {101, 135, 209}},
    {{183, 133, 238}, {126, 122, 214}},
    {{241, 128, 210}, {173, 104, 191}},
    {{160, 157, 152}, {157, 113, 142}},
    {{215, 156, 126}, {185, 123, 116}},
    {{255, 146, 87}, {236, 108, 94}},
    {{205, 209, 139}, {152, 168, 126}},
    {{220, 212, 70}, {176, 181, 84}},
    {{108, 229, 107}, {56, 192, 122}},
    {{98, 224, 207}, {65, 179, 207}},
    {{132, 207, 228}, {151, 150, 201}},
    {{150, 169, 144}, {147, 139, 113}},
}};

/// Tint of the tray shape while its piece is out of the tray.
inline constexpr engine::Color3B PLACED_COLOUR{124, 111, 103};

/// The pair of colour index `index` (taken modulo the palette size).
inline const TangramColourPair& pieceColours(int index) {
    const int n = static_cast<int>(PIECE_COLOURS.size());
    return PIECE_COLOURS[static_cast<std::size_t>(((index % n) + n) % n)];
}
