// The film festival's calendar on the injected clock: preview, active and inactive moments of a
// window, the discount moment, a window shorter than its preview, overlapping windows, the remote
// force (with an unreadable stored start), the shop records and the shipped calendar.

#include "GC_Fixture.h"

#include "game/events/FilmFestivalData.h"
#include "game/state/RemoteControlFilmFestival.h"
#include "game/state/SceneData.h"
#include "platform/core/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/Files.h"

#include <gtest/gtest.h>

using namespace gctest;

namespace {

// Seconds, to match TotalSeconds: the full preview of 24 * kHour is 86400.
constexpr double kHour = 3600.0;

// Festival windows as JSON entries: (start, end, event level asset).
std::string Entry(const std::string& start, const std::string& end, const std::string& scene) {
    // The event level is named as an asset reference, so a scene asset of that name has to be
    // loaded for the festival to find it.
    return R"({"schedule": )" + Window(start, end) + R"(, "scene": {"$asset": ")" + scene + R"("}})";
}

// Tests that set no time run at the fixture's starting moment, 10 January 2027 12:00. The forced
// and new-asset checks count their seven days from there.
class FestivalCalendar : public CalendarTest {
protected:
    // A festival "<name>" with `entries` (JSON list), the remote asset "FF_Remote" (off) and the
    // shop "FF_Shop" (discount delay 24).
    FilmFestivalData* LoadFestival(const std::string& name, const std::string& entries) {
        // Scenes, remote and shop are loaded before the festival, so the assets it refers to are
        // already in the database when its own references are read.
        for (const char* scene : {"FF_SceneA", "FF_SceneB"})
            Load(R"({"type": "SceneData", "name": ")" + std::string(scene) +
                 R"(", "fields": {"sceneName": ")" + scene + R"(", "IsEventScene": true}})");
        Load(
            R"({"type": "RemoteControlFilmFestival", "name": "FF_Remote", "fields": {"IsForceEnableEvent": false}})");
        Load(R"({"type": "FilmFestivalShopData", "name": "FF_Shop", "fields": {"_discountHoursDelay": 24}})");
        Load(
            R"({"type": "FilmFestivalData", "name": ")" + name + R"(", "fields": {"_schedules": )" + entries +
            R"(, "_remoteControl": {"$asset": "FF_Remote"}, "_filmFestivalShopData": {"$asset": "FF_Shop"}}})");
        return engine::AssetDatabase::Find<FilmFestivalData>(name);
    }
    // Changes the flag on the loaded asset itself, so the festival's next query sees the new value
    // without a reload.
    static void Force(bool on) {
        engine::AssetDatabase::Find<RemoteControlFilmFestival>("FF_Remote")->IsForceEnableEvent = on;
    }
    // Outside a window the scene is null. It becomes an empty name here, so dated and undated
    // moments can be compared in the same way.
    static std::string SceneName(const FilmFestivalData& data) {
        const SceneData* scene = data.GetCurrentScene();
        return scene ? scene->sceneName : "";
    }
};

struct MomentCase {
    // Becomes part of the generated test's name, so it has to be unique and made of letters,
    // digits or underscores.
    const char* name;
    engine::DateTime now;
    EventState state;
    // Zero at every moment outside the preview, including those before the start and after the
    // end.
    double previewLeftSeconds;
    bool discount;
};

class WindowMoments : public FestivalCalendar, public ::testing::WithParamInterface<MomentCase> {};

