#pragma once
// The level's developer menu and the developer switches the game reads.
//
// The switches come from the settings asset (`_consoleSettings`) at the moment they are read:
//   if (DebugManager::instance && DebugManager::instance->RemoveRewardedAds) ...
// The menu is a panel of the level's UI whose controls call the handlers below (bound in the
// level data; the shipped panel with its manager is data/templates/DebugPanel.json); a window or
// a test may also list and run them by name (Actions, Run) and read the state the menu shows
// (readouts, CurrentNotice). The user debug mode, switched by a hidden series
// of taps, lets a tester on a release build carry a debug id that analytics add to every event
// as "UserDebug"; it survives restarts through the preference store.
//
// The menu changes the game only through the game's own services (wallet, task chain, save cycle,
// levels), so a debug change is saved and reported like any other.

#include "platform/core/Component.h"
#include "platform/level/EventSlot.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/time/Sequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tools/debug/DebugConsoleSO.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class BuildingZone;
class DebugManager;

// One developer switch of the menu, read like a bool: the settings asset's switch at the moment
// it is read, or on when code switched it on (false without an asset and no such call).
class DebugSwitch {
public:
    using Setting = bool Other::VelmoraDebug::DebugConsoleSO::*;
    DebugSwitch(const DebugManager& owner, Setting setting) : owner_(&owner), setting_(setting) {}
    DebugSwitch(const DebugSwitch&) = delete;
    DebugSwitch& operator=(const DebugSwitch&) = delete;

    operator bool() const;
    // Switches it on (or back to the asset's value) from code, whatever the asset says.
    DebugSwitch& operator=(bool forcedOn) {
        forced_ = forcedOn;
        return *this;
    }

private:
    const DebugManager* owner_;
    Setting setting_;
    bool forced_ = false;
};

// The short on-screen notice of the user debug mode, for the window to draw.
struct DebugNotice {
    std::string text;
    engine::Rect rect; // pixels: x = screen width / 2 - 450, y = 20, 900 x 100
    float fontSize = 40.0f;
    engine::Color color{1, 1, 1, 1};
    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter;
};

class DebugManager : public engine::Behaviour {
public:
    // The first manager of a level wins.
    static inline engine::Ref<DebugManager> instance;

    static constexpr int32_t kCashStep = 10000; // AddCash
    static constexpr int32_t kCashDebit = 500;  // MinusCash
    static constexpr int32_t kGemsStep = 10;    // crystals and coupons
    static constexpr float kEconomyUp = 0.05f;  // AddEconomy
    static constexpr float kEconomyDown = 0.1f; // ReduceEconomy
    static constexpr float kMaxTimeScale = 10.0f;
    static constexpr int32_t kDebugModeTaps = 7;  // hidden taps that toggle the user debug mode
    static constexpr float kNoticeSeconds = 3.0f; // game time
    static constexpr int32_t kHiddenObjectsTask = 58;

    // ---- level data ----
    engine::Ref<Other::VelmoraDebug::DebugConsoleSO> _consoleSettings; // required
    engine::Ref<engine::Text> cashText, crystalsText, economyText, couponsText, timeScaleText,
        LastTaskNumberText;
    engine::Ref<engine::Text> taskNumberInputField; // the task jump's text field
    engine::Ref<engine::GameObject> debugMenuUI;    // the menu panel
    engine::Ref<engine::Button> debugMenuBtn;       // opens the menu; optional
    engine::Ref<engine::Button> endLevelBtn;        // optional
    engine::Ref<engine::Button> runHiddenObjects;   // optional
    std::vector<engine::Ref<engine::GameObject>> pages;
    engine::Ref<engine::GameObject> logConsole;              // template: the developer's console
    engine::Ref<engine::GameObject> logConsoleUsersTemplate; // template: the testers' console
    std::string userDebugStatus; // preference key that marks the user debug mode as on
    engine::EventSlot OnLevelEndBtnClick;

    // ---- state ----
    std::vector<engine::Ref<BuildingZone>> buildingZones; // captured when the menu opens
    int32_t curPage = 0;
    int32_t debugModeStep = 0;
    bool showMessageOn = false;
    bool showMessageOff = false;
    // Preference key of the user debug id.
    std::string userDebugKey = "PREFS_ReleaseDebugEnabled";
    // The user debug id; 0 when the user is not a debug user.
    int32_t userDebugName = 0;
    engine::Ref<engine::GameObject> logConsoleUsersOnScene;

