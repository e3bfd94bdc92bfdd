#pragma once
// Keyed timers per node and per-frame update callbacks. A node's timers run only while the
// node is running (in the running scene) and not paused; changes during an update are safe.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

class Scheduler {
public:
    using Callback = std::function<void(float)>;

    /// Schedules (or reschedules) `key` on `target`. `repeat` counts runs after the first.
    void schedule(Node* target, Callback callback, float interval, unsigned int repeat, float delay,
                  const std::string& key);
    void unschedule(Node* target, const std::string& key);
    bool isScheduled(const Node* target, const std::string& key) const;
    void unscheduleAllForTarget(Node* target);
    /// Per-frame update() of `target`.
    void scheduleUpdate(Node* target);
    void unscheduleUpdate(Node* target);
    /// A callback not tied to a node (e.g. the action manager); runs every frame before timers.
    void addSystemUpdate(std::function<void(float)> callback) {
        systemUpdates_.push_back(std::move(callback));
    }

    /// Runs one frame's updates and timers.
    void update(float dt);
    /// Number of live timers (tests, leak checks).
    std::size_t timerCount() const;
    /// Seconds of game time until the next timer with a set time (a delay, an interval, a
    /// frame-counted repeat) fires: 0 when one fires in the next frame, infinity when none
    /// waits. Timers repeating forever every frame are polls and are left out.
    float secondsUntilNextTimer() const;
    /// True when something must run every frame: a per-frame update() of a running node, or a
    /// system update.
    bool hasPerFrameUpdates() const;

private:
    struct Timer {
        Node* target = nullptr;
        std::string key;
        // Shared so a timer can be fired without copying its callable (copies allocate).
        std::shared_ptr<Callback> callback;
        float interval = 0;
        unsigned int repeat = 0;
        float delay = 0;
        float elapsed = 0;
        unsigned int timesRun = 0;
        bool delayDone = false;
        bool removed = false;
    };
    struct UpdateEntry {
        Node* target = nullptr;
        bool removed = false;
    };
    bool canRun(const Node* target) const;
    void runTimer(Timer& timer, float dt);
    void sweep();

    std::vector<Timer> timers_;
    std::vector<UpdateEntry> updates_;
    std::vector<std::function<void(float)>> systemUpdates_;
    int updating_ = 0;
    float timeScale_ = 1.0f;
};

}  // namespace engine
