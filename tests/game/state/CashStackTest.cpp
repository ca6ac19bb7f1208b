/*
 * Follows cash on a pile from the add, through the children that show it, to the pick-up that
 * credits the balance. The rule tests build one pile in code and step a bare engine; the level
 * tests enter a written cinema with a currency manager, a pile and a walking player, and read the
 * reported income from the recorded kit calls. An add raises both the pile's own amount and a
 * static stacked total, and a pick-up or clear lowers them again. Because wallet state is static,
 * both fixtures reset it before and after each test.
 */
#include "tests/game/state/EconomyFixture.h"
#include "tests/game/state/GameFixture.h"

#include "game/events/DailyEventTracker.h"
#include "game/player/CarryTypes.h"
#include "game/player/CashTypes.h"
#include "game/player/PlayerController.h"
#include "game/player/Projectile.h"
#include "game/player/ProjectilePool.h"
#include "game/state/CashStack.h"
#include "game/state/EconomicManager.h"
#include "game/state/SaveLoadSystem.h"
#include "game/ui/Character_UI.h"
#include "game/venue/CelebrityWorkController.h"
#include "platform/core/Find.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/level/LevelLoader.h"
#include "platform/level/TemplateLibrary.h"
#include "platform/time/Time.h"

#include <string>
#include <tuple>
#include <vector>

using engine::KitCallKind;
using engine::PlayerPrefs;
using gametest::GameWorld;

namespace {

// A pile of four children in front of a player pad that empties it, and a stand-in player (a
// kinematic body tagged "Player" with a bare controller, so the pile finds its player) that the
// tests move into the pad.
const char* kPile = R"(,
  {"id": "pile", "name": "TicketPile", "transform": {"position": [0, 0, 5]}, "components": [
     {"type": "CashStack", "fields": {"transactionSource": "Tickets1"}},
     {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [2, 1, 2]}},
     {"type": "TriggerPlayer", "fields": {
        "OnTriggerEnterEvent": [{"target": "pile", "component": "CashStack", "method": "_TakeCash"}]}}]},
  {"id": "c0", "name": "Cash0", "parent": "pile"},
  {"id": "c1", "name": "Cash1", "parent": "pile"},
  {"id": "c2", "name": "Cash2", "parent": "pile"},
  {"id": "c3", "name": "Cash3", "parent": "pile"},
  {"id": "walker", "name": "Walker", "tag": "Player", "transform": {"position": [0, 0, -5]}, "components": [
     {"type": "Rigidbody", "fields": {"isKinematic": true, "useGravity": false}},
     {"type": "BoxCollider", "fields": {"center": [0, 0.9, 0], "size": [0.6, 1.8, 0.6]}},
     {"type": "PlayerController"}]})";

// Counts the children that are switched on; an empty reference counts as hidden instead of being
// dereferenced.
int Shown(const CashStack& stack) {
    int shown = 0;
    for (const auto& child : stack.cashObjects)
        shown += child && child->activeSelf() ? 1 : 0;
    return shown;
}

// Keeps the position of each visible child, which a count loses: showing children 0 and 2 would
// also count as two, but would break the child order the tests require.
std::vector<bool> Pattern(const CashStack& stack) {
    std::vector<bool> out;
    for (const auto& child : stack.cashObjects)
        out.push_back(child && child->activeSelf());
    return out;
}

// A pile built in code, for the rules that need no level.
class CashStackRules : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterPlatformTypes();
        RegisterCashTypes();
        engine::Debug::SetEcho(false);
        // Preferences live in memory and start empty, so no amount saved elsewhere can be restored
        // into the pile.
        PlayerPrefs::OpenInMemory();
        PlayerPrefs::DeleteAll();
        economytest::ResetWalletStatics();
        engine::GameObject& go = engine::GameObject::Create("Pile");
        // The children must exist before the first step, because the pile collects its direct
        // children when it first runs.
        for (int i = 0; i < 4; ++i)
            engine::GameObject::Create("Cash" + std::to_string(i), &go.transform());
        stack = &go.AddComponent<CashStack>();
        // This frame is the pile's first run; until it has passed, cashObjects is not filled and
        // the tests would have nothing to count.
        engine.Step(1 / 60.f);
    }
    void TearDown() override {
        economytest::ResetWalletStatics();
        // Echo is a global switch that SetUp turned off, so it has to be turned back on for the
        // tests that follow.
        engine::Debug::SetEcho(true);
    }

    engine::Engine engine;
    // Not owned by the fixture: the component belongs to the game object created in SetUp.
    CashStack* stack = nullptr;
};

