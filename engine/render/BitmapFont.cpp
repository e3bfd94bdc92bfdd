/*
 * Loads text .fnt fonts and measures lines of text with them. BitmapFont::get() reads the asset,
 * has BitmapFontData::parse() turn each line into fields and then glyphs, kernings and page names,
 * and loads one texture per page. Only a font that passes all these steps enters the cache shared
 * by later calls. Numbers from the file are clamped on reading, but a glyph's page id is not
 * matched against the page list until page() looks it up.
 */
#include "engine/render/BitmapFont.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {
// Glyph positions, sizes, advances and kerning beyond this many pixels cannot come from a real
// page image; clamping them keeps every sum of two of them inside an int.
constexpr long MAX_GLYPH_METRIC = 1L << 16;
// Character ids are code points, which go past the metric limit.
constexpr long MAX_CODE_POINT = 0x10FFFF;

// key=value pairs of one line; quoted values may hold spaces.
std::map<std::string, std::string> lineFields(const std::string& line, std::string& tag) {
    std::map<std::string, std::string> fields;
    std::size_t i = 0;
    auto skipSpaces = [&] {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) {
            ++i;
        }
    };
    skipSpaces();
    const std::size_t tagStart = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') {
        ++i;
    }
    // The first word is the line's kind: `char id=65 x=2` gives the tag "char" and the fields id
    // and x.
    tag = line.substr(tagStart, i - tagStart);
    while (i < line.size()) {
        skipSpaces();
        const std::size_t keyStart = i;
        while (i < line.size() && line[i] != '=' && line[i] != ' ') {
            ++i;
        }
        std::string key = line.substr(keyStart, i - keyStart);
        // A word without '=' is skipped. The index has already moved past it, so the loop still
        // advances.
        if (i >= line.size() || line[i] != '=') {
            continue;
        }
        ++i;
        std::string value;
        if (i < line.size() && line[i] == '"') {
            // Searching for the closing quote keeps spaces inside the value: `file="my page.png"`
            // gives my page.png. If the quote is never closed, the value runs to the end of the
            // line.
            const std::size_t close = line.find('"', i + 1);
            value = line.substr(i + 1, (close == std::string::npos ? line.size() : close) - i - 1);
            i = close == std::string::npos ? line.size() : close + 1;
        } else {
            const std::size_t valueStart = i;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') {
                ++i;
            }
            value = line.substr(valueStart, i - valueStart);
        }
        if (!key.empty()) {
            fields[key] = value;
        }
    }
    return fields;
}

// A decimal field clamped to [-limit, limit]; 0 when absent. strtol saturates where atoi
// would overflow.
int intField(const std::map<std::string, std::string>& fields, const char* key,
             long limit = MAX_GLYPH_METRIC) {
    // Text that does not start with a number also gives 0. With the default limit, 70000 becomes
    // 65536, which is why character ids such as 128512 need the larger limit passed in.
    auto it = fields.find(key);
    if (it == fields.end()) {
        return 0;
    }
    return static_cast<int>(
        std::clamp(std::strtol(it->second.c_str(), nullptr, 10), -limit, limit));
}

// Keeps the trailing slash so a page name can be appended directly: "fonts/ui/title.fnt" gives
// "fonts/ui/", and a name without a slash gives "".
std::string folderOf(const std::string& name) {
    const auto slash = name.find_last_of('/');
    return slash == std::string::npos ? "" : name.substr(0, slash + 1);
}

std::map<std::string, std::shared_ptr<BitmapFont>>& cache() {
    static std::map<std::string, std::shared_ptr<BitmapFont>> fonts;
    return fonts;
}
}  // namespace

