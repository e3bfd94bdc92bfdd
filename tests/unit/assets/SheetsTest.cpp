#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <string>

#include "AssetFolder.h"

namespace fs = std::filesystem;
using namespace assets_test;

namespace {

constexpr int MAX_SIDE = 2048;
constexpr int MIN_GAP = 2;

const std::vector<std::string> SHEETS = {"col_title-0001-default", "interface-0001-default",
                                         "mtangram-0001-default", "sheet_priv"};

bool overlapsWithGap(const FrameRect& a, const FrameRect& b) {
    return a.x < b.x + b.w + MIN_GAP && b.x < a.x + a.w + MIN_GAP && a.y < b.y + b.h + MIN_GAP &&
           b.y < a.y + a.h + MIN_GAP;
}

FrameRect frameOf(const std::string& name) {
    static const auto FRAMES = builtFrames();
    const auto it = FRAMES.find(name);
    return it == FRAMES.end() ? FrameRect{} : it->second;
}

}  // namespace

TEST(Sheets, IndexMatchesItsTextureAndFramesKeepTheirPadding) {
    const auto frames = builtFrames();
    for (const std::string& sheet : SHEETS) {
        SCOPED_TRACE(sheet);
        std::string texture;
        int w = 0, h = 0;
        ASSERT_TRUE(plistMetadata(assetDir() + "/" + sheet + ".plist", texture, w, h));
        EXPECT_EQ(texture, sheet + ".png");
        Rgba png;
        ASSERT_TRUE(readPng(assetDir() + "/" + texture, png));
        EXPECT_EQ(png.width, w);
        EXPECT_EQ(png.height, h);
        EXPECT_LE(w, MAX_SIDE);
        EXPECT_LE(h, MAX_SIDE);
        std::vector<FrameRect> own;
        for (const auto& [name, f] : frames) {
            if (f.sheet == sheet + ".plist") {
                own.push_back(f);
            }
        }
        ASSERT_FALSE(own.empty());
        for (size_t i = 0; i < own.size(); ++i) {
            EXPECT_GE(own[i].x, MIN_GAP);
            EXPECT_GE(own[i].y, MIN_GAP);
            EXPECT_LE(own[i].x + own[i].w + MIN_GAP, w);
            EXPECT_LE(own[i].y + own[i].h + MIN_GAP, h);
            for (size_t j = i + 1; j < own.size(); ++j) {
                EXPECT_FALSE(overlapsWithGap(own[i], own[j]));
            }
        }
    }
}

TEST(Sheets, EveryFrameNameBelongsToOneSheet) {
    const auto frames = builtFrames();
    for (auto it = frames.begin(); it != frames.end(); it = frames.upper_bound(it->first)) {
        EXPECT_EQ(frames.count(it->first), 1u) << it->first << " is in more than one sheet";
    }
}

// The piece decoration is drawn as one batch from the Tangram sheet's texture.
TEST(Sheets, PieceDecorationsAreAllOnTheTangramSheet) {
    std::vector<std::string> names = {"pBlockHint.png", "pTangramHint.png", "t10x10.png"};
    for (int k = 0; k <= 16; ++k) {
        names.push_back("pBlock" + std::to_string(k) + ".png");
    }
    for (int k : {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13}) {
        names.push_back("pTangram" + std::to_string(k) + ".png");
    }
    for (const std::string& n : names) {
        EXPECT_EQ(frameOf(n).sheet, "mtangram-0001-default.plist") << n;
    }
}

struct SizeRule {
    const char* frame;
    int minW, maxW, minH, maxH;
};

// Sizes the layouts depend on.
TEST(Sheets, FramesHaveTheSizesTheLayoutsNeed) {
    const SizeRule rules[] = {
        {"pBlock0.png", 96, 96, 96, 96},
        {"pTangram1.png", 96, 96, 96, 96},
        {"1010Block1.png", 86, 86, 86, 86},
        {"1010BlockTexture1.png", 86, 86, 86, 86},
        {"t10x10.png", 10, 10, 10, 10},
        {"1010BottomSlot.png", 200, 264, 200, 300},  // three across 894
        {"levelEndBox1.png", 1, 100, 640, 800},  // taller than the title line at 555 plus the title
        {"pBoxUseHint1.png", 1, 100, 420,
         520},  // title 69 below the top, content 170 below it, buttons at 49
        {"pBoxLevelUp1.png", 1, 100, 420, 520},  // as "pBoxUseHint1.png": title and Okay only
        {"pButton.png", 300, 380, 90, 130},      // two fit side by side in a 654-wide dialog
        {"lvlEndRaute.png", 32, 128, 32, 128},
    };
    for (const SizeRule& r : rules) {
        const FrameRect f = frameOf(r.frame);
        SCOPED_TRACE(r.frame);
        EXPECT_GE(f.w, r.minW);
        EXPECT_LE(f.w, r.maxW);
        EXPECT_GE(f.h, r.minH);
        EXPECT_LE(f.h, r.maxH);
    }
}

