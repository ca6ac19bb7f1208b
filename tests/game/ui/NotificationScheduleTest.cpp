// Local notifications on an injected clock: what a pause posts (template, date, id) for every kind
// of entry and condition, the texts, a tapped notification, the controller's start and permission
// rule, pause and resume through the engine's application callbacks, and the developer reports.

#include "game/events/BossCompetitionManager.h"
#include "game/state/TaskUIManager.h"
#include "game/ui/AndroidNotificationSender.h"
#include "game/ui/Locale.h"
#include "game/ui/MonthlyScheduleSO.h"
#include "game/ui/NotificationController.h"
#include "game/venue/CelebrityAIController.h"
#include "game/venue/CelebrityCatalog.h"
#include "game/venue/CelebrityData.h"
#include "platform/core/Find.h"
#include "platform/device/Device.h"
#include "platform/device/Notifications.h"
#include "platform/level/AssetDatabase.h"
#include "platform/services/Clock.h"
#include "platform/services/Files.h"
#include "platform/services/Random.h"
#include "tests/game/state/GameFixture.h"
#include "tests/game/ui/KitEvents.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

using engine::Clock;
using engine::DateTime;
using engine::LogCapture;
using engine::Notifications;
using engine::PlayerPrefs;
using PushNotifications::NotificationController;

namespace {

// Template texts: 1 regular, 2 boss, 3 celebrity, 4 collectibles, 5 festival, 6 reserve;
// 7 without a section sign, 8 with two.
const char* kTexts = "1=Come back§The queue is long\n"
                     "2=Boss§The rival waits\n"
                     "3=is here!§Fans are queuing\n"
                     "4=Collect§Items are out\n"
                     "5=Festival§Films are shown\n"
                     "6=Reserve§Any news\n"
                     "7=Just one line\n"
                     "8=A§B§C\n"
                     "90=Diva Solenne\n";

// Local time of the clock: 2027-03-10 12:00:30 at UTC+2.
DateTime Now() {
    // The 30 seconds matter: an entry at 12:00 is already past, one at 12:01 is half a minute
    // ahead, and elapsed times come out as half minutes, which shows how the code cuts them to
    // whole ones.
    return *DateTime::FromParts(2027, 3, 10, 12, 0, 30, 0, engine::DateTimeKind::Local);
}

// Builds the JSON of one schedule entry in March 2027. The group becomes "notificationId", which
// the tests expect back as text in the posted group, and the type also names the small icon. The
// extra text goes inside the template object just before its closing brace, so it must begin with
// a comma.
std::string Entry(int day, int hour, int minute, const std::string& type, int contentId, int group,
                  const std::string& extra = "") {
    return R"({"year": 2027, "month": 3, "day": )" + std::to_string(day) + R"(, "hour": )" +
           std::to_string(hour) + R"(, "minute": )" + std::to_string(minute) +
           R"(, "template": {"smallIcon": "icon_)" + type + R"(", "contentId": )" +
           std::to_string(contentId) + R"(, "notificationId": )" + std::to_string(group) +
           R"(, "notificationType": ")" + type + "\"" + extra + "}}";
}
// Refers to the celebrity by its asset name, "Diva", not by its "name" field, "DivaSolenne". The
// fixture's constructor loads that asset before a test loads a schedule pointing to it.
const std::string kCelebrity = R"(, "_celebrityData": {"$asset": "Diva"})";
// Its own date, the 1st at midnight, lies before the test clock, yet the tests expect it to be
// posted: a reserve lends its template, while the date comes from the entry it stands in for.
const std::string kReserve = Entry(1, 0, 0, "Regular", 6, 60);