// 1 June 10:00 to 8 June 10:00: a day of preview, then live to the end, discount from 3 June 10:00.
TEST_P(WindowMoments, PreviewThenLiveThenOver) {
    FilmFestivalData* festival = LoadFestival(
        "June", "[" + Entry(DateJson(2027, 6, 1, 10), DateJson(2027, 6, 8, 10), "FF_SceneA") + "]");
    ASSERT_NE(festival, nullptr);
    const MomentCase& c = GetParam();
    SetNow(c.now);
    EXPECT_EQ(festival->GetEventState(), c.state);
    // A preview is not an active period: of the three states only Active makes this true.
    EXPECT_EQ(festival->IsActivePeriod(), c.state == EventState::Active);
    // Asked at inactive moments too, where the answer has to be zero.
    EXPECT_DOUBLE_EQ(festival->TimeLeftToEndPreviewPeriod(festival->GetCurrentSchedule()).TotalSeconds(),
                     c.previewLeftSeconds);
    EXPECT_EQ(festival->IsDiscountTime(), c.discount);
    // A preview already counts as dated: the window's index and scene are available a day before
    // the festival goes live.
    const bool dated = c.state != EventState::Inactive;
    EXPECT_EQ(festival->GetCurrentSceneIndex(), dated ? 0 : -1);
    EXPECT_EQ(SceneName(*festival), dated ? "FF_SceneA" : "");
    if (dated) {
        // The end itself belongs to the window, so the AtEnd case expects exactly zero seconds
        // left while the state is still Active.
        EXPECT_DOUBLE_EQ(festival->TimeLeftToEnd(festival->GetCurrentSchedule()).TotalSeconds(),
                         (At(2027, 6, 8, 10) - c.now).TotalSeconds());
    }
}

