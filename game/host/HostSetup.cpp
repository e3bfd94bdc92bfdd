/*
 * Fills host options from the command line and installs the host they name. Installing first
 * empties the shared registry and destroys the previous host, then prepares the new one, and
 * registers its handlers only once that preparation has succeeded. Built-in host objects are kept
 * in function-local statics, while hosts added by a front end are installer functions that fill
 * the registry themselves. Failures pass through one helper that logs the message and hands it to
 * the caller.
 */
#include "game/host/HostSetup.h"

#include <map>
#include <memory>

#include "engine/core/Log.h"
#include "game/host/FakeHost.h"
#include "game/host/ZelInterface.h"

namespace {
constexpr char HOST_DESKTOP[] = "desktop";
constexpr char HOST_NONE[] = "none";
constexpr char HOST_FAKE[] = "fake";

// The installed hosts own files their handlers write to; they live until the next install.
std::unique_ptr<DesktopHost>& desktopHost() {
    static std::unique_ptr<DesktopHost> host;
    return host;
}
std::unique_ptr<FakeHost>& fakeHost() {
    static std::unique_ptr<FakeHost> host;
    return host;
}

// Not touched by forgetHosts(), so added hosts remain selectable across installs.
std::map<std::string, HostSetup::Installer>& addedHosts() {
    static std::map<std::string, HostSetup::Installer> hosts;
    return hosts;
}

bool isBuiltIn(const std::string& name) {
    return name == HOST_DESKTOP || name == HOST_NONE || name == HOST_FAKE;
}

// The registry goes first, so no handler is left registered that could refer to a host being
// destroyed.
void forgetHosts() {
    ZelInterface::hostRegistry().clear();
    desktopHost().reset();
    fakeHost().reset();
}

// The result is false in every case, so a failing caller can report and return in one statement.
bool report(std::string* error, const std::string& message) {
    engine::log("host: " + message);
    if (error) {
        *error = message;
    }
    return false;
}

// Each row sets exactly one of the two member pointers, which says whether the value belongs to
// HostOptions itself or to its nested desktop settings. A new row must keep to this, since
// parseOption() uses desktopField whenever field is null.
struct ValueOption {
    const char* flag;
    std::string HostOptions::*field;
    std::string DesktopHostConfig::*desktopField;
};
const ValueOption VALUE_OPTIONS[] = {
    {"--host", &HostOptions::host, nullptr},
    {"--privacy-url", nullptr, &DesktopHostConfig::privacyUrl},
    {"--rate-url", nullptr, &DesktopHostConfig::rateUrl},
    {"--events", nullptr, &DesktopHostConfig::eventsPath},
    {"--fake-host-script", &HostOptions::fakeScriptPath, nullptr},
    {"--fake-host-log", &HostOptions::fakeCallLogPath, nullptr},
};
}  // namespace

const char* HostSetup::usage() {
    return "  --host desktop|none|fake   host services (default desktop)\n"
           "  --privacy-url URL          privacy page the desktop host opens (default: the\n"
           "                             notice shipped with the game)\n"
           "  --rate-url URL             rating page the desktop host opens (default: none)\n"
           "  --events FILE              append analytics events to FILE (never sent)\n"
           "  --fake-host-script FILE    answers of the fake host (implies --host fake)\n"
           "  --fake-host-log FILE       write every host call of the fake host to FILE\n";
}

int HostSetup::parseOption(int argc, char** argv, int i, HostOptions& options, std::string* error) {
    if (i < 0 || i >= argc || !argv[i]) {
        return 0;
    }
    const std::string arg = argv[i];
    for (const ValueOption& opt : VALUE_OPTIONS) {
        if (arg != opt.flag) {
            continue;
        }
        // Checked before anything is stored, so a missing value leaves the options unchanged.
        if (i + 1 >= argc || !argv[i + 1]) {
            if (error) {
                *error = arg + " needs a value";
            }
            return -1;
        }
        std::string& target =
            opt.field ? options.*(opt.field) : options.desktop.*(opt.desktopField);
        target = argv[i + 1];
        // Options apply in order, so a later --host overrides this choice: a script followed by
        // "--host none" ends with no host. Followed by "--host desktop" it still gives the fake
        // host, because install() checks the script path again.
        if (opt.field == &HostOptions::fakeScriptPath) {
            options.host = HOST_FAKE;
        }
        // For "--events calls.txt" the caller gets 2 and moves past both the flag and its value.
        return 2;
    }
    return 0;
}

