/*
 * Runs the developer menu: each handler changes the game through a service or a shared value, and
 * most then call UpdateValues to bring the display up to date. UpdateValues writes the Readouts
 * first and the wired labels second, so the state can be read with no label present. The price
 * handlers work on the zones captured by OpenDebugUI, so the menu has to be opened before they can
 * re-price anything. Run reaches the same handlers by name through the Actions table, and the
 * switches are evaluated at each read.
 */
#include "tools/debug/DebugManager.h"

#include "game/player/BuildingZone.h"
#include "game/state/EconomicManager.h"
#include "game/state/Formatting.h"
#include "game/state/SaveLoadSystem.h"
#include "game/state/ScenesController.h"
#include "game/state/TaskUIManager.h"
#include "game/ui/GUIManager.h"
#include "lib/core/TextForm.h"
#include "platform/core/Debug.h"
#include "platform/core/Find.h"
#include "platform/core/Instance.h"
#include "platform/device/Application.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/time/Time.h"

#include <algorithm>

// A switch forced on from code answers before the asset is looked at, so it works with no asset
// wired. Otherwise the member pointer picks this switch's field in the owner's asset, and a
// missing asset reads as off.
DebugSwitch::operator bool() const {
    if (forced_) return true;
    const Other::VelmoraDebug::DebugConsoleSO* settings = owner_->_consoleSettings.get();
    return settings && settings->*setting_;
}

namespace {

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.get()) t->SetText(text);
}

} // namespace

// Without a task chain the answer is 0, which callers cannot tell from a chain standing at task 0.
int DebugManager::CurrentTask() {
    const TaskUIManager* tasks = TaskUIManager::instance.get();
    return tasks ? tasks->currentTaskNumber() : 0;
}

int DebugManager::TotalTasks() {
    const TaskUIManager* tasks = TaskUIManager::instance.get();
    return tasks ? tasks->totalTaskCount : 0;
}

void DebugManager::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::FirstWins);
}

void DebugManager::Start() {
    // The switch is converted to a bool here, so the button gets the value it has at this moment.
    if (engine::Button* button = debugMenuBtn.get()) button->gameObject().SetActive(ShowFPS);
    SpawnLogConsole();
    CheckToEnabledUserDebug();
    // Brings the panels in line with curPage, whichever of them the level data left active.
    ShowPage(curPage);
}

void DebugManager::Update() {
    // Developer keys work only inside the editor, never on a device.
    if (!FastProgress || !engine::Application::isEditor) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::T)) AddCash();
    if (engine::Input::GetKeyDown(engine::KeyCode::R)) AddCrystals();
}

void DebugManager::Haptic() const {
    if (GUIManager* gui = GUIManager::instance.get()) gui->CheckHaptic();
}

// ---- balances ----

void DebugManager::OpenDebugUI() {
    Haptic();
    if (engine::GameObject* panel = debugMenuUI.get()) panel->SetActive(true);
    // The list is rebuilt on each opening. A zone that appears later is not re-priced by the
    // economy buttons until the menu is opened again.
    buildingZones.clear();
    for (BuildingZone* zone : engine::FindObjectsOfType<BuildingZone>())
        buildingZones.emplace_back(zone);
    // Balances and task numbers may have changed while the panel was closed, so they are read
    // afresh.
    UpdateValues();
}

void DebugManager::CloseDebugUI() {
    Haptic();
    if (engine::GameObject* panel = debugMenuUI.get()) panel->SetActive(false);
}

void DebugManager::AddCash() {
    Haptic();
    EconomicManager::AddCurrency(EconomicManager::GetCashType(), kCashStep, false);
    UpdateValues();
}

void DebugManager::MinusCash() {
    Haptic();
    EconomicManager::TryTake(EconomicManager::GetCashType(), kCashDebit);
    UpdateValues();
}

void DebugManager::ResetCash() {
    Haptic();
    // The currency type is looked up once, so the balance that is read and the amount taken belong
    // to the same currency.
    const CurrencyType cash = EconomicManager::GetCashType();
    EconomicManager::TryTake(cash, EconomicManager::GetBalanceByType(cash));
    UpdateValues();
}

void DebugManager::AddCrystals() {
    Haptic();
    EconomicManager::AddCurrency(CurrencyType::gems, kGemsStep, false);
    UpdateValues();
}

void DebugManager::SubstractCrystals() {
    Haptic();
    EconomicManager::TryTakeGems(kGemsStep);
    UpdateValues();
}

void DebugManager::ResetCrystals() {
    Haptic();
    EconomicManager::TryTake(CurrencyType::gems, EconomicManager::gemsAmount());
    UpdateValues();
}

