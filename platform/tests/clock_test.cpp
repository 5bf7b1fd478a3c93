/*
 * Checks which source the clock follows: a time fixed by the test, then QUELTARO_CLOCK, then the
 * system clock. The steps share that state, so their order matters.
 */
#include "clock.h"

#include "platform/screen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>

namespace {

TEST(Clock, FixedByTestsOrByTheEnvironment) {
    using platform::detail::setFixedClock;
    ASSERT_TRUE(setFixedClock("03-07-2026 09:05:01"));
    EXPECT_EQ(platform::dateText(), "03-07-2026");
    EXPECT_EQ(platform::timeText(), "09:05:01");
    for (const char* bad : {"3-07-2026 09:05:01", "13-07-2026 09:05:01", "03-07-2026 24:00:00",
                            "03/07/2026 09:05:01", "03-07-2026 09:05:01 "})
        EXPECT_FALSE(setFixedClock(bad)) << bad;
    // The rejected settings must leave the earlier fixed time in force.
    EXPECT_EQ(platform::timeText(), "09:05:01");

    // An empty text drops the fixed time, so that the variable counts.
    ASSERT_TRUE(setFixedClock(""));
    setenv("QUELTARO_CLOCK", "12-31-1999 23:59:58", 1);
    EXPECT_EQ(platform::dateText(), "12-31-1999");
    EXPECT_EQ(platform::timeText(), "23:59:58");

    // A malformed setting falls back to the system clock.
    setenv("QUELTARO_CLOCK", "soon", 1);
    // The system time is unknown here, so only its form is checked.
    EXPECT_TRUE(std::regex_match(platform::dateText(), std::regex(R"((0[1-9]|1[0-2])-[0-3][0-9]-[0-9]{4})")));
    EXPECT_TRUE(std::regex_match(platform::timeText(), std::regex(R"(([01][0-9]|2[0-3]):[0-5][0-9]:[0-5][0-9])")));
    unsetenv("QUELTARO_CLOCK");
}

} // namespace
