// Fake-host scripts: any text parses or is refused with a message, and an accepted script
// answers every host method with a value of that method's kind, call after call.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/host/FakeHost.h"
#include "game/host/FakeHostScript.h"
#include "game/host/HostMethods.h"
#include "game/host/HostRegistry.h"

namespace {
constexpr int kCallsPerMethod = 3;  // past the scripted answers, where the last one repeats

HostArg argumentFor(HostArgKind kind) {
    switch (kind) {
        case HostArgKind::TEXT:
            return HostArg::ofText("fuzz");
        case HostArgKind::INT:
            return HostArg::ofInt(-1);
        case HostArgKind::None:
            break;
    }
    return HostArg::none();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::optional<FakeHostScript> script = FakeHostScript::parse(text, &error);
    if (!script) {
        if (error.empty()) {
            __builtin_trap();  // a refusal always says why
        }
        return 0;
    }
    FakeHost fake(*script);
    HostRegistry registry;
    fake.install(registry);
    for (const HostMethod& method : HostMethods::all()) {
        const std::string name(method.name);
        for (int i = 0; i < kCallsPerMethod; ++i) {
            const std::optional<HostValue> answer =
                registry.call(name, method.result, argumentFor(method.arg));
            if (script->missing.count(name) != 0) {
                if (answer) {
                    __builtin_trap();  // a missing method must fall back to its default
                }
            } else if (answer && hostResultKindOf(*answer) != method.result) {
                __builtin_trap();
            }
        }
    }
    return 0;
}