class CashStackLevel : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterCashTypes();
        economytest::ResetWalletStatics();
        economytest::LoadShippedCurrencies();
        // Both cinemas hold the same pile under the same name. That lets the tests compare the
        // cash each level pays in, and shows that saved amounts are kept apart by level and not by
        // object name.
        for (const char* level : {"Level_1", "Level_2"}) {
            world.WriteLevel(level, GameWorld::CinemaLevel(economytest::CurrencyManagerObject() + kPile));
        }
    }
    void TearDown() override { economytest::ResetWalletStatics(); }

    // Searches again on each call, because entering a level brings in a new pile. A reference
    // taken before EnterLevel must not be used after it.
    static CashStack& Pile() { return *engine::FindObjectOfType<CashStack>(); }
    static engine::GameObject& Walker() { return *engine::GameObject::Find("Walker"); }

    // Copies the income events out of the recorded calls in their recorded order. Tests clear the
    // calls just before a pick-up, so the size of the result is the number of reports that pick-up
    // made.
    std::vector<engine::KitCall> Income() const {
        std::vector<engine::KitCall> out;
        for (const auto& call : world.kit->CallsOf(KitCallKind::LogEvent)) {
            if (call.name == "incomeTransaction") out.push_back(call);
        }
        return out;
    }
    static std::string Text(const engine::KitCall& call, const std::string& key) {
        for (const auto& [k, v] : call.params) {
            if (k == key && std::holds_alternative<std::string>(v)) return std::get<std::string>(v);
        }
        return "<none>";
    }
    // Same approach for integers; the fallback lies far from the amounts and balances expected
    // here, so a missing parameter cannot pass for a real 0.
    static int64_t Int(const engine::KitCall& call, const std::string& key) {
        for (const auto& [k, v] : call.params) {
            if (k == key && std::holds_alternative<int64_t>(v)) return std::get<int64_t>(v);
        }
        return -999999;
    }

    GameWorld world;
};

} // namespace

// The number shown is the amount divided by ten, rounded up and limited to the number of children:
// 10 gives 1, 11 gives 2, and 41 would give 5 but stops at 4. UpdateVisibility is called by hand
// because writing cashAmount directly does not refresh the children.
TEST_F(CashStackRules, ShowsOneChildPerStartedTenAndKeepsTheRestUnshown) {
    ASSERT_EQ(stack->cashObjects.size(), 4u) << "direct children, taken when the pile first runs";
    const std::vector<std::tuple<int, int>> cases = {{0, 0},  {1, 1},  {10, 1},    {11, 2},
                                                     {40, 4}, {41, 4}, {100000, 4}};
    for (const auto& [amount, shown] : cases) {
        stack->cashAmount = amount;
        stack->UpdateVisibility();
        EXPECT_EQ(Shown(*stack), shown) << amount << " cash";
    }
    // Coming down from 100000, the pile must also switch children off: the last two of the four go
    // dark.
    stack->cashAmount = 11;
    stack->UpdateVisibility();
    EXPECT_EQ(Pattern(*stack), (std::vector<bool>{true, true, false, false})) << "in child order";
}

TEST_F(CashStackRules, AddsRaiseTheStackedTotalAndTakesAndClearsLowerIt) {
    stack->_AddCash(25);
    EXPECT_EQ(Shown(*stack), 3) << "an immediate add shows at once";
    // The slow add counts at once and delays only the display, so amount and total are already 25
    // + 5 = 30 here.
    stack->_AddCashSlowly(5);
    EXPECT_EQ(stack->cashAmount, 30);
    EXPECT_EQ(EconomicManager::StacksCashAmount, 30);
    stack->ClearCash();
    EXPECT_EQ(stack->cashAmount, 0);
    EXPECT_EQ(Shown(*stack), 0);
    EXPECT_EQ(EconomicManager::StacksCashAmount, 0);

    engine::LogCapture logs;
    stack->_AddCash(-5);
    stack->_AddCashSlowly(-5);
    EXPECT_EQ(stack->cashAmount, 0) << "a negative add is refused";
    EXPECT_EQ(EconomicManager::StacksCashAmount, 0);
    EXPECT_EQ(logs.CountOfType(engine::LogType::Warning), 2);

    // Set directly to get one below the limit; adding 10 would overflow a 32-bit integer, so the
    // pile must stop at the maximum.
    stack->cashAmount = INT32_MAX - 1;
    stack->_AddCash(10);
    EXPECT_EQ(stack->cashAmount, INT32_MAX) << "saturates instead of wrapping";
}