// Frames the game tints must carry light and shade only, or the tint colours would be off.
TEST(Sheets, TintedFramesAreGreyScale) {
    const char* tinted[] = {"t10x10.png",
                            "BorderCircle.png",
                            "progressDot.png",
                            "numberBG1.png",
                            "numberBG2.png",
                            "interfaceButtonTopTangram.png",
                            "pButton.png",
                            "GDPRbutton.png",
                            "GDPRbox.png",
                            "diffSelectSlotBottomEnd.png",
                            "diffSelectSlotBottomMiddle.png",
                            "diffSelectSlotTopEnd.png",
                            "diffSelectSlotTopMiddle.png",
                            "diffSelectSlotTopEndRight.png",
                            "levelSelectButtonBottom.png",
                            "levelSelectButtonTop.png",
                            "lvlEndRaute.png",
                            "interfaceIconMenu.png",
                            "interfaceIconBack.png",
                            "interfaceIconRepeat.png",
                            "interfaceIconHint.png",
                            "interfaceIconMagnetOn.png",
                            "interfaceIconMagnetOff.png",
                            "interfaceIconEye.png",
                            "iconSoundOn.png",
                            "iconSoundOff.png",
                            "iconLeaderboard.png",
                            "pTangram1.png",
                            "pTangram13.png"};
    std::map<std::string, Rgba> sheets;
    for (const char* name : tinted) {
        const FrameRect f = frameOf(name);
        ASSERT_FALSE(f.sheet.empty()) << name;
        Rgba& png = sheets[f.sheet];
        if (png.width == 0) {
            ASSERT_TRUE(
                readPng(assetDir() + "/" + f.sheet.substr(0, f.sheet.size() - 6) + ".png", png));
        }
        int coloured = 0;
        for (int y = f.y; y < f.y + f.h; ++y) {
            for (int x = f.x; x < f.x + f.w; ++x) {
                const uint8_t* p = png.at(x, y);
                if (p[3] > 8 && (std::abs(p[0] - p[1]) > 3 || std::abs(p[1] - p[2]) > 3)) {
                    ++coloured;
                }
            }
        }
        EXPECT_EQ(coloured, 0) << name;
    }
}

TEST(Sheets, BorderCircleIsAWhiteDisc) {
    const FrameRect f = frameOf("BorderCircle.png");
    Rgba png;
    ASSERT_TRUE(readPng(assetDir() + "/mtangram-0001-default.png", png));
    EXPECT_EQ(f.w, f.h);
    EXPECT_LT(png.at(f.x, f.y)[3], 16);
    const uint8_t* centre = png.at(f.x + f.w / 2, f.y + f.h / 2);
    EXPECT_EQ(centre[3], 255);
    EXPECT_EQ(centre[0], 255);
}

TEST(Images, WholeFileImagesAndRepeatingWrap) {
    for (const char* name : {"buttonPrivacy.png", "crossPromo.png", "titlePreview2.png",
                             "titleMainPreview1.png", "titlePreview3.png", "BGTopStretchY.png"}) {
        EXPECT_TRUE(fs::is_regular_file(assetDir() + "/" + name)) << name;
    }
    Rgba stretch;
    ASSERT_TRUE(readPng(assetDir() + "/BGTopStretchY.png", stretch));
    auto pot = [](int v) { return v > 0 && (v & (v - 1)) == 0; };
    EXPECT_TRUE(pot(stretch.width) && pot(stretch.height))
        << stretch.width << "x" << stretch.height;
}

