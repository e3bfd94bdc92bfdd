#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "AssetFolder.h"

namespace fs = std::filesystem;
using namespace assets_test;

TEST(Fonts, CoverEveryCharacterOfTheLanguageFiles) {
    std::set<uint32_t> used;
    int files = 0;
    for (const auto& e : fs::directory_iterator(assetDir())) {
        if (e.path().extension() == ".json") {
            ++files;
            for (uint32_t c : decodeUtf8(readFile(e.path().string()))) {
                if (c >= 0x20) {
                    used.insert(c);
                }
            }
        }
    }
    ASSERT_EQ(files, 7);
    for (const char* font :
         {"TitilliumWeb-Bold.ttf", "TitilliumWeb-Regular.ttf", "Quicksand_Bold.ttf"}) {
        const std::set<uint32_t> have = fontCodePoints(assetDir() + "/fonts/" + font);
        ASSERT_GT(have.size(), 300u) << font;
        std::string missing;
        for (uint32_t c : used) {
            if (!have.count(c)) {
                missing += " U+" + std::to_string(c);
            }
        }
        EXPECT_TRUE(missing.empty()) << font << " lacks" << missing;
    }
}

TEST(Fonts, CzechAndPolishLettersAreInEveryFont) {
    const std::string letters = "ěščřžýáíéůúňťďĚŠČŘŽąćęłńóśźżĄĆĘŁŃÓŚŹŻäöüßàâçèêëîïôùûœñ¿¡";
    for (const char* font :
         {"TitilliumWeb-Bold.ttf", "TitilliumWeb-Regular.ttf", "Quicksand_Bold.ttf"}) {
        const std::set<uint32_t> have = fontCodePoints(assetDir() + "/fonts/" + font);
        for (uint32_t c : decodeUtf8(letters)) {
            EXPECT_TRUE(have.count(c)) << font << " U+" << c;
        }
    }
}

TEST(BitmapFonts, HoldTheCharactersTheGameDrawsOnTheirPage) {
    const std::map<std::string, std::string> fonts = {{"till64", "0123456789.% "},
                                                      {"quicks_bold_80_num", "0123456789"}};
    static const std::regex CHAR(R"(char id=(\d+) x=(\d+) y=(\d+) width=(\d+) height=(\d+))");
    static const std::regex COMMON(
        R"(common lineHeight=(\d+) base=(\d+) scaleW=(\d+) scaleH=(\d+) pages=1)");
    for (const auto& [name, chars] : fonts) {
        SCOPED_TRACE(name);
        const std::string text = readFile(assetDir() + "/" + name + ".fnt");
        std::smatch common;
        ASSERT_TRUE(std::regex_search(text, common, COMMON));
        EXPECT_NE(text.find("page id=0 file=\"" + name + ".png\""), std::string::npos);
        Rgba page;
        ASSERT_TRUE(readPng(assetDir() + "/" + name + ".png", page));
        EXPECT_EQ(page.width, std::stoi(common[3]));
        EXPECT_EQ(page.height, std::stoi(common[4]));
        std::set<uint32_t> ids;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), CHAR);
             it != std::sregex_iterator(); ++it) {
            const std::smatch& m = *it;
            ids.insert(static_cast<uint32_t>(std::stoi(m[1])));
            EXPECT_LE(std::stoi(m[2]) + std::stoi(m[4]), page.width);
            EXPECT_LE(std::stoi(m[3]) + std::stoi(m[5]), page.height);
        }
        for (char c : chars) {
            EXPECT_TRUE(ids.count(static_cast<uint32_t>(c))) << "'" << c << "'";
        }
        for (size_t i = 0; i < page.pixels.size(); i += 4) {
            ASSERT_EQ(page.pixels[i], 255) << "glyphs must be white";
        }
    }
}

namespace {

std::vector<double> readWav16(const std::string& path) {
    const std::string d = readFile(path);
    std::vector<double> samples;
    if (d.size() < 44 || d.compare(0, 4, "RIFF") != 0) {
        return samples;
    }
    for (size_t i = 44; i + 1 < d.size(); i += 2) {
        const auto v = static_cast<int16_t>(static_cast<uint8_t>(d[i]) |
                                            (static_cast<uint8_t>(d[i + 1]) << 8));
        samples.push_back(v / 32768.0);
    }
    return samples;
}

}  // namespace

// The encoder only compresses; loudness, length and clean edges are the synthesizer's.
TEST(Sounds, EffectsAreShortNormalizedAndStartAndEndSilently) {
    const std::map<std::string, double> maxSeconds = {
        {"buttonPress", 1},  {"levelStart", 1}, {"levelSuccess", 1}, {"levelUp", 2},
        {"buttonBack", 1},   {"placePipe", 1},  {"1010gameOver", 1}, {"1010placeStone", 1},
        {"1010stonePop", 1}, {"1010Text1", 2},  {"1010Text2", 2}};
    constexpr double RATE = 44100;
    for (const auto& [name, limit] : maxSeconds) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(fs::is_regular_file(assetDir() + "/" + name + ".mp3"));
        const auto s = readWav16(std::string(TC_BINARY_DIR) + "/asset-work/wav/" + name + ".wav");
        ASSERT_GT(s.size(), 1000u);
        EXPECT_LT(s.size() / RATE, limit);
        double peak = 0;
        for (double v : s) {
            peak = std::max(peak, std::fabs(v));
        }
        EXPECT_GT(peak, 0.8);
        EXPECT_LT(peak, 0.95);
        EXPECT_LT(std::fabs(s.front()), 0.01);
        EXPECT_LT(std::fabs(s.back()), 0.01);
    }
}

// Encoded effects are built, not committed, so the encoder must give the same bytes every time.
TEST(Sounds, EncodingTheSameEffectAgainGivesTheSameBytes) {
    const std::string wav = std::string(TC_BINARY_DIR) + "/asset-work/wav/levelUp.wav";
    const fs::path mp3 =
        fs::temp_directory_path() / ("tc-sfx-" + std::to_string(::getpid()) + ".mp3");
    std::string cmd = TC_LAME_COMMAND " ";
    cmd += wav;
    cmd += " ";
    cmd += mp3.string();
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    EXPECT_EQ(readFile(mp3.string()), readFile(assetDir() + "/levelUp.mp3"));
    fs::remove(mp3);
}
