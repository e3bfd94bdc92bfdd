/*
 * Guards the map files in the source tree. One test regenerates them from the default seed and
 * compares bytes, one runs the directory check on them, and one damages a copy to prove that the
 * check notices. A deliberate change to the generator therefore needs the shipped files
 * regenerated with it. The tests write only below the build directory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "Catalogue.h"
#include "Shipping.h"
#include "Validator.h"

using namespace mapgen;
namespace fs = std::filesystem;

namespace {

const std::string SHIPPED = std::string(TC_SOURCE_DIR) + "/assets/data";

// Binary mode keeps line endings as they are, which a byte comparison needs. A file that cannot be
// opened reads as empty text.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// hardware_concurrency() may return 0 when the number is unknown, hence the minimum of one.
int threads() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

std::vector<std::string> relativeFiles(const fs::path& root) {
    std::vector<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) files.push_back(fs::relative(e.path(), root).string());
    // Directory iteration has no fixed order, so without sorting two equal trees could compare as
    // different.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

// The committed files are exactly what the generator makes from the default seed.
TEST(MapgenShipped, RegeneratingGivesTheSameBytes) {
    const fs::path fresh = fs::path(TC_BINARY_DIR) / "mapgen-regenerated";
    // A failed ASSERT leaves the test before its final clean-up, so files of an earlier run may
    // still lie here and would spoil the list.
    fs::remove_all(fresh);
    const Generated generated = generateAll(DEFAULT_SEED, threads());
    // The message is evaluated only on failure, so front() is not called on an empty list.
    ASSERT_TRUE(generated.faults.empty()) << generated.faults.front();
    std::string why;
    ASSERT_TRUE(writeAll(generated, fresh.string(), why)) << why;
    const std::vector<std::string> made = relativeFiles(fresh);
    // Equal lists are required first; the loop below then reads files that exist on both sides.
    ASSERT_EQ(made, relativeFiles(SHIPPED)) << "shipped and generated file lists differ";
    for (const std::string& f : made)
        EXPECT_EQ(slurp(fresh / f), slurp(fs::path(SHIPPED) / f)) << f;
    fs::remove_all(fresh);
}

TEST(MapgenShipped, EveryShippedFilePassesTheCheck) {
    const CheckResult result = checkDirectory(SHIPPED, threads());
    for (const std::string& f : result.faults) ADD_FAILURE() << f;
    // The check reports one row for each world of both registers.
    EXPECT_EQ(result.rows.size(), firstRegisterWorlds().size() + secondRegisterWorlds().size());
}

TEST(MapgenShipped, CheckFailsOnAMissingOrDamagedMap) {
    const fs::path copy = fs::path(TC_BINARY_DIR) / "mapgen-damaged";
    fs::remove_all(copy);
    fs::copy(SHIPPED, copy, fs::copy_options::recursive);
    fs::remove(copy / "tangramaps" / "Square5_3.mdata");
    {
        // The inner block closes the stream, so the new text is on disk before the check reads it.
        std::ofstream out(copy / "tangramaps" / "Walls9_2.mdata", std::ios::trunc);
        out << "0 0 1 0 1 1 mi0 0 0 1 0 0 1 u0 0 1 0 0 1\n";
    }
    // A map copied over another, and a world played backwards from its hardest map.
    fs::copy_file(copy / "tangramaps" / "Square6_1.mdata", copy / "tangramaps" / "Square6_2.mdata",
                  fs::copy_options::overwrite_existing);
    const fs::path walls = copy / "tangramaps";
    // Swaps the first map with the last, the second with the last but one, and so on up to the
    // middle, which reverses the world.
    for (int i = 0; i < MAPS_PER_WORLD / 2; ++i) {
        const fs::path a = walls / ("Walls12_" + mapName(i) + ".mdata");
        const fs::path b = walls / ("Walls12_" + mapName(MAPS_PER_WORLD - 1 - i) + ".mdata");
        // Renaming onto an existing file would replace it, so the exchange goes through a third
        // name.
        const fs::path swap = walls / "swap";
        fs::rename(a, swap);
        fs::rename(b, a);
        fs::rename(swap, b);
    }
    const CheckResult result = checkDirectory(copy.string(), threads());
    bool missing = false, damaged = false, repeated = false, falling = false;
    // The faults are searched as a whole, so neither their order nor additional ones matter here.
    for (const std::string& f : result.faults) {
        missing = missing || (f.find("Square5") != std::string::npos &&
                              f.find("missing") != std::string::npos);
        damaged = damaged || f.find("Walls9") != std::string::npos;
        repeated = repeated || f.find("Square6_2 repeats Square6_1") != std::string::npos;
        falling = falling ||
                  (f.find("Walls12") != std::string::npos && f.find("easier") != std::string::npos);
    }
    EXPECT_TRUE(missing);
    EXPECT_TRUE(damaged);
    EXPECT_TRUE(repeated);
    EXPECT_TRUE(falling);
    // Just the copied map may count as a repeat; reversing a world only moves its maps around.
    EXPECT_EQ(result.repeats, 1);
    fs::remove_all(copy);
}
