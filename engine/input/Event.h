#pragma once
// What a listener is told about the event being delivered to it.
namespace engine {

class Node;

enum class KeyCode { BACK, ENTER, SPACE, OTHER };

class Event {
public:
    /// The node whose listener is receiving the event (null for fixed-priority listeners).
    Node* getCurrentTarget() const { return currentTarget_; }
    void setCurrentTarget(Node* node) { currentTarget_ = node; }
    /// Stops delivery to the listeners after this one.
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

private:
    Node* currentTarget_ = nullptr;
    bool stopped_ = false;
};

}  // namespace engine
