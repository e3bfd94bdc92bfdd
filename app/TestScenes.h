#pragma once
// Small scenes of the engine alone, for checking the window, drawing and scripted input
// without the game (--test-scene NAME).
#include <string>

namespace engine {
class Scene;
}

/// The scene called `name`, or null when there is none. "drag": a teal box that follows the
/// finger; "colors": the palette and a few shapes, to check the window draws; "demo": every
/// drawing facility of the engine.
engine::Scene* createTestScene(const std::string& name);
/// Names accepted by createTestScene, for --help.
const char* testSceneNames();