bool HostSetup::install(const HostOptions& options, std::string* error) {
    // A script only makes sense for the fake host, so naming one chooses it.
    const bool fakeByScript = options.host == HOST_DESKTOP && !options.fakeScriptPath.empty();
    if (options.host == HOST_DESKTOP && !fakeByScript) {
        return installDesktopHost(options.desktop, error);
    }
    if (options.host == HOST_NONE) {
        installNoHost();
        return true;
    }
    if (options.host == HOST_FAKE || fakeByScript) {
        return installFakeHost(options.fakeScriptPath, options.fakeCallLogPath, error);
    }
    // Done before the lookup, so an unknown name also leaves the registry empty.
    forgetHosts();
    auto added = addedHosts().find(options.host);
    if (added != addedHosts().end()) {
        std::string message;
        if (!added->second(ZelInterface::hostRegistry(), &message)) {
            // The installer may have registered some methods before it failed; this drops such a
            // half-filled host.
            ZelInterface::hostRegistry().clear();
            return report(error,
                          message.empty() ? "cannot set up the host " + options.host : message);
        }
        return true;
    }
    std::string known = "desktop, none or fake";
    // With an added host "web", asking for "tv" gives "unknown host 'tv' (desktop, none or fake,
    // web)".
    for (const auto& [name, installer] : addedHosts()) {
        known += ", " + name;
    }
    return report(error, "unknown host '" + options.host + "' (" + known + ")");
}

void HostSetup::addHost(const std::string& name, Installer installer) {
    // install() tests the built-in names before the added ones, so an entry under such a name
    // would never be reached.
    if (isBuiltIn(name)) {
        return;
    }
    if (installer) {
        addedHosts()[name] = std::move(installer);
    } else {
        addedHosts().erase(name);
    }
}

bool HostSetup::installDesktopHost(const DesktopHostConfig& config, std::string* error) {
    forgetHosts();
    auto host = std::make_unique<DesktopHost>(config);
    std::string message;
    if (!host->init(&message)) {
        return report(error, message);
    }
    host->install(ZelInterface::hostRegistry());
    // Only the pointer moves; the host keeps its heap address, so references to it held by
    // handlers stay valid.
    desktopHost() = std::move(host);
    return true;
}

void HostSetup::installNoHost() { forgetHosts(); }

bool HostSetup::installFakeHost(const std::string& scriptPath, const std::string& callLogPath,
                                std::string* error) {
    // The old host goes before the new log is opened, as both may name the same file.
    forgetHosts();
    FakeHostScript script;
    // Without a path the script stays empty: no answers and no methods left out.
    if (!scriptPath.empty()) {
        std::string message;
        auto loaded = FakeHostScript::load(scriptPath, &message);
        if (!loaded) {
            return report(error, message);
        }
        script = std::move(*loaded);
    }
    auto host = std::make_unique<FakeHost>(std::move(script));
    // Opened before the handlers are registered, so a failure here leaves the registry empty.
    if (!callLogPath.empty() && !host->openCallLog(callLogPath)) {
        return report(error, "cannot write the call log '" + callLogPath + "'");
    }
    host->install(ZelInterface::hostRegistry());
    fakeHost() = std::move(host);
    return true;
}

// Null as well before the first install and after a failed one, since forgetHosts() resets the
// pointer.
FakeHost* HostSetup::installedFakeHost() { return fakeHost().get(); }
