#pragma once
// The panel art both level-end panels stand on: a box of two end caps with a stretched middle,
// the ribbon across its top, and where the parts both panels show sit on it (panel units).
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

struct LevelEndPanelFrame {
    static constexpr float WIDTH = 802;
    static constexpr int BOX_Z = 1;
    static constexpr int RIBBON_Z = 2;
    static constexpr int MENU_Z = 3;
    static constexpr int TITLE_Z = 5;
    static constexpr int TEXT_Z = 10;
    static constexpr int XP_LABEL_Z = 101;
    static constexpr float TITLE_Y = 555;
    static constexpr float TITLE_SIZE = 75;
    static constexpr engine::Vec2 XP_LABEL_AT{118, 510};
    static constexpr float XP_LABEL_SIZE = 30;
    static constexpr float BUTTON_Y = 40;
    static constexpr float SIDE_BUTTON_GAP = 15;  ///< between the middle button and its neighbours
    static constexpr float PRESSED_DROP = 5;  ///< a pressed button's caption sits this much lower
    static constexpr engine::Vec2 EYE_ICON_AT{99, 110};
    static constexpr engine::Vec2 EYE_ICON_PRESSED_AT{99, 100};
    static constexpr engine::Color3B PALE_TEXT{248, 243, 228};

    /// A new frame: `outer` (anchor middle) is what the caller places and shows; `box` (anchor
    /// middle, at the centre of `outer`, under `boxTag`) holds the box art at BOX_Z.
    static LevelEndPanelFrame create(int boxTag);
    /// The ribbon across the top of the box, added to `outer` at RIBBON_Z under `tag`, at scale 1
    /// for the caller to animate to fittedScale().
    engine::Sprite* addRibbon(int tag) const;
    /// The scale at which `ribbon` spans `visibleWidth`.
    static float fittedScale(const engine::Sprite* ribbon, float visibleWidth);
    /// One picture of a side button: the plate `frame` with `icon` at `iconAt` on it.
    static engine::Node* iconButtonPicture(const char* frame, const char* icon,
                                           const engine::Vec2& iconAt);
    /// "+12XP" for 12: the experience a level end gives, over the box's corner.
    static std::string xpText(int xp);

    engine::Node* outer = nullptr;
    engine::Node* box = nullptr;
    engine::Size size;  ///< of both nodes: WIDTH by the box art's height
};