TEST_F(CashStackRules, SlowAddRevealsChildrenOneAfterAnotherWithinTheDuration) {
    stack->_AddCashSlowly(25); // three children to show, over 2 s
    EXPECT_EQ(Shown(*stack), 0) << "nothing yet at the call";
    // Starts with the pattern at the call, so back() is valid in the loop and the expected list
    // begins with every child hidden. Later patterns are stored only when they change, which makes
    // the test independent of the exact frame of each reveal but still catches two children
    // appearing together or one flickering.
    std::vector<std::vector<bool>> seen{Pattern(*stack)};
    for (int frame = 0; frame < 120; ++frame) { // 2 s at 60 frames per second
        engine.Step(1 / 60.f);
        if (Pattern(*stack) != seen.back()) seen.push_back(Pattern(*stack));
    }
    EXPECT_EQ(Shown(*stack), 3) << "every child is on by the end of the reveal";
    const std::vector<std::vector<bool>> expected = {{false, false, false, false},
                                                     {true, false, false, false},
                                                     {true, true, false, false},
                                                     {true, true, true, false}};
    EXPECT_EQ(seen, expected) << "one child after another, in child order";
}

TEST_F(CashStackLevel, PlayerWalkingIntoThePileCreditsTheLevelCashAndReportsIt) {
    world.EnterLevel("Level_1");
    CashStack& pile = Pile();
    std::vector<std::tuple<int, CurrencyType, bool>> added;
    EconomicManager::OnCurrencyAdded.AddListener(
        [&added](int a, CurrencyType t, bool c) { added.emplace_back(a, t, c); });
    // Later checks compare against this value, so they hold whatever balance the level starts
    // with.
    const int32_t before = EconomicManager::GetCashAmount();
    pile._AddCash(137);
    EXPECT_EQ(EconomicManager::StacksCashAmount, 137);
    EXPECT_EQ(EconomicManager::GetCashAmount(), before) << "cash on a pile is no balance yet";
    // Drops calls made while entering the level and adding cash, so the income found below comes
    // from the pick-up alone.
    world.kit->ClearCalls();

    // Moves the walker from z = -5 into the trigger, which reaches from z = 4 to 6. The frames
    // after it give the contact time to be noticed and to call _TakeCash through the pad's event.
    Walker().transform().SetPosition(engine::Vector3(0, 0, 5));
    world.engine.Step(1 / 60.f);
    world.engine.Step(1 / 60.f);

    EXPECT_EQ(EconomicManager::GetCashAmount(), before + 137);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0], std::make_tuple(137, CurrencyType::greenCash, false));
    EXPECT_EQ(pile.cashAmount, 0);
    EXPECT_EQ(Shown(pile), 0);
    EXPECT_EQ(EconomicManager::StacksCashAmount, 0);
    const auto income = Income();
    ASSERT_EQ(income.size(), 1u);
    EXPECT_EQ(Int(income[0], "amount"), 137);
    EXPECT_EQ(Text(income[0], "category"), "cashStack");
    EXPECT_EQ(Text(income[0], "source"), "Tickets1");
    EXPECT_EQ(Text(income[0], "sourceType"), "Optional");
    EXPECT_EQ(Text(income[0], "currencyName"), "greenCash");
    EXPECT_EQ(Int(income[0], "balance"), before + 137) << "reported after the credit";

    // Walking out and in again over the now empty pile: nothing more.
    Walker().transform().SetPosition(engine::Vector3(0, 0, -5));
    // A frame spent outside ends the contact, so the next move counts as a new entry and really
    // calls _TakeCash again.
    world.engine.Step(1 / 60.f);
    Walker().transform().SetPosition(engine::Vector3(0, 0, 5));
    world.engine.Step(1 / 60.f);
    world.engine.Step(1 / 60.f);
    EXPECT_EQ(added.size(), 1u);
    EXPECT_EQ(Income().size(), 1u) << "an empty pile reports nothing";
    EXPECT_EQ(EconomicManager::GetCashAmount(), before + 137);
}

TEST_F(CashStackLevel, CollectorPickCreditsWithTheCollectorFlagAndItsOwnCategory) {
    world.EnterLevel("Level_2"); // pays in blue cash
    CashStack& pile = Pile();
    std::vector<std::tuple<int, CurrencyType, bool>> added;
    EconomicManager::OnCurrencyAdded.AddListener(
        [&added](int a, CurrencyType t, bool c) { added.emplace_back(a, t, c); });
    const int32_t before = EconomicManager::GetCashAmount();
    pile._AddCash(40);
    world.kit->ClearCalls();
    // Called directly, without a trigger. Against the player's pick-up, the third event argument
    // turns true and the category becomes "cashStackAI", while the amount credited follows the
    // same rule.
    pile._TakeCashAI();
    EXPECT_EQ(EconomicManager::GetCashAmount(), before + 40);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0], std::make_tuple(40, CurrencyType::blueCash, true));
    const auto income = Income();
    ASSERT_EQ(income.size(), 1u);
    EXPECT_EQ(Text(income[0], "category"), "cashStackAI");
    EXPECT_EQ(Text(income[0], "currencyName"), "blueCash");
    EXPECT_EQ(EconomicManager::StacksCashAmount, 0);
}

