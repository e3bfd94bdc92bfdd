/*
 * Turns the built assets and the program's sources into plain data that tests can compare: frame
 * rectangles, pixels, code points and file names. Except for PNG images, which libpng reads from
 * its own file handle, content passes through readFile as one string and is then searched by
 * regular expression or by byte offset. The font reader finds the character map in the file's
 * table directory and hands each subtable to the reader for its format, all of them adding to one
 * set.
 */
#include "AssetFolder.h"

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace assets_test {

std::string assetDir() { return TC_ASSET_DIR; }

// Binary mode keeps bytes unchanged, which the font offsets depend on. A file that cannot be
// opened gives an empty string, not an error.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> fixtureLines(const std::string& name) {
    // fixtures sit next to this file
    const fs::path here = fs::path(__FILE__).parent_path();
    std::istringstream in(readFile((here / name).string()));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        // Drops carriage returns and trailing spaces, so a fixture with Windows line ends yields
        // the same names. A line of spaces becomes empty and is left out below.
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) {
            line.pop_back();
        }
        if (!line.empty() && line[0] != '#') {
            lines.push_back(line);
        }
    }
    return lines;
}

std::multimap<std::string, FrameRect> builtFrames() {
    // Matches only entries whose dict starts with the frame key and whose numbers are unsigned
    // integers; others are passed over silently. The string {{2,4},{10,20}} gives x 2, y 4, w 10,
    // h 20.
    static const std::regex kFrame(
        R"(<key>([^<]+)</key><dict>\s*<key>frame</key><string>\{\{(\d+),(\d+)\},\{(\d+),(\d+)\}\}</string>)");
    std::multimap<std::string, FrameRect> frames;
    for (const auto& entry : fs::directory_iterator(assetDir())) {
        if (entry.path().extension() != ".plist") {
            continue;
        }
        // The matches point into this string, so it must outlive the loop over them.
        const std::string text = readFile(entry.path().string());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), kFrame);
             it != std::sregex_iterator(); ++it) {
            const std::smatch& m = *it;
            frames.emplace(m[1], FrameRect{entry.path().filename().string(), std::stoi(m[2]),
                                           std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5])});
        }
    }
    return frames;
}

bool plistMetadata(const std::string& plistPath, std::string& texture, int& w, int& h) {
    static const std::regex META(
        R"(<key>textureFileName</key><string>([^<]+)</string><key>size</key><string>\{(\d+),(\d+)\}</string>)");
    const std::string text = readFile(plistPath);
    std::smatch m;
    // On failure the three outputs keep their old values. The two keys must follow each other
    // directly, without white space between them.
    if (!std::regex_search(text, m, META)) {
        return false;
    }
    texture = m[1];
    w = std::stoi(m[2]);
    h = std::stoi(m[3]);
    return true;
}

bool readPng(const std::string& path, Rgba& out) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        return false;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back to this point, so a damaged file met in any later call
    // ends here with both resources released. The output may already have been resized by then.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_read_info(png, info);
    // Together these bring palette, grey, 16-bit and alpha-less images to 8-bit RGBA, so a row
    // takes exactly width * 4 bytes. They must be set before png_read_update_info, which applies
    // them to the row layout.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    out.width = static_cast<int>(png_get_image_width(png, info));
    out.height = static_cast<int>(png_get_image_height(png, info));
    out.pixels.assign(static_cast<size_t>(out.width) * out.height * 4, 0);
    for (int y = 0; y < out.height; ++y) {
        png_read_row(png, &out.pixels[static_cast<size_t>(y) * out.width * 4], nullptr);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return true;
}

