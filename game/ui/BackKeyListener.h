#pragma once
// The back key for one screen: listens on its node (scene-graph priority, so a screen only hears
// it while on screen) and runs the screen's back action when the key is released.
#include <functional>

namespace engine {
class EventListenerKeyboard;
class Node;
}  // namespace engine

class BackKeyListener {
public:
    /// Starts listening on `node` unless this already listens.
    void start(engine::Node* node, std::function<void()> onBack);
    /// Stops listening (nothing when not listening).
    void stop();

private:
    engine::EventListenerKeyboard* listener = nullptr;
};
