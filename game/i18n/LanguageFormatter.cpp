/*
 * Expands printf-style patterns without handing them to printf. The walk helper splits a pattern
 * into literal runs and directives, readDirective accepts or refuses a directive, and the two
 * public methods differ in the callbacks they pass to walk. conversionsOf collects conversion
 * letters, while format takes the next argument for a %d or %c and renders it through formatNumber
 * and pad. A refused directive or a mismatched argument ends the walk and turns the result into
 * nullopt, so a partly filled text is not returned.
 */
#include "game/i18n/LanguageFormatter.h"

#include <cstdint>

namespace {
// One parsed "%..." directive.
struct Directive {
    bool leftAlign = false;
    bool plusSign = false;
    bool spaceSign = false;
    bool zeroPad = false;
    int width = 0;
    int precision = -1;   // -1: not given
    char conversion = 0;  // 'd' (also for %i), 'c' or '%'
};

// Reads at most MAX_FIELD_WIDTH as a decimal; false when the number is wider.
bool readCount(std::string_view s, size_t& pos, int& out) {
    // Finding no digits counts as success with 0, which is why "%.d" ends with precision 0 and not
    // with the -1 of a missing precision.
    out = 0;
    while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
        out = out * 10 + (s[pos] - '0');
        // Tested after each digit, so out cannot exceed 649 and a long run of digits cannot
        // overflow it.
        if (out > LanguageFormatter::MAX_FIELD_WIDTH) {
            return false;
        }
        ++pos;
    }
    return true;
}

// Parses the directive whose '%' is at s[pos]; on success pos is one past its conversion.
// Only combinations whose meaning printf defines for int and char are accepted.
std::optional<Directive> readDirective(std::string_view s, size_t& pos) {
    Directive d;
    ++pos;  // the '%'
    if (pos < s.size() && s[pos] == '%') {
        ++pos;
        d.conversion = '%';
        return d;
    }
    // Flags may repeat and come in any order. A leading zero is taken here as a flag, so "%05d"
    // gives zeroPad and a width of 5.
    for (; pos < s.size(); ++pos) {
        const char f = s[pos];
        if (f == '-') {
            d.leftAlign = true;
        } else if (f == '+') {
            d.plusSign = true;
        } else if (f == ' ') {
            d.spaceSign = true;
        } else if (f == '0') {
            d.zeroPad = true;
        } else {
            break;
        }
    }
    if (!readCount(s, pos, d.width)) {
        return std::nullopt;
    }
    if (pos < s.size() && s[pos] == '.') {
        ++pos;
        if (!readCount(s, pos, d.precision)) {
            return std::nullopt;
        }
    }
    // A pattern ending inside a directive, such as "50%", is refused here, before s[pos] would be
    // read past the end.
    if (pos >= s.size()) {
        return std::nullopt;
    }
    const char conv = s[pos++];
    if (conv == 'd' || conv == 'i') {
        d.conversion = 'd';
        return d;
    }
    // For %c only a width and '-' are defined.
    if (conv == 'c' && !d.plusSign && !d.spaceSign && !d.zeroPad && d.precision < 0) {
        d.conversion = 'c';
        return d;
    }
    return std::nullopt;
}

// signLength says how many characters at the front of body are a sign, since padding zeros belong
// behind it: -42 under "%05d" arrives as "-42" with signLength 1 and leaves as "-0042".
std::string pad(std::string body, const Directive& d, size_t signLength) {
    if (static_cast<int>(body.size()) >= d.width) {
        return body;
    }
    const size_t fill = static_cast<size_t>(d.width) - body.size();
    if (d.leftAlign) {
        return body + std::string(fill, ' ');
    }
    // As in printf, '-' or an explicit precision cancels zero padding, so 7 under "%05.3d" becomes
    // two spaces and "007".
    if (d.zeroPad && d.precision < 0 && d.conversion == 'd') {
        return body.insert(signLength, std::string(fill, '0'));
    }
    return std::string(fill, ' ') + body;
}

std::string formatNumber(int value, const Directive& d) {
    // Widened before the negation below, because the magnitude of the smallest int does not fit in
    // an int.
    const int64_t wide = value;
    std::string digits = std::to_string(wide < 0 ? -wide : wide);
    // printf writes no digits for a zero with precision 0; a sign asked for by '+' or a space
    // still appears.
    if (d.precision == 0 && value == 0) {
        digits.clear();
    }
    // Precision is a minimum digit count that leaves the sign out: -7 under "%.3d" becomes "-007".
    if (d.precision > static_cast<int>(digits.size())) {
        digits.insert(0, static_cast<size_t>(d.precision) - digits.size(), '0');
    }
    std::string sign = value < 0 ? "-" : d.plusSign ? "+" : d.spaceSign ? " " : "";
    return pad(sign + digits, d, sign.size());
}

// Walks `pattern`, calling onText for literal bytes and onDirective for each conversion;
// false when a directive is malformed.
template <typename OnText, typename OnDirective>
bool walk(std::string_view pattern, OnText onText, OnDirective onDirective) {
    size_t pos = 0;
    while (pos < pattern.size()) {
        const size_t next = pattern.find('%', pos);
        if (next == std::string_view::npos) {
            onText(pattern.substr(pos));
            return true;
        }
        // The run is empty when two directives touch. readDirective moves pos beyond the '%', so
        // the loop advances on every pass.
        onText(pattern.substr(pos, next - pos));
        pos = next;
        auto d = readDirective(pattern, pos);
        if (!d || !onDirective(*d)) {
            return false;
        }
    }
    return true;
}
}  // namespace

std::optional<std::string> LanguageFormatter::conversionsOf(std::string_view pattern) {
    std::string kinds;
    const bool ok = walk(
        pattern, [](std::string_view) {},
        [&](const Directive& d) {
            // "%%" takes no argument and is left out, so "%d of %d (%d%%)" gives "ddd".
            if (d.conversion != '%') {
                kinds += d.conversion;
            }
            return true;
        });
    if (!ok) {
        return std::nullopt;
    }
    return kinds;
}

std::optional<std::string> LanguageFormatter::format(std::string_view pattern,
                                                     std::span<const FormatArg> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    size_t next = 0;
    const bool ok = walk(
        pattern, [&](std::string_view text) { out.append(text); },
        [&](const Directive& d) {
            if (d.conversion == '%') {
                out += '%';
                return true;
            }
            if (next >= args.size()) {
                return false;
            }
            const FormatArg& arg = args[next++];
            if (d.conversion == 'd') {
                if (arg.kind != FormatArg::Kind::NUMBER) {
                    return false;
                }
                out += formatNumber(arg.number, d);
                return true;
            }
            if (arg.kind != FormatArg::Kind::LETTER) {
                return false;
            }
            out += pad(std::string(1, arg.letter), d, 0);
            return true;
        });
    // Unused arguments are a mismatch as well: a pattern without directives given one number
    // yields nullopt.
    if (!ok || next != args.size()) {
        return std::nullopt;
    }
    return out;
}
