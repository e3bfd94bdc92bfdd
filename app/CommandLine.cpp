/*
 * Turns argv into an AppOptions and builds the --help text. parseCommandLine walks the words from
 * left to right; an option either sets a flag or takes the words after it, and the small parsers
 * above it check numbers, window sizes and language codes. The first bad word ends the walk with a
 * message, so options returned beside an error are only partly filled. Words not known here go to
 * HostSetup::parseOption, which works on the same argv position. Paths and names are stored as
 * given, without checking that they exist.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// Empty text needs its own test because all_of is true for an empty range. The lambda takes
// unsigned char since isdigit is undefined for the negative values a plain char can hold.
bool allDigits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](unsigned char c) { return std::isdigit(c) != 0; });
}

/// A whole number in [0, limit], written as plain decimal digits only.
bool parseBounded(const std::string& text, unsigned long long limit, unsigned long long& out) {
    // strtoull alone would skip leading spaces and accept a sign, turning "-1" into a huge number.
    // Leading zeros still pass: "007" gives 7.
    if (!allDigits(text)) return false;
    // strtoull sets errno on overflow but does not clear it on success, so a stale ERANGE would
    // refuse a good number.
    errno = 0;
    const unsigned long long v = std::strtoull(text.c_str(), nullptr, 10);
    if (errno == ERANGE || v > limit) return false;
    out = v;
    return true;
}

// Two kinds of failure let the caller answer "540" with the expected form and "100x960" with the
// allowed range.
enum class WindowParse { OK, MALFORMED, OUT_OF_RANGE };

// Splits at the first x: "540x960" gives 540 and 960, while "540x960x2" leaves "960x2" as the
// height and is MALFORMED. w and h are written only on OK, so the defaults survive a failure.
WindowParse parseWindowSize(const std::string& text, int& w, int& h) {
    const auto x = text.find('x');
    if (x == std::string::npos) return WindowParse::MALFORMED;
    const std::string widthText = text.substr(0, x), heightText = text.substr(x + 1);
    // Tested apart from the bounds because parseBounded returns false for both reasons; a number
    // too long for any integer type must come out as OUT_OF_RANGE.
    if (!allDigits(widthText) || !allDigits(heightText)) return WindowParse::MALFORMED;
    unsigned long long width = 0, height = 0;
    const bool fits = parseBounded(widthText, MAX_WINDOW_SIDE, width) &&
                      parseBounded(heightText, MAX_WINDOW_SIDE, height);
    // Once fits holds, both values are at most MAX_WINDOW_SIDE, so the casts to the signed type of
    // the limits lose nothing.
    if (!fits || static_cast<long>(width) < MIN_WINDOW_SIDE ||
        static_cast<long>(height) < MIN_WINDOW_SIDE) {
        return WindowParse::OUT_OF_RANGE;
    }
    w = static_cast<int>(width);
    h = static_cast<int>(height);
    return WindowParse::OK;
}

// The bound is checked in the wider type before narrowing: with a 32-bit unsigned int, 4294967296
// is refused instead of wrapping to 0.
bool parseUnsigned(const std::string& text, unsigned int& out) {
    unsigned long long v = 0;
    if (!parseBounded(text, std::numeric_limits<unsigned int>::max(), v)) return false;
    out = static_cast<unsigned int>(v);
    return true;
}

// Checks the shape only: "xx" passes although the usage text does not list it.
bool isLanguageCode(const std::string& code) {
    return code.size() == 2 && std::islower(static_cast<unsigned char>(code[0])) &&
           std::islower(static_cast<unsigned char>(code[1]));
}

}  // namespace

std::string commandLineUsage() {
    std::string text =
        "Usage: tangram-collection [options]\n"
        "  --help                  this text\n"
        "  --window WxH            surface size in pixels, 200 to 16384 a side (default 540x960)\n"
        "  --headless              no window on screen (offscreen drawing)\n"
        "  --data DIR              data folder (default: the installed data, else the built "
        "assets)\n"
        "  --save FILE             settings database (default: in the user's data folder)\n"
        "  --lang xx               device language (cs de en es fr nl pl)\n"
        "  --seed N                fix the random seed (default: the time)\n"
        "  --script FILE|-         play an input script (- reads commands from standard input)\n"
        "  --fixed-step            1/60 s per frame whatever the clock says (implied by --script)\n"
        "  --log FILE              developer log file (default: standard error)\n"
        "  --audio-trace FILE      write a line for each effect played and each pause and resume,\n"
        "                          with the frame and the output sample it was queued at\n"
        "  --test-scene NAME       a test scene instead of the game (drag, colors, demo,\n"
        "                          blocktris_clear, blocktris_levelend)\n"
        "  --physics-overlay       draw the Tangram placement physics over the map\n"
        "  --bench SCRIPT SECONDS  play SCRIPT to reach a screen, then measure SECONDS of its "
        "frames\n"
        "  --startup-report        run until the screen after the first one is drawn, print the\n"
        "                          monotonic clock (ns) at the set-up's end, at the start of that\n"
        "                          frame and once it is drawn, then quit\n"
        "  --host-script FILE      same as --fake-host-script\n"
        "  --host-log FILE         same as --fake-host-log\n";
    text += HostSetup::usage();
    return text;
}

CommandLineResult parseCommandLine(int argc, char** argv) {
    CommandLineResult result;
    AppOptions& o = result.options;
    // Captures result by reference and returns a copy, so a branch can record its message and
    // leave in one statement.
    auto fail = [&](const std::string& message) {
        result.error = message;
        return result;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next word whatever it looks like, so "--data --headless" names a folder called
        // "--headless". Advancing i here keeps the loop from reading that word as an option; with
        // no word left, out stays unchanged.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after --help, so a bad word later on still produces an error.
            o.help = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--fixed-step") {
            o.fixedStep = true;
        } else if (arg == "--physics-overlay") {
            o.physicsOverlay = true;
        } else if (arg == "--window") {
            if (!value(v)) return fail("--window takes WxH, e.g. 1080x1920");
            const WindowParse window = parseWindowSize(v, o.windowWidth, o.windowHeight);
            if (window == WindowParse::MALFORMED) return fail("--window takes WxH, e.g. 1080x1920");
            if (window == WindowParse::OUT_OF_RANGE) {
                return fail("--window " + v + ": each side must be from " +
                            std::to_string(MIN_WINDOW_SIDE) + " to " +
                            std::to_string(MAX_WINDOW_SIDE) + " pixels");
            }
        } else if (arg == "--data") {
            if (!value(o.dataDir)) return fail("--data takes a folder");
        } else if (arg == "--save") {
            if (!value(o.savePath)) return fail("--save takes a file");
        } else if (arg == "--lang") {
            if (!value(o.language) || !isLanguageCode(o.language))
                return fail("--lang takes a two-letter code");
        } else if (arg == "--seed") {
            if (!value(v) || !parseUnsigned(v, o.seed))
                return fail("--seed takes a whole number from 0 to " +
                            std::to_string(std::numeric_limits<unsigned int>::max()));
            // Tells an explicit "--seed 0" from the default seed, which is also 0.
            o.seedGiven = true;
        } else if (arg == "--script") {
            if (!value(o.scriptPath)) return fail("--script takes a file or -");
            o.fixedStep = true;
        } else if (arg == "--test-scene") {
            if (!value(o.testScene)) return fail("--test-scene takes a name");
        } else if (arg == "--log") {
            if (!value(o.logPath)) return fail("--log takes a file");
        } else if (arg == "--audio-trace") {
            if (!value(o.audioTracePath)) return fail("--audio-trace takes a file");
        } else if (arg == "--bench") {
            std::string seconds;
            // The order matters: the first call takes the script and the second the seconds, each
            // moving i on by one.
            if (!value(o.benchScene) || !value(seconds))
                return fail("--bench takes SCRIPT SECONDS");
            o.benchSeconds = std::strtof(seconds.c_str(), nullptr);
            // Written as a negation so that NaN is refused too; text that is no number parses as 0
            // and also ends here.
            if (!(o.benchSeconds > 0)) return fail("--bench takes a positive number of seconds");
            o.headless = true;
            o.fixedStep = true;
        } else if (arg == "--startup-report") {
            o.startupReport = true;
        } else if (arg == "--host-script") {
            if (!value(o.host.fakeScriptPath)) return fail("--host-script takes a file");
        } else if (arg == "--host-log") {
            if (!value(o.host.fakeCallLogPath)) return fail("--host-log takes a file");
        } else {
            std::string error;
            // A negative result is an error, with or without its own message; 0 means the option
            // is not a host option; a positive result counts the words used, the option itself
            // included.
            const int used = HostSetup::parseOption(argc, argv, i, o.host, &error);
            if (used < 0) return fail(error.empty() ? arg + " needs a value" : error);
            if (used == 0) return fail("unknown option " + arg + " (see --help)");
            // The loop's ++i accounts for the option word: with i at 3 and two words used, i
            // becomes 4 here and the next turn starts at 5.
            i += used - 1;
        }
    }
    return result;
}