TEST_F(CashStackLevel, PlayerPickLaunchesFiveCashCopiesOneSeventeenthApart) {
    world.EnterLevel("Level_1");
    RegisterCarryTypes();
    std::string error;
    // The template has to be in the library before the pool level is loaded, because the pool's
    // prefab refers to it by name.
    ASSERT_TRUE(engine::TemplateLibrary::AddFromText("Test_CashCopy", R"({"objects": [
      {"id": "copy", "name": "FlyingCash", "components": [
         {"type": "Rigidbody", "fields": {"useGravity": false}},
         {"type": "Projectile", "fields": {"projectileType": "Cash", "myTransform": {"$ref": "copy"}, "myRb": {"$ref": "copy"}}}]}]})",
                                                     error))
        << error;
    // Loaded additively so that the pile and the walker already in the level remain; the step
    // after it lets the pool fill its queue with five copies.
    ASSERT_TRUE(engine::LevelLoader::LoadAdditive(
        R"({"objects": [{"id": "pool", "name": "ProjectilePool", "components": [
      {"type": "ProjectilePool", "fields": {"projectilePrefabs": [{"type": "Cash", "prefab": {"$template": "Test_CashCopy"}, "poolSize": 5}]}}]}]})",
        "cash pool", error))
        << error;
    world.engine.Step(1 / 60.f);
    ProjectilePool& pool = *ProjectilePool::Instance;
    ASSERT_EQ(pool.projectilePools[ProjectileType::Cash].size(), 5u);

    CashStack& pile = Pile();
    ASSERT_EQ(pile.player.get(), engine::FindObjectOfType<PlayerController>())
        << "taken when the pile first ran";
    pile._AddCash(50);
    pile._TakeCash();
    // A reference, so the sizes read below follow the live queue. Copies leave at 0, 1/17, 2/17,
    // 3/17 and 4/17 s; the last is at about 0.235 s, between the checks at 0.2 s and 0.3 s.
    auto& queue = pool.projectilePools[ProjectileType::Cash];
    EXPECT_EQ(queue.size(), 4u) << "copy 0 leaves at the pick-up";
    world.engine.RunFrames(12); // 0.2 s: copies 1 to 3 left at 1/17, 2/17 and 3/17 s
    EXPECT_EQ(queue.size(), 1u);
    world.engine.RunFrames(6); // past 4/17 s
    EXPECT_EQ(queue.size(), 0u);

    pile._AddCash(50);
    pile._TakeCashAI();
    // Eighteen frames, 0.3 s, would cover a whole launch series, so a delayed copy would have had
    // time to leave.
    world.engine.RunFrames(18);
    EXPECT_EQ(engine::FindObjectsOfType<Projectile>().size(), 5u) << "the collector launches none";
}

// The key joins "CashStack_", the object's name and the level suffix, giving
// "CashStack_TicketPileLevel_2"; the first cinema's key has no suffix. Leaving for Level_1 and
// returning forces a real reload, so the 500 can only come from the stored value.
TEST_F(CashStackLevel, SavedPileComesBackUnderTheLevelSuffixWithoutRaisingTheStackedTotal) {
    world.EnterLevel("Level_2");
    ASSERT_EQ(SaveLoadSystem::GetSceneID(), "Level_2");
    Pile()._AddCash(500);
    SaveLoadSystem::instance->TrySave();
    // The default of -1 separates a key that was not written from a pile saved as empty.
    EXPECT_EQ(PlayerPrefs::GetInt("CashStack_TicketPileLevel_2", -1), 500);
    EXPECT_FALSE(PlayerPrefs::HasKey("CashStack_TicketPile")) << "the first cinema's key is untouched";

    world.EnterLevel("Level_1");
    EXPECT_EQ(Pile().cashAmount, 0) << "another cinema, another key";
    world.EnterLevel("Level_2");
    CashStack& pile = Pile();
    EXPECT_EQ(pile.cashAmount, 500);
    EXPECT_EQ(Shown(pile), 4) << "a restored pile shows its children";
    EXPECT_EQ(EconomicManager::StacksCashAmount, 0) << "restored cash is not counted as newly stacked";
    const int32_t before = EconomicManager::GetCashAmount();
    // The pile holds 500 while the stacked total is 0, so plain subtraction would leave -500; the
    // total has to stop at 0 while the full amount is still credited.
    pile._TakeCash();
    EXPECT_EQ(EconomicManager::GetCashAmount(), before + 500);
    EXPECT_EQ(EconomicManager::StacksCashAmount, 0) << "not below 0";

    pile.ResetSave();
    EXPECT_FALSE(PlayerPrefs::HasKey(pile.GetKey()));
}

