// The shipped boot level's notification controller: its schedule holds every kind of entry and a
// reserve list, and sending the game to the background posts one translated notification with an
// icon for every future date, which coming back cancels.

#include "tests/game/shipped/ShippedGame.h"

#include "game/ui/MonthlyScheduleSO.h"
#include "game/ui/NotificationController.h"
#include "game/venue/CelebrityCatalog.h"
#include "platform/device/Notifications.h"
#include "platform/services/Clock.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <string>

using PushNotifications::NotificationController;
using shippedtest::ShippedGame;

namespace {

// The clock stands at 09:00 UTC on 20 December 2026, which the 60-minute offset makes 10:00 local
// time. The test expects as many posted notifications as the schedule has entries, so the shipped
// dates must lie after that moment; moving the date or the schedule can break the count.
class ShippedNotifications : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Notifications::Reset();
        engine::Clock::SetUtcOffsetMinutes(60);
        engine::Clock::SetFixed(
            *engine::DateTime::FromParts(2026, 12, 20, 9, 0, 0, 0, engine::DateTimeKind::Utc));
    }
    void TearDown() override {
        // The notification list and the clock are reached through static calls and outlive a test,
        // so what SetUp pinned is undone here even when the test stops at a failed ASSERT.
        engine::Notifications::Reset();
        engine::Clock::UseSystem();
        engine::Clock::UseMachineUtcOffset();
    }
};

// Parsing is asked not to throw: a missing or malformed file gives a discarded value, which is not
// an object, and the set comes back empty. The icon checks then fail one by one instead of an
// exception ending the test.
std::set<std::string> SpriteNames() {
    std::ifstream in(engine::Files::FindDataPath(std::nullopt) + "/sprites.json");
    const nlohmann::json sprites = nlohmann::json::parse(in, nullptr, false);
    std::set<std::string> names;
    if (sprites.is_object() && sprites.contains("sprites"))
        for (const auto& [name, value] : sprites["sprites"].items())
            names.insert(name);
    return names;
}

TEST_F(ShippedNotifications, TheBackgroundPostsEveryFutureDateAndTheReturnCancelsThem) {
    ShippedGame game;
    game.EnterFirstCinema();
    NotificationController* controller = NotificationController::Instance.get();
    ASSERT_NE(controller, nullptr) << "the boot level's controller survives into the cinema";
    ASSERT_TRUE(controller->_monthlySchedule);
    MonthlyScheduleSO& schedule = *controller->_monthlySchedule;
    ASSERT_FALSE(schedule.IsDebug());
    ASSERT_FALSE(schedule._scheduleEntriesReserve.empty());
    std::set<NotificationType> types;
    for (const FixedNotificationEntry& entry : schedule.Entries()) {
        // ASSERT rather than EXPECT, because an entry without a date could not be posted and the
        // later count would fail for a less obvious reason.
        ASSERT_TRUE(entry.fireDate()) << entry.FieldsText();
        types.insert(entry.template_.notificationType);
        if (entry.template_.IsCelebrity()) {
            EXPECT_NE(entry.template_.celebrityData(), nullptr) << entry.FieldsText();
        }
    }
    // Comparing whole sets works both ways: a kind missing from the schedule fails, and so does a
    // kind not listed here. Repeated kinds collapse into one.
    EXPECT_EQ(types, (std::set<NotificationType>{
                         NotificationType::Boss, NotificationType::Celebrity, NotificationType::Regular,
                         NotificationType::GenericCollectables, NotificationType::FilmFestival}));

    // A new player: every locked kind's date goes to a reserve notification.
    engine::LogCapture log;
    game.engine.SendApplicationPause(true);
    const auto& posted = engine::Notifications::Scheduled();
    EXPECT_EQ(posted.size(), schedule.Entries().size());
    EXPECT_TRUE(log.ContainsFragment("Notifications: scheduled "));
    const std::set<std::string> sprites = SpriteNames();
    for (const engine::ScheduledNotification& s : posted) {
        EXPECT_FALSE(s.notification.title.empty());
        EXPECT_EQ(s.notification.title.find("no key"), std::string::npos);
        EXPECT_FALSE(s.notification.text.empty());
        EXPECT_NE(s.notification.text, s.notification.title) << "texts carry a title and a body";
        EXPECT_TRUE(sprites.count(s.notification.smallIcon)) << s.notification.smallIcon;
    }
    // The list has to be empty again before the second pause, so that the celebrity pass below
    // looks at newly posted notifications and not at leftovers.
    game.engine.SendApplicationPause(false);
    EXPECT_TRUE(engine::Notifications::Scheduled().empty());

    // With the catalogue shown, celebrity notifications carry the celebrity's name.
    engine::PlayerPrefs::SetInt(CelebrityCatalog::pref_btnCatalogActive, 1);
    game.engine.SendApplicationPause(true);
    int celebrityTitles = 0;
    for (const engine::ScheduledNotification& s : engine::Notifications::Scheduled())
        if (s.notification.group == "4") {
            ++celebrityTitles;
            EXPECT_NE(s.notification.title.find(" is coming to your cinema!"), std::string::npos);
            // With a start position of 0, rfind can match at the very beginning and nowhere else.
            // A title that starts with " is coming" gives 0 and fails; one with a name in front
            // gives npos and passes.
            EXPECT_NE(s.notification.title.rfind(" is coming", 0), 0u) << "a name comes first";
        }

    // Without this count the loop would pass even if no notification belonged to group "4".
    EXPECT_GT(celebrityTitles, 0);
}

} // namespace
