#pragma once
// The short picture messages of Blocktris: the banner across the board, the praise words of a
// multi-line clear and the highscore message. Each removes itself when its animation ends.
#include <functional>

#include "engine/core/Math.h"
#include "game/blocktris/TenTenRunRules.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace tenten {

constexpr int BANNER_Z = 100;
constexpr int PRAISE_Z = 101;
constexpr int PRAISE_TOP_Z = 102;

/// The banner across the screen at height `y` (parent space), after `delay` seconds;
/// `onFinished` (may be empty) runs when it has faded, just before it is removed.
engine::Sprite* showBanner(engine::Node* parent, float y, float visibleWidth, float delay,
                           std::function<void()> onFinished = {});
/// The praise word of `kind` centred on `centre` (nothing for Praise::None).
void showPraise(engine::Node* parent, Praise kind, const engine::Vec2& centre);
/// The highscore message with its own banner, after `delay` seconds.
void showHighscore(engine::Node* parent, const engine::Vec2& centre, float visibleWidth,
                   float delay);

}  // namespace tenten
