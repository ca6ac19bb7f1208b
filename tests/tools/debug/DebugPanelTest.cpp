// The shipped debug panel (data/templates/DebugPanel.json) placed in a cinema and used with the
// pointer, the way the window drives it.

#include "tests/tools/debug/DebugMenuFixture.h"

#include "game/state/TaskUIManager.h"
#include "platform/core/Debug.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "tools/debug/DebugPanel.h"

using debugtest::Label;
using gametest::GameWorld;

namespace {

// The wallet, the hub and the panel; the panel's settings asset "DebugConsoleSO" is the test's.
const char* kPanelObjects = R"(,
  {"id": "wallet", "name": "Wallet", "components": [{"type": "CurrencyDataManager", "fields": {"currencyDatas": [
     {"$asset": "Currency_greenCash"}, {"$asset": "Currency_blueCash"}, {"$asset": "Currency_gems"}, {"$asset": "Currency_coupons"}]}}]},
  {"id": "hub", "name": "GUI", "components": [{"type": "GUIManager"}]},
  {"id": "debug", "template": "DebugPanel"})";

// Any object of the level by name, active or not.
engine::GameObject* Object(const std::string& name) {
    // The first live match wins, so the tests rely on names that are unique in the level. An
    // object already asked to be destroyed is passed over, even if it is still in the list.
    for (const auto& go : engine::Engine::Current().world().objects()) {
        if (go->name() == name && !go->destroyRequested()) return go.get();
    }
    return nullptr;
}

// False also stands for a name that isn't in the level at all, so a negative check does not prove
// that the element exists.
bool Shown(const std::string& name) {
    const engine::GameObject* object = Object(name);
    return object && object->activeInHierarchy();
}

// A click at the middle of the named element, through the event system.
void Click(const std::string& name) {
    // Whether the element is active is not checked: the click goes to its place on screen, and
    // whatever takes clicks there gets it. The tests use this to click where a hidden button lies.
    // A failed ASSERT leaves only this helper; the calling test goes on.
    engine::GameObject* object = Object(name);
    ASSERT_NE(object, nullptr) << name;
    auto* rect = dynamic_cast<engine::RectTransform*>(&object->transform());
    ASSERT_NE(rect, nullptr) << name;
    engine::EventSystem::Of().Click(rect->ScreenRect().center());
}

// A missing label gives a marker text with its name, so a failed comparison says which label was
// not found.
std::string Text(const std::string& name) {
    const engine::GameObject* object = Object(name);
    const engine::Text* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "<no label " + name + ">";
}

// Stricter than Shown: the label can be hidden by disabling its Text component while its object
// stays active, so both are checked.
bool TextShown(const std::string& name) {
    const engine::GameObject* object = Object(name);
    const engine::Text* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text && text->enabled() && object->activeInHierarchy();
}

class DebugPanelTest : public ::testing::Test {
protected:
    // Runs while the world member still exists. The statics and the template library outlive a
    // single test, so anything left in them would reach the next one.
    void TearDown() override {
        debugtest::ResetStatics();
        engine::TemplateLibrary::Clear();
    }
    // Enters Level_2 (blue cash, 100 at start) with the panel and the settings' switches as given.
    void Enter(const std::string& settingsFields) {
        // The order counts: the world is prepared first, then the settings asset and the level are
        // put in place, and only then is the level entered, because the panel comes alive on
        // entering. The settings text is pasted between the braces of "fields", so it must be a
        // list of JSON members without braces of its own.
        debugtest::PrepareWorld(world);
        GameWorld::LoadAsset(R"({"type": "DebugConsoleSO", "name": "DebugConsoleSO", "fields": {)" +
                             settingsFields + "}}");
        world.WriteLevel("Level_2", GameWorld::CinemaLevel(kPanelObjects));
        world.EnterLevel("Level_2");
        ASSERT_TRUE(DebugManager::instance) << "the panel brings the level's menu";
        ASSERT_TRUE(GUIManager::instance);
        // Set by hand because the first test counts haptic pulses.
        GUIManager::instance->hapticOn = true;
    }
    // Steps are a fixed sixtieth of a second, so Frames(30) is half a second of play.
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world.engine.Step(1 / 60.f);
    }
    GameWorld world;
};

} // namespace