// Sets the language, clock, device level, notification store and static controller state to known
// values, because they belong to the process and outlive a test. Tests either boot a level and go
// through the engine's callbacks, or make a controller or sender by hand and call it directly;
// Posted() shows the result of both.
class NotificationSchedule : public ::testing::Test {
protected:
    NotificationSchedule() {
        dataDir = world.dir / "data";
        std::filesystem::create_directories(dataDir / "localization");
        // The text file and the data path are in place before the language is chosen below, so the
        // titles and bodies in the tests come from kTexts.
        std::ofstream(dataDir / "localization" / "English.txt", std::ios::binary) << kTexts;
        engine::Files::SetDataPath(dataDir.string());
        engine::Files::SetPersistentDataPath((world.dir / "persistent").string());
        engine::Device::SetLanguage(Language::English);
        Locale::Reset();
        Locale::SetCurrentLanguage("English");
        Notifications::Reset();
        // Level 33 is the lowest at which the permission is asked for, so a controller started
        // under this fixture logs a request. The permission test sets other levels itself.
        engine::Device::SetApiLevel(33);
        // The first controller to wake keeps this place and a later one gives way to it, so one
        // left over from an earlier test would push out the controller of this test.
        NotificationController::Instance = {};
        CelebrityAIController::notificationCelebrityData = {};
        // A fixed seed keeps whatever is drawn at random the same from run to run.
        engine::Random::Seed(7);
        // The offset is set before the time, because Now() is given as local time.
        Clock::SetUtcOffsetMinutes(120);
        Clock::SetFixed(Now());
        // Text 90, "Diva Solenne", is put in front of the title of a celebrity notification, while
        // the "name" field, "DivaSolenne", is what the log line of a tap shows.
        gametest::GameWorld::LoadAsset(
            R"({"type": "CelebrityData", "name": "Diva", "fields": {"name": "DivaSolenne", "localizationId": 90}})");
    }
    // Hands the process-wide settings back, so a later test finds the system clock, empty paths
    // and no controller. The world and its folder still exist while this runs, since members are
    // destroyed after the destructor's body.
    ~NotificationSchedule() override {
        Notifications::Reset();
        engine::Device::Reset();
        Locale::Reset();
        Clock::UseSystem();
        Clock::UseMachineUtcOffset();
        engine::Files::SetDataPath("");
        engine::Files::SetPersistentDataPath("");
        CelebrityAIController::notificationCelebrityData = {};
        NotificationController::Instance = {};
    }

    // A schedule asset named "Schedule" of these entries and reserve entries.
    static void LoadSchedule(const std::vector<std::string>& entries, const std::vector<std::string>& reserve,
                             bool debug = false) {
        // An empty list gives an empty string and so "[]" in the JSON below, which is how a test
        // gets a schedule without entries or without reserves.
        auto join = [](const std::vector<std::string>& items) {
            std::string out;
            for (const std::string& item : items)
                out += (out.empty() ? "" : ", ") + item;
            return out;
        };
        // The asset has the same name at each load. The table tests load a schedule per case and
        // then look the name up, so they depend on the latest load being the one that is found.
        gametest::GameWorld::LoadAsset(
            R"({"type": "MonthlyScheduleSO", "name": "Schedule", "fields": {"_debug": )" +
            std::string(debug ? "true" : "false") + R"(, "_entries": [)" + join(entries) +
            R"(], "_scheduleEntriesReserve": [)" + join(reserve) + "]}}");
    }
    // Looks the asset up anew at each call instead of keeping a pointer, so a test that has just
    // loaded another schedule works on that one.
    MonthlyScheduleSO* Schedule() const { return engine::AssetDatabase::Find<MonthlyScheduleSO>("Schedule"); }

    // The boot level with the controller; the first frame wakes it, then its start delay passes.
    void Boot(const std::string& extraObjects = "") {
        // The extra objects follow the controller's own object in the array, so the text must
        // begin with a comma. The controller gets its schedule from the asset reference here,
        // which means LoadSchedule() has to run before Boot().
        world.WriteLevel("Boot", R"({"objects": [{"id": "notif_controller", "name": "NotificationController",
            "components": [{"type": "PushNotifications.NotificationController",
            "fields": {"_monthlySchedule": {"$asset": "Schedule"}}}]})" +
                                     extraObjects + "]}");
        engine::SceneManager::LoadScene("Boot");
        world.engine.Step(1 / 60.f);
    }
    // The delay ends somewhere between 0.8 and 1.1 seconds, as the test of the controller's life
    // shows. The channel is registered only then, so tests that pause the application wait for it
    // first.
    void PassStartDelay() { world.engine.RunRealSeconds(1.1f); }

    // Returns copies, so a list taken after one pause stays valid when a resume cancels the
    // notifications. The tests index it in date order.
    static std::vector<engine::NotificationDef> Posted() {
        std::vector<engine::NotificationDef> out;
        for (const engine::ScheduledNotification& s : Notifications::Scheduled())
            out.push_back(s.notification);
        return out;
    }

    gametest::GameWorld world;
    std::filesystem::path dataDir;
};

