/*
 * Tests scheduled notifications, their channels, the permission request and the record of what
 * launched the game. The fixture pins the clock, so a test moves time by hand with Clock::Advance
 * and then steps the engine, which is when due notifications are posted and a permission answer is
 * delivered. Advancing the clock alone shows nothing. The schedule, channels and clock are static
 * and outlive the engine, so the fixture resets them around each test.
 */
#include "platform/device/Notifications.h"

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/services/Clock.h"
#include "platform/time/Time.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

// A fixed clock at 2024-03-10 10:00 UTC, local time two hours ahead, and the game's channel.
class NotificationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Notifications::Reset();
        Clock::SetUtcOffsetMinutes(120);
        // FromParts is dereferenced unchecked here and below, so the parts given must form a valid
        // date.
        Clock::SetFixed(*DateTime::FromParts(2024, 3, 10, 10, 0, 0, 0, DateTimeKind::Utc));
        // Scheduling on an unknown channel is refused, so this has to succeed before a test can
        // schedule anything.
        ASSERT_TRUE(Notifications::RegisterChannel("default_channel", "Default Channel",
                                                   NotificationImportance::High, "Daily Notifications"));
    }
    void TearDown() override {
        // Without these three calls, later tests in the same process would keep the fixed clock,
        // the two-hour offset and any notifications left over.
        Notifications::Reset();
        Clock::UseSystem();
        Clock::UseMachineUtcOffset();
    }

    // Builds a local time on the clock's own day. With the offset of 120 minutes, Local(12, 10) is
    // 10:10 UTC.
    static DateTime Local(int hour, int minute) {
        return *DateTime::FromParts(2024, 3, 10, hour, minute, 0, 0, DateTimeKind::Local);
    }
    void Step() { engine_.Step(1.0f / 60.0f); }

    Engine engine_;
};

TEST_F(NotificationsTest, RepeatedIdReplacesTheEarlierNotificationInPlace) {
    ASSERT_TRUE(Notifications::Schedule(1, "First", "a", Local(13, 0), "default_channel"));
    ASSERT_TRUE(Notifications::Schedule(2, "Second", "b", Local(14, 0), "default_channel"));
    ASSERT_TRUE(Notifications::Schedule(1, "First again", "c", Local(15, 0), "default_channel"));
    // Id 1 keeps its first slot although it was scheduled again last and now fires latest, at
    // 15:00. The list is ordered by first scheduling, not by fire time.
    const std::vector<ScheduledNotification>& scheduled = Notifications::Scheduled();
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[0].notification.id, 1);
    EXPECT_EQ(scheduled[0].notification.title, "First again");
    EXPECT_EQ(scheduled[0].notification.fireTime, Local(15, 0));
    EXPECT_EQ(scheduled[1].notification.title, "Second");
}

TEST_F(NotificationsTest, CancelOneAndCancelAll) {
    for (int id = 1; id <= 3; ++id) {
        // The ids double as minutes, giving fire times of 12:01, 12:02 and 12:03, one to three
        // minutes after the clock's start.
        ASSERT_TRUE(
            Notifications::Schedule(id, "N" + std::to_string(id), "", Local(12, id), "default_channel"));
    }
    Notifications::Cancel(2);
    // Cancelling an id that was not scheduled changes nothing.
    Notifications::Cancel(99);
    ASSERT_EQ(Notifications::Scheduled().size(), 2u);
    EXPECT_EQ(Notifications::Scheduled()[0].notification.id, 1);
    EXPECT_EQ(Notifications::Scheduled()[1].notification.id, 3);

    Clock::Advance(3600.0); // the first two are shown; cancelling all removes shown ones too
    Step();
    Notifications::CancelAll();
    EXPECT_TRUE(Notifications::Scheduled().empty());
    LogCapture log;
    // A whole day passes with the list empty. The capture begins after the earlier posts, so a
    // match here could come only from a cancelled notification.
    Clock::Advance(86400.0);
    Step();
    EXPECT_FALSE(log.ContainsFragment("Notification posted"));
}

TEST_F(NotificationsTest, PostedOnceWhenTheClockPassesTheLocalFireTime) {
    // Local 12:10 is 10:10 UTC: ten minutes after the clock's start.
    ASSERT_TRUE(
        Notifications::Schedule(7, "Your cinema misses you", "Come back!", Local(12, 10), "default_channel"));
    LogCapture log;
    Step();
    // Brings the clock to 10:09:59, one second early. The next second lands exactly on the fire
    // time, which already counts as due.
    Clock::Advance(599.0);
    Step();
    EXPECT_FALSE(Notifications::Scheduled()[0].posted);
    EXPECT_EQ(log.Count("Notification posted: Your cinema misses you"), 0);
    Clock::Advance(1.0);
    Step();
    EXPECT_TRUE(Notifications::Scheduled()[0].posted);
    EXPECT_EQ(log.Count("Notification posted: Your cinema misses you"), 1);
    // The entry stays in the list with `posted` set, and that keeps the following frames from
    // showing it again.
    Clock::Advance(3600.0);
    Step();
    EXPECT_EQ(log.Count("Notification posted: Your cinema misses you"), 1);

    // Scheduling the same id again shows it again when due.
    ASSERT_TRUE(Notifications::Schedule(7, "Your cinema misses you", "", Local(13, 0), "default_channel"));
    // The clock stands at 11:10 UTC, 13:10 local, so the new time of 13:00 has already passed. A
    // past fire time is accepted and posts on the next frame, because scheduling the id again
    // cleared its posted state.
    Step();
    EXPECT_EQ(log.Count("Notification posted: Your cinema misses you"), 2);
}

