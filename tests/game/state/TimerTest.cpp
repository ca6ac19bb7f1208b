/*
 * Checks named countdown timers that store only their start time, as text in PlayerPrefs, while
 * the caller passes the length with each query. Elapsed and remaining time are worked out from the
 * current clock, so the tests move a fixed clock instead of waiting. The fixture replaces the
 * process-wide clock, UTC offset and preference store and puts them back afterwards. One test
 * swaps in a store on disk to imitate a restart, and the widget test runs apart from the fixture
 * with an engine of its own.
 */
#include "game/state/Timer.h"
#include "game/state/AnalyticsRegistration.h"
#include "game/state/TimerUI.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/level/PlatformTypes.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/Clock.h"
#include "platform/services/DateTime.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

using engine::Clock;
using engine::DateTime;
using engine::PlayerPrefs;
using engine::TimeSpan;

namespace {

class Timers : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEcho(false);
        PlayerPrefs::OpenInMemory();
        PlayerPrefs::DeleteAll();
        // A non-zero offset keeps local time and UTC apart, so code that mixed them up would give
        // visibly different text or dates.
        Clock::SetUtcOffsetMinutes(120);
        // 13:45:30 local time on 1 May 2024.
        Clock::SetFixed(*DateTime::FromParts(2024, 5, 1, 11, 45, 30, 0, engine::DateTimeKind::Utc));
    }
    void TearDown() override {
        Clock::UseSystem();
        Clock::UseMachineUtcOffset();
        // Reopening in memory also detaches the file store of the restart test if one of its
        // assertions ends it early.
        PlayerPrefs::OpenInMemory();
        engine::Debug::SetEcho(true);
    }
};

TEST_F(Timers, StoresTheLocalStartAsRoundTripTextAndFlushes) {
    Timer::StartTimer("Offline");
    EXPECT_EQ(PlayerPrefs::GetString("Offline"), "2024-05-01T13:45:30.0000000+02:00");
    // Nothing is pending although the test never saves: starting and stopping a timer each flush
    // the store, so a crash right afterwards can't lose the change.
    EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
    Timer::StopTimer("Offline");
    EXPECT_FALSE(PlayerPrefs::HasKey("Offline"));
    EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
}

TEST_F(Timers, RemainingTimeTextAndActivityFollowTheClock) {
    struct Case {
        double secondsSinceStart;
        int length;
        double remaining;
        const char* text;
        bool active;
        float passedHours;
    };
    // Remaining time is length minus elapsed, held at zero: 61 s into 60 s gives 0, not -1. An
    // expired timer also reports 0 passed hours, although its elapsed time is still 61 s. A clock
    // set back an hour makes elapsed -3600, so 60 + 3600 = 3660 s remain.
    const Case cases[] = {
        {10, 60, 50, "00:00:50", true, 10.0f / 3600.0f},
        {61, 60, 0, "00:00:00", false, 0.0f},
        {0, 90000, 90000, "01:00:00", true, 0.0f}, // whole days are dropped from the text
        {1800, 7200, 5400, "01:30:00", true, 0.5f},
        {0.4, 10, 9.6, "00:00:09", true, 0.4f / 3600.0f}, // fractions are cut off
        {-3600, 60, 3660, "01:01:00", true, -1.0f},       // clock set back after the start
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.secondsSinceStart) + " s into " + std::to_string(c.length) + " s");
        // Advance adds to the current time, so each case first returns to the same instant.
        Clock::SetFixed(*DateTime::FromParts(2024, 5, 1, 11, 45, 30, 0, engine::DateTimeKind::Utc));
        Timer::StartTimer("T");
        Clock::Advance(c.secondsSinceStart);
        EXPECT_DOUBLE_EQ(Timer::GetElapsedTime("T").TotalSeconds(), c.secondsSinceStart);
        EXPECT_DOUBLE_EQ(Timer::GetRemainingTime("T", c.length).TotalSeconds(), c.remaining);
        EXPECT_EQ(Timer::GetRemainingTimeString("T", c.length), c.text);
        EXPECT_EQ(Timer::IsTimerActive("T", c.length), c.active);
        EXPECT_NEAR(Timer::GetPassedTimeInHours("T", c.length), c.passedHours, 1e-6f);
    }
}

