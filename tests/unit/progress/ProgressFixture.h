#pragma once
// A fresh progress store over a real SQLite file and a generated register large enough for the
// catalogue: first file worlds "w0".."w69" (world i has i % 3 + 1 maps), second file worlds
// "s0".."s36" with two maps each. Texts come from the small English file in fixtures/.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Ref.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Settings.h"
#include "game/progress/CollectionDB.h"
#include "game/shell/TangramRegisterView.h"
#include "game/tangram/TangramDB.h"

class ProgressTest : public ::testing::Test {
protected:
    static constexpr int FIRST_FILE_WORLDS = 70;
    static constexpr int SECOND_FILE_WORLDS = 37;

    static int mapsOfFirstFileWorld(int world) { return world % 3 + 1; }

    static std::string scratchDir() {
        return ::testing::TempDir() + "progress_" + std::to_string(getpid());
    }

    static void writeRegister(const std::string& file, const std::string& prefix, int worlds,
                              int (*mapsOf)(int)) {
        std::ofstream out(scratchDir() + "/" + file);
        out << "<register>\n";
        for (int w = 0; w < worlds; ++w) {
            out << "<world n=\"" << prefix << w << "\">";
            for (int m = 0; m < mapsOf(w); ++m) out << "<map n=\"" << m + 1 << "\"/>";
            out << "</world>\n";
        }
        out << "</register>\n";
    }

    void SetUp() override {
        std::filesystem::create_directories(scratchDir());
        writeRegister("tangramReg", "w", FIRST_FILE_WORLDS, &mapsOfFirstFileWorld);
        writeRegister("tangramReg2", "s", SECOND_FILE_WORLDS, [](int) { return 2; });
        // The language manager loads once per process, so every test offers it the same file.
        engine::setDeviceLanguageOverride("en");
        engine::FileUtils::getInstance()->setSearchPaths(
            {scratchDir(), std::string(TC_TEST_DIR) + "/unit/progress/fixtures"});
        ASSERT_TRUE(engine::Settings::getInstance()->open(scratchDir() + "/settings.db"));
        engine::Settings::getInstance()->clear();
        connectPuzzleRegister();
        restart();
    }

    void TearDown() override {
        CollectionDB::destroyInstance();
        TangramDB::destroyInstance();
        engine::AutoreleasePool::instance().drain();
        engine::Settings::getInstance()->close();
        std::error_code ignored;
        std::filesystem::remove_all(scratchDir(), ignored);
    }

    /// A new run: the store and the register are read again from the settings store.
    static void restart() {
        CollectionDB::destroyInstance();
        TangramDB::destroyInstance();
        // What the end of a frame does: maps made by the register are handed back.
        engine::AutoreleasePool::instance().drain();
        CollectionDB::sharedDB();
    }

    static CollectionDB* db() { return CollectionDB::sharedDB(); }
    static engine::Settings* settings() { return engine::Settings::getInstance(); }
};