    // What the menu shows, as last refreshed (also written into the wired labels).
    struct Readouts {
        std::string cash, crystals, economy, coupons, timeScale, lastTaskNumber;
        bool endLevelShown = false;
        bool hiddenObjectsClickable = false;
    };
    Readouts readouts;

    // ---- developer switches ----
    DebugSwitch ShowLogConsole{*this, &Other::VelmoraDebug::DebugConsoleSO::_showLogConsole};
    DebugSwitch FastProgress{*this, &Other::VelmoraDebug::DebugConsoleSO::_fastProgress};
    DebugSwitch ShowFPS{*this, &Other::VelmoraDebug::DebugConsoleSO::_showFPS};
    // Rewarded adverts count as watched without being shown.
    DebugSwitch RemoveRewardedAds{*this, &Other::VelmoraDebug::DebugConsoleSO::_removeRewardedAds};
    DebugSwitch RemoveInterAndBannerAds{*this,
                                        &Other::VelmoraDebug::DebugConsoleSO::_removeInterAndBannerAds};
    DebugSwitch DontPauseOnLostFocus{*this, &Other::VelmoraDebug::DebugConsoleSO::_dontPauseOnLostFocus};

    void Awake() override;
    void Start() override;
    void Update() override;

    bool IsUserDebug() const { return userDebugName != 0; }
    int32_t UserDebugName() const { return userDebugName; }

    // ---- handlers of the menu's controls (haptic pulse and refresh as noted) ----
    void OpenDebugUI();  // pulse; shows the panel, captures the level's building zones; refresh
    void CloseDebugUI(); // pulse; hides the panel
    void AddCash();      // pulse; +10000 level cash; refresh
    void MinusCash();    // pulse; -500 level cash when the balance covers it; refresh
    void ResetCash();    // pulse; the whole level cash balance taken; refresh
    void AddCrystals();
    void SubstractCrystals();
    void ResetCrystals();
    void AddCoupons();
    void SubstractCoupons();
    void ResetCoupons();
    // Pulse; price factor +0.05, captured zones re-priced; refresh.
    void AddEconomy();
    // Pulse; price factor -0.1, captured zones re-priced; refresh. Refused (warning, no change)
    // when a zone's price, or the factor shown in percent, would reach zero or below.
    void ReduceEconomy();
    void AddTimeScale();   // +1 below 10 (not beyond 10); writes the scale
    void MinusTimeScale(); // -1 above 0 (not below 0); writes the scale
    void ResetLevel();     // wipes the level's saved state and reloads it
    void _SwitchPage(bool forward);
    // Rewrites the task field: not a number "/ <current>"; at or above the total the total;
    // below the current task the current task; otherwise as typed.
    void _ValidateTaskNumber();
    // The task jump: not a number logs "Invalid task number input."; outside 0..total is refused
    // with an error line; the total runs GetToLevelEnd; otherwise the number becomes current, the
    // level is saved, "loading_started" is sent and the boot level loads. Refused with an error
    // line, nothing changed and no level load, while the level cannot be saved.
    void _SetTaskNumber();
    // The task chain's end: number := total, tutorial "celeb_cat_tut_2", the cash bag forced open,
    // the next cinema opened (fresh cinemas that are not event levels), OnLevelEndBtnClick, save,
    // "loading_started", boot level. Refused like the task jump while the level cannot be saved.
    void GetToLevelEnd();
    void _EnableDebugMode(); // one hidden tap
    void RunHiddenObjects() {}

    // The menu's refresh.
    void UpdateValues();
    // Toggles the user debug mode (see the file comment).
    void EnableReleaseDebug();
    // Restores the user debug mode when its status key exists.
    void CheckToEnabledUserDebug();
    void SpawnLogConsole();

    // The task field's text (the wired field's, else the menu's own).
    std::string TaskNumberText() const;
    void SetTaskNumberText(const std::string& text);

    // The notice to draw this frame, if any.
    std::optional<DebugNotice> CurrentNotice() const;

    // ---- the menu as a model: every handler without an argument, by name ----
    struct Action {
        const char* name;
        void (DebugManager::*run)();
    };
    static const std::vector<Action>& Actions();
    // Runs the named handler (also "_SwitchPage" forward); false for an unknown name.
    bool Run(std::string_view name);

private:
    static int CurrentTask();
    static int TotalTasks();
    void Haptic() const;
    void RefreshTimeScale();
    // Whether the save cycle will take a save now; otherwise logs why the jump is refused.
    bool JumpAllowed() const;
    void LoadBootLevel() const;
    void ShowPage(int32_t page);
    engine::Sequence ShowOn();
    engine::Sequence ShowOff();

    std::string taskNumberInput_;
};