// The moments sit on both sides of each edge. Starting 1 June 10:00, 24 hours of preview lead to
// live play on 2 June 10:00. The shop's 24 hours are counted after the preview, not from the
// start, so the discount begins on 3 June 10:00.
INSTANTIATE_TEST_SUITE_P(
    FilmFestival, WindowMoments,
    ::testing::Values(
        MomentCase{"SecondBeforeStart", At(2027, 6, 1, 9, 59, 59), EventState::Inactive, 0, false},
        MomentCase{"AtStart", At(2027, 6, 1, 10), EventState::Preview, 24 * kHour, false},
        MomentCase{"LastPreviewSecond", At(2027, 6, 2, 9, 59, 59), EventState::Preview, 1, false},
        MomentCase{"LiveFromADayIn", At(2027, 6, 2, 10), EventState::Active, 0, false},
        MomentCase{"MinuteBeforeDiscount", At(2027, 6, 3, 9, 59), EventState::Active, 0, false},
        MomentCase{"DiscountStarts", At(2027, 6, 3, 10), EventState::Active, 0, true},
        MomentCase{"AtEnd", At(2027, 6, 8, 10), EventState::Active, 0, true},
        MomentCase{"SecondAfterEnd", At(2027, 6, 8, 10, 0, 1), EventState::Inactive, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FestivalCalendar, AWindowShorterThanThePreviewNeverGoesLive) {
    // The window lasts 6 hours and the preview 24, so the window closes at 16:00 while the preview
    // runs until 10:00 the next day.
    FilmFestivalData* festival = LoadFestival(
        "Short", "[" + Entry(DateJson(2027, 6, 1, 10), DateJson(2027, 6, 1, 16), "FF_SceneA") + "]");
    // Hours 0 to 23 cover the whole preview. From hour 7 on the window itself is over, yet the
    // state stays Preview.
    for (int hour = 0; hour < 24; ++hour) {
        SetNow(At(2027, 6, 1, 10).AddHours(hour));
        EXPECT_EQ(festival->GetEventState(), EventState::Preview) << "hour " << hour;
        EXPECT_FALSE(festival->IsActivePeriod()) << "hour " << hour;
    }
    // Past its end the preview still shows, but there is no window to enter.
    SetNow(At(2027, 6, 1, 18));
    // State and schedule disagree here, so code that sees a preview still has to check that there
    // is a schedule before using it.
    EXPECT_FALSE(festival->GetCurrentSchedule());
    EXPECT_EQ(festival->GetCurrentSceneIndex(), -1);
    // An empty schedule is accepted and gives zero time left.
    EXPECT_EQ(festival->TimeLeftToEnd(festival->GetCurrentSchedule()).Ticks(), 0);
    // 24 hours after the start the preview ends, and the state goes straight to Inactive without
    // ever having been Active.
    SetNow(At(2027, 6, 2, 10));
    EXPECT_EQ(festival->GetEventState(), EventState::Inactive);
}

TEST_F(FestivalCalendar, OverlappingWindowsPreviewWhileEitherIsNewAndTheFirstListedLeads) {
    // The later window is listed first.
    FilmFestivalData* festival =
        LoadFestival("Overlap", "[" + Entry(DateJson(2027, 6, 5), DateJson(2027, 6, 10), "FF_SceneA") + ", " +
                                    Entry(DateJson(2027, 6, 1), DateJson(2027, 6, 20), "FF_SceneB") + "]");
    struct Step {
        engine::DateTime now;
        EventState state;
        int index;
        const char* scene;
    };
    // On 3 June only the second entry is open, and it is two days old, so it is live. On 5 June at
    // noon the first entry is 12 hours old and turns the state back to Preview, although the
    // second is still live. On 6 June at noon it is 36 hours old and leads as Active. It ends on
    // 10 June at 00:00, so on 11 June index 1 takes over again.
    const Step steps[] = {
        {At(2027, 6, 3), EventState::Active, 1, "FF_SceneB"},
        {At(2027, 6, 5, 12), EventState::Preview, 0, "FF_SceneA"}, // the first listed is new
        {At(2027, 6, 6, 12), EventState::Active, 0, "FF_SceneA"},
        {At(2027, 6, 11), EventState::Active, 1, "FF_SceneB"},
    };
    for (const Step& step : steps) {
        SetNow(step.now);
        SCOPED_TRACE(step.now.ToInvariantString());
        EXPECT_EQ(festival->GetEventState(), step.state);
        EXPECT_EQ(festival->GetCurrentSceneIndex(), step.index);
        EXPECT_EQ(SceneName(*festival), step.scene);
        ASSERT_TRUE(festival->GetCurrentSchedule());
        // The start day tells which entry the schedule came from: 5 for index 0 and 1 for index 1.
        // It keeps the schedule and the scene index on the same window.
        EXPECT_EQ(festival->GetCurrentSchedule()->_startDate._day, step.index == 0 ? 5 : 1);
    }
}

TEST_F(FestivalCalendar, ForcedRunsSevenDaysFromAReadableStartAndAnUnreadableOneIsReplaced) {
    // Both windows lie in 2026, long before the clock, so whatever the festival reports once
    // forced comes from the force alone.
    FilmFestivalData* festival =
        LoadFestival("Forced", "[" + Entry(DateJson(2026, 1, 1), DateJson(2026, 1, 5), "FF_SceneB") + ", " +
                                   Entry(DateJson(2026, 2, 1), DateJson(2026, 2, 5), "FF_SceneA") + "]");
    EXPECT_EQ(festival->GetEventState(), EventState::Inactive);
    Force(true);
    // Stored before the first forced query, which therefore meets a start it cannot parse.
    engine::PlayerPrefs::SetString("FF_ForceEnableStart", "last tuesday");
    engine::LogCapture log;
    EXPECT_EQ(festival->GetEventState(), EventState::Active);
    // Forced, the festival answers yes to the preview question and no to the active one while its
    // state is Active. With dated windows these answers follow the state, so callers cannot derive
    // one from another.
    EXPECT_TRUE(festival->IsPreviewPeriod());
    EXPECT_FALSE(festival->IsActivePeriod()); // the offers see no live period while forced
    const auto schedule = festival->GetCurrentSchedule();
    ASSERT_TRUE(schedule);
    EXPECT_TRUE(log.ContainsFragment("unreadable forced start"));
    // The unreadable start gives way to the current time, and the end follows seven days later, on
    // 17 January 12:00.
    EXPECT_EQ(*schedule->StartDate(), At(2027, 1, 10, 12));
    EXPECT_EQ(*schedule->EndDate(), At(2027, 1, 17, 12));
    // The replacement is written back in a form that parses again, so later queries continue the
    // same period instead of starting a new one each time.
    EXPECT_EQ(
        engine::DateTime::ParseRoundTrip(engine::PlayerPrefs::GetString("FF_ForceEnableStart"))->Ticks(),
        At(2027, 1, 10, 12).Ticks());
    // A forced festival uses the first listed entry's level, even though that entry's dates are
    // long past.
    EXPECT_EQ(festival->GetCurrentSceneIndex(), 0);
    EXPECT_EQ(SceneName(*festival), "FF_SceneB");

    // While forced, the discount starts 10 minutes after the forced start and ignores the shop's
    // 24 hours: 12:09 is too early, 12:10 is enough.
    SetNow(At(2027, 1, 10, 12, 9));
    EXPECT_FALSE(festival->IsDiscountTime());
    SetNow(At(2027, 1, 10, 12, 10));
    EXPECT_TRUE(festival->IsDiscountTime());
    EXPECT_TRUE(log.ContainsFragment("result True"));

    // Past its 7 days it still counts as live; its time left runs negative.
    SetNow(At(2027, 1, 18));
    // The forced period ended on 17 January 12:00, so at midnight on the 18th the time left is
    // minus 12 hours. The state does not turn Inactive by itself; only the remote flag ends it.
    EXPECT_EQ(festival->GetEventState(), EventState::Active);
    EXPECT_LT(festival->TimeLeftToEnd(festival->GetCurrentSchedule()).Ticks(), 0);

    // An unforced read clears the start, so the next force begins a new period.
    Force(false);
    EXPECT_FALSE(festival->GetCurrentSchedule());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("FF_ForceEnableStart"));
    Force(true);
    // The clock still stands at 18 January. Had the old key survived, the start would read 10
    // January.
    EXPECT_EQ(*festival->GetCurrentSchedule()->StartDate(), At(2027, 1, 18));
}

TEST_F(FestivalCalendar, ForcedWithNoWindowsHasNoEventLevel) {
    FilmFestivalData* festival = LoadFestival("Empty", "[]");
    // The force makes the state Active without any entry to take a level from, so an Active
    // festival can still have index -1 and a null scene.
    Force(true);
    EXPECT_EQ(festival->GetEventState(), EventState::Active);
    EXPECT_EQ(festival->GetCurrentSceneIndex(), -1);
    EXPECT_EQ(festival->GetCurrentScene(), nullptr);
}

TEST_F(FestivalCalendar, ANewAssetRunsAWeekFromNowAndKeysCarryThePrefix) {
    FilmFestivalData fresh;
    // A default-built asset carries one window that starts now, which is why its state is Preview
    // and its end falls on 17 January 12:00.
    ASSERT_EQ(fresh._schedules.size(), 1u);
    EXPECT_EQ(*fresh._schedules[0].schedule.EndDate(), At(2027, 1, 17, 12));
    EXPECT_EQ(fresh.GetEventState(), EventState::Preview);
    EXPECT_EQ(fresh.FF_Tutorial_Save(), "FilmFestivalEvent_tutorial");
    EXPECT_EQ(fresh.FF_Preview_Tutorial_Save(), "FilmFestivalEvent_preview_tut");
    // The first launch lasts until the tutorial key is set. It is the key that FF_Tutorial_Save
    // returns, so the two have to stay in step.
    EXPECT_TRUE(fresh.IsFirstLaunch());
    engine::PlayerPrefs::SetInt("FilmFestivalEvent_tutorial", 1);
    EXPECT_FALSE(fresh.IsFirstLaunch());
}

TEST_F(FestivalCalendar, BadWindowsAreReportedWithTheAssetsName) {
    // Capturing starts before the load because the window errors are logged while the asset is
    // loading.
    engine::LogCapture log;
    FilmFestivalData* festival =
        LoadFestival("Bad", R"([{"schedule": )" + Window(DateJson(2027, 2, 30), DateJson(2027, 3, 5)) + "}]");
    // A bad window does not stop the load: the asset is still found, and the errors only appear in
    // the log.
    ASSERT_NE(festival, nullptr);
    EXPECT_TRUE(log.ContainsFragment("FilmFestivalData 'Bad': window 0 has 2027-02-30 00:00"));
    EXPECT_TRUE(log.ContainsFragment("FilmFestivalData 'Bad': window 0 names no event level"));
    // 3 March lies before the readable end of 5 March. The start, 30 February, is no real date, so
    // the window never opens.
    SetNow(At(2027, 3, 3));
    EXPECT_EQ(festival->GetEventState(), EventState::Inactive);
}

TEST_F(FestivalCalendar, TheShopFindsTheFirstRecordOfAProduct) {
    // The two records of the same product differ in their reward count, one against none, so the
    // size checked below shows which was returned.
    Load(R"({"type": "FilmFestivalShopData", "name": "Records", "fields": {"_iapPurchaseData": [
        {"_idIAPPair": {"_idIAP": "mq_festival_small_pack"}, "_rewards": [{"currencyData": {"$asset": "Currency_gems"}, "count": 5}]},
        {"_idIAPPair": {"_idIAP": "mq_festival_small_pack"}, "_rewards": []},
        {"_idIAPPair": {"_idIAP": "mq_festival_ultimate_pack"}, "_rewards": []}]}})");
    const FilmFestivalShopData* shop = engine::AssetDatabase::Find<FilmFestivalShopData>("Records");
    ASSERT_NE(shop, nullptr);
    const IAPPurchaseData* small = shop->GetIAPPurchaseData(IdIAP::mq_festival_small_pack);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->_rewards.size(), 1u);
    // Comparing addresses shows that the result points into the shop's own list and is not a copy,
    // so it is valid only as long as that list is unchanged.
    EXPECT_EQ(shop->GetIAPPurchaseData(IdIAP::mq_festival_ultimate_pack), &shop->_iapPurchaseData[2]);
    // A product without a record gives null, which callers have to check before reading rewards.
    EXPECT_EQ(shop->GetIAPPurchaseData(IdIAP::mq_festival_starter_pack), nullptr);
}