// ---- what a pause posts ----

TEST_F(NotificationSchedule, EachEntryIsPostedAsItselfOrAReserveByItsConditionAndDate) {
    // The flags and the task number are the stored preferences that the conditions read. The group
    // is the template's "notificationId" as text: the entry's own, or 60 when the reserve took its
    // place.
    struct Case {
        const char* name;
        std::string entry;
        bool bossKey, catalogOpen;
        int task;
        std::vector<std::string> reserve;
        const char* title; // "" when nothing is posted
        const char* group;
        std::string errorFragment; // an error line expected, or ""
    };
    // With a single reserve there is no doubt which template stands in for a locked entry.
    const std::vector<std::string> oneReserve = {kReserve};
    // The cases sit on both sides of each limit. At 12:00:30 an entry at 12:01 is posted and one
    // at 12:00 is dropped, without a reserve in its place. Task 53 opens collectibles and the
    // festival, task 52 gives the reserve. The last three rows open every condition, so a bad type
    // or date is the sole reason that nothing is posted.
    const Case cases[] = {
        {"regular one minute ahead", Entry(10, 12, 1, "Regular", 1, 10), false, false, 0, oneReserve,
         "Come back", "10", ""},
        {"regular at the current minute", Entry(10, 12, 0, "Regular", 1, 10), false, false, 0, oneReserve, "",
         "", ""},
        {"regular in the past", Entry(9, 18, 0, "Regular", 1, 10), false, false, 0, oneReserve, "", "", ""},
        {"boss unlocked", Entry(11, 9, 0, "Boss", 2, 20), true, false, 0, oneReserve, "Boss", "20", ""},
        {"boss locked", Entry(11, 9, 0, "Boss", 2, 20), false, false, 0, oneReserve, "Reserve", "60", ""},
        {"boss locked, no reserve", Entry(11, 9, 0, "Boss", 2, 20), false, false, 0, {}, "", "", ""},
        {"celebrity open", Entry(11, 9, 0, "Celebrity", 3, 30, kCelebrity), false, true, 0, oneReserve,
         "Diva Solenne is here!", "30", ""},
        {"celebrity closed", Entry(11, 9, 0, "Celebrity", 3, 30, kCelebrity), false, false, 0, oneReserve,
         "Reserve", "60", ""},
        {"collectibles at task 53", Entry(11, 9, 0, "GenericCollectables", 4, 40), false, false, 53,
         oneReserve, "Collect", "40", ""},
        {"collectibles at task 52", Entry(11, 9, 0, "GenericCollectables", 4, 40), false, false, 52,
         oneReserve, "Reserve", "60", ""},
        {"festival at task 53", Entry(11, 9, 0, "FilmFestival", 5, 50), false, false, 53, oneReserve,
         "Festival", "50", ""},
        {"festival at task 52", Entry(11, 9, 0, "FilmFestival", 5, 50), false, false, 52, oneReserve,
         "Reserve", "60", ""},
        {"type None", Entry(11, 9, 0, "None", 1, 10), true, true, 60, oneReserve, "", "",
         "Entry 03/11/2027 09:00:00 has invalid type"},
        {"type out of the list",
         R"({"year": 2027, "month": 3, "day": 11, "hour": 9, "minute": 0, "template": {"contentId": 1, "notificationType": 9}})",
         true, true, 60, oneReserve, "", "", "Entry 03/11/2027 09:00:00 has invalid type"},
        {"no such date",
         R"({"year": 2027, "month": 2, "day": 30, "hour": 9, "minute": 0, "template": {"contentId": 1, "notificationType": "Regular"}})",
         true, true, 60, oneReserve, "", "", "Entry 2027-2-30 9:00 has an invalid date, skipped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Preferences carry over between cases: without this, the key set for "boss unlocked"
        // would still be there for "boss locked".
        PlayerPrefs::DeleteAll();
        if (c.bossKey) PlayerPrefs::SetInt(BossCompetitionManager::EnabledBossCompetitionButtonKey, 1);
        if (c.catalogOpen) PlayerPrefs::SetInt(CelebrityCatalog::pref_btnCatalogActive, 1);
        PlayerPrefs::SetInt(TaskUIManager::currentTaskStr, c.task);
        LoadSchedule({c.entry}, c.reserve);
        // Clears what the case before posted. The channel is registered after that, because the
        // posts below go to it.
        Notifications::Reset();
        AndroidNotificationSender().RegisterChannel();
        NotificationController& controller =
            engine::GameObject::Create(c.name).AddComponent<NotificationController>();
        // The schedule and the sender are handed over directly and ScheduleNotifications() is
        // called with no frame in between, so the start delay and the pause callback play no part
        // in this test.
        controller._monthlySchedule = engine::Ref<MonthlyScheduleSO>(Schedule());
        controller.SetNotificationSender(std::make_unique<AndroidNotificationSender>());
        LogCapture log;
        controller.ScheduleNotifications();
        const std::vector<engine::NotificationDef> posted = Posted();
        if (std::string(c.title).empty()) {
            EXPECT_TRUE(posted.empty());
        } else {
            ASSERT_EQ(posted.size(), 1u);
            EXPECT_EQ(posted[0].title, c.title);
            EXPECT_EQ(posted[0].group, c.group);
            // The entry's own date, whichever template stands in for it.
            const std::optional<DateTime> expected = Schedule()->Entries()[0].fireDate();
            ASSERT_TRUE(expected);
            EXPECT_EQ(posted[0].fireTime, *expected);
            // The id is derived from the fire date alone, so a reserve gets the id that the entry
            // it replaces would have had.
            EXPECT_EQ(posted[0].id, AndroidNotificationSender::NotificationId(*expected));
            EXPECT_EQ(posted[0].channel, "default_channel");
            // The large icon is the same for each template in the table, while the small icon
            // depends on the type.
            EXPECT_EQ(posted[0].largeIcon, "icon_0");
            EXPECT_TRUE(posted[0].showTimestamp);
        }
        // Errors are counted just for the cases that expect one; the other cases make no claim
        // about the log.
        if (!c.errorFragment.empty()) {
            EXPECT_EQ(log.CountOfType(engine::LogType::Error), 1);
            EXPECT_TRUE(log.ContainsFragment(c.errorFragment));
        }
        // The frame lets the destruction take effect before the next case adds a controller of its
        // own.
        engine::Object::Destroy(&controller.gameObject());
        world.engine.Step(1 / 60.f);
    }
}

TEST_F(NotificationSchedule, PostsInDateOrderWithLogLinesAndEqualMinutesShareAnId) {
    // Listed out of order; two at 18:30 on the 11th.
    LoadSchedule({Entry(12, 8, 0, "Regular", 7, 10), Entry(11, 18, 30, "Regular", 1, 10),
                  Entry(11, 18, 30, "FilmFestival", 5, 50), Entry(10, 12, 1, "Regular", 8, 11)},
                 {kReserve});
    // Past the limit of 53, so the festival entry keeps its own template and does not turn into
    // the reserve.
    PlayerPrefs::SetInt(TaskUIManager::currentTaskStr, 60);
    Boot();
    PassStartDelay();
    LogCapture log;
    world.engine.SendApplicationPause(true);

    const std::vector<engine::NotificationDef> posted = Posted();
    // Four entries give three notifications, since the two at 18:30 have the same id. Of these the
    // regular one is listed first and posted first, and the festival then takes its place.
    ASSERT_EQ(posted.size(), 3u);
    EXPECT_EQ(posted[0].title, "A");
    EXPECT_EQ(posted[1].title, "Festival"); // the later posting of 18:30 replaced the earlier one
    EXPECT_EQ(posted[1].id, -1753422955);   // FNV-1a of "daily_notification_202703111830"
    EXPECT_EQ(posted[2].title, "Just one line");
    // The replaced notification still leaves its own line, so the log shows four schedulings where
    // the store holds three notifications.
    EXPECT_EQ(log.Count("Scheduled: Come back at 2027-03-11 18:30"), 1);
    EXPECT_EQ(
        log.Count("Android: Notification 'Festival' scheduled for 03/11/2027 18:30:00 with ID -1753422955."),
        1);
    EXPECT_EQ(log.Count("Scheduled: A at 2027-03-10 12:01"), 1);
    // Written out as numbers, because a comparison with NotificationId() itself would not notice a
    // change of the hash or of the date text that goes into it.
    EXPECT_EQ(AndroidNotificationSender::NotificationId(*DateTime::FromParts(2027, 3, 10, 12, 1)),
              -1284517828);
    // The asset's own list is in date order now.
    EXPECT_EQ(Schedule()->Entries()[0].day, 10);
    EXPECT_EQ(Schedule()->Entries()[3].day, 12);
}

// ---- texts ----

TEST_F(NotificationSchedule, TitleAndBodyComeFromTheTextSplitAtTheSectionSign) {
    struct Case {
        const char* name;
        std::string entry;
        bool debug;
        const char* title;
        const char* text;
    };
    // Without a section sign the whole text serves as title and as body; with two, the third part,
    // "C", is dropped. The celebrity's name and a space go before the title part, and a missing
    // celebrity leaves that part as it is. With _debug on, the body gives way to the fire date
    // with a two-digit minute, 09:05, while the title stays.
    const Case cases[] = {
        {"with a section sign", Entry(11, 9, 0, "Regular", 1, 10), false, "Come back", "The queue is long"},
        {"without a section sign", Entry(11, 9, 0, "Regular", 7, 10), false, "Just one line",
         "Just one line"},
        {"two section signs", Entry(11, 9, 0, "Regular", 8, 10), false, "A", "B"},
        {"a celebrity template", Entry(11, 9, 0, "Celebrity", 3, 30, kCelebrity), false,
         "Diva Solenne is here!", "Fans are queuing"},
        {"a celebrity template without a celebrity", Entry(11, 9, 0, "Celebrity", 3, 30), false, "is here!",
         "Fans are queuing"},
        {"_debug on", Entry(11, 9, 5, "Regular", 1, 10), true, "Come back", "2027-03-11 09:05"},
    };
    // Opens the celebrity condition; with it closed the celebrity rows would show the text of the
    // reserve.
    PlayerPrefs::SetInt(CelebrityCatalog::pref_btnCatalogActive, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadSchedule({c.entry}, {kReserve}, c.debug);
        Notifications::Reset();
        AndroidNotificationSender sender;
        sender.RegisterChannel();
        // Goes from the schedule straight to the sender, without a controller, so the debug flag
        // has to be passed along here.
        for (const FixedNotificationEntry& entry : Schedule()->GenerateScheduledNotifications(false))
            sender.SendNotification(entry, Schedule()->IsDebug());
        const std::vector<engine::NotificationDef> posted = Posted();
        ASSERT_EQ(posted.size(), 1u);
        EXPECT_EQ(posted[0].title, c.title);
        EXPECT_EQ(posted[0].text, c.text);
        // The icon is worked out from the entry's JSON and knows two types, so a row of another
        // type needs this line changed. The search is case-sensitive and does not match
        // "_celebrityData".
        EXPECT_EQ(posted[0].smallIcon,
                  c.entry.find("Celebrity") != std::string::npos ? "icon_Celebrity" : "icon_Regular");
    }
}

// ---- a tapped notification ----

TEST_F(NotificationSchedule, ATapReportsWholeMinutesAndBringsTheNamedCelebrity) {
    // Both entries lie before the clock's 12:00:30, as a tapped notification has already fired.
    // They would not be posted any more, but a tap must still find them.
    LoadSchedule({Entry(10, 10, 30, "Celebrity", 3, 30, kCelebrity), Entry(10, 9, 0, "Celebrity", 3, 31)},
                 {kReserve});
    PlayerPrefs::SetInt(CelebrityCatalog::pref_btnCatalogActive, 1);
    struct Case {
        const char* name;
        int hour, minute;
        const char* group;
        const char* line; // the expected log line
        bool celebritySet;
    };
    // The clock stands at 12:00:30: the 10:30 entry fired 90 minutes and 30 seconds ago.
    const Case cases[] = {
        {"a celebrity entry", 10, 30, "30", "***Notification click, set celebrity data: DivaSolenne", true},
        {"a date no entry has", 10, 31, "30", "NotificationDate doesnt Exist 03/10/2027 10:31:00", false},
        {"a celebrity template without a celebrity", 9, 0, "31",
         "Celebrity NOT set in CelebrityType notification, Fix it in 03/10/2027 09:00:00", false},
    };
    Boot();
    // Seconds are cut off, not rounded: 12:00:30 less 10:30 is 90.5 minutes and gives 90, less
    // 10:31 is 89.5 and gives 89, less 9:00 is 180.5 and gives 180. The 89 is the telling one, as
    // rounding would make it 90.
    const int expectedMinutes[] = {90, 89, 180};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        // Cleared for each case, so that a celebrity set by the case before cannot pass for a
        // result of this one.
        CelebrityAIController::notificationCelebrityData = {};
        world.kit->ClearCalls();
        engine::NotificationDef tapped;
        tapped.group = c.group;
        tapped.fireTime =
            *DateTime::FromParts(2027, 3, 10, c.hour, c.minute, 0, 0, engine::DateTimeKind::Local);
        Notifications::SetLaunchedFrom(tapped);
        LogCapture log;
        NotificationController::Instance->CheckNotificationResponse();
        EXPECT_TRUE(log.ContainsFragment(c.line));
        EXPECT_EQ(static_cast<bool>(CelebrityAIController::notificationCelebrityData), c.celebritySet);
        const std::vector<engine::KitCall> events = kitevents::Events(*world.kit, "pushNotificationStatus");
        // One report is sent per tap, also when no entry has the date or the entry names no
        // celebrity.
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(kitevents::Param(events[0], "notificationID"), c.group);
        EXPECT_EQ(kitevents::Param(events[0], "timeSinceLastNotification"),
                  std::to_string(expectedMinutes[i]));
    }
    // The named celebrity is the catalogue's asset.
    Notifications::SetLaunchedFrom(std::nullopt);
    CelebrityAIController::notificationCelebrityData = {};
    engine::NotificationDef tapped;
    tapped.group = "30";
    // At UTC+2 this is the same moment as the local 10:30 entry, so the match must compare moments
    // or convert to local time first, not compare the bare hour and minute.
    tapped.fireTime =
        *DateTime::FromParts(2027, 3, 10, 8, 30, 0, 0, engine::DateTimeKind::Utc); // 10:30 local
    NotificationController::Instance->HandleNotificationClick_Android(tapped);
    ASSERT_TRUE(CelebrityAIController::notificationCelebrityData);
    EXPECT_EQ(CelebrityAIController::notificationCelebrityData->name, "DivaSolenne");
}