namespace {

// Big-endian 16-bit value; reads past the end give 0. The casts to uint8_t stop bytes above 0x7f
// from being sign-extended. Bytes 01 F4 give 500.
uint32_t be16(const std::string& d, size_t o) {
    return o + 2 <= d.size() ? (static_cast<uint8_t>(d[o]) << 8) | static_cast<uint8_t>(d[o + 1])
                             : 0;
}
uint32_t be32(const std::string& d, size_t o) { return (be16(d, o) << 16) | be16(d, o + 2); }

void readCmapFormat4(const std::string& d, size_t t, std::set<uint32_t>& out) {
    // The header stores twice the segment count. Four parallel arrays of 2-byte entries follow,
    // with 2 bytes of padding after the first: with 3 segments, ends lie at t + 14, starts at t +
    // 22, deltas at t + 28 and offsets at t + 34.
    const size_t segs = be16(d, t + 6) / 2;
    const size_t ends = t + 14, starts = ends + segs * 2 + 2, deltas = starts + segs * 2,
                 offsets = deltas + segs * 2;
    for (size_t s = 0; s < segs; ++s) {
        const uint32_t end = be16(d, ends + s * 2), start = be16(d, starts + s * 2);
        const uint32_t delta = be16(d, deltas + s * 2), rangeOffset = be16(d, offsets + s * 2);
        // 0xffff belongs to the closing segment of the table and is not a character.
        for (uint32_t c = start; c <= end && c != 0xffff; ++c) {
            uint32_t glyph;
            if (rangeOffset == 0) {
                // The delta is added modulo 65536, so it can act as a negative number: 0x41 +
                // 0xffe0 gives glyph 0x21.
                glyph = (c + delta) & 0xffff;
            } else {
                // A range offset counts bytes from its own place in the offsets array, so that
                // place is part of the address.
                const uint32_t g = be16(d, offsets + s * 2 + rangeOffset + size_t{c - start} * 2);
                glyph = g ? (g + delta) & 0xffff : 0;
            }
            // Glyph 0 is the missing-glyph box, so a character mapped to it counts as not covered.
            if (glyph) {
                out.insert(c);
            }
        }
    }
}

void readCmapFormat12(const std::string& d, size_t t, std::set<uint32_t>& out) {
    const size_t groups = be32(d, t + 12);
    for (size_t g = 0; g < groups; ++g) {
        // Groups are 12 bytes each after a 16-byte header: first code point, last code point,
        // first glyph. The glyph is not looked at.
        const size_t o = t + 16 + g * 12;
        for (uint32_t c = be32(d, o); c <= be32(d, o + 4); ++c) {
            out.insert(c);
        }
    }
}

}  // namespace

std::set<uint32_t> fontCodePoints(const std::string& ttfPath) {
    const std::string d = readFile(ttfPath);
    std::set<uint32_t> out;
    const size_t tables = be16(d, 4);
    size_t cmap = 0;
    for (size_t i = 0; i < tables; ++i) {
        // Table records are 16 bytes each after a 12-byte header, with the table's file offset 8
        // bytes into the record. Offset 0 would be the file header itself, so 0 can mean that no
        // table was found.
        if (d.compare(12 + i * 16, 4, "cmap") == 0) {
            cmap = be32(d, 12 + i * 16 + 8);
        }
    }
    if (!cmap) {
        return out;
    }
    const size_t subtables = be16(d, cmap + 2);
    for (size_t i = 0; i < subtables; ++i) {
        // Subtable offsets count from the start of the cmap table, not from the start of the file.
        const size_t t = cmap + be32(d, cmap + 4 + i * 8 + 4);
        const uint32_t format = be16(d, t);
        if (format == 4) {
            readCmapFormat4(d, t, out);
        } else if (format == 12) {
            readCmapFormat12(d, t, out);
        }
    }
    return out;
}

// Expects well-formed UTF-8, as continuation bytes are not checked. The lead byte gives the length
// and its own low bits: for C3 A9 the length is 2, the mask 0x1f leaves 3, and (3 << 6) | 0x29
// gives 0xE9.
std::vector<uint32_t> decodeUtf8(const std::string& s) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        uint32_t cp = len == 1 ? c : c & (0x3f >> (len - 1));
        for (int k = 1; k < len && i + k < s.size(); ++k) {
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
        }
        out.push_back(cp);
        i += static_cast<size_t>(len);
    }
    return out;
}

std::set<std::string> assetLiteralsUnder(const std::string& root) {
    // Group 1 is a name with a file ending, group 3 a register name without one. The name needs a
    // character before the dot, so a bare ".png" used to build names is not taken. The pattern
    // itself contains a parenthesis followed by a quote, hence the re delimiter.
    static const std::regex LITERAL(
        R"re("([A-Za-z0-9_./-]*[A-Za-z0-9_-]\.(png|plist|ttf|fnt|mp3|json))"|"(tangramReg2?)")re");
    std::set<std::string> names;
    // Iterating over a folder that does not exist would throw; it counts as having no names
    // instead.
    if (!fs::is_directory(root)) {
        return names;
    }
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h") {
            continue;
        }
        const std::string text = readFile(entry.path().string());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), LITERAL);
             it != std::sregex_iterator(); ++it) {
            names.insert((*it)[1].matched ? (*it)[1].str() : (*it)[3].str());
        }
    }
    return names;
}

}  // namespace assets_test
