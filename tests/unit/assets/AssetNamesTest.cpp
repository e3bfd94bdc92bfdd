/*
 * Checks that asset names used by the program can be found in the built asset folder, as a file or
 * as a frame in a sprite sheet. The names come from a fixture list and from string literals in the
 * sources, less a list of exceptions. The puzzle registers have a test of their own, which is
 * skipped while their content is absent.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "AssetFolder.h"

namespace fs = std::filesystem;
using namespace assets_test;

namespace {

bool isPuzzleContent(const std::string& name) {
    return name == "tangramReg" || name == "tangramReg2";
}

bool resolves(const std::string& name, const std::multimap<std::string, FrameRect>& frames) {
    if (fs::is_regular_file(fs::path(assetDir()) / name)) {
        return true;
    }
    // Only .png names may be frames; a font or sound has to be a file. The length test keeps the
    // subtraction from wrapping on short names.
    return name.size() > 4 && name.substr(name.size() - 4) == ".png" && frames.count(name) > 0;
}

std::set<std::string> namesToCheck() {
    std::set<std::string> names;
    for (const std::string& n : fixtureLines("named_assets.txt")) {
        names.insert(n);
    }
    for (const char* dir : {"/game", "/app"}) {
        for (const std::string& n : assetLiteralsUnder(std::string(TC_SOURCE_DIR) + dir)) {
            names.insert(n);
        }
    }
    // Exceptions are removed last, so they override both sources.
    for (const std::string& n : fixtureLines("not_assets.txt")) {
        names.erase(n);
    }
    return names;
}

}  // namespace

TEST(AssetNames, EveryNamedArtFontSoundAndLanguageFileResolves) {
    const auto frames = builtFrames();
    ASSERT_FALSE(frames.empty()) << "no sprite sheet in " << assetDir();
    ASSERT_GT(fixtureLines("named_assets.txt").size(), 150u)
        << "the list of named assets is missing";
    std::string missing;
    int checked = 0;
    for (const std::string& name : namesToCheck()) {
        if (isPuzzleContent(name)) {
            continue;
        }
        ++checked;
        if (!resolves(name, frames)) {
            // Missing names are collected so that one run reports them all.
            missing += "\n  " + name;
        }
    }
    EXPECT_GT(checked, 150);
    EXPECT_TRUE(missing.empty()) << "names that are neither a file nor a frame in " << assetDir()
                                 << ":" << missing;
}

TEST(AssetNames, PuzzleRegistersResolve) {
    const fs::path data = fs::path(TC_SOURCE_DIR) / "assets" / "data";
    // is_empty throws for a path that does not exist, so the directory check has to come first.
    if (!fs::is_directory(data) || fs::is_empty(data)) {
        GTEST_SKIP() << "the puzzle content has not been added to assets/data yet";
    }
    const auto frames = builtFrames();
    for (const std::string& name : namesToCheck()) {
        if (isPuzzleContent(name)) {
            EXPECT_TRUE(resolves(name, frames)) << name;
        }
    }
}