// The shipped calendar loads cleanly, sells the five festival packs, and keeps its windows clear
// of the collectibles events' seasons.
TEST(ShippedFilmFestival, WindowsNameTheEventLevelAndAvoidTheCollectiblesSeasons) {
    gametest::GameWorld world;
    engine::LogCapture log;
    ASSERT_EQ(engine::AssetDatabase::LoadFolder(engine::Files::DataPath() + "/assets"), 0);
    const FilmFestivalData* festival = engine::AssetDatabase::Find<FilmFestivalData>("FilmFestivalData");
    ASSERT_NE(festival, nullptr);
    // The fragment ends with the opening quote that window errors put before the asset's name, so
    // it matches such an error for any festival asset.
    EXPECT_FALSE(log.ContainsFragment("FilmFestivalData '"));
    ASSERT_GE(festival->_schedules.size(), 3u);
    EXPECT_EQ(festival->PREFIX(), "FilmFestivalEvent");
    ASSERT_NE(festival->EventCurrencyData(), nullptr);
    EXPECT_EQ(festival->EventCurrencyData()->type, CurrencyType::FilmFestivalCash);
    EXPECT_NE(festival->_remoteControl.get(), nullptr);

    const std::vector<GC_Data*> seasons = engine::AssetDatabase::All<GC_Data>();
    // With no seasons loaded, the overlap loop below would pass without comparing anything.
    ASSERT_FALSE(seasons.empty());
    for (const SceneEventDateSchedule& entry : festival->_schedules) {
        ASSERT_NE(entry.scene.get(), nullptr);
        EXPECT_EQ(entry.scene->sceneName, "Festival_1");
        EXPECT_TRUE(entry.scene->IsEventScene);
        EXPECT_EQ(entry.scene->sceneCash, CurrencyType::FilmFestivalCash);
        const auto start = entry.schedule.StartDate();
        const auto end = entry.schedule.EndDate();
        // A date that cannot be read yields an empty value, so both are checked before they are
        // dereferenced.
        ASSERT_TRUE(start && end);
        // A window shorter than the preview would never go live, as the short-window test shows.
        EXPECT_GE((*end - *start).TotalHours(), festival->_previewPeriod);
        for (const GC_Data* season : seasons) {
            // Windows include both ends, so one has to end strictly before the other starts. A
            // festival ending at the very second a season begins counts as an overlap.
            for (const EventDateSchedule& s : season->schedules)
                EXPECT_TRUE(*end < *s.StartDate() || *s.EndDate() < *start)
                    << entry.schedule._startDate.ToText() << " overlaps " << season->name();
        }
    }

    const FilmFestivalShopData* shop = festival->ShopData();
    ASSERT_NE(shop, nullptr);
    // Walks the ids as integers, first to last inclusive, so it relies on the festival packs
    // having consecutive values. An id inserted between them is checked as well and needs its own
    // record.
    for (int id = static_cast<int>(IdIAP::mq_festival_starter_pack);
         id <= static_cast<int>(IdIAP::mq_festival_ultimate_special); ++id) {
        const IAPPurchaseData* record = shop->GetIAPPurchaseData(static_cast<IdIAP>(id));
        ASSERT_NE(record, nullptr) << id;
        ASSERT_FALSE(record->_rewards.empty()) << id;
        for (const GC_Reward& reward : record->_rewards)
            EXPECT_NE(reward.currencyData.get(), nullptr) << id;
    }
}

} // namespace