TEST_F(NotificationSchedule, ATapOnAnEntryWithAnInvalidDateIsNotFoundAndDoesNotThrow) {
    // Month 13 gives no date at all, and it is the only entry. The search has to step over it,
    // with a log line, and then report the tapped date as not found.
    LoadSchedule(
        {R"({"year": 2027, "month": 13, "day": 1, "hour": 9, "minute": 0, "template": {"contentId": 1, "notificationType": "Regular"}})"},
        {kReserve});
    Boot();
    engine::NotificationDef tapped;
    tapped.group = "10";
    tapped.fireTime = *DateTime::FromParts(2027, 3, 10, 9, 0, 0, 0, engine::DateTimeKind::Local);
    LogCapture log;
    NotificationController::Instance->HandleNotificationClick_Android(tapped);
    EXPECT_TRUE(log.Contains("Entry 2027-13-1 9:00 has an invalid date, skipped"));
    EXPECT_TRUE(log.Contains("NotificationDate doesnt Exist 03/10/2027 09:00:00"));
}

// ---- the controller's life ----

TEST_F(NotificationSchedule, TheFirstControllerSurvivesLevelLoadsAndStartsAfterItsDelay) {
    LoadSchedule({Entry(11, 9, 0, "Regular", 1, 10)}, {kReserve});
    Boot();
    // Kept as a bare address to compare with after the level change; it also shows that the first
    // frame has created the sender, before the start delay has passed.
    NotificationController* first = NotificationController::Instance.get();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->NotificationSender(), nullptr);
    LogCapture log;
    // Measured in two parts to pin the delay from both sides: nothing is registered after 0.8
    // seconds, everything is after 1.1.
    world.engine.RunRealSeconds(0.8f);
    EXPECT_FALSE(log.Contains("Android: Notification channel registered."));
    world.engine.RunRealSeconds(0.3f);
    EXPECT_EQ(log.Count("Android: POST_NOTIFICATIONS permission requested."), 1);
    EXPECT_EQ(log.Count("Android: Notification channel registered."), 1);
    // The start also cancels what is still scheduled, just as a resume does.
    EXPECT_EQ(log.Count("Android: All notifications cancelled."), 1);
    const engine::NotificationChannel* channel = Notifications::FindChannel("default_channel");
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(channel->name, "Default Channel");
    EXPECT_EQ(channel->description, "Daily Notifications");
    EXPECT_EQ(channel->importance, engine::NotificationImportance::High);
    EXPECT_TRUE(channel->canShowBadge && channel->enableLights);
    EXPECT_FALSE(channel->enableVibration || channel->canBypassDoNotDisturb);
    EXPECT_EQ(channel->lockScreenVisibility, 1);

    // A level with its own controller: the boot level's one stays, the new one goes.
    world.WriteLevel("Level_1", gametest::GameWorld::CinemaLevel(R"(, {"id": "notif_second", "name": "Second",
        "components": [{"type": "PushNotifications.NotificationController"}]})"));
    world.EnterLevel("Level_1");
    EXPECT_EQ(NotificationController::Instance.get(), first);
    // The second controller is removed, not merely ignored; a leftover one would answer the pause
    // callback too.
    EXPECT_EQ(engine::FindObjectsOfType<NotificationController>().size(), 1u);
}

