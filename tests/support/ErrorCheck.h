#pragma once

#include "engine/base/Log.h"

#include <gtest/gtest.h>

namespace vx {

// Fails the test if, by the time this goes, more or fewer errors were logged than it expects.
struct ErrorCheck {
    ~ErrorCheck() { EXPECT_EQ(LoggedErrorCount() - before, expected) << "errors were logged"; }

    const int before = LoggedErrorCount();
    int expected = 0;
};

} // namespace vx
