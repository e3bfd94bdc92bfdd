#pragma once
// What a listener is told about the event being delivered to it.
namespace engine {

class Node;

enum class KeyCode { BACK, ENTER, SPACE, OTHER };

class Event {
public:
    /// Stops delivery to the listeners after this one.
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

private:
    bool stopped_ = false;
};

}  // namespace engine
