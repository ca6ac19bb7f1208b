// The hidden-objects reward track on a fixture cinema: a hunt controller raising finds, the shipped
// track window and tab templates, and tracks of gem rewards whose tier counts the cases choose.
#include "../state/EconomyFixture.h"
#include "../state/GameFixture.h"
#include "game/events/HiddenObjectBPHandler.h"
#include "game/events/HiddenObjectBPTab.h"
#include "game/events/HiddenObjectBattlePass.h"
#include "game/events/HiddenObjectsController.h"
#include "game/state/EconomicManager.h"
#include "game/state/PrestigeLevelManager.h"
#include "game/state/TutorialManager.h"
#include "platform/core/Debug.h"
#include "platform/core/Find.h"
#include "platform/core/GameObject.h"
#include "platform/level/AssetDatabase.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace {

// A track "Track" whose tier i asks for counts[i] finds and gives 10 * i gems (tier 0: nothing).
void LoadTrack(const std::vector<int>& counts) {
    // Loads one reward asset per tier from 1 on, then the track that refers to those rewards, then
    // the hunt data that refers to the track. For counts 0, 3 the tier text holds a tier of 0 with
    // a null reward and a tier of 3 that gives Gems_1, worth 10 gems.
    std::string tiers;
    for (size_t i = 0; i < counts.size(); ++i) {
        const std::string n = std::to_string(i);
        if (i > 0) {
            gametest::GameWorld::LoadAsset(
                R"({"type": "CurrencyReward", "name": "Gems_)" + n +
                R"(", "fields": {"_reward": {"$asset": "Currency_gems"}, "_amount": )" +
                std::to_string(10 * i) + "}}");
        }
        tiers += std::string(i ? ", " : "") + R"({"RequiredFoundCount": )" + std::to_string(counts[i]) +
                 R"(, "Reward": )" + (i ? R"({"$asset": "Gems_)" + n + R"("})" : std::string("null")) + "}";
    }
    gametest::GameWorld::LoadAsset(
        R"({"type": "HiddenObjectBPHandler", "name": "Track", "fields": {"_tiers": [)" + tiers + "]}}");
    gametest::GameWorld::LoadAsset(R"({"type": "HiddenObjectsData", "name": "Hunt", "fields": {
        "_hiddenObjectBPHandler": {"$asset": "Track"}, "_hiddenObjectBPTabPrefab": {"$template": "HiddenObjectBPTab"}}})");
}

// The window comes from the shipped template, with an override that points its red sign at an
// inactive object made here. The object named Rewards carries the RewardManager, and one case
// destroys it by that name.
std::string TrackLevel() {
    return gametest::GameWorld::CinemaLevel(R"(,
      {"id": "rewards", "name": "Rewards", "components": [{"type": "RewardManager"}]},
      {"id": "tutorial", "name": "Tutorial", "components": [{"type": "TutorialManager", "fields": {"tutorialSteps": [
         {"stepKey": "HiddenObjects_Tut_RedSign"}]}}]},
      {"id": "hud", "name": "Hud", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas"}]},
      {"id": "hunt", "name": "Hunt", "components": [{"type": "HiddenObjectsController", "fields": {
         "_hiddenObjectsData": {"$asset": "Hunt"}, "_hiddenObjectBattlePass": {"$ref": "track"}}}]},
      {"id": "track", "template": "HiddenObjectBPWindow", "parent": "hud",
         "overrides": [{"type": "HiddenObjectBattlePass", "fields": {"_redSignBtn": {"$ref": "redSign"}}}]},
      {"id": "redSign", "name": "RedSign", "parent": "track", "active": false, "transform": {"type": "RectTransform"}})" +
                                            economytest::CurrencyManagerObject());
}