TEST_F(DebugPanelTest, TheDevelopersButtonOpensTheMenuWhoseButtonsChangeTheGame) {
    Enter(R"("_showFPS": true)");
    // Both task numbers are set before the menu is opened; they are the bounds, 12 and 40, that
    // the task page is held to further down.
    TaskUIManager::instance->totalTaskCount = 40;
    TaskUIManager::instance->SetCurrentTaskNumber(12);
    ASSERT_TRUE(Shown("DebugMenuBtn")) << "developer builds show the debug button";
    EXPECT_FALSE(Shown("DebugMenu"));

    Click("DebugMenuBtn");
    ASSERT_TRUE(Shown("DebugMenu"));
    EXPECT_TRUE(Shown("PageBalances"));
    EXPECT_FALSE(Shown("PageGame"));
    EXPECT_FALSE(Shown("PageTasks"));
    EXPECT_EQ(Text("CashValue"), "100") << "opening refreshes the read-outs";

    // The pulse counter is static, so the test compares with its value before the click instead of
    // with zero.
    const int pulses = engine::Haptics::MediumCount();
    Click("AddCashBtn");
    // 100 at the start plus 10000 is 10100, which the read-out shortens to 10.1K. The minus button
    // then takes 500, leaving 9600.
    EXPECT_EQ(EconomicManager::GetBalanceByType(CurrencyType::blueCash), 10100);
    EXPECT_EQ(Text("CashValue"), "10.1K");
    EXPECT_EQ(engine::Haptics::MediumCount(), pulses + 1);
    Click("MinusCashBtn");
    EXPECT_EQ(EconomicManager::GetBalanceByType(CurrencyType::blueCash), 9600);
    Click("AddGemsBtn");
    EXPECT_EQ(EconomicManager::gemsAmount(), 11);
    EXPECT_EQ(Text("GemsValue"), "11");
    Click("ResetCouponsBtn");
    EXPECT_EQ(EconomicManager::couponsAmount(), 0);
    EXPECT_EQ(Text("CouponsValue"), "0");

    // The next page takes the place of the balances: the same spot now raises the prices.
    const std::string addCash = "AddCashBtn";
    Click("NextPageBtn");
    EXPECT_FALSE(Shown("PageBalances"));
    ASSERT_TRUE(Shown("PageGame"));
    // The hidden button is still found by name, so this clicks its old place. The unchanged
    // balance shows that the hidden page ignored the click, and the 105% that the visible page
    // took it.
    Click(addCash);
    EXPECT_EQ(EconomicManager::GetBalanceByType(CurrencyType::blueCash), 9600)
        << "a hidden page takes no click";
    EXPECT_EQ(Text("PricesValue"), "105%");
    Click("AddTimeBtn");
    EXPECT_EQ(engine::Time::timeScale, 2.0f);
    EXPECT_EQ(Text("TimeScaleValue"), "2");

    Click("NextPageBtn");
    ASSERT_TRUE(Shown("PageTasks"));
    EXPECT_EQ(Text("TaskField"), "12");
    EXPECT_EQ(Text("TaskTotal"), "40");
    // From 12 the three steps of ten go to 22, to 32 and then to 40, where 42 would pass the
    // total.
    Click("TaskUpTenBtn");
    EXPECT_EQ(Text("TaskField"), "22");
    Click("TaskUpTenBtn");
    Click("TaskUpTenBtn");
    EXPECT_EQ(Text("TaskField"), "40") << "stepping stops at the total";
    // Even at one task a click, 28 clicks cover the way from 40 to 12, so the last ones can only
    // push against the lower bound.
    for (int i = 0; i < 30; ++i)
        Click("TaskDownBtn");
    EXPECT_EQ(Text("TaskField"), "12") << "and at the current task";

    Click("PrevPageBtn");
    Click("PrevPageBtn");
    EXPECT_TRUE(Shown("PageBalances"));
    Click("CloseBtn");
    EXPECT_FALSE(Shown("DebugMenu"));
    Click(addCash);
    EXPECT_EQ(EconomicManager::GetBalanceByType(CurrencyType::blueCash), 9600)
        << "a closed menu takes no click";
}