void DebugManager::AddCoupons() {
    Haptic();
    EconomicManager::AddCurrency(CurrencyType::coupons, kGemsStep, false);
    UpdateValues();
}

void DebugManager::SubstractCoupons() {
    Haptic();
    EconomicManager::TryTakeCoupons(kGemsStep);
    UpdateValues();
}

void DebugManager::ResetCoupons() {
    Haptic();
    EconomicManager::TryTake(CurrencyType::coupons, EconomicManager::couponsAmount());
    UpdateValues();
}

// ---- building prices ----

void DebugManager::AddEconomy() {
    Haptic();
    // The factor is shared by the whole economy and changes even when no zones are captured; a
    // step takes 1.00 to 1.05, shown as 105%.
    EconomicManager::sqauresPriceMultiplier += kEconomyUp;
    for (const engine::Ref<BuildingZone>& zone : buildingZones) {
        if (BuildingZone* z = zone.get()) z->SetPrice(true);
    }
    UpdateValues();
}

void DebugManager::ReduceEconomy() {
    Haptic();
    // The lowered factor stays local until every captured zone has passed the check, so a refusal
    // leaves the factor and all prices as they were.
    const float lowered = EconomicManager::sqauresPriceMultiplier - kEconomyDown;
    // A free zone would be built the moment the player steps on it: keep every price above zero.
    bool allowed = engine::Mathf::RoundToInt(lowered * 100.0f) > 0;
    for (const engine::Ref<BuildingZone>& zone : buildingZones) {
        const BuildingZone* z = zone.get();
        // Zones with a total price of zero or less are skipped, or one of them would block every
        // reduction. For a factor going from 0.2 to 0.1, a total price of 4 gives 0.4, which
        // rounds to 0 and refuses the step, while a price of 10 gives 1 and passes.
        if (allowed && z && z->totalPrice > 0 &&
            engine::Mathf::RoundToInt(lowered * static_cast<float>(z->totalPrice)) <= 0) {
            allowed = false;
        }
    }
    if (allowed) {
        // The factor is stored before the zones are re-priced, so that SetPrice runs with the new
        // value in place.
        EconomicManager::sqauresPriceMultiplier = lowered;
        for (const engine::Ref<BuildingZone>& zone : buildingZones) {
            if (BuildingZone* z = zone.get()) z->SetPrice(true);
        }
    } else {
        engine::Debug::LogWarning(
            "Debug menu: building prices stay at " +
            std::to_string(engine::Mathf::RoundToInt(EconomicManager::sqauresPriceMultiplier * 100.0f)) +
            "%; lower would make a price zero or less");
    }
    UpdateValues();
}

// ---- game time ----

// Steps of one; a scale set elsewhere between whole numbers stops at the ends, never beyond.
void DebugManager::AddTimeScale() {
    // The test also protects a scale above the maximum: one set to 12 elsewhere stays 12 instead
    // of being pulled down to 10. From 9.5 the step ends at 10.
    if (engine::Time::timeScale < kMaxTimeScale)
        engine::Time::timeScale = std::min(kMaxTimeScale, engine::Time::timeScale + 1.0f);
    RefreshTimeScale();
}

void DebugManager::MinusTimeScale() {
    // A scale of 0.5 goes to 0 rather than to a negative value.
    if (engine::Time::timeScale > 0.0f)
        engine::Time::timeScale = std::max(0.0f, engine::Time::timeScale - 1.0f);
    RefreshTimeScale();
}

void DebugManager::RefreshTimeScale() {
    readouts.timeScale = TessalyUtilities::TextForm::Shortest(engine::Time::timeScale);
    SetLabel(timeScaleText, readouts.timeScale);
}

void DebugManager::ResetLevel() {
    // Unlike the balance handlers this one gives no pulse and refreshes nothing; a missing save
    // system is logged, so the press does not pass silently.
    if (SaveLoadSystem* save = SaveLoadSystem::instance.get()) {
        save->ClearLevelData();
    } else {
        engine::Debug::LogError("Debug menu: the level has no save system to reset");
    }
}

// ---- pages ----

void DebugManager::_SwitchPage(bool forward) {
    const int32_t count = static_cast<int32_t>(pages.size());
    // With no pages, stepping back would otherwise leave curPage at -1.
    if (count == 0) return;
    // Wraps at both ends: with three pages, forward from 2 gives 0 and back from 0 gives 2.
    curPage =
        forward ? (curPage + 1 >= count ? 0 : curPage + 1) : (curPage - 1 < 0 ? count - 1 : curPage - 1);
    ShowPage(curPage);
}

