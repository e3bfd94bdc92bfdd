/*
 * Stores handlers by method name and runs one only when the caller's argument and result kinds
 * equal the registered ones. The typed helpers wrap a plain function into the common handler shape
 * and pass it to add(). A mismatch comes back from call() as nullopt, so the caller decides what
 * to use instead.
 */
#include "game/host/HostRegistry.h"

#include <utility>

HostResultKind hostResultKindOf(const HostValue& value) {
    // The numbers are positions in HostValue: monostate 0, bool 1, int32_t 2, float 3. Reordering
    // that variant means changing these cases too.
    switch (value.index()) {
        case 1:
            return HostResultKind::BOOL;
        case 2:
            return HostResultKind::INT;
        case 3:
            return HostResultKind::FLOAT;
        default:
            return HostResultKind::None;
    }
}

void HostRegistry::add(const std::string& method, HostArgKind arg, HostResultKind result,
                       Handler handler) {
    // An empty handler is ignored and does not unregister: an earlier handler of the same method
    // stays.
    if (!handler) {
        return;
    }
    entries_[method] = Entry{arg, result, std::make_shared<const Handler>(std::move(handler))};
}

void HostRegistry::addVoid(const std::string& method, std::function<void()> fn) {
    // Checked before wrapping, because a lambda around an empty function is itself a non-empty
    // handler that add() would accept and that would throw when called.
    if (!fn) {
        return;
    }
    add(method, HostArgKind::None, HostResultKind::None, [fn = std::move(fn)](const HostArg&) {
        fn();
        // The empty value has kind None, so it passes the result check in call().
        return HostValue{};
    });
}

void HostRegistry::addVoidText(const std::string& method,
                               std::function<void(const std::string&)> fn) {
    if (!fn) {
        return;
    }
    add(method, HostArgKind::TEXT, HostResultKind::None, [fn = std::move(fn)](const HostArg& a) {
        fn(a.text);
        return HostValue{};
    });
}

void HostRegistry::addVoidInt(const std::string& method, std::function<void(int32_t)> fn) {
    if (!fn) {
        return;
    }
    add(method, HostArgKind::INT, HostResultKind::None, [fn = std::move(fn)](const HostArg& a) {
        fn(a.number);
        return HostValue{};
    });
}

void HostRegistry::addBool(const std::string& method, std::function<bool()> fn) {
    if (!fn) {
        return;
    }
    add(method, HostArgKind::None, HostResultKind::BOOL,
        [fn = std::move(fn)](const HostArg&) { return HostValue{fn()}; });
}

void HostRegistry::addInt(const std::string& method, std::function<int32_t()> fn) {
    if (!fn) {
        return;
    }
    add(method, HostArgKind::None, HostResultKind::INT,
        [fn = std::move(fn)](const HostArg&) { return HostValue{fn()}; });
}

void HostRegistry::addFloat(const std::string& method, std::function<float()> fn) {
    if (!fn) {
        return;
    }
    add(method, HostArgKind::None, HostResultKind::FLOAT,
        [fn = std::move(fn)](const HostArg&) { return HostValue{fn()}; });
}

void HostRegistry::remove(const std::string& method) { entries_.erase(method); }

void HostRegistry::clear() { entries_.clear(); }

bool HostRegistry::has(const std::string& method, HostArgKind arg, HostResultKind result) const {
    auto it = entries_.find(method);
    return it != entries_.end() && it->second.arg == arg && it->second.result == result;
}

std::optional<HostValue> HostRegistry::call(std::string_view method, HostResultKind result,
                                            const HostArg& arg) const {
    // The map's transparent comparison finds a string_view without building a string.
    auto it = entries_.find(method);
    if (it == entries_.end() || it->second.arg != arg.kind || it->second.result != result) {
        return std::nullopt;
    }
    // A copy, so that a handler which changes the registry does not pull itself out from under
    // its own call.
    const std::shared_ptr<const Handler> handler = it->second.handler;
    HostValue value = (*handler)(arg);
    // Handlers given straight to add() may break their declared kind: one declared BOOL that
    // returns an int32_t yields INT here and its answer is dropped, though its side effects have
    // happened.
    if (hostResultKindOf(value) != result) {
        return std::nullopt;
    }
    return value;
}
