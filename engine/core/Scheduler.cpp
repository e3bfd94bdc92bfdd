#include "engine/core/Scheduler.h"

#include <algorithm>
#include <limits>

#include "engine/core/Node.h"

namespace engine {
namespace {
// Fixed steps of 1/60 s add up to slightly less than whole seconds in float; without this a
// 1 s timer would fire one frame late.
constexpr float TIMER_EPSILON = 1e-4f;
}  // namespace

void Scheduler::schedule(Node* target, Callback callback, float interval, unsigned int repeat,
                         float delay, const std::string& key) {
    for (Timer& t : timers_) {
        if (!t.removed && t.target == target && t.key == key) {
            // Rescheduling a key keeps one timer: the newest settings win.
            t.callback = std::make_shared<Callback>(std::move(callback));
            t.interval = interval;
            t.repeat = repeat;
            t.delay = delay;
            return;
        }
    }
    Timer t;
    t.target = target;
    t.key = key;
    t.callback = std::make_shared<Callback>(std::move(callback));
    t.interval = interval;
    t.repeat = repeat;
    t.delay = delay;
    t.delayDone = delay <= 0.0f;
    timers_.push_back(std::move(t));
}

void Scheduler::unschedule(Node* target, const std::string& key) {
    for (Timer& t : timers_) {
        if (!t.removed && t.target == target && t.key == key) t.removed = true;
    }
    if (!updating_) sweep();
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
    return std::any_of(timers_.begin(), timers_.end(), [&](const Timer& t) {
        return !t.removed && t.target == target && t.key == key;
    });
}

void Scheduler::unscheduleAllForTarget(Node* target) {
    for (Timer& t : timers_) {
        if (t.target == target) t.removed = true;
    }
    for (UpdateEntry& u : updates_) {
        if (u.target == target) u.removed = true;
    }
    if (!updating_) sweep();
}

void Scheduler::scheduleUpdate(Node* target) {
    for (const UpdateEntry& u : updates_) {
        if (!u.removed && u.target == target) return;
    }
    updates_.push_back({target, false});
}

void Scheduler::unscheduleUpdate(Node* target) {
    for (UpdateEntry& u : updates_) {
        if (u.target == target) u.removed = true;
    }
    if (!updating_) sweep();
}

bool Scheduler::canRun(const Node* target) const {
    return target && target->isRunning() && !target->isPaused();
}

void Scheduler::update(float dt) {
    dt *= timeScale_;
    ++updating_;
    for (auto& system : systemUpdates_) system(dt);
    // Entries added during this frame wait for the next one.
    const std::size_t updateCount = updates_.size();
    for (std::size_t i = 0; i < updateCount; ++i) {
        if (updates_[i].removed || !canRun(updates_[i].target)) continue;
        Node* target = updates_[i].target;
        target->retain();
        target->update(dt);
        target->release();
    }
    const std::size_t timerCount = timers_.size();
    for (std::size_t i = 0; i < timerCount; ++i) {
        if (timers_[i].removed || !canRun(timers_[i].target)) continue;
        runTimer(timers_[i], dt);
    }
    --updating_;
    if (!updating_) sweep();
}

void Scheduler::runTimer(Timer& timerRef, float dt) {
    // The callback may add timers (reallocating the vector): work on an index, not a reference.
    const std::size_t index = static_cast<std::size_t>(&timerRef - timers_.data());
    timers_[index].elapsed += dt;
    Timer& t = timers_[index];
    float fireDt = 0.0f;
    if (!t.delayDone) {
        if (t.elapsed + TIMER_EPSILON < t.delay) return;
        fireDt = t.elapsed;
        t.elapsed = std::max(0.0f, t.elapsed - t.delay);
        t.delayDone = true;
    } else {
        if (t.interval > 0.0f && t.elapsed + TIMER_EPSILON < t.interval) return;
        fireDt = t.elapsed;
        t.elapsed = t.interval > 0.0f ? std::max(0.0f, t.elapsed - t.interval) : 0.0f;
        if (t.elapsed >= t.interval) t.elapsed = 0.0f;  // never fire twice for one long frame
    }
    const bool last = t.repeat != Node::REPEAT_FOREVER && t.timesRun >= t.repeat;
    ++t.timesRun;
    if (last) t.removed = true;
    Node* target = t.target;
    std::shared_ptr<Callback> callback = t.callback;  // kept alive: it may reschedule its own key
    target->retain();
    (*callback)(fireDt);
    target->release();
}

void Scheduler::sweep() {
    timers_.erase(
        std::remove_if(timers_.begin(), timers_.end(), [](const Timer& t) { return t.removed; }),
        timers_.end());
    updates_.erase(std::remove_if(updates_.begin(), updates_.end(),
                                  [](const UpdateEntry& u) { return u.removed; }),
                   updates_.end());
}

std::size_t Scheduler::timerCount() const {
    return static_cast<std::size_t>(
        std::count_if(timers_.begin(), timers_.end(), [](const Timer& t) { return !t.removed; }));
}

float Scheduler::secondsUntilNextTimer() const {
    float soonest = std::numeric_limits<float>::infinity();
    if (timeScale_ <= 0.0f) {
        return soonest;  // the game clock stands still
    }
    for (const Timer& t : timers_) {
        if (t.removed || !canRun(t.target)) {
            continue;  // a node that starts running again does so inside a frame
        }
        float remaining = 0.0f;
        if (!t.delayDone) {
            remaining = t.delay - t.elapsed;
        } else if (t.interval > 0.0f) {
            remaining = t.interval - t.elapsed;
        } else if (t.repeat == Node::REPEAT_FOREVER) {
            continue;  // an every-frame poll: it decides nothing by the clock
        }
        // Fires in the frame whose step brings it within the firing tolerance.
        remaining = std::max(0.0f, remaining - TIMER_EPSILON);
        soonest = std::min(soonest, remaining / timeScale_);
    }
    return soonest;
}

bool Scheduler::hasPerFrameUpdates() const {
    if (!systemUpdates_.empty()) {
        return true;
    }
    return std::any_of(updates_.begin(), updates_.end(),
                       [this](const UpdateEntry& u) { return !u.removed && canRun(u.target); });
}

}  // namespace engine