TEST_F(CashStackLevel, NegativeStoredAmountIsReadAsEmptyWithAWarning) {
    // Stored before the level is entered, because the pile reads its amount when it starts.
    PlayerPrefs::SetInt("CashStack_TicketPileLevel_2", -30);
    engine::LogCapture logs;
    world.EnterLevel("Level_2");
    EXPECT_EQ(Pile().cashAmount, 0);
    EXPECT_EQ(Shown(Pile()), 0);
    EXPECT_TRUE(logs.ContainsFragment("CashStack: stored amount -30"));
}

// The bubble is switched off, so only the pile itself can show its popup (a live bubble would
// also show it from the credit notice).
TEST_F(CashStackLevel, PlayerPickShowsTheBubbleAndEveryPickCountsForTheDailyQuest) {
    world.EnterLevel("Level_1");
    CashStack& pile = Pile();
    engine::GameObject& popup = engine::GameObject::Create("CashPopup");
    popup.SetActive(false);
    Character_UI& bubble = engine::GameObject::Create("Bubble").AddComponent<Character_UI>();
    bubble.cashUI = &popup;
    bubble.SetEnabled(false);
    ASSERT_TRUE(PlayerController::instance);
    // The walker's controller is the current player, and the pile reaches the bubble through its
    // playerUI.
    PlayerController::instance->playerUI = &bubble;
    DailyEventTracker& tracker = engine::GameObject::Create("Tracker").AddComponent<DailyEventTracker>();
    // Gives the tracker its first frame before any cash is picked up, so that it is already
    // counting at the first pick.
    world.engine.Step(1 / 60.f);

    pile._AddCash(25);
    pile._TakeCashAI();
    EXPECT_FALSE(popup.activeSelf()) << "the collector's pick shows nothing above the player";
    EXPECT_EQ(tracker.CountedAmount(DailyTaskType::PickupMoneyAmount), 25);

    pile._AddCash(30);
    pile._TakeCash();
    EXPECT_TRUE(popup.activeSelf());
    EXPECT_EQ(tracker.CountedAmount(DailyTaskType::PickupMoneyAmount), 55);

    // Hidden by hand after the real pick-up, so that a popup wrongly shown for the empty pile can
    // be seen. The quest count must stay at 25 + 30 = 55 too.
    popup.SetActive(false);
    pile._TakeCash();
    EXPECT_FALSE(popup.activeSelf()) << "an empty pile gives no feedback";
    EXPECT_EQ(tracker.CountedAmount(DailyTaskType::PickupMoneyAmount), 55);
}

// Only the premiere zone's pile reports how the last celebrity signing was completed.
TEST_F(CashStackLevel, PremiereZonePileReportsTheSigningCompletion) {
    world.EnterLevel("Level_1");
    CashStack& pile = Pile();
    CelebrityWorkController& celebrity =
        engine::GameObject::Create("CelebrityWork").AddComponent<CelebrityWorkController>();
    celebrity.EventRewardLast = 300;
    world.engine.Step(1 / 60.f); // the controller starts with the level's cash
    // Set after the first step on purpose: the controller's start writes the level's cash into
    // this field and would replace gems.
    celebrity.ProlongType = CurrencyType::gems;
    // The celebrity data is the same in both passes and only the pile's source changes. The ticket
    // pile must report 0 and the level's greenCash, the premiere pile 300 and gems.
    for (const bool premiere : {false, true}) {
        SCOPED_TRACE(premiere ? "premiere" : "tickets");
        pile.transactionSource = premiere ? TransactionSources::PremierZone : TransactionSources::Tickets1;
        world.kit->ClearCalls();
        pile._AddCash(20);
        pile._TakeCash();
        const auto income = Income();
        ASSERT_EQ(income.size(), 1u);
        EXPECT_EQ(Int(income[0], "prolongValue"), premiere ? 300 : 0);
        EXPECT_EQ(Text(income[0], "prolongType"), premiere ? "gems" : "greenCash");
    }
}
