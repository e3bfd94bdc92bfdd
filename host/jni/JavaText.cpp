/*
 * Converts text in both directions by way of single code points: each is decoded from one
 * encoding, and an append helper writes it in the other. The JNI functions add the copying in and
 * out of Java strings. Lone surrogates become U+FFFD, so they don't stop a conversion.
 */
#include "host/jni/JavaText.h"

#include "engine/render/TextLayout.h"

namespace {
constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t FIRST_SUPPLEMENTARY = 0x10000;
constexpr char32_t LAST_CODE_POINT = 0x10FFFF;
constexpr char16_t HIGH_SURROGATE_FIRST = 0xD800;
constexpr char16_t LOW_SURROGATE_FIRST = 0xDC00;
constexpr char16_t SURROGATE_END = 0xE000;
constexpr int SURROGATE_BITS = 10;
constexpr char32_t SURROGATE_MASK = 0x3FF;

bool isHighSurrogate(char32_t c) { return c >= HIGH_SURROGATE_FIRST && c < LOW_SURROGATE_FIRST; }
bool isLowSurrogate(char32_t c) { return c >= LOW_SURROGATE_FIRST && c < SURROGATE_END; }

void appendUtf16(std::u16string& out, char32_t c) {
    if (c > LAST_CODE_POINT || isHighSurrogate(c) || isLowSurrogate(c)) {
        c = REPLACEMENT;
    }
    if (c < FIRST_SUPPLEMENTARY) {
        out += static_cast<char16_t>(c);
        return;
    }
    // Subtracting leaves 20 bits, ten for each half: U+1F600 becomes 0xF600, whose top bits 0x3D
    // give 0xD83D and low bits 0x200 give 0xDE00.
    c -= FIRST_SUPPLEMENTARY;
    out += static_cast<char16_t>(HIGH_SURROGATE_FIRST + (c >> SURROGATE_BITS));
    out += static_cast<char16_t>(LOW_SURROGATE_FIRST + (c & SURROGATE_MASK));
}

// Doesn't check c: utf8FromUtf16 has already replaced lone surrogates. The lead byte carries the
// top bits and each further byte six more, so U+20AC becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < FIRST_SUPPLEMENTARY) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}
}  // namespace

std::u16string utf16FromUtf8(const std::string& text) {
    std::u16string out;
    out.reserve(text.size());
    for (char32_t c : engine::decodeUtf8(text)) {
        appendUtf16(out, c);
    }
    return out;
}

std::string utf8FromUtf16(const std::u16string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        // The bounds test comes before the look at the next unit, so a high surrogate at the end
        // counts as unpaired. A pair uses two units, hence the extra ++i below.
        if (isHighSurrogate(c) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            const char32_t low = text[++i];
            appendUtf8(out, FIRST_SUPPLEMENTARY + ((c - HIGH_SURROGATE_FIRST) << SURROGATE_BITS) +
                                (low - LOW_SURROGATE_FIRST));
        } else {
            appendUtf8(out, isHighSurrogate(c) || isLowSurrogate(c) ? REPLACEMENT : c);
        }
    }
    return out;
}

jstring newJavaString(JNIEnv* env, const std::string& text) {
    const std::u16string wide = utf16FromUtf8(text);
    // The length is passed, so a zero inside the text doesn't end it.
    return env->NewString(reinterpret_cast<const jchar*>(wide.data()),
                          static_cast<jsize>(wide.size()));
}

std::string fromJavaString(JNIEnv* env, jstring text) {
    if (!text) {
        return {};
    }
    const jsize length = env->GetStringLength(text);
    const jchar* chars = env->GetStringChars(text, nullptr);
    if (!chars) {
        return {};
    }
    // Copied by length because the characters need not end in a zero, and before the release,
    // after which they must not be read.
    const std::u16string wide(reinterpret_cast<const char16_t*>(chars),
                              static_cast<size_t>(length));
    env->ReleaseStringChars(text, chars);
    return utf8FromUtf16(wide);
}