TEST_F(NotificationSchedule, ThePermissionRuleReadsTheDevicesApiLevel) {
    struct Case {
        const char* name;
        std::optional<int> level;
        bool alreadyGranted;
        std::vector<std::string> lines;
    };
    // An unknown level is treated like an old one, so its row expects two lines: the failure and
    // then the rule for levels below 33. Levels 32 and 33 are the two sides of the limit.
    const Case cases[] = {
        {"unknown level",
         std::nullopt,
         false,
         {"Android: Failed to determine API level: no system build information on this platform",
          "Android: API level below 33, no POST_NOTIFICATIONS permission required."}},
        {"old system",
         32,
         false,
         {"Android: API level below 33, no POST_NOTIFICATIONS permission required."}},
        {"new system, not asked yet", 33, false, {"Android: POST_NOTIFICATIONS permission requested."}},
        {"new system, granted", 34, true, {"Android: POST_NOTIFICATIONS permission already granted."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Notifications::Reset();
        // The grant arrives some frames after the request, hence the two steps. The reset above
        // takes it back, so the other cases start without permission.
        if (c.alreadyGranted) {
            Notifications::RequestPermission(nullptr);
            world.engine.Step(1 / 60.f);
            world.engine.Step(1 / 60.f);
            ASSERT_EQ(Notifications::Permission(), engine::NotificationPermission::Granted);
        }
        engine::Device::SetApiLevel(c.level);
        LogCapture log;
        AndroidNotificationSender().RequestAuthorization();
        // The exact number of lines is asserted first: it rules out extra lines and keeps the loop
        // below within the entries.
        ASSERT_EQ(log.Entries().size(), c.lines.size());
        for (size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(log.Entries()[i].text, c.lines[i]);
    }
}

TEST_F(NotificationSchedule, PauseAndResumeThroughTheEngineCallbacksPostAndCancel) {
    LoadSchedule({Entry(11, 9, 0, "Boss", 2, 20), Entry(12, 9, 0, "Regular", 1, 10)}, {kReserve});
    Boot();
    PassStartDelay();
    world.engine.SendApplicationPause(true);
    std::vector<engine::NotificationDef> posted = Posted();
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0].group, "60"); // the boss is locked: a reserve notification at its date

    LogCapture log;
    world.engine.SendApplicationPause(false);
    EXPECT_TRUE(Notifications::Scheduled().empty());
    EXPECT_EQ(log.Count("Android: All notifications cancelled."), 1);

    // The boss unlocked while playing shows at the next pause.
    PlayerPrefs::SetInt(BossCompetitionManager::EnabledBossCompetitionButtonKey, 1);
    // The conditions are read again at each pause, so the boss unlocked since the last one now
    // gets its own template without the schedule being loaded again.
    world.engine.Step(1 / 60.f);
    world.engine.SendApplicationPause(true);
    posted = Posted();
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0].group, "20");
    EXPECT_EQ(posted[0].title, "Boss");

    // Time moved on past the boss entry: only the regular one is posted.
    world.engine.SendApplicationPause(false);
    // A day later the clock is past the boss entry, the 11th at 09:00, and still before the
    // regular one, the 12th at 09:00.
    Clock::Advance(24 * 3600.0);
    world.engine.SendApplicationPause(true);
    posted = Posted();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].group, "10");
}

