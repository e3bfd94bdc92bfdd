#pragma once
// Drawing for the Tangram top bar: its button pictures (a coloured plate with an icon, raised
// on a shadow or flat as when pressed) and the fitting of a map caption into the room beside
// the buttons. Plain builders, so the bar only places what they make.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

namespace tangram_top_bar {

/// Frame of the button plate.
constexpr const char* BUTTON_FRAME = "interfaceButtonTopTangram.png";

/// The plate of `colour` and opacity `plateOpacity` with `icon` tinted `tint`, lifted on a
/// dark copy of itself; the icon sprite goes to `iconOut` when it is not null.
engine::Node* raisedPicture(const engine::Color3B& colour, const char* icon,
                            const engine::Color3B& tint, uint8_t plateOpacity,
                            engine::Sprite** iconOut);
/// The same plate lying flat, as a pressed button shows it.
engine::Node* flatPicture(const engine::Color3B& colour, const char* icon,
                          const engine::Color3B& tint, uint8_t plateOpacity,
                          engine::Sprite** iconOut);
/// Places `label` (anchored at its middle) between `left` and `right`, at `centre` if it fits;
/// else moved in, shrunk evenly down to a floor, and ended in an ellipsis.
void fitCaption(engine::Label* label, float left, float right, float centre);

}  // namespace tangram_top_bar