// Drives the track through the hunt controller's event: a find updates the level, the prefs and
// the tabs, and the cases read those back along with the wallet and the logged events. A stored
// level must be written before Enter, because Enter ends with Init, which reads it.
class TrackTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The wallet and the prestige level are static, so they outlive a test's world and could
        // carry one case's values into the next.
        economytest::ResetWalletStatics();
        economytest::LoadShippedCurrencies();
        PrestigeLevelManager::prestigeLevel = 0;
    }
    void TearDown() override { economytest::ResetWalletStatics(); }

    // Enters the cinema with the track of `counts` and `found` finds stored, and starts the track.
    void Enter(const std::vector<int>& counts, int found = 0) {
        LoadTrack(counts);
        // Written even when found is 0, so the track starts from this total and not from a
        // leftover. No level is written here, so unless the case stored one the track has to work
        // it out from the total.
        engine::PlayerPrefs::SetInt(HiddenObjectBattlePass::kTotalFoundKey, found);
        world.WriteLevel("Level_1", TrackLevel());
        world.EnterLevel("Level_1");
        Track().Init(HiddenObjectsController::instance.get());
    }
    void Finds(int count, int type = 1) {
        for (int i = 0; i < count; ++i)
            HiddenObjectsController::instance->OnHiddenObjectFound.Invoke(type);
    }
    static HiddenObjectBattlePass& Track() { return *engine::FindObjectOfType<HiddenObjectBattlePass>(true); }
    static HiddenObjectBPTab& Tab(int i) { return *Track()._tabs[static_cast<size_t>(i)]; }
    // Looks at the object's own flag and ignores its parents, so parts of a closed window still
    // count as shown. An unset reference counts as not shown.
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    static TabState StateOf(int i) {
        const HiddenObjectBPTab& tab = Tab(i);
        if (Shown(tab._collectedHolder)) return TabState::Claimed;
        if (Shown(tab._claimHolder)) return TabState::Unclaimed;
        return TabState::Locked;
    }
    static int Gems() { return EconomicManager::gemsAmount(); }
    std::vector<engine::KitCall> Events(const std::string& name) const {
        std::vector<engine::KitCall> out;
        for (const engine::KitCall& call : world.kit->CallsOf(engine::KitCallKind::LogEvent))
            if (call.name == name) out.push_back(call);
        return out;
    }
    // Whole numbers come back in decimal, so cases compare them as text. A missing key and a value
    // of another type both give the absent marker.
    static std::string Param(const engine::KitCall& call, const std::string& key) {
        for (const auto& [k, v] : call.params) {
            if (k != key) continue;
            if (const auto* s = std::get_if<std::string>(&v)) return *s;
            if (const auto* i = std::get_if<int64_t>(&v)) return std::to_string(*i);
        }
        return "<absent>";
    }

    gametest::GameWorld world;
};

// ---- levels, counter and tabs over find totals ----

struct TrackCase {
    const char* name;
    std::vector<int> counts;
    int found;
    int level;
    const char* counter;
    bool full;
    std::vector<TabState> tabs; // from tab 1 on
    std::vector<float> bars;    // from tab 1 on
};

class TrackTable : public TrackTest, public ::testing::WithParamInterface<TrackCase> {};

TEST_P(TrackTable, LevelCounterAndTabsFollowTheFinds) {
    const TrackCase& c = GetParam();
    Enter(c.counts);
    Finds(c.found);
    HiddenObjectBattlePass& track = Track();
    EXPECT_EQ(track._level, c.level);
    // The default of -1 is no valid level or total, so a key that was not written fails here even
    // when the row expects 0.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(HiddenObjectBattlePass::kLevelKey, -1), c.level);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(HiddenObjectBattlePass::kTotalFoundKey, -1), c.found);
    EXPECT_EQ(track._counterUI->text, c.counter);
    EXPECT_EQ(track.IsFull(), c.full);
    const bool last = c.level == static_cast<int>(c.counts.size()) - 1;
    EXPECT_EQ(Shown(track._mainSliderHolder), !last);
    EXPECT_EQ(Shown(track._maxSliderHolder), last);
    EXPECT_EQ(track._currentLevelText->text, std::to_string(c.level + 1));
    ASSERT_EQ(track._tabs.size(), c.counts.size());
    for (size_t i = 0; i < c.tabs.size(); ++i) {
        const int index = static_cast<int>(i + 1);
        SCOPED_TRACE("tab " + std::to_string(index));
        EXPECT_EQ(StateOf(index), c.tabs[i]);
        EXPECT_FLOAT_EQ(Tab(index)._progressSlider->value(), c.bars[i]);
        EXPECT_EQ(Tab(index)._collectButton->interactable, c.tabs[i] == TabState::Unclaimed);
    }
    // Tab 0 is the starting level: no bar, no reward.
    EXPECT_FALSE(Tab(0)._progressSlider->gameObject().activeSelf());
    EXPECT_FALSE(Shown(Tab(0)._rewardHolder));
    // Closing grants exactly the reached tiers counted from tier 1, whatever the tabs show.
    const int before = Gems();
    track._CloseBPWindow();
    // Level 3 pays 10 + 20 + 30 = 60 gems. In the row StartTierTwoAllFinds tab 3 is still locked
    // at 3 of 5, yet its 30 gems are part of the sum.
    int expected = 0;
    for (int i = 1; i <= c.level; ++i)
        expected += 10 * i;
    EXPECT_EQ(Gems() - before, expected);
}

