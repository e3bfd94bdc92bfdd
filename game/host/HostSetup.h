#pragma once
// Chooses the host the game talks to and fills the bridge's registry: "desktop" (the default of
// the desktop program), "none" (nothing registered: every operation gives its default, so the
// start-up waits forever) or "fake" (answers from a script, calls logged to a file). A front end
// that embeds the game can add hosts of its own under further names.
#include <functional>
#include <string>

#include "game/host/DesktopHost.h"

class FakeHost;
class HostRegistry;

/// Host choice as read from the command line.
struct HostOptions {
    std::string host = "desktop";  ///< "desktop", "none", "fake" or a name added by addHost
    DesktopHostConfig desktop;     ///< --privacy-url, --rate-url, --events
    std::string fakeScriptPath;    ///< --fake-host-script (fake host)
    std::string fakeCallLogPath;   ///< --fake-host-log (fake host; empty = no file)
};

class HostSetup {
public:
    /// Usage lines of the host options, for the program's --help.
    static const char* usage();

    /// Reads the host option at argv[i], if it is one: returns the number of arguments used
    /// (2 for an option with its value), 0 when argv[i] is no host option, -1 when its value is
    /// missing (the message in `error`).
    static int parseOption(int argc, char** argv, int i, HostOptions& options,
                           std::string* error = nullptr);

    /// Installs the host the options name (a fake-host script with the default host chooses the
    /// fake host); false with a message on an unknown host, a bad address, an unwritable file or
    /// a malformed script (the registry is then left empty).
    static bool install(const HostOptions& options, std::string* error = nullptr);

    /// Replaces the current host by the desktop host.
    static bool installDesktopHost(const DesktopHostConfig& config, std::string* error = nullptr);
    /// Removes every host method.
    static void installNoHost();
    /// Replaces the current host by a fake host answering from the script file at `scriptPath`
    /// and writing its calls to `callLogPath` (none when empty). A malformed script is reported
    /// in `error` and the developer log, and leaves no host installed.
    static bool installFakeHost(const std::string& scriptPath, const std::string& callLogPath,
                                std::string* error = nullptr);
    /// The fake host installed last by installFakeHost; null when another host is installed.
    static FakeHost* installedFakeHost();

    /// Fills an emptied registry with a host's methods; false with a message when it cannot.
    using Installer = std::function<bool(HostRegistry& registry, std::string* error)>;
    /// Makes `name` a host that install() knows (or replaces one added before); a null installer
    /// forgets it. The three built-in names cannot be replaced.
    static void addHost(const std::string& name, Installer installer);
};
