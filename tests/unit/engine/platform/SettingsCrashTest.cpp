#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "engine/platform/Settings.h"
#include "unit/engine/platform/PlatformTestDir.h"

using engine::Settings;

namespace {

constexpr int ROUNDS = 5;
constexpr int MAX_CHILD_WRITES = 200000;  // a bound in case the parent never kills

std::string keyFor(int i) { return "kill.test." + std::to_string(i); }

/// Child: writes keys 0, 1, 2, ... and reports each one through the pipe once acknowledged.
[[noreturn]] void writeUntilKilled(const std::string& path, int reportFd) {
    Settings* settings = Settings::getInstance();
    if (!settings->open(path)) {
        _exit(2);
    }
    for (int i = 0; i < MAX_CHILD_WRITES; ++i) {
        settings->setIntegerForKey(keyFor(i), i);
        if (write(reportFd, &i, sizeof i) != sizeof i) {
            _exit(3);
        }
    }
    _exit(0);
}

/// Parent: the highest index the child reported, -1 for none.
int readReports(int fd) {
    int last = -1, value = 0;
    while (read(fd, &value, sizeof value) == sizeof value) {
        last = value;
    }
    return last;
}

}  // namespace

// A process killed at a random moment never loses an acknowledged write, never leaves a
// broken file, and what reached the file is exactly the first writes in order.
TEST(SettingsCrash, KilledWriterKeepsEveryAcknowledgedWrite) {
    Settings::getInstance()->close();  // no open connection may cross the fork
    std::mt19937 random(20261231);
    for (int round = 0; round < ROUNDS; ++round) {
        SCOPED_TRACE(round);
        platform_test::TempDir dir;
        const std::string path = dir.file("settings.db");
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            writeUntilKilled(path, fds[1]);
        }
        close(fds[1]);
        int first = -1;
        ASSERT_EQ(read(fds[0], &first, sizeof first), static_cast<ssize_t>(sizeof first));
        usleep(1000 + random() % 40000);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child ended on its own: " << status;
        const int reported = std::max(first, readReports(fds[0]));
        close(fds[0]);

        Settings* settings = Settings::getInstance();
        ASSERT_TRUE(settings->open(path));
        int present = 0;
        while (settings->hasKey(keyFor(present))) {
            ++present;
        }
        EXPECT_GT(present, reported);  // every reported write is there...
        for (int i = 0; i < present; ++i) {
            ASSERT_EQ(settings->getIntegerForKey(keyFor(i)), i);
        }
        // ...at most the one in flight came on top, and nothing out of order after it.
        EXPECT_LE(present, reported + 2);
        for (int i = present; i < present + 50; ++i) {
            EXPECT_FALSE(settings->hasKey(keyFor(i)));
        }
        settings->close();
    }
}