constexpr TabState L = TabState::Locked, U = TabState::Unclaimed;

// With counts 2, 3, 5, 5 and 5 finds, the level takes 3 for tier 1 and has 2 of 5 left over, while
// the tabs take 2 for tier 0 first and then fill tab 1 with the other 3. At 13 finds the level has
// used 3 + 5 + 5 and the track is full, but tab 3 holds 13 - 2 - 3 - 5 = 3 of 5.
INSTANTIATE_TEST_SUITE_P(
    HiddenObjectTrack, TrackTable,
    ::testing::Values(
        TrackCase{"StartTierFreeTwoFinds", {0, 3, 5, 5}, 2, 0, "2/3", false, {L, L, L}, {2 / 3.f, 0, 0}},
        TrackCase{"StartTierFreeThreeFinds", {0, 3, 5, 5}, 3, 1, "0/5", false, {U, L, L}, {1, 0, 0}},
        TrackCase{"StartTierFreeAllFinds", {0, 3, 5, 5}, 13, 3, "0/5", true, {U, U, U}, {1, 1, 1}},
        // The level counts from tier 1, the tabs from tier 0: they part ways by c0.
        TrackCase{"StartTierTwoThreeFinds", {2, 3, 5, 5}, 3, 1, "0/5", false, {L, L, L}, {1 / 3.f, 0, 0}},
        TrackCase{"StartTierTwoFiveFinds", {2, 3, 5, 5}, 5, 1, "2/5", false, {U, L, L}, {1, 0, 0}},
        TrackCase{"StartTierTwoAllFinds", {2, 3, 5, 5}, 13, 3, "0/5", true, {U, U, L}, {1, 1, 3 / 5.f}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- claims ----

TEST_F(TrackTest, AReachedTabClaimsOnceAndALockedOneNotAtAll) {
    Enter({0, 3, 5, 5});
    Finds(4);
    Track()._OpenBPWindow(); // the tabs' buttons work in the open window
    // Drops the events recorded while entering, finding and opening, so that the counts below
    // cover the claims alone.
    world.kit->ClearCalls();
    engine::LogCapture log;
    const int before = Gems();
    EXPECT_TRUE(Tab(1)._collectButton->Press());
    EXPECT_EQ(Gems() - before, 10);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("HiddenObjectsBP_Claimed_1"), 1);
    EXPECT_EQ(StateOf(1), TabState::Claimed);
    // The number after the bracket tells how far the call got: 3 for a claim that pays, 2 for one
    // stopped because the tier is not reached, 1 for one already claimed, and none for a tier that
    // does not exist.
    EXPECT_TRUE(log.Contains("<color=yellow>TryClaimReward(1)3</color>"));
    const auto popups = Events("popupAction");
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(Param(popups[0], "popupResult"), "claimReward");

    // The press has already logged tier 1's steps, and the checks for lines that must be absent
    // would otherwise read them too.
    log.Clear();
    Track().TryClaimReward(1); // already claimed
    Track().TryClaimReward(2); // 1 of 5
    Track().TryClaimReward(4); // no such tier
    EXPECT_EQ(Gems() - before, 10);
    EXPECT_TRUE(log.Contains("<color=yellow>TryClaimReward(1)1</color>"));
    EXPECT_FALSE(log.Contains("<color=yellow>TryClaimReward(1)2</color>"));
    EXPECT_TRUE(log.Contains("<color=yellow>TryClaimReward(2)2</color>"));
    EXPECT_FALSE(log.Contains("<color=yellow>TryClaimReward(2)3</color>"));
    EXPECT_TRUE(log.Contains("<color=yellow>TryClaimReward(4)</color>"));
    EXPECT_FALSE(log.Contains("<color=yellow>TryClaimReward(4)1</color>"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("HiddenObjectsBP_Claimed_2"));

    // Closing gives what is left of the reached tiers, and a second close nothing.
    Finds(4); // 8: level 2
    Track()._CloseBPWindow();
    EXPECT_EQ(Gems() - before, 10 + 20);
    Track()._CloseBPWindow();
    EXPECT_EQ(Gems() - before, 10 + 20);
    EXPECT_EQ(StateOf(2), TabState::Claimed);
    EXPECT_EQ(Events("incomeTransaction").size(), 2u);
}

TEST_F(TrackTest, AClaimWithoutTheRewardManagerStaysOpen) {
    Enter({0, 1, 1});
    Finds(1);
    engine::Object::Destroy(engine::GameObject::Find("Rewards"));
    world.engine.Step(1 / 60.f);
    engine::LogCapture log;
    Track()._CloseBPWindow();
    Track().TryClaimReward(1);
    // With no manager to pay the reward the claimed key must stay unwritten, otherwise the tier
    // would count as claimed without its gems. The two errors come from the close and from the
    // direct claim.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("HiddenObjectsBP_Claimed_1"));
    EXPECT_EQ(log.CountOfType(engine::LogType::Error), 2);
}

// ---- finds ----

TEST_F(TrackTest, ALevelUpShowsTheRedSignOnceAndReportsTheNextReward) {
    Enter({0, 2, 3, 4});
    HiddenObjectBattlePass& track = Track();
    // Clears the unsaved state left by the setup, so the check further down sees the writes of the
    // finds and nothing earlier.
    engine::PlayerPrefs::Save();
    Finds(1, 3);
    EXPECT_FALSE(Shown(track._redSignBtn));
    Finds(1, 4); // level 1
    EXPECT_TRUE(Shown(track._redSignBtn));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("HiddenObjects_Tut_RedSign"), 1);
    const auto progress = Events("hiddenObjectProgress");
    ASSERT_EQ(progress.size(), 2u);
    EXPECT_EQ(Param(progress[1], "hiddenObjectID"), "4");
    EXPECT_EQ(Param(progress[1], "currentLevel"), "2");
    EXPECT_EQ(Param(progress[1], "hiddenObjectCurrencyBalance"), "2");
    // The reward two tiers above the stored level (tier 3: 30 gems).
    EXPECT_EQ(Param(progress[1], "levelUpReward"), "gems");
    EXPECT_EQ(Param(progress[1], "levelUpRewardAmount"), "30");
    // Every write reached the store at once.
    EXPECT_FALSE(engine::PlayerPrefs::HasUnsavedChanges());
    track._OpenBPWindow();
    EXPECT_FALSE(Shown(track._redSignBtn));
    EXPECT_TRUE(Shown(track._rewardWindowHolderUI));
}

TEST_F(TrackTest, TheTotalShowsTheWinScreenAndStopsCounting) {
    Enter({0, 1, 1});
    HiddenObjectBattlePass& track = Track();
    Finds(1);
    EXPECT_FALSE(Shown(track._winScreen));
    Finds(1);
    EXPECT_TRUE(track.IsFull());
    EXPECT_TRUE(Shown(track._winScreen));
    EXPECT_TRUE(Shown(track._rewardWindowHolderUI));
    const auto popups = Events("popupAction");
    ASSERT_FALSE(popups.empty());
    EXPECT_EQ(Param(popups.back(), "popupName"), "hiddenObjectBattlePassWin");
    // The event is still raised, but a full track ignores it, so the stored total stays at the
    // required 2.
    Finds(3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(HiddenObjectBattlePass::kTotalFoundKey), 2);

    track._CloseWinScreen();
    EXPECT_FALSE(Shown(track._winScreen));
    EXPECT_TRUE(Shown(track._rewardWindowHolderUI));
    EXPECT_EQ(Shown(track._maxSliderHolder), true);
}

// ---- tab blocks ----

struct BlockCase {
    const char* name;
    int found; // on a track of 25 tiers of one find each
    int visible;
};

class TabBlocks : public TrackTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(TabBlocks, TabsShowInBlocksOfTen) {
    // Tier 0 does not count towards the level, so with one find per tier the level equals the
    // finds. They are stored rather than raised, which leaves it to Init to choose the blocks.
    Enter(std::vector<int>(25, 1), GetParam().found);
    int visible = 0;
    for (const auto& tab : Track()._tabs)
        visible += tab->gameObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(visible, GetParam().visible);
    for (int i = 0; i < GetParam().visible; ++i)
        EXPECT_EQ(Tab(i).gameObject().name(), "HO_BP_Tab_Level_" + std::to_string(i));
}

// The next ten tabs appear once the level's own tab is the last of the shown block: tab 8 leaves
// 10 visible, tab 9 opens 20. At level 19 a third block would make 30, but the track ends at 25.
INSTANTIATE_TEST_SUITE_P(HiddenObjectTrack, TabBlocks,
                         ::testing::Values(BlockCase{"Start", 0, 10}, BlockCase{"Level8", 8, 10},
                                           BlockCase{"Level9", 9, 20}, BlockCase{"Level18", 18, 20},
                                           BlockCase{"Level19", 19, 25}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- stored state ----

TEST_F(TrackTest, TheStoredLevelIsKeptAndABadOneIsClamped) {
    // A stored level below the finds' level stays until the next find raises it.
    engine::PlayerPrefs::SetInt(HiddenObjectBattlePass::kLevelKey, 0);
    Enter({0, 1, 1, 1}, 2);
    EXPECT_EQ(Track()._level, 0);
    // One find can raise the level by several steps: the total becomes 3, which covers tiers 1 to
    // 3, so the level jumps from 0 to 3.
    Finds(1);
    EXPECT_EQ(Track()._level, 3);

    engine::LogCapture log;
    engine::PlayerPrefs::SetInt(HiddenObjectBattlePass::kLevelKey, 40);
    // Four tiers allow levels 0 to 3, so 40 is cut to 3 and logged. Init runs here for the second
    // time on the same track, and the tab count below shows that it does not add a second set.
    Track().Init(HiddenObjectsController::instance.get());
    EXPECT_EQ(Track()._level, 3);
    EXPECT_TRUE(log.ContainsFragment("stored level 40"));
    EXPECT_EQ(Track()._tabs.size(), 4u);
}

TEST_F(TrackTest, AHuntWithoutTiersLeavesTheTrackEmpty) {
    Enter({});
    engine::LogCapture log;
    Finds(1);
    EXPECT_TRUE(Track()._tabs.empty());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(HiddenObjectBattlePass::kLevelKey));
    EXPECT_TRUE(Track().IsFull());
}

TEST_F(TrackTest, TheDebugAdvanceStopsAtTheLastLevel) {
    Enter({2, 3, 5});
    engine::LogCapture log;
    Track().DebugAdvanceToNextLevel();
    // 5 is the sum of tiers 0 and 1, 2 + 3, although the level itself needs just the 3 of tier 1.
    EXPECT_TRUE(log.Contains("[Debug] Advanced to level 1. totalFound = 5"));
    Finds(1); // 6: past tier 1's 3, below tier 2's 5 more
    EXPECT_EQ(Track()._level, 1);
    Track().DebugAdvanceToNextLevel();
    Finds(1);
    EXPECT_EQ(Track()._level, 2);
    Track().DebugAdvanceToNextLevel();
    EXPECT_TRUE(log.Contains("[Debug] Already at max level"));
}

TEST(HiddenObjectBPHandler, TotalsTiersAndTheEditingAid) {
    HiddenObjectBPHandler handler;
    // Tier 0 is left out of the total: 3 + 9 + 10 = 22. After ReSetupDelta tier 3 asks for 6
    // instead of 10, and the new total of 14 leaves 8 for tiers 1 and 2 together.
    handler.SetTiers({{2, {}}, {3, {}}, {9, {}}, {10, {}}});
    EXPECT_EQ(handler.TierCount(), 4);
    EXPECT_EQ(handler.TotalRequiredFoundCount(), 22);
    handler.ReSetupDelta();
    EXPECT_EQ(handler.TotalRequiredFoundCount(), 14);
    engine::LogCapture log;
    // 4 is one past the last index and -1 is below the first; both return null and log the same
    // message, hence the count of 2.
    EXPECT_EQ(handler.GetTier(4), nullptr);
    EXPECT_EQ(handler.GetTier(-1), nullptr);
    EXPECT_EQ(log.Count("Index out of range (If from Analytics ITS OK)"), 2);
    ASSERT_NE(handler.GetTier(3), nullptr);
    EXPECT_EQ(handler.GetTier(3)->RequiredFoundCount, 6);
}

} // namespace