TEST_F(NotificationsTest, DueNotificationsPostInOrderOfFireTime) {
    // The three times come in different kinds and must be compared as instants. An unspecified
    // 12:01 is taken as local, so it is 10:01 UTC, then comes 10:05 UTC, then local 12:20, which
    // is 10:20 UTC. Comparing the bare hours would put the UTC one first.
    NotificationDef utc;
    utc.id = 3;
    utc.title = "utc 10:05";
    utc.fireTime = *DateTime::FromParts(2024, 3, 10, 10, 5, 0, 0, DateTimeKind::Utc);
    utc.channel = "default_channel";
    ASSERT_TRUE(Notifications::Schedule(1, "local 12:20", "", Local(12, 20), "default_channel"));
    ASSERT_TRUE(Notifications::Schedule(2, "unspecified 12:01", "", *DateTime::FromParts(2024, 3, 10, 12, 1),
                                        "default_channel"));
    ASSERT_TRUE(Notifications::Schedule(utc));
    LogCapture log;
    // Makes all three due in the same frame, so the order of the log comes from sorting and not
    // from separate steps.
    Clock::Advance(3600.0);
    Step();
    ASSERT_EQ(log.Entries().size(), 3u);
    EXPECT_EQ(log.Entries()[0].text, "Notification posted: unspecified 12:01");
    EXPECT_EQ(log.Entries()[1].text, "Notification posted: utc 10:05");
    EXPECT_EQ(log.Entries()[2].text, "Notification posted: local 12:20");
}

TEST_F(NotificationsTest, UnregisteredChannelIsRefused) {
    LogCapture log;
    EXPECT_FALSE(Notifications::Schedule(1, "t", "x", Local(13, 0), "other_channel"));
    EXPECT_TRUE(Notifications::Scheduled().empty());
    EXPECT_TRUE(log.ContainsFragment("\"other_channel\" is not registered"));
    // A channel with nothing filled in is refused too, and the one from SetUp is still there
    // unchanged.
    EXPECT_FALSE(Notifications::RegisterChannel(NotificationChannel{}));
    const NotificationChannel* channel = Notifications::FindChannel("default_channel");
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(channel->importance, NotificationImportance::High);
    EXPECT_EQ(channel->description, "Daily Notifications");
}

TEST_F(NotificationsTest, PermissionAnswerArrivesInALaterFrame) {
    for (const bool granted : {true, false}) {
        SCOPED_TRACE(granted);
        // Needed on each pass, because the answer given in the first would otherwise remain and
        // the state would not start as NotDetermined.
        Notifications::Reset();
        Notifications::SetPermissionAnswer(granted);
        std::optional<bool> answer;
        const int requestFrame = Time::frameCount;
        // The callback writes to `answer` by reference, which works because the step below
        // delivers it within the same iteration. It must not run inside the request itself, so the
        // next check expects no value yet.
        Notifications::RequestPermission([&](bool g) { answer = g; });
        EXPECT_FALSE(answer.has_value());
        EXPECT_EQ(Notifications::Permission(), NotificationPermission::NotDetermined);
        Step();
        EXPECT_EQ(Time::frameCount, requestFrame + 1);
        EXPECT_EQ(answer, std::optional<bool>(granted));
        EXPECT_EQ(Notifications::Permission(),
                  granted ? NotificationPermission::Granted : NotificationPermission::Denied);
    }
}

TEST_F(NotificationsTest, LaunchedFromIsWhatWasSet) {
    EXPECT_FALSE(Notifications::LaunchedFrom().has_value());
    NotificationDef tapped;
    tapped.id = 5;
    tapped.group = "12";
    // 08:30 local lies before the clock's 12:00 local, as it would for a notification already
    // shown and tapped. The value is stored as given and nothing is scheduled.
    tapped.fireTime = Local(8, 30);
    Notifications::SetLaunchedFrom(tapped);
    ASSERT_TRUE(Notifications::LaunchedFrom().has_value());
    EXPECT_EQ(Notifications::LaunchedFrom()->group, "12");
    EXPECT_EQ(Notifications::LaunchedFrom()->fireTime, Local(8, 30));
    Notifications::SetLaunchedFrom(std::nullopt);
    EXPECT_FALSE(Notifications::LaunchedFrom().has_value());
}

} // namespace
} // namespace engine
