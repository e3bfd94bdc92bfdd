#pragma once
// Reading the built asset folder the way the game does: sheets by their plist index, loose
// files by path, fonts by their character maps.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace assets_test {

struct FrameRect {
    std::string sheet;  ///< plist file name
    int x = 0, y = 0, w = 0, h = 0;
};

struct Rgba {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;  ///< straight RGBA
    const uint8_t* at(int x, int y) const {
        return &pixels[(static_cast<size_t>(y) * width + x) * 4];
    }
};

std::string assetDir();
std::string readFile(const std::string& path);
/// Non-empty lines of a fixture file that do not start with '#'.
std::vector<std::string> fixtureLines(const std::string& name);
/// Frames of every plist at the asset root, by frame name (a name in two sheets keeps both).
std::multimap<std::string, FrameRect> builtFrames();
/// The `textureFileName` and `size` entries of a plist.
bool plistMetadata(const std::string& plistPath, std::string& texture, int& w, int& h);
/// Decodes a PNG file; false when it cannot be read.
bool readPng(const std::string& path, Rgba& out);
/// Code points mapped by a TrueType font's character map (formats 4 and 12).
std::set<uint32_t> fontCodePoints(const std::string& ttfPath);
/// UTF-8 text to code points.
std::vector<uint32_t> decodeUtf8(const std::string& text);
/// String literals with an asset-like ending in the .h/.cpp files under `root`.
std::set<std::string> assetLiteralsUnder(const std::string& root);

}  // namespace assets_test
