#pragma once
// Which screen a start-up opens on when the last process was killed in the middle of a game:
// the game's scene with the stored state, as the screens build it.

namespace engine {
class Scene;
}

class GameResume {
public:
    /// The game a killed process left, exactly as it was; null when none is stored or the
    /// stored one no longer fits (it is then dropped with a log line).
    static engine::Scene* sceneToResume();
};
