/*
 * Holds each added action in an entry that sits in two structures: entries_, which fixes the
 * stepping order, and byTarget_, which finds the actions of one node. markRemoved stops and
 * releases the action and unlists the entry at once, but leaves it flagged in entries_. sweep
 * frees flagged entries later, and not while update is looping over them by index. Targets are
 * kept as raw pointers, so a node's actions have to be removed before the node is destroyed.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>
#include <iterator>

#include "engine/actions/Action.h"
#include "engine/core/Node.h"

namespace engine {

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    for (const auto& e : entries_) {
        // Removed entries gave back their reference in markRemoved; a second release would
        // unbalance the count.
        if (!e->removed && e->action) e->action->release();
    }
}

const ActionManager::TargetList* ActionManager::actionsOf(const Node* target) const {
    const auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : &it->second;
}

void ActionManager::addAction(Action* action, Node* target) {
    if (!action || !target) return;
    action->retain();
    entries_.push_back(std::make_unique<Entry>(Entry{action, target, false}));
    byTarget_[target].push_back(entries_.back().get());
    // Comes last, so a lookup or count made during the start already sees the action.
    action->startWithTarget(target);
}

void ActionManager::unlistFromTarget(const Entry& entry) {
    const auto it = byTarget_.find(entry.target);
    if (it == byTarget_.end()) return;
    TargetList& list = it->second;
    list.erase(std::remove(list.begin(), list.end(), &entry), list.end());
    // Dropping the empty list lets actionsOf return null for an idle node; a pointer from
    // actionsOf may dangle after this.
    if (list.empty()) byTarget_.erase(it);
}

void ActionManager::markRemoved(Entry& e) {
    if (e.removed) return;
    // Flagged and unlisted before stop() runs, so a removal made from inside stop() skips this
    // entry and the reference is given back once.
    e.removed = true;
    ++removedCount_;
    unlistFromTarget(e);
    Action* action = e.action;
    action->stop();
    action->release();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    if (const TargetList* list = actionsOf(action->getTarget())) {
        TargetList matching;
        std::copy_if(list->begin(), list->end(), std::back_inserter(matching),
                     [action](const Entry* e) { return e->action == action; });
        if (!matching.empty()) {
            for (Entry* e : matching) markRemoved(*e);
            sweepIfWorthIt();
            return;
        }
    }
    // Not under its current target (it was re-targeted after being added): look everywhere.
    for (const auto& e : entries_) {
        if (!e->removed && e->action == action) markRemoved(*e);
    }
    sweepIfWorthIt();
}

void ActionManager::removeFromTargetIf(Node* target, int tag, bool firstOnly) {
    const TargetList* list = actionsOf(target);
    if (!list) return;
    // A copy: stopping an action may add or remove actions of the same target.
    const TargetList matching = *list;
    for (Entry* e : matching) {
        if (e->removed || e->action->getTag() != tag) continue;
        markRemoved(*e);
        if (firstOnly) break;
    }
    sweepIfWorthIt();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    const auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return;
    // With the whole list taken out first, unlistFromTarget below normally finds no list and
    // returns, instead of doing a linear erase for each entry.
    const TargetList list = std::move(it->second);
    byTarget_.erase(it);
    for (Entry* e : list) markRemoved(*e);
    sweepIfWorthIt();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    removeFromTargetIf(target, tag, true);
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    removeFromTargetIf(target, tag, false);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (const TargetList* list = actionsOf(target)) {
        for (const Entry* e : *list) {
            if (e->action->getTag() == tag) return e->action;
        }
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const TargetList* list = actionsOf(target);
    return list ? list->size() : 0;
}

std::size_t ActionManager::actionCount() const { return entries_.size() - removedCount_; }

void ActionManager::update(float dt) {
    ++updating_;
    // Fixed here, so actions added during this update get their first step in the next one.
    // Appending may move the pointers in entries_, but not the Entry objects.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *entries_[i];
        if (entry.removed) continue;
        Node* target = entry.target;
        if (!target->isRunning() || target->isPaused()) continue;
        Action* action = entry.action;
        // Both are held because the step may drop the last other reference to either.
        action->retain();
        target->retain();
        action->step(dt);
        // The step may have removed this entry (stopAllActions from a call-back); entries are
        // never freed while updating, so the reference stays valid.
        if (!entry.removed && action->isDone()) markRemoved(entry);
        target->release();
        action->release();
    }
    --updating_;
    if (!updating_ && removedCount_ > 0) sweep();
}

// With 10 entries, 5 removed ones stay (10 > 10 fails); a sixth brings the sweep (12 > 10).
void ActionManager::sweepIfWorthIt() {
    // Removals outside a frame are collected until they make up half the list, so removing
    // the actions of many nodes one by one costs linear time in all.
    if (!updating_ && removedCount_ * 2 > entries_.size()) sweep();
}

void ActionManager::sweep() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const std::unique_ptr<Entry>& e) { return e->removed; }),
                   entries_.end());
    removedCount_ = 0;
}

}  // namespace engine
