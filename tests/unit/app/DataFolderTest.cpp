/*
 * Builds small folder trees in a temporary directory and checks which one DataFolder::choose picks
 * and what its error says. A folder given by name is either used or refused, while without a name
 * the candidates around the program's directory are tried in a fixed order. The required files are
 * written with a single character in them, so a folder counts as complete by which files it holds
 * and not by their content.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/DataFolder.h"
#include "unit/engine/platform/PlatformTestDir.h"

namespace {

namespace fs = std::filesystem;

/// A data folder at `folder` holding the required files, less `leaveOut`.
void makeDataFolder(const fs::path& folder, const std::string& leaveOut = {}) {
    // Creates missing parents too, so a nested path such as share/tangram-collection needs no
    // setup by the caller.
    fs::create_directories(folder);
    for (const std::string& name : DataFolder::requiredFiles()) {
        // The temporary stream is closed at the end of the statement, so the file is on disk
        // before a test calls choose.
        if (name != leaveOut) std::ofstream(folder / name) << "x";
    }
}

// True when each file name occurs somewhere in the message; an empty list is trivially true.
bool names(const std::string& message, const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        if (message.find(file) == std::string::npos) return false;
    }
    return true;
}

}  // namespace

TEST(DataFolder, NamedFolderIsUsedOnlyWhenComplete) {
    platform_test::TempDir dir;
    const fs::path root(dir.path());
    makeDataFolder(root / "complete");
    makeDataFolder(root / "no-sheet", "interface-0001-default.png");
    fs::create_directories(root / "empty");

    EXPECT_EQ(DataFolder::choose((root / "complete").string(), dir.path()).path,
              (root / "complete").string());

    const DataFolderChoice empty = DataFolder::choose((root / "empty").string(), dir.path());
    // A refused name leaves the path empty instead of falling back to the build tree's assets.
    EXPECT_TRUE(empty.path.empty());
    EXPECT_TRUE(names(empty.error, DataFolder::requiredFiles())) << empty.error;

    const DataFolderChoice noSheet = DataFolder::choose((root / "no-sheet").string(), dir.path());
    EXPECT_TRUE(noSheet.path.empty());
    EXPECT_EQ(DataFolder::missingFiles((root / "no-sheet").string()),
              std::vector<std::string>{"interface-0001-default.png"});
    EXPECT_NE(noSheet.error.find("interface-0001-default.png"), std::string::npos) << noSheet.error;
    // The message may list only what is missing, not files the folder already has.
    EXPECT_EQ(noSheet.error.find("tangramReg"), std::string::npos) << noSheet.error;

    // This folder is never created, and the error must repeat the path that was asked for.
    const DataFolderChoice absent = DataFolder::choose((root / "absent").string(), dir.path());
    EXPECT_TRUE(absent.path.empty());
    EXPECT_NE(absent.error.find((root / "absent").string()), std::string::npos) << absent.error;
}

TEST(DataFolder, WithoutANameTheInstalledCopyComesFirstThenAssetsBesideTheProgramThenTheBuildTree) {
    platform_test::TempDir dir;
    const fs::path prefix(dir.path());
    const fs::path bin = prefix / "bin";
    fs::create_directories(bin);
    const std::string installed = (prefix / "share" / "tangram-collection").string();
    const std::string beside = (bin / "assets").string();

    // Nothing beside the program: the build tree's assets (built before the tests run).
    EXPECT_EQ(DataFolder::choose("", bin.string()).path, TC_ASSET_DIR);

    // Candidates are added from lowest to highest priority and the earlier ones stay in place, so
    // each change of result shows that the new folder wins over those still there.
    makeDataFolder(beside);
    EXPECT_EQ(DataFolder::choose("", bin.string()).path, beside);

    makeDataFolder(installed);
    EXPECT_EQ(DataFolder::choose("", bin.string()).path, installed);
}

TEST(DataFolder, AnIncompleteCandidateIsPassedOverForACompleteOne) {
    platform_test::TempDir dir;
    const fs::path bin = fs::path(dir.path()) / "bin";
    // The installed copy would win if it were complete. Lacking one file, it is skipped without an
    // error, unlike a folder given by name.
    makeDataFolder(fs::path(dir.path()) / "share" / "tangram-collection", "tangramReg");
    makeDataFolder(bin / "assets");
    EXPECT_EQ(DataFolder::choose("", bin.string()).path, (bin / "assets").string());
}