// The part of a frame the game treats as hiding what lies below must be opaque in the sheet, and
// as large as it can be: no side can move out by a pixel and stay opaque. Outside the visible
// part and inside the clear part nothing shows.
TEST(Sheets, OpaquePartsAreOpaqueAndCannotGrow) {
    static const std::regex ENTRY(
        R"(<key>([^<]+)</key><dict>\s*<key>frame</key><string>\{\{(\d+),(\d+)\},\{(\d+),(\d+)\}\}</string>[^]*?</dict>)");
    static const std::regex OPAQUE(
        R"(<key>opaqueRect</key><string>\{\{(\d+),(\d+)\},\{(\d+),(\d+)\}\}</string>)");
    static const std::regex VISIBLE(
        R"(<key>visibleRect</key><string>\{\{(\d+),(\d+)\},\{(\d+),(\d+)\}\}</string>)");
    static const std::regex CLEARS(R"(<key>clearRects</key><string>([^<]*)</string>)");
    static const std::regex RECT(R"(\{\{(\d+),(\d+)\},\{(\d+),(\d+)\}\})");
    for (const std::string& sheet : SHEETS) {
        SCOPED_TRACE(sheet);
        Rgba png;
        ASSERT_TRUE(readPng(assetDir() + "/" + sheet + ".png", png));
        const std::string text = readFile(assetDir() + "/" + sheet + ".plist");
        int frames = 0, withOpaque = 0;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), ENTRY);
             it != std::sregex_iterator(); ++it) {
            ++frames;
            const std::string entry = (*it)[0];
            const int fx0 = std::stoi((*it)[2]), fy0 = std::stoi((*it)[3]);
            const int fw0 = std::stoi((*it)[4]), fh0 = std::stoi((*it)[5]);
            std::smatch part;
            if (std::regex_search(entry, part, VISIBLE)) {  // nothing shows outside it
                const int x = std::stoi(part[1]), y = std::stoi(part[2]);
                const int w = std::stoi(part[3]), h = std::stoi(part[4]);
                for (int py = 0; py < fh0; ++py) {
                    for (int px = 0; px < fw0; ++px) {
                        const bool inside = px >= x && px < x + w && py >= y && py < y + h;
                        ASSERT_TRUE(inside || png.at(fx0 + px, fy0 + py)[3] == 0) << (*it)[1];
                    }
                }
            }
            std::smatch clears;
            if (std::regex_search(entry, clears, CLEARS)) {  // nothing shows inside them
                const std::string list = clears[1];
                for (auto r = std::sregex_iterator(list.begin(), list.end(), RECT);
                     r != std::sregex_iterator(); ++r) {
                    const int x = std::stoi((*r)[1]), y = std::stoi((*r)[2]);
                    for (int py = y; py < y + std::stoi((*r)[4]); ++py) {
                        for (int px = x; px < x + std::stoi((*r)[3]); ++px) {
                            ASSERT_EQ(png.at(fx0 + px, fy0 + py)[3], 0) << (*it)[1];
                        }
                    }
                }
            }
            std::smatch o;
            if (!std::regex_search(entry, o, OPAQUE)) continue;
            ++withOpaque;
            const int fx = std::stoi((*it)[2]), fy = std::stoi((*it)[3]);
            const int fw = std::stoi((*it)[4]), fh = std::stoi((*it)[5]);
            const int x = std::stoi(o[1]), y = std::stoi(o[2]), w = std::stoi(o[3]),
                      h = std::stoi(o[4]);
            ASSERT_TRUE(w > 0 && h > 0 && x + w <= fw && y + h <= fh) << (*it)[1];
            auto opaque = [&](int x0, int y0, int x1, int y1) {  // frame pixels, end exclusive
                if (x0 < 0 || y0 < 0 || x1 > fw || y1 > fh) return false;
                for (int py = y0; py < y1; ++py) {
                    for (int px = x0; px < x1; ++px) {
                        if (png.at(fx + px, fy + py)[3] != 255) return false;
                    }
                }
                return true;
            };
            EXPECT_TRUE(opaque(x, y, x + w, y + h)) << (*it)[1];
            EXPECT_FALSE(opaque(x - 1, y, x + w, y + h) || opaque(x, y - 1, x + w, y + h) ||
                         opaque(x, y, x + w + 1, y + h) || opaque(x, y, x + w, y + h + 1))
                << (*it)[1] << " could be larger";
        }
        EXPECT_GT(frames, 0);
        EXPECT_GT(withOpaque, 0);
    }
}

// Same sources must give the same bytes, so a rebuild never changes what ships.
TEST(Sheets, SameSourcesGiveByteIdenticalSheets) {
    const fs::path tool = fs::path(TC_BINARY_DIR) / "tools" / "artpack" / "artpack";
    ASSERT_TRUE(fs::exists(tool));
    const fs::path out = fs::temp_directory_path() / ("tc-artpack-" + std::to_string(::getpid()));
    for (const std::string sheet : {"sheet_priv", "mtangram-0001-default"}) {
        std::string cmd = tool.string();
        cmd += " sheet " TC_SOURCE_DIR "/assets/art/";
        cmd += sheet;
        cmd += " ";
        cmd += out.string();
        cmd += " ";
        cmd += sheet;
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
        for (const char* ext : {".png", ".plist"}) {
            EXPECT_EQ(readFile((out / (sheet + ext)).string()),
                      readFile(assetDir() + "/" + sheet + ext))
                << sheet << ext;
        }
    }
    fs::remove_all(out);
}
