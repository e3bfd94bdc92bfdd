#pragma once
// The host's operations, looked up by method name: the front end registers what its host can do,
// the bridge calls by name and signature and falls back to a default when nothing matches.
// Engine-free so that tests and every front end can fill it the same way.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

/// Kind of the single argument a host method takes.
enum class HostArgKind : uint8_t { None, TEXT, INT };
/// Kind of a host method's result.
enum class HostResultKind : uint8_t { None, BOOL, INT, FLOAT };

/// The argument of one host call: nothing, a UTF-8 text or a 32-bit integer.
struct HostArg {
    HostArgKind kind = HostArgKind::None;
    std::string text;
    int32_t number = 0;

    static HostArg none() { return {}; }
    static HostArg ofText(std::string value) { return {HostArgKind::TEXT, std::move(value), 0}; }
    static HostArg ofInt(int32_t value) { return {HostArgKind::INT, {}, value}; }
};

/// The result of one host call; the alternative's index follows HostResultKind.
using HostValue = std::variant<std::monostate, bool, int32_t, float>;

/// The result kind a value carries.
HostResultKind hostResultKindOf(const HostValue& value);

class HostRegistry {
public:
    using Handler = std::function<HostValue(const HostArg&)>;

    /// Registers (or replaces) the handler of `method` with the given signature.
    void add(const std::string& method, HostArgKind arg, HostResultKind result, Handler handler);

    /// Typed registration helpers for the signatures the bridge uses.
    void addVoid(const std::string& method, std::function<void()> fn);
    void addVoidText(const std::string& method, std::function<void(const std::string&)> fn);
    void addVoidInt(const std::string& method, std::function<void(int32_t)> fn);
    void addBool(const std::string& method, std::function<bool()> fn);
    void addInt(const std::string& method, std::function<int32_t()> fn);
    void addFloat(const std::string& method, std::function<float()> fn);

    /// Forgets `method`; later calls of it get their default.
    void remove(const std::string& method);
    /// Forgets every method (the "none" host).
    void clear();
    /// True when `method` is registered with exactly this signature.
    bool has(const std::string& method, HostArgKind arg, HostResultKind result) const;
    /// Number of registered methods.
    size_t size() const { return entries_.size(); }

    /// Calls `method` when it is registered with this signature and its handler answers a value of
    /// the expected kind; nullopt otherwise (the caller then uses its default).
    std::optional<HostValue> call(std::string_view method, HostResultKind result,
                                  const HostArg& arg = HostArg::none()) const;

private:
    struct Entry {
        HostArgKind arg = HostArgKind::None;
        HostResultKind result = HostResultKind::None;
        // Shared, so a call can keep its handler alive without copying it (menus ask the host
        // every frame, and a copied handler is a heap allocation each time).
        std::shared_ptr<const Handler> handler;
    };
    std::map<std::string, Entry, std::less<>> entries_;
};
