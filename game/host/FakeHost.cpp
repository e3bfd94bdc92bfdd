/*
 * Plays the host for tests. install() registers a handler for each known method, and each call
 * passes through State::handle(), which records it in memory, passes it to the log and then picks
 * the scripted answer. The handlers share State with the fake, so setAnswers() and clearCalls()
 * take effect after installation too.
 */
#include "game/host/FakeHost.h"

#include <map>

#include "game/host/HostCallLog.h"
#include "game/host/HostMethods.h"

struct FakeHost::State {
    FakeHostScript script;
    std::map<std::string, size_t> nextAnswer;
    std::vector<Call> calls;
    HostCallLog log;

    // With answers {false, false, true} the index runs 0, 1, 2 and then stays at 2. A method with
    // no list or an empty one gives its fallback.
    HostValue answer(const HostMethod& method) {
        const std::string name(method.name);
        auto it = script.answers.find(name);
        if (it == script.answers.end() || it->second.empty()) {
            return method.fallback;
        }
        // The first lookup inserts a position of 0.
        size_t& next = nextAnswer[name];
        const HostValue value = it->second[next];
        if (next + 1 < it->second.size()) {
            ++next;
        }
        return value;
    }

    HostValue handle(const HostMethod& method, const HostArg& arg) {
        const std::string name(method.name);
        calls.push_back({name, HostCallLog::formatArgument(arg)});
        log.write(name, arg);
        return answer(method);
    }
};

FakeHost::FakeHost(FakeHostScript script) : state_(std::make_shared<State>()) {
    state_->script = std::move(script);
}

bool FakeHost::openCallLog(const std::string& path) {
    return state_->log.open(path, HostCallLog::Mode::TRUNCATE);
}

void FakeHost::install(HostRegistry& registry) const {
    for (const HostMethod& method : HostMethods::all()) {
        const std::string name(method.name);
        if (state_->script.missing.count(name)) {
            // Removing the entry also drops a handler registered earlier under that name.
            registry.remove(name);
            continue;
        }
        const HostMethod* m = &method;  // the table lives for the whole process
        registry.add(name, method.arg, method.result,
                     [state = state_, m](const HostArg& arg) { return state->handle(*m, arg); });
    }
}

void FakeHost::setAnswers(const std::string& method, std::vector<HostValue> answers) {
    state_->script.answers[method] = std::move(answers);
    // The old position could lie past the end of a shorter new list, so counting restarts at the
    // first answer.
    state_->nextAnswer.erase(method);
}

const std::vector<FakeHost::Call>& FakeHost::calls() const { return state_->calls; }

int FakeHost::callCount(const std::string& method) const {
    int n = 0;
    for (const Call& c : state_->calls) {
        n += c.method == method ? 1 : 0;
    }
    return n;
}

std::vector<std::string> FakeHost::argumentsOf(const std::string& method) const {
    std::vector<std::string> out;
    for (const Call& c : state_->calls) {
        if (c.method == method) {
            out.push_back(c.argument);
        }
    }
    return out;
}

void FakeHost::clearCalls() { state_->calls.clear(); }
