#pragma once
// The one table of which class builds which screen of the scene flow.

/// Fills SceneFlow with the collection's screens (start-up, and tests that switch screens).
void fillSceneFlow();