TEST_F(Timers, MissingAndUnreadableTimersCountAsNotRunning) {
    EXPECT_EQ(Timer::GetRemainingTimeString("Nothing", 60), "error");
    EXPECT_FALSE(Timer::IsTimerActive("Nothing", 60));
    EXPECT_EQ(Timer::GetElapsedTime("Nothing"), TimeSpan::Zero());
    EXPECT_FALSE(Timer::IsTimerInToday("Nothing"));

    // Three kinds of unusable value: text that is no date, a number where text is expected, and
    // empty text. Each acts like a missing timer except in the remaining-time string, where only a
    // missing key gives "error".
    PlayerPrefs::SetString("Broken", "not a date");
    PlayerPrefs::SetInt("Number", 5);
    PlayerPrefs::SetString("Empty", "");
    for (const char* name : {"Broken", "Number", "Empty"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Timer::GetElapsedTime(name), TimeSpan::Zero());
        EXPECT_EQ(Timer::GetRemainingTime(name, 60), TimeSpan::Zero());
        EXPECT_FALSE(Timer::IsTimerActive(name, 60));
        EXPECT_EQ(Timer::GetRemainingTimeString(name, 60), "00:00:00") << "the key exists, so no 'error'";
        EXPECT_EQ(Timer::GetPassedTimeInHours(name, 60), 0.0f);
        EXPECT_FALSE(Timer::IsTimerInToday(name));
    }
}

TEST_F(Timers, AnUnreadableValueIsReportedOnce) {
    PlayerPrefs::SetString("Broken2", "31/31/2024");
    engine::LogCapture log;
    Timer::GetElapsedTime("Broken2");
    // A second read of the same bad value through another method must add no warning, or a timer
    // polled each frame would flood the log.
    Timer::IsTimerActive("Broken2", 10);
    EXPECT_EQ(log.CountOfType(engine::LogType::Warning), 1);
    EXPECT_TRUE(log.ContainsFragment("Broken2"));
}

TEST_F(Timers, TodayIsTheLocalCalendarDate) {
    // 23:59 local on 30 April.
    Clock::SetFixed(*DateTime::FromParts(2024, 4, 30, 21, 59, 0, 0, engine::DateTimeKind::Utc));
    Timer::StartTimer("Daily");
    EXPECT_TRUE(Timer::IsTimerInToday("Daily"));
    // Only 90 seconds pass, yet the day changes. In UTC both instants, 21:59:00 and 22:00:30, fall
    // on 30 April, so the result proves that local dates are compared.
    Clock::Advance(90); // 00:00:30 local on 1 May
    EXPECT_FALSE(Timer::IsTimerInToday("Daily"));
}

TEST_F(Timers, ElapsedAndRemainingSurviveARestartAndAnOffsetChange) {
    // The process id in the name keeps test runs going on at the same time from sharing one file.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("cinema-timer-" + std::to_string(::getpid()) + ".db"))
            .string();
    std::filesystem::remove(path);
    ASSERT_TRUE(PlayerPrefs::Open(path));
    Timer::StartTimer("Leaderboard");
    PlayerPrefs::Close(); // the game stops

    Clock::Advance(125);
    // The stored text carries its own +02:00 offset, so elapsed time compares instants and stays
    // at 125 s. Comparing local clock readings would give 3725 s.
    Clock::SetUtcOffsetMinutes(180); // travelled one zone east while the game was closed
    ASSERT_TRUE(PlayerPrefs::Open(path));
    EXPECT_DOUBLE_EQ(Timer::GetElapsedTime("Leaderboard").TotalSeconds(), 125.0);
    // 3600 - 125 = 3475 s, which is 57 minutes and 55 seconds.
    EXPECT_EQ(Timer::GetRemainingTimeString("Leaderboard", 3600), "00:57:55");
    EXPECT_TRUE(Timer::IsTimerActive("Leaderboard", 3600));
    PlayerPrefs::Close();
    std::filesystem::remove(path);
}

TEST(TimerWidget, ShowsTheSecondsAndTogglesItsObject) {
    engine::Engine engine;
    // Types are registered before any component is added, and the label is linked by hand because
    // no level is loaded to resolve references.
    engine::RegisterPlatformTypes();
    RegisterAnalyticsTypes();
    engine::GameObject& object = engine::GameObject::Create("Timer");
    engine::Text& label = object.AddComponent<engine::Text>();
    TimerUI& widget = object.AddComponent<TimerUI>();
    widget.timerText = engine::Ref<engine::Text>(&label);
    widget.SetTime(42);
    EXPECT_EQ(label.text, "42");
    widget.Hide();
    EXPECT_FALSE(object.activeSelf());
    widget.Show();
    EXPECT_TRUE(object.activeSelf()) << "no animator is needed";
}

} // namespace
