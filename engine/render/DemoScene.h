#pragma once
// A scene that shows every drawing facility at once (gradient, colour layer, sprites with
// tint and flips, nine-slice, draw node, nested clipping, render texture, labels, rich text,
// a menu) from generated pictures, so the window and renderer can be checked with no art.
#include <string>

#include "engine/core/Scene.h"

namespace engine {

/// Lays out on the Director's visible area. `fontFile` (an asset name) is used for the texts;
/// when it cannot be loaded the texts are left out.
Scene* createRenderDemoScene(const std::string& fontFile = "fonts/TitilliumWeb-Bold.ttf");

}  // namespace engine
