/*
 * Tests FileUtils on real files: which names it accepts, the order in which folders are searched,
 * whole reads and the logging of refusals. The fixture fills two search folders and a third one
 * outside them, then points the FileUtils singleton at the first two. Lookups by asset name depend
 * on those paths, while readWholeFile() takes a file path directly and is tested without the
 * fixture.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"
#include "unit/engine/platform/PlatformTestDir.h"

using engine::FileUtils;

namespace {

// The temporary stream closes at the end of the statement, so the content can be read back as soon
// as this returns. Binary mode and the string's own length carry zero bytes through.
void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = FileUtils::getInstance()->getSearchPaths();
        std::filesystem::create_directories(first_.file("sounds"));
        // The same name with different content in both folders shows which folder answered.
        writeFile(first_.file("shared.txt"), "first");
        // The explicit length 5 matters: without it the string would end at the zero byte after
        // "ID3".
        writeFile(first_.file("sounds/a.mp3"), std::string("ID3\0\x01", 5));
        writeFile(second_.file("shared.txt"), "second");
        writeFile(second_.file("only-second.txt"), "2");
        writeFile(outside_.file("secret.txt"), "secret");
        // The second path ends in a slash, yet the full path found through it must equal
        // second_.file(), which has just one.
        FileUtils::getInstance()->setSearchPaths({first_.path(), second_.path() + "/"});
    }
    // The temporary folders vanish with the fixture, so the singleton must not keep pointing at
    // them.
    void TearDown() override { FileUtils::getInstance()->setSearchPaths(saved_); }

    platform_test::TempDir first_, second_, outside_;
    std::vector<std::string> saved_;
};

}  // namespace

TEST(FileUtilsNames, RefusesNamesThatLeaveTheAssetFolders) {
    // A ".." that forms a whole part is refused even where the path would stay inside, as in
    // "a/..". Backslashes, a leading slash, an embedded zero byte and the empty name are refused
    // too.
    const std::vector<std::string> refused = {
        "../x", "/etc/passwd",          "a/../../b", "..",    "a/..", "sounds\\..\\x",
        "a\\b", std::string("a\0b", 3), "",          "./../x"};
    for (const std::string& name : refused) {
        EXPECT_FALSE(FileUtils::isSafeAssetName(name)) << name;
    }
    // Dots within a longer part, as in "a..b" or "..a/b", are ordinary characters, and a single
    // "." part is harmless.
    const std::vector<std::string> accepted = {"x",   "sounds/a.mp3",         "a..b", "..a/b",
                                               "./x", "tangramaps/w_m.mdata", "a/b/"};
    for (const std::string& name : accepted) {
        EXPECT_TRUE(FileUtils::isSafeAssetName(name)) << name;
    }
}

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrder) {
    auto* files = FileUtils::getInstance();
    EXPECT_EQ(files->getStringFromFile("shared.txt"), "first");
    EXPECT_EQ(files->getStringFromFile("only-second.txt"), "2");
    EXPECT_EQ(files->fullPathForFilename("only-second.txt"), second_.file("only-second.txt"));
    EXPECT_TRUE(files->isFileExist("sounds/a.mp3"));
    EXPECT_FALSE(files->isFileExist("missing.txt"));
    EXPECT_FALSE(files->isFileExist("sounds"));  // a folder is not a file
}

TEST_F(FileUtilsTest, ReadsBinaryContentWhole) {
    std::string bytes;
    ASSERT_TRUE(FileUtils::getInstance()->getDataFromFile("sounds/a.mp3", bytes));
    EXPECT_EQ(bytes, std::string("ID3\0\x01", 5));

    const std::string big(size_t{300} * 1024, 'z');  // more than one read chunk
    writeFile(first_.file("big.bin"), big);
    EXPECT_EQ(FileUtils::getInstance()->getStringFromFile("big.bin"), big);
}

TEST_F(FileUtilsTest, RefusedNameReadsNothingAndIsLoggedOnce) {
    auto* files = FileUtils::getInstance();
    // The temporary folders are siblings, so one step up from first_ and down into outside_
    // reaches the file.
    const std::string escape =
        "../" + std::filesystem::path(outside_.path()).filename().string() + "/secret.txt";
    // The file is really there relative to a search path; the name must still be refused.
    ASSERT_TRUE(std::filesystem::exists(first_.path() + "/" + escape));
    const int before = engine::logLineCount();
    EXPECT_EQ(files->fullPathForFilename(escape), "");
    std::string out = "stale";
    EXPECT_FALSE(files->getDataFromFile(escape, out));
    EXPECT_EQ(files->getStringFromFile(outside_.file("secret.txt")), "");
    EXPECT_EQ(engine::logLineCount() - before, 2);  // one line per refused name, not per call
}

TEST(FileUtilsRead, ReadWholeFileFailsOnMissingFilesAndFolders) {
    platform_test::TempDir dir;
    std::string out;
    EXPECT_FALSE(FileUtils::readWholeFile(dir.file("none"), out));
    // On Linux a folder can be opened for reading and only the read fails, so a successful open
    // alone must not count.
    EXPECT_FALSE(FileUtils::readWholeFile(dir.path(), out));
    writeFile(dir.file("empty"), "");
    // An empty file is a success; only the return value tells it from a failed read.
    EXPECT_TRUE(FileUtils::readWholeFile(dir.file("empty"), out));
    EXPECT_TRUE(out.empty());
}
