/*
 * Checks a process-wide clock in its two modes, frozen at a set instant or following the machine,
 * and the offset that turns its UTC time into local time. Tests set a mode, step it with Advance
 * and compare the results with values built by Utc. The clock's state is static, so the fixture
 * pins the offset at +60 minutes before each test and puts both the system mode and the machine's
 * offset back after it.
 */
#include "platform/services/Clock.h"

#include "platform/core/Debug.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

namespace engine {
namespace {

class ClockTest : public ::testing::Test {
protected:
    void SetUp() override { Clock::SetUtcOffsetMinutes(60); }
    void TearDown() override {
        Clock::UseSystem();
        Clock::UseMachineUtcOffset();
    }

    // value() throws on impossible parts, so a mistyped date ends the test instead of comparing
    // against a default.
    static DateTime Utc(int y, int mo, int d, int h, int mi, int s) {
        return DateTime::FromParts(y, mo, d, h, mi, s, 0, DateTimeKind::Utc).value();
    }

    // Seconds between the clock and the machine's own clock.
    static double SecondsFromMachine() {
        const double machine =
            std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
        // Taking off the Unix epoch puts the clock on the same base as system_clock; a positive
        // result means the clock is ahead.
        const double clock = (Clock::UtcNow() - DateTime::FromTicks(DateTime::UnixEpochTicks)).TotalSeconds();
        return clock - machine;
    }
};

TEST_F(ClockTest, FrozenClockGivesUtcAndLocalAtTheOffset) {
    // Half an hour before midnight UTC is already 1 April at +01:00, so Today must take its date
    // from local time.
    Clock::SetFixed(Utc(2024, 3, 31, 23, 30, 0));
    EXPECT_TRUE(Clock::IsFixed());
    EXPECT_EQ(Clock::UtcNow().ToRoundTrip(), "2024-03-31T23:30:00.0000000Z");
    EXPECT_EQ(Clock::Now().ToRoundTrip(), "2024-04-01T00:30:00.0000000+01:00");
    EXPECT_EQ(Clock::Today().ToString("yyyy-MM-dd"), "2024-04-01");
    // Frozen means frozen: two reads agree to the tick.
    EXPECT_EQ(Clock::UtcNow().Ticks(), Clock::UtcNow().Ticks());

    // A new offset leaves the frozen instant alone and changes only the local view: 23:30 less 5 h
    // is 18:30.
    Clock::SetUtcOffsetMinutes(-300);
    EXPECT_EQ(Clock::Now().ToRoundTrip(), "2024-03-31T18:30:00.0000000-05:00");
}

TEST_F(ClockTest, AdvanceStepsTheFrozenClockExactly) {
    const DateTime start = Utc(2024, 1, 1, 0, 0, 0);
    Clock::SetFixed(start);
    Clock::Advance(90.5);
    // A tick is 100 ns, so 90.5 s is 90.5 * 10,000,000 = 905,000,000 ticks.
    EXPECT_EQ((Clock::UtcNow() - start).Ticks(), 905000000);
    Clock::Advance(-0.5);
    Clock::Advance(86400);
    EXPECT_EQ(Clock::UtcNow(), start.AddDays(1).AddSeconds(90));
    EXPECT_EQ(Clock::UtcNow().Kind(), DateTimeKind::Utc);
}

TEST_F(ClockTest, SetFixedConvertsALocalValue) {
    Clock::SetFixed(DateTime::FromParts(2024, 6, 1, 12, 0, 0, 0, DateTimeKind::Local).value());
    EXPECT_EQ(Clock::UtcNow().ToRoundTrip(), "2024-06-01T11:00:00.0000000Z");
}

TEST_F(ClockTest, SystemClockFollowsTheMachineAndTakesSteps) {
    Clock::SetFixed(Utc(2001, 1, 1, 0, 0, 0));
    Clock::UseSystem();
    EXPECT_FALSE(Clock::IsFixed());
    EXPECT_LT(std::fabs(SecondsFromMachine()), 60.0);

    // In system mode a step shifts the running clock, and calling UseSystem again drops the shift.
    Clock::Advance(3600);
    EXPECT_LT(std::fabs(SecondsFromMachine() - 3600.0), 60.0);
    Clock::UseSystem();
    EXPECT_LT(std::fabs(SecondsFromMachine()), 60.0);
}

TEST_F(ClockTest, RefusesBadSettingsAndKeepsTheOldOnes) {
    Clock::SetFixed(Utc(2024, 1, 1, 0, 0, 0));
    LogCapture log;
    Clock::SetUtcOffsetMinutes(841);
    Clock::SetUtcOffsetMinutes(-841);
    Clock::Advance(std::numeric_limits<double>::quiet_NaN());
    Clock::Advance(std::numeric_limits<double>::infinity());
    // One error for each of the four refused calls; 841 is one minute past the limit of 14 hours,
    // which is itself accepted below.
    EXPECT_EQ(log.CountOfType(LogType::Error), 4);
    EXPECT_EQ(Clock::UtcOffsetMinutes(), 60);
    EXPECT_EQ(Clock::UtcNow(), Utc(2024, 1, 1, 0, 0, 0));

    Clock::SetUtcOffsetMinutes(-840);
    Clock::SetUtcOffsetMinutes(840);
    EXPECT_EQ(Clock::UtcOffsetMinutes(), 840);
}

TEST_F(ClockTest, DefaultOffsetIsTheMachines) {
    Clock::UseMachineUtcOffset();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ASSERT_NE(localtime_r(&now, &local), nullptr);
    // tm_gmtoff is in seconds east of UTC, hence the division to minutes.
    EXPECT_EQ(Clock::UtcOffsetMinutes(), static_cast<int>(local.tm_gmtoff / 60));
}

} // namespace
} // namespace engine