TEST_F(DebugPanelTest, ReleaseBuildsHideTheButtonAndHiddenTapsSwitchTheTestersConsole) {
    Enter("");
    EXPECT_FALSE(Shown("DebugMenuBtn"));
    EXPECT_FALSE(TextShown("DebugNotice"));
    EXPECT_FALSE(TextShown("DebugConsoleText"));
    EXPECT_EQ(debugtest::LiveConsoles(), 0) << "the console templates stay out of the level";

    // Counting from 1 makes this one click short of the full number, so the single click after the
    // check is the one that switches the mode.
    for (int tap = 1; tap < DebugManager::kDebugModeTaps; ++tap)
        Click("DebugHiddenTap");
    Frames(1);
    EXPECT_EQ(debugtest::LiveConsoles(), 0);
    Click("DebugHiddenTap");
    Frames(1);
    EXPECT_EQ(debugtest::LiveConsoles(), 1);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("PREFS_ReleaseDebugStatus"));
    ASSERT_TRUE(TextShown("DebugNotice"));
    EXPECT_EQ(Text("DebugNotice"), "Debug mode enabled");

    engine::Debug::Log("tester line");
    Frames(30);
    ASSERT_TRUE(TextShown("DebugConsoleText")) << "the live console's lines are on screen";
    EXPECT_NE(Text("DebugConsoleText").find("tester line"), std::string::npos);

    // Slightly over the notice's 3 seconds, so the check does not hang on the exact frame in which
    // it ends.
    world.engine.RunRealSeconds(3.2f);
    EXPECT_FALSE(TextShown("DebugNotice")) << "the notice goes after 3 seconds";

    // Counting from 0 gives the full number of taps: the earlier ones were used up by switching
    // on, and switching off needs a whole new set.
    for (int tap = 0; tap < DebugManager::kDebugModeTaps; ++tap)
        Click("DebugHiddenTap");
    Frames(2);
    EXPECT_EQ(debugtest::LiveConsoles(), 0);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("PREFS_ReleaseDebugStatus"));
    EXPECT_EQ(Text("DebugNotice"), "Debug mode disabled");
    EXPECT_FALSE(TextShown("DebugConsoleText"));

    Click("DebugMenuBtn");
    EXPECT_FALSE(Shown("DebugMenu")) << "the hidden button opens nothing";
}

TEST_F(DebugPanelTest, ConsoleTemplatesListenOnlyOnceCopiedIntoTheLevel) {
    Enter("");
    std::string error;
    // This is the library's own panel, not the copy placed in the level. The console pointers
    // taken from it stay the library's property and must not be used once TearDown has cleared it.
    engine::GameObject* panel = engine::TemplateLibrary::Get("DebugPanel", error);
    ASSERT_NE(panel, nullptr) << error;
    std::vector<Other::VelmoraDebug::DebugLogConsole*> templates;
    for (const char* name : {"DevLogConsole", "TesterLogConsole"}) {
        engine::Transform* child = panel->transform().Find(std::string("ConsoleTemplates/") + name);
        ASSERT_NE(child, nullptr) << name;
        templates.push_back(child->gameObject().GetComponent<Other::VelmoraDebug::DebugLogConsole>());
        ASSERT_NE(templates.back(), nullptr) << name;
    }
    engine::Debug::Log("before the copy");
    for (int tap = 0; tap < DebugManager::kDebugModeTaps; ++tap)
        Click("DebugHiddenTap");
    // Logged after the taps, when the copy is already listening; the line logged before them must
    // not be its latest.
    engine::Debug::Log("after the copy");
    Frames(1);
    auto live = engine::FindObjectsOfType<Other::VelmoraDebug::DebugLogConsole>();
    ASSERT_EQ(live.size(), 1u);
    ASSERT_FALSE(live[0]->Lines().empty());
    EXPECT_EQ(live[0]->Lines().back().text, "after the copy");
    // Both messages were logged while these two existed, so a template that listened would hold at
    // least one line.
    for (Other::VelmoraDebug::DebugLogConsole* kept : templates)
        EXPECT_TRUE(kept->Lines().empty()) << "a template outside the level keeps no lines";
}
