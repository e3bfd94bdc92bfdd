/*
 * Converts maps to and from their one-line text, and the register of worlds and maps to and from
 * XML. A map text holds outline points with 's' between outlines, then 'm', then for each piece
 * 'i', its id, its triangles, 'u', its hull and perhaps 'w'. Both map readers share one parser
 * that collects plain numbers, which a second stage groups into triangles and hull points. The
 * strict reader also writes its result back and compares it with the input, so writer and parser
 * have to change together.
 */
#include "MapFormat.h"

#include <expat.h>

#include <algorithm>
#include <cstdlib>

namespace mapgen {

namespace {

void appendNumber(std::string& out, int v) {
    out += std::to_string(v);
    out += ' ';
}

struct RawPiece {
    int id = 0;
    bool fixed = false;
    std::vector<int> triCoords;
    std::vector<int> hullCoords;
};

struct RawMap {
    // Starts with one empty outline, so the parser can add points before it has seen any 's'.
    std::vector<std::vector<Pt>> outlines{1};
    std::vector<RawPiece> pieces;
};

// Character-by-character reading as the game's loader does it; `dropRepeats` mirrors the
// loader's rule of keeping only the first copy of a point within one outline.
RawMap parseRaw(const std::string& text, bool dropRepeats) {
    RawMap raw;
    std::string token;
    std::vector<int> pair;
    bool inPieces = false;
    bool wantId = false;
    bool hullMode = false;
    // Ends the number being collected and files it by the current state: as an outline coordinate,
    // a piece id, or a triangle or hull coordinate. An empty token is ignored, so a letter
    // straight after a space adds no number.
    auto flush = [&] {
        if (token.empty()) return;
        const int v = std::atoi(token.c_str());
        token.clear();
        if (!inPieces) {
            pair.push_back(v);
            if (pair.size() == 2) {
                const Pt p{pair[0], pair[1]};
                pair.clear();
                auto& poly = raw.outlines.back();
                if (!dropRepeats || std::find(poly.begin(), poly.end(), p) == poly.end())
                    poly.push_back(p);
            }
            return;
        }
        // Numbers between 'm' and the first 'i' belong to no piece and are dropped.
        if (raw.pieces.empty()) return;
        RawPiece& piece = raw.pieces.back();
        if (wantId) {
            piece.id = v;
            wantId = false;
        } else {
            (hullMode ? piece.hullCoords : piece.triCoords).push_back(v);
        }
    };
    for (const char c : text) {
        if (c == ' ') {
            flush();
        } else if (!inPieces && c == 's') {
            // As with the other letters, the pending number is filed before the state changes,
            // since it belongs to the section that is ending. Clearing `pair` then keeps a lone x
            // from pairing up with the next outline's first number.
            flush();
            raw.outlines.emplace_back();
            pair.clear();
        } else if (!inPieces && c == 'm') {
            flush();
            inPieces = true;
        } else if (inPieces && c == 'i') {
            flush();
            raw.pieces.emplace_back();
            wantId = true;
            hullMode = false;
        } else if (inPieces && c == 'u') {
            flush();
            hullMode = true;
        } else if (inPieces && c == 'w') {
            flush();
            if (!raw.pieces.empty()) raw.pieces.back().fixed = true;
        } else {
            // A line feed lands here too and joins the last number, where atoi stops at it: "1\n"
            // reads as 1.
            token += c;
        }
    }
    flush();
    return raw;
}

// Hull points are stored relative to the piece's own rectangle (its triangles' smallest x and y),
// as the game reads them; inside the generator they are map cells like the triangles.
Pt pieceOrigin(const std::vector<Tri>& tris) {
    if (tris.empty()) return Pt{0, 0};
    Pt origin = tris.front().p[0];
    for (const Tri& t : tris) {
        for (const Pt& p : t.p) {
            origin.x = std::min(origin.x, p.x);
            origin.y = std::min(origin.y, p.y);
        }
    }
    return origin;
}

MapData toMapData(const RawMap& raw) {
    MapData map;
    map.outlines = raw.outlines;
    for (const RawPiece& rp : raw.pieces) {
        Piece piece;
        piece.id = rp.id;
        piece.fixed = rp.fixed;
        // Six numbers make a triangle; an incomplete rest is ignored here, and the strict reader
        // has refused it beforehand.
        for (size_t i = 0; i + 6 <= rp.triCoords.size(); i += 6) {
            const int* c = &rp.triCoords[i];
            piece.tris.push_back(Tri{{{c[0], c[1]}, {c[2], c[3]}, {c[4], c[5]}}});
        }
        // Needs all triangles of the piece, so the hull comes second. With the smallest triangle
        // corner values at (3,2), a stored hull point (1,0) becomes (4,2).
        const Pt origin = pieceOrigin(piece.tris);
        for (size_t i = 0; i + 2 <= rp.hullCoords.size(); i += 2)
            piece.hull.push_back({rp.hullCoords[i] + origin.x, rp.hullCoords[i + 1] + origin.y});
        map.pieces.push_back(std::move(piece));
    }
    return map;
}

}  // namespace

// A single triangle as piece 1 gives "0 0 1 0 0 1 mi1 0 0 1 0 0 1 u0 0 1 0 0 1" and a line feed.
std::string writeMapText(const MapData& map) {
    std::string out;
    for (size_t j = 0; j < map.outlines.size(); ++j) {
        if (j > 0) out += 's';
        for (const Pt& p : map.outlines[j]) {
            appendNumber(out, p.x);
            appendNumber(out, p.y);
        }
    }
    out += 'm';
    for (const Piece& piece : map.pieces) {
        out += 'i';
        appendNumber(out, piece.id);
        for (const Tri& t : piece.tris)
            for (const Pt& p : t.p) {
                appendNumber(out, p.x);
                appendNumber(out, p.y);
            }
        out += 'u';
        // The same origin is added back on reading, so the hull survives the round trip.
        const Pt origin = pieceOrigin(piece.tris);
        for (const Pt& p : piece.hull) {
            appendNumber(out, p.x - origin.x);
            appendNumber(out, p.y - origin.y);
        }
        if (piece.fixed) out += 'w';
    }
    // The last number ends the line; a space before the line feed would read as an extra 0.
    if (!out.empty() && out.back() == ' ') out.back() = '\n';
    return out;
}

// Reports no errors: incomplete points and triangles are dropped, and an outline that visits a
// point twice keeps only the first visit.
MapData readMapTextLikeGame(const std::string& text) { return toMapData(parseRaw(text, true)); }

std::optional<MapData> readMapTextStrict(const std::string& text, std::string& why) {
    if (text.empty()) {
        why = "empty file";
        return std::nullopt;
    }
    if (std::count(text.begin(), text.end(), '\n') != 1 || text.back() != '\n') {
        why = "not exactly one line ending in a line feed";
        return std::nullopt;
    }
    // Repeated points are kept, so the comparison below sees the outlines as they were written.
    const RawMap raw = parseRaw(text, false);
    for (const RawPiece& rp : raw.pieces)
        if (rp.triCoords.size() % 6 != 0 || rp.hullCoords.size() % 2 != 0) {
            why = "piece " + std::to_string(rp.id) + " has an incomplete triangle or hull point";
            return std::nullopt;
        }
    MapData map = toMapData(raw);
    // Catches what the parser tolerates: a double space, "01" for 1 or an odd outline coordinate
    // is read without complaint but written back differently.
    if (writeMapText(map) != text) {
        why = "text is not in canonical form (spacing, letters or number format)";
        return std::nullopt;
    }
    return map;
}

std::string writeRegisterText(const std::vector<RegisterWorld>& worlds) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<register>\n";
    for (const RegisterWorld& w : worlds) {
        out += "  <world n=\"" + w.name + "\">\n";
        for (const std::string& m : w.maps) out += "    <map n=\"" + m + "\"/>\n";
        out += "  </world>\n";
    }
    out += "</register>\n";
    return out;
}