bool BitmapFontData::parse(const std::string& text, BitmapFontData& out, std::string& error) {
    // Starts from an empty result so nothing from an earlier parse is mixed in. After a failure
    // `out` holds whatever was read.
    out = BitmapFontData{};
    bool sawCommon = false;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // Files with CRLF line ends leave a '\r' here, which would otherwise stick to an unquoted
        // page name at the end of the line.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        std::string tag;
        auto fields = lineFields(line, tag);
        if (tag == "info") {
            out.size = std::abs(intField(fields, "size"));
        } else if (tag == "common") {
            out.lineHeight = intField(fields, "lineHeight");
            out.base = intField(fields, "base");
            sawCommon = true;
        } else if (tag == "page") {
            const int id = intField(fields, "id");
            // Bounds the page list to 256 entries whatever the file says.
            if (id < 0 || id > 255) {
                continue;
            }
            // Pages may come in any order: if id 2 is first, the list grows to three entries and 0
            // and 1 stay empty until their own lines fill them.
            if (out.pages.size() <= static_cast<std::size_t>(id)) {
                out.pages.resize(static_cast<std::size_t>(id) + 1);
            }
            out.pages[static_cast<std::size_t>(id)] = fields["file"];
        } else if (tag == "char") {
            BitmapGlyph g;
            g.x = intField(fields, "x");
            g.y = intField(fields, "y");
            g.width = intField(fields, "width");
            g.height = intField(fields, "height");
            g.xOffset = intField(fields, "xoffset");
            g.yOffset = intField(fields, "yoffset");
            g.xAdvance = intField(fields, "xadvance");
            g.page = intField(fields, "page");
            // A repeated id replaces the earlier glyph; kerning pairs behave the same way.
            out.glyphs[static_cast<char32_t>(intField(fields, "id", MAX_CODE_POINT))] = g;
        } else if (tag == "kerning") {
            out.kernings[{static_cast<char32_t>(intField(fields, "first", MAX_CODE_POINT)),
                          static_cast<char32_t>(intField(fields, "second", MAX_CODE_POINT))}] =
                intField(fields, "amount");
        }
    }
    if (!sawCommon || out.glyphs.empty() || out.pages.empty()) {
        error = !sawCommon ? "no common line" : (out.glyphs.empty() ? "no glyphs" : "no page");
        return false;
    }
    return true;
}

int BitmapFontData::kerning(char32_t first, char32_t second) const {
    // The pair is ordered, so the kerning of A then V is separate from that of V then A.
    auto it = kernings.find({first, second});
    return it == kernings.end() ? 0 : it->second;
}

// Failures are not cached: the message is logged once, but each later call reads the file again
// and can succeed if it has appeared since.
std::shared_ptr<BitmapFont> BitmapFont::get(const std::string& fntFile) {
    auto it = cache().find(fntFile);
    if (it != cache().end()) {
        return it->second;
    }
    const std::string text = FileUtils::getInstance()->getStringFromFile(fntFile);
    if (text.empty()) {
        logOnce("fnt-missing:" + fntFile, "BitmapFont: font not found: " + fntFile);
        return nullptr;
    }
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<BitmapFont> font(new BitmapFont());
    std::string error;
    if (!BitmapFontData::parse(text, font->data_, error)) {
        logOnce("fnt-bad:" + fntFile, "BitmapFont: " + fntFile + ": " + error);
        return nullptr;
    }
    // One texture is added per name, in order, so an index in pages_ equals the page id used by
    // the glyphs.
    for (const std::string& page : font->data_.pages) {
        Texture* texture = TextureCache::getInstance()->addImage(folderOf(fntFile) + page);
        if (!texture) {
            return nullptr;  // the texture cache logged the name
        }
        font->pages_.emplace_back(texture);
    }
    cache().emplace(fntFile, font);
    return font;
}

// Drops only the cache's share. A font still held by a caller stays alive, and the next get()
// loads a separate copy.
void BitmapFont::clearCache() { cache().clear(); }

Texture* BitmapFont::page(int id) const {
    return id >= 0 && static_cast<std::size_t>(id) < pages_.size()
               ? pages_[static_cast<std::size_t>(id)].get()
               : nullptr;
}

// Adds each glyph's advance plus its kerning with the glyph before it: advances 10 and 12 with
// kerning -2 give 20. Characters the font lacks add nothing and do not become `previous`, so
// kerning applies across them. A `previous` of 0 means no glyph has been counted yet.
float BitmapFont::measure(const std::string& utf8) const {
    float width = 0;
    char32_t previous = 0;
    for (char32_t cp : decodeUtf8(utf8)) {
        auto it = data_.glyphs.find(cp);
        if (it == data_.glyphs.end()) {
            continue;
        }
        width +=
            static_cast<float>(it->second.xAdvance + (previous ? data_.kerning(previous, cp) : 0));
        previous = cp;
    }
    return width;
}

}  // namespace engine