// Switches on the panel at the given index and the others off. An empty entry still keeps its
// place in the numbering, and an index outside the list hides every page.
void DebugManager::ShowPage(int32_t page) {
    for (size_t i = 0; i < pages.size(); ++i) {
        if (engine::GameObject* panel = pages[i].get()) panel->SetActive(static_cast<int32_t>(i) == page);
    }
}

// ---- refresh ----

void DebugManager::UpdateValues() {
    // Read once, so the end-level button, the task field and the hidden-objects button all judge
    // the same task number.
    const int current = CurrentTask();
    readouts.cash = Formatting::FormatPrice(EconomicManager::GetCashAmount());
    readouts.crystals = std::to_string(EconomicManager::gemsAmount());
    readouts.economy =
        std::to_string(engine::Mathf::RoundToInt(EconomicManager::sqauresPriceMultiplier * 100.0f)) + "%";
    readouts.coupons = std::to_string(EconomicManager::couponsAmount());
    SetLabel(cashText, readouts.cash);
    SetLabel(crystalsText, readouts.crystals);
    SetLabel(economyText, readouts.economy);
    SetLabel(couponsText, readouts.coupons);

    const ScenesController* scenes = ScenesController::instance.get();
    const int first = scenes ? scenes->GetStartNumberTaskCurrent() : 0;
    const int last = scenes ? scenes->GetEndNumberTaskCurrent() : 0;
    // The current number counts within the level, while first and last belong to the numbering
    // across levels, hence the shift by first - 1. With first 11 and last 20, task 9 gives 19 and
    // shows the button, and task 10 gives 20 and hides it. Without a scenes controller both bounds
    // are 0, so only a task number of 0 or less shows it.
    readouts.endLevelShown = current + first - 1 < last;
    if (engine::Button* button = endLevelBtn.get()) button->gameObject().SetActive(readouts.endLevelShown);

    // This overwrites the task field, so a number typed but not yet used is replaced by the
    // current task at every refresh.
    SetTaskNumberText(std::to_string(current));
    readouts.lastTaskNumber = std::to_string(TotalTasks());
    SetLabel(LastTaskNumberText, readouts.lastTaskNumber);
    RefreshTimeScale();

    // The comparison is strict: task 58 leaves the button unclickable and 59 enables it.
    readouts.hiddenObjectsClickable = current > kHiddenObjectsTask;
    if (engine::Button* button = runHiddenObjects.get())
        button->SetInteractable(readouts.hiddenObjectsClickable);
}

// ---- the menu as a model ----

const std::vector<DebugManager::Action>& DebugManager::Actions() {
    // Built on the first call and shared by all managers; an entry holds a member pointer and no
    // object, so Run applies it to its own manager. A new handler needs an entry here to be
    // reachable by name.
    static const std::vector<Action> actions = {
        {"OpenDebugUI", &DebugManager::OpenDebugUI},
        {"CloseDebugUI", &DebugManager::CloseDebugUI},
        {"AddCash", &DebugManager::AddCash},
        {"MinusCash", &DebugManager::MinusCash},
        {"ResetCash", &DebugManager::ResetCash},
        {"AddCrystals", &DebugManager::AddCrystals},
        {"SubstractCrystals", &DebugManager::SubstractCrystals},
        {"ResetCrystals", &DebugManager::ResetCrystals},
        {"AddCoupons", &DebugManager::AddCoupons},
        {"SubstractCoupons", &DebugManager::SubstractCoupons},
        {"ResetCoupons", &DebugManager::ResetCoupons},
        {"AddEconomy", &DebugManager::AddEconomy},
        {"ReduceEconomy", &DebugManager::ReduceEconomy},
        {"AddTimeScale", &DebugManager::AddTimeScale},
        {"MinusTimeScale", &DebugManager::MinusTimeScale},
        {"ResetLevel", &DebugManager::ResetLevel},
        {"_ValidateTaskNumber", &DebugManager::_ValidateTaskNumber},
        {"_SetTaskNumber", &DebugManager::_SetTaskNumber},
        {"GetToLevelEnd", &DebugManager::GetToLevelEnd},
        {"_EnableDebugMode", &DebugManager::_EnableDebugMode},
        {"RunHiddenObjects", &DebugManager::RunHiddenObjects},
    };
    return actions;
}

bool DebugManager::Run(std::string_view name) {
    // Handled apart because it takes an argument and so does not fit the table's function type.
    if (name == "_SwitchPage") {
        _SwitchPage(true);
        return true;
    }
    for (const Action& action : Actions()) {
        // Names must match exactly, including case and any leading underscore.
        if (name == action.name) {
            (this->*action.run)();
            return true;
        }
    }
    return false;
}
