#include "game/tangram/TangramMapFile.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

// Larger values cannot be a real map and would overflow when turned into design units.
constexpr long MAX_ABS_NUMBER = 1000000;

bool isTrailingWhitespace(char c) { return c == '\n' || c == '\r' || c == '\t' || c == ' '; }

// A token is an optional sign and at least one digit, nothing else.
std::optional<int> parseNumber(std::string_view token) {
    std::size_t i = 0;
    bool negative = false;
    if (token[0] == '-' || token[0] == '+') {
        negative = token[0] == '-';
        i = 1;
    }
    if (i == token.size()) {
        return std::nullopt;
    }
    long value = 0;
    for (; i < token.size(); ++i) {
        const char c = token[i];
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
        if (value > MAX_ABS_NUMBER) {
            return std::nullopt;
        }
    }
    return static_cast<int>(negative ? -value : value);
}

// Twice the signed area of triangle abc (integer cells, so exact).
int64_t doubleArea(const int* t) {
    return (static_cast<int64_t>(t[2]) - t[0]) * (static_cast<int64_t>(t[5]) - t[1]) -
           (static_cast<int64_t>(t[4]) - t[0]) * (static_cast<int64_t>(t[3]) - t[1]);
}

// True when some edge of `a` separates the two triangles (they touch at most along it).
bool edgeOfSeparates(const int* a, const int* b) {
    for (int e = 0; e < 3; ++e) {
        const int64_t ax = a[2 * e], ay = a[2 * e + 1];
        const int64_t nx = a[(2 * e + 3) % 6] - ay, ny = ax - a[(2 * e + 2) % 6];
        int64_t minA = INT64_MAX, maxA = INT64_MIN, minB = INT64_MAX, maxB = INT64_MIN;
        for (int k = 0; k < 3; ++k) {
            const int64_t pa = nx * a[2 * k] + ny * a[2 * k + 1];
            const int64_t pb = nx * b[2 * k] + ny * b[2 * k + 1];
            minA = std::min(minA, pa);
            maxA = std::max(maxA, pa);
            minB = std::min(minB, pb);
            maxB = std::max(maxB, pb);
        }
        if (maxA <= minB || maxB <= minA) {
            return true;
        }
    }
    return false;
}

// A piece's triangles tile its shape: none is flat and no two share inner points. Flat or
// stacked triangles (only a damaged file has them) would also give the physics body a number
// of fixtures that grows with the square of the triangles, which stalls the physics world.
bool trianglesTile(const std::vector<int>& points) {
    const std::size_t count = points.size() / 6;
    for (std::size_t i = 0; i < count; ++i) {
        const int* a = &points[6 * i];
        if (doubleArea(a) == 0) {
            return false;
        }
        for (std::size_t j = i + 1; j < count; ++j) {
            const int* b = &points[6 * j];
            if (!edgeOfSeparates(a, b) && !edgeOfSeparates(b, a)) {
                return false;
            }
        }
    }
    return true;
}

// Reads the file front to back; every rule breach ends the parse with a failure.
class Parser {
public:
    explicit Parser(TangramMapFile& out) : out_(out) { out_.outlines.emplace_back(); }

    bool run(std::string_view text) {
        // Trailing line ends and spaces after the last number are part of the format.
        std::size_t end = text.size();
        while (end > 0 && isTrailingWhitespace(text[end - 1])) {
            --end;
        }
        std::size_t tokenStart = 0;
        for (std::size_t i = 0; i < end; ++i) {
            const char c = text[i];
            if (c == ' ' || isCommand(c)) {
                if (!finishToken(text.substr(tokenStart, i - tokenStart))) {
                    return false;
                }
                tokenStart = i + 1;
                if (c != ' ' && !command(c)) {
                    return false;
                }
            }
        }
        if (!finishToken(text.substr(tokenStart, end - tokenStart))) {
            return false;
        }
        return finishFile();
    }

private:
    enum class Section { OUTLINE, PIECES };

    static bool isCommand(char c) {
        return c == 's' || c == 'm' || c == 'i' || c == 'u' || c == 'w';
    }

    bool finishToken(std::string_view token) {
        // Two separators in a row leave an empty token, which carries no number.
        if (token.empty()) {
            return true;
        }
        const std::optional<int> value = parseNumber(token);
        if (!value) {
            return false;
        }
        return section_ == Section::OUTLINE ? outlineNumber(*value) : pieceNumber(*value);
    }

    bool outlineNumber(int v) {
        if (!halfPoint_) {
            halfPoint_ = v;
            return true;
        }
        TangramMapFile::addUniquePoint(out_.outlines.back(), static_cast<float>(*halfPoint_),
                                       static_cast<float>(v));
        halfPoint_.reset();
        return true;
    }

    bool pieceNumber(int v) {
        if (!piece_) {
            return false;  // a number before the first "i"
        }
        if (expectId_) {
            piece_->id = v;
            expectId_ = false;
        } else if (hullMode_) {
            piece_->hull.push_back(v);
        } else {
            piece_->points.push_back(v);
        }
        return true;
    }

    bool command(char c) {
        if (section_ == Section::OUTLINE) {
            if (halfPoint_) {
                return false;  // a polygon with an odd number of coordinates
            }
            if (c == 's') {
                out_.outlines.emplace_back();
                return true;
            }
            if (c == 'm') {
                section_ = Section::PIECES;
                return true;
            }
            return false;
        }
        switch (c) {
            case 'i':
                if (!finishPiece()) {
                    return false;
                }
                piece_ = TangramPieceData{};
                expectId_ = true;
                hullMode_ = false;
                return true;
            case 'u':
                if (!piece_ || expectId_) {
                    return false;
                }
                hullMode_ = true;
                return true;
            case 'w':
                if (!piece_ || expectId_) {
                    return false;
                }
                piece_->fixed = true;
                return true;
            default:
                return false;  // "s" or "m" inside the piece section
        }
    }

    bool finishPiece() {
        if (!piece_) {
            return true;
        }
        if (expectId_) {
            return false;
        }
        const std::vector<int>& pts = piece_->points;
        // A piece without triangles could never be dropped, leaving the map unsolvable.
        if (pts.empty() || pts.size() % 6 != 0) {
            return false;
        }
        if (piece_->hull.size() % 2 != 0) {
            return false;
        }
        if (!trianglesTile(pts)) {
            return false;
        }
        out_.pieces.push_back(std::move(*piece_));
        piece_.reset();
        return true;
    }

    bool finishFile() {
        if (section_ != Section::PIECES) {
            return false;
        }
        if (!finishPiece()) {
            return false;
        }
        return !out_.pieces.empty();
    }

    TangramMapFile& out_;
    Section section_ = Section::OUTLINE;
    std::optional<int> halfPoint_;
    std::optional<TangramPieceData> piece_;
    bool expectId_ = false;
    bool hullMode_ = false;
};

}  // namespace

void TangramMapFile::addUniquePoint(std::vector<TangramGridPoint>& polygon, float x, float y) {
    const TangramGridPoint p{x, y};
    for (const TangramGridPoint& q : polygon) {
        if (q == p) {
            return;
        }
    }
    polygon.push_back(p);
}

TangramMapFile TangramMapFile::parse(std::string_view text) {
    TangramMapFile file;
    if (text.empty()) {
        file.code = EMPTY;
        return file;
    }
    Parser parser(file);
    if (!parser.run(text)) {
        TangramMapFile rejected;
        rejected.code = MALFORMED;
        return rejected;
    }
    file.code = OK;
    return file;
}
