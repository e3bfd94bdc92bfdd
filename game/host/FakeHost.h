#pragma once
// A scriptable stand-in for the host: answers every known host method from a script (or with
// the method's default) and records every call, in memory and optionally in a call-log file.
#include <memory>
#include <string>
#include <vector>

#include "game/host/FakeHostScript.h"
#include "game/host/HostRegistry.h"

class FakeHost {
public:
    /// One recorded call: the method name and its argument as written in the call log.
    struct Call {
        std::string method;
        std::string argument;
        bool operator==(const Call&) const = default;
    };

    explicit FakeHost(FakeHostScript script = {});

    /// Writes each call as one flushed line to the file at `path` (created anew); false when the
    /// file cannot be written (calls are then recorded in memory only).
    bool openCallLog(const std::string& path);

    /// Registers every known host method except those the script marks missing. The handlers
    /// share this fake's state, so they stay safe even after the fake object is gone.
    void install(HostRegistry& registry) const;

    /// Replaces the answers of one method (C++ tests script the fake directly).
    void setAnswers(const std::string& method, std::vector<HostValue> answers);

    /// Every call so far, in order.
    const std::vector<Call>& calls() const;
    /// Number of calls of `method` so far.
    int callCount(const std::string& method) const;
    /// Arguments of the calls of `method`, in order.
    std::vector<std::string> argumentsOf(const std::string& method) const;
    void clearCalls();

private:
    struct State;
    std::shared_ptr<State> state_;
};
