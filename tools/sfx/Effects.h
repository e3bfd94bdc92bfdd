#pragma once
// The game's eleven effects as synthesizer recipes.

#include <vector>

#include "Synth.h"

namespace sfx {

/// Every effect, in the game's id order (button press first).
const std::vector<Effect>& gameEffects();

}  // namespace sfx
