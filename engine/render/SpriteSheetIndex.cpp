/*
 * Turns the plist text of a sprite sheet into plain frame records. SpriteSheetIndex::parse checks
 * the outer structure, then hands each entry of the frames dictionary to readFrame, which takes
 * its numbers from brace strings through parseBracedNumbers. Only a bad frame rectangle rejects an
 * entry; the other fields fall back to defaults. The optional opaque, visible and clear parts pass
 * through partOfFrame, which checks them against the frame already read.
 */
#include "engine/render/SpriteSheetIndex.h"

#include <cstdlib>

#include "engine/render/Plist.h"

namespace engine {
namespace {
constexpr int RECT_NUMBERS = 4;
constexpr int PAIR_NUMBERS = 2;
constexpr std::size_t MAX_CLEAR_PARTS = 4;

// Only a part that lies inside the (upright) frame says anything about its pixels.
Rect partOfFrame(const std::string& text, const SheetFrame& frame) {
    float r[RECT_NUMBERS];
    // A part may touch the frame's edge but not cross it: in a 64 x 32 frame, x 8 with width 56
    // ends at 64 and passes, while x 9 would end at 65 and gives an empty Rect. Rotated frames get
    // no parts.
    const bool inside = parseBracedNumbers(text, r, RECT_NUMBERS) && !frame.rotated && r[0] >= 0 &&
                        r[1] >= 0 && r[2] > 0 && r[3] > 0 &&
                        r[0] + r[2] <= frame.frame.size.width &&
                        r[1] + r[3] <= frame.frame.size.height;
    return inside ? Rect(r[0], r[1], r[2], r[3]) : Rect();
}

bool readFrame(const std::string& name, const PlistValue& dict, SheetFrame& out) {
    float rect[RECT_NUMBERS];
    if (!parseBracedNumbers(dict.stringFor("frame"), rect, RECT_NUMBERS) || rect[2] <= 0 ||
        rect[3] <= 0) {
        return false;
    }
    out.name = name;
    // The frame rectangle and the rotated flag must be set before the lines below, because
    // sourceSize falls back to this size and partOfFrame reads both.
    out.frame = Rect(rect[0], rect[1], rect[2], rect[3]);
    out.rotated = dict.boolFor("rotated");
    float pair[PAIR_NUMBERS];
    out.offset = parseBracedNumbers(dict.stringFor("offset"), pair, PAIR_NUMBERS)
                     ? Vec2(pair[0], pair[1])
                     : Vec2();
    out.sourceSize = parseBracedNumbers(dict.stringFor("sourceSize"), pair, PAIR_NUMBERS) &&
                             pair[0] > 0 && pair[1] > 0
                         ? Size(pair[0], pair[1])
                         : out.frame.size;
    out.opaque = partOfFrame(dict.stringFor("opaqueRect"), out);
    out.visible = partOfFrame(dict.stringFor("visibleRect"), out);
    // "{{x,y},{w,h}},{{x,y},{w,h}}...": each one read on its own.
    const std::string clear = dict.stringFor("clearRects");
    // Moving on by 2 steps past the "{{" just handled. In "{{0,0},{4,4}},{{4,0},{2,2}}" the starts
    // are 0 and 14, and the first piece is 13 characters long.
    for (std::size_t start = clear.find("{{"); start != std::string::npos;
         start = clear.find("{{", start + 2)) {
        const Rect part =
            partOfFrame(clear.substr(start, clear.find("}}", start) + 2 - start), out);
        // Rejected parts do not use up the limit; once four are kept, later ones are ignored.
        if (part.size.width > 0 && out.clear.size() < MAX_CLEAR_PARTS) {
            out.clear.push_back(part);
        }
    }
    return true;
}
}  // namespace

// Skips whatever cannot start a number, so braces and commas need no matching: "{{2,3},{40,50}}"
// gives 2, 3, 40, 50. Numbers after the first `count` are ignored. On false, `values` may be
// partly written, so callers use it only after true.
bool parseBracedNumbers(const std::string& text, float* values, int count) {
    int found = 0;
    const char* p = text.c_str();
    while (*p && found < count) {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.') {
            char* end = nullptr;
            float v = std::strtof(p, &end);
            if (end == p) {
                return false;
            }
            values[found++] = v;
            p = end;
        } else {
            ++p;
        }
    }
    return found == count;
}

bool SpriteSheetIndex::parse(const std::string& plistXml, SpriteSheetIndex& out,
                             std::string& error) {
    out = SpriteSheetIndex{};
    PlistValue root;
    if (!parsePlist(plistXml, root, error)) {
        return false;
    }
    const PlistValue* frames = root.find("frames");
    if (root.type != PlistValue::Type::DICT || !frames || frames->type != PlistValue::Type::DICT) {
        error = "no frames dictionary";
        return false;
    }
    if (const PlistValue* meta = root.find("metadata")) {
        out.textureFileName = meta->stringFor("textureFileName");
        float size[PAIR_NUMBERS];
        if (parseBracedNumbers(meta->stringFor("size"), size, PAIR_NUMBERS)) {
            out.textureSize = Size(size[0], size[1]);
        }
    }
    for (const auto& [name, dict] : frames->dict) {
        SheetFrame frame;
        if (dict.type == PlistValue::Type::DICT && readFrame(name, dict, frame)) {
            out.frames.push_back(std::move(frame));
        } else {
            // Skipped names pile up as "unreadable frame: a, b" while the result stays true, so
            // callers must look at `error` even on success and pass it in empty.
            error += (error.empty() ? "unreadable frame: " : ", ") + name;
        }
    }
    return true;
}

}  // namespace engine
