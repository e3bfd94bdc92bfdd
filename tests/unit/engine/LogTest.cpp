/*
 * Three calls under two keys must add two lines; the difference is compared because the counter
 * may not start at zero.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"

TEST(Log, OnceKeyIsLoggedOnlyOnce) {
    const int before = engine::logLineCount();
    engine::logOnce("missing-frame:x.png", "unknown frame x.png");
    engine::logOnce("missing-frame:x.png", "unknown frame x.png");
    engine::logOnce("missing-frame:y.png", "unknown frame y.png");
    EXPECT_EQ(engine::logLineCount() - before, 2);
}
