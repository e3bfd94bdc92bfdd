// fontbake <font.ttf> <pixel size> <characters> <out folder> <name>
// writes <name>.fnt and <name>.png (white glyphs on transparent, to be tinted by the game).

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "GlyphAtlas.h"

namespace {

// The character list arrives as UTF-8; decode it to code points.
std::u32string decodeUtf8(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        char32_t cp = len == 1 ? c : c & (0x3f >> (len - 1));
        for (int k = 1; k < len && i + k < s.size(); ++k) {
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
        }
        out.push_back(cp);
        i += static_cast<size_t>(len);
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr,
                     "usage: fontbake <font.ttf> <pixel size> <characters> <out folder> <name>\n");
        return 2;
    }
    const std::filesystem::path outDir(argv[4]);
    const std::string name = argv[5];
    fontbake::BakedFont font;
    std::string error;
    if (!fontbake::bakeFont(argv[1], std::stoi(argv[2]), decodeUtf8(argv[3]), font, error)) {
        std::fprintf(stderr, "fontbake: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    std::filesystem::create_directories(outDir);
    if (!artpack::writePng(font.page, (outDir / (name + ".png")).string())) {
        return 1;
    }
    std::ofstream(outDir / (name + ".fnt")) << fontbake::fntText(font, name + ".png");
    return 0;
}
