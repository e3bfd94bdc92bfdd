// The debug GL check names the failing call with its file and line, once per place.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "RenderTestSupport.h"
#include "engine/core/Log.h"
#include "engine/platform/internal/GlCheck.h"

// Makes one bad GL call twice from the same line, then expects a single new log line holding the
// error name, the source file and the text of the call. The process id in the log's name keeps
// test processes running at once from sharing a file.
TEST(GlCheck, ReportsAFailingCallWithItsPlaceOnce) {
#ifdef NDEBUG
    GTEST_SKIP() << "the check is compiled in debug builds only";
#else
    REQUIRE_GL();
    const std::string logPath = (std::filesystem::temp_directory_path() /
                                 ("gl-check-" + std::to_string(::getpid()) + ".log"))
                                    .string();
    engine::setLogFile(logPath);
    // The count covers the whole process, so only its growth from here on is compared.
    const int before = engine::logLineCount();
    for (int i = 0; i < 2; ++i) GL_CHECK(glEnable(0x1234));  // not a capability
    engine::setLogFile("");
    EXPECT_EQ(engine::logLineCount(), before + 1);
    std::ifstream in(logPath);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("GL_INVALID_ENUM"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("GlCheckTest.cpp:"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("glEnable(0x1234)"), std::string::npos) << text.str();
    std::filesystem::remove(logPath);
#endif
}