namespace {

void XMLCALL onElementStart(void* data, const XML_Char* name, const XML_Char** attrs) {
    auto* worlds = static_cast<std::vector<RegisterWorld>*>(data);
    std::string n;
    // Expat passes names and values in turn, ended by a null pointer, hence the step of 2. Without
    // an "n" attribute the name stays empty.
    for (int i = 0; attrs[i] != nullptr; i += 2)
        if (std::string(attrs[i]) == "n") n = attrs[i + 1];
    const std::string element = name;
    if (element == "world") {
        worlds->push_back({n, {}});
    } else if (element == "map") {
        // A map before any world has nowhere to go; keep it visible to the checker.
        if (worlds->empty()) worlds->push_back({"", {}});
        // Start tags arrive in document order, so the last world is the one this map follows.
        // Closing tags are not tracked.
        worlds->back().maps.push_back(n);
    }
}

}  // namespace

std::optional<std::vector<RegisterWorld>> readRegisterText(const std::string& text,
                                                           std::string& why) {
    std::vector<RegisterWorld> worlds;
    XML_Parser parser = XML_ParserCreate("UTF-8");
    XML_SetUserData(parser, &worlds);
    XML_SetStartElementHandler(parser, onElementStart);
    const bool ok =
        XML_Parse(parser, text.data(), static_cast<int>(text.size()), 1) != XML_STATUS_ERROR;
    // The error code has to be read before the parser is freed. Worlds collected up to the error
    // are discarded.
    if (!ok) why = XML_ErrorString(XML_GetErrorCode(parser));
    XML_ParserFree(parser);
    if (!ok) return std::nullopt;
    return worlds;
}

}  // namespace mapgen
