#pragma once
// Runs the actions of every node once per frame. Actions of a node that is not running or is
// paused wait; adding or removing actions from inside an action is safe.
#include <cstddef>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    ~ActionManager();
    /// Starts `action` on `target` (retains it).
    void addAction(Action* action, Node* target);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    std::size_t actionCount() const;
    /// Steps every running action by `dt` seconds.
    void update(float dt);

private:
    struct Entry {
        Action* action = nullptr;
        Node* target = nullptr;
        bool removed = false;
    };
    void markRemoved(Entry& entry);
    void sweep();
    std::vector<Entry> entries_;
    int updating_ = 0;
};

}  // namespace engine
