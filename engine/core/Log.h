#pragma once
// Developer log: the one place the engine and the game report developer errors
// (an unknown frame name, a file that should ship but is missing). Never shown to players.
#include <string>

namespace engine {

/// Writes one line to the developer log (standard error unless redirected).
void log(const std::string& message);

/// Logs `message` once per distinct `key` for the whole run; later calls with the same key are
/// dropped.
void logOnce(const std::string& key, const std::string& message);

/// Redirects the developer log; an empty path restores standard error. Used by tests and the app.
void setLogFile(const std::string& path);

/// Number of lines written so far (tests check that a failure was reported exactly once).
int logLineCount();

}  // namespace engine