// ---- developer reports ----

TEST_F(NotificationSchedule, TheDeveloperReportsListTheScheduleAndWriteTheirFile) {
    // With nothing to list, both reports must say so in a line of their own.
    LoadSchedule({}, {});
    LogCapture log;
    Schedule()->DebugScheduledNotifications(false);
    Schedule()->DebugAllLocalCombinations();
    EXPECT_TRUE(log.Contains("🔔 Нет уведомлений для отображения."));
    EXPECT_TRUE(log.Contains("🔔 Нет записей в _entries для отладки."));

    LoadSchedule({Entry(11, 9, 0, "Boss", 2, 20), Entry(12, 9, 0, "Celebrity", 3, 30, kCelebrity)},
                 {kReserve});
    log.Clear();
    Schedule()->DebugScheduledNotifications(false);
    ASSERT_FALSE(log.Entries().empty());
    // The listing is a single log entry with line breaks inside, the last one logged.
    const std::string& listing = log.Entries().back().text;
    EXPECT_NE(listing.find("🔔 Список запланированных уведомлений (всего 2):"), std::string::npos);
    // The boss is locked, so the listing shows the reserve's ids, 60 and 6, at the boss entry's
    // own date.
    EXPECT_NE(listing.find("--- Уведомление #1 ---\n📅 Дата и время: 2027-03-11 09:00\n🆔 Notification ID: 60\n"
                           "📝 Content ID: 6 (Reserve)\n📢 Тип: Regular\n📷 Иконка: icon_Regular\n\n"),
              std::string::npos);

    // Goes through the eight combinations of three yes-or-no conditions, 2 x 2 x 2. No preference
    // is set here, yet #8 shows the boss and the celebrity, so the report supplies the conditions
    // itself.
    Schedule()->DebugAllLocalCombinations();
    const std::string path = engine::Files::PersistentDataPath() + "/DebugScheduleLog.txt";
    EXPECT_TRUE(log.Contains("🔔 Debug log сохранён в файл: " + path));
    std::string file;
    ASSERT_TRUE(engine::Files::ReadText(path, file));
    // Searching backwards from position 0 can match at the start alone, so this checks how the
    // file begins.
    EXPECT_EQ(file.rfind("🔧 Debug All Local Combinations (без includePast):\n\n", 0), 0u);
    EXPECT_NE(
        file.find("=== Комбинация #8: BossKey=True, CelebrityOpen=True, IsMinTask=True ===\n"
                  "  → Всего уведомлений: 2\n    1. 2027-03-11 09:00 | Type=Boss | ID=20 | ContentID=2\n"
                  "    2. 2027-03-12 09:00 | Type=Celebrity | ID=30 | ContentID=3\n"),
        std::string::npos);
    EXPECT_NE(file.find("=== Комбинация #1: BossKey=False, CelebrityOpen=False, IsMinTask=False ===\n"
                        "  → Всего уведомлений: 2\n    1. 2027-03-11 09:00 | Type=Regular | ID=60"),
              std::string::npos);
}

} // namespace
