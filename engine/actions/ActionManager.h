#pragma once
// Runs the actions of every node once per frame. Actions of a node that is not running or is
// paused wait; adding or removing actions from inside an action is safe.
//
// Each node's actions are also listed under the node, so removing or finding a node's actions
// costs in proportion to that node's own actions: tearing down a tree of many animated nodes
// stays linear.
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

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
    using TargetList = std::vector<Entry*>;

    const TargetList* actionsOf(const Node* target) const;
    void markRemoved(Entry& entry);
    void unlistFromTarget(const Entry& entry);
    void removeFromTargetIf(Node* target, int tag, bool firstOnly);
    void sweepIfWorthIt();
    void sweep();

    std::vector<std::unique_ptr<Entry>> entries_;           // in the order actions were added
    std::unordered_map<const Node*, TargetList> byTarget_;  // live entries only
    std::size_t removedCount_ = 0;                          // removed entries still in entries_
    int updating_ = 0;
};

}  // namespace engine
