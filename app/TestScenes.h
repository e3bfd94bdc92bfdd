#pragma once
// Small scenes of the engine alone, for checking the window, drawing and scripted input
// without the game, and game screens on prepared states that play would take long to reach
// (--test-scene NAME).
#include <string>

namespace engine {
class Scene;
}

/// The scene called `name`, or null when there is none. "drag": a teal box that follows the
/// finger; "colors": the palette and a few shapes, to check the window draws; "demo": every
/// drawing facility of the engine; "blocktris_clear": Blocktris on a full board, the piece in
/// slot 0 completes four rows when its foot is dropped on cell (0, 0); "blocktris_levelend":
/// Blocktris where, once the single tile in slot 0 is dropped on cell (0, 0), nothing fits and
/// the level-end panel opens.
engine::Scene* createTestScene(const std::string& name);
/// Names accepted by createTestScene, for --help.
const char* testSceneNames();
