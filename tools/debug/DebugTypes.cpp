/*
 * Binds the debug types and their members to the text names that level data uses for them. Each
 * type is registered once as an asset or a component, followed by a chain of its fields and, where
 * it has handlers, its methods. The strings are the contract with the data, while the member
 * pointers tie them to the code.
 */
#include "tools/debug/DebugTypes.h"

#include "platform/level/TypeRegistry.h"
#include "tools/debug/DebugConsoleSO.h"
#include "tools/debug/DebugLogConsole.h"
#include "tools/debug/DebugManager.h"
#include "tools/debug/DebugPanel.h"

using engine::TypeRegistry;
using Other::VelmoraDebug::DebugConsoleSO;
using Other::VelmoraDebug::DebugLogConsole;
using Other::VelmoraDebug::DebugPanel;

void RegisterDebugTypes() {
    // The compiler checks the member pointers but not the strings. Renaming a member in code
    // breaks the build here, whereas changing a string breaks the data that still uses the old
    // name. The leading underscores are part of the names.
    TypeRegistry::Asset<DebugConsoleSO>("DebugConsoleSO")
        .Field("_showLogConsole", &DebugConsoleSO::_showLogConsole)
        .Field("_fastProgress", &DebugConsoleSO::_fastProgress)
        .Field("_showFPS", &DebugConsoleSO::_showFPS)
        .Field("_removeRewardedAds", &DebugConsoleSO::_removeRewardedAds)
        .Field("_removeInterAndBannerAds", &DebugConsoleSO::_removeInterAndBannerAds)
        .Field("_dontPauseOnLostFocus", &DebugConsoleSO::_dontPauseOnLostFocus);

    TypeRegistry::Component<DebugLogConsole>("DebugLogConsole").Field("maxLines", &DebugLogConsole::maxLines);

    // Names here must match exactly, including case: runHiddenObjects is a field and
    // RunHiddenObjects a method. State such as the notice flags, the tap counter and userDebugName
    // is not listed, so it is not set through these names. An empty userDebugStatus is valid and
    // means the user debug mode is not remembered between runs. The methods are the handlers the
    // panel's controls call, so a new button handler needs its own entry here; helpers such as
    // JumpAllowed and LoadBootLevel are left out because only code calls them.
    TypeRegistry::Component<DebugManager>("DebugManager")
        .Field("_consoleSettings", &DebugManager::_consoleSettings)
        .Field("cashText", &DebugManager::cashText)
        .Field("crystalsText", &DebugManager::crystalsText)
        .Field("economyText", &DebugManager::economyText)
        .Field("couponsText", &DebugManager::couponsText)
        .Field("timeScaleText", &DebugManager::timeScaleText)
        .Field("LastTaskNumberText", &DebugManager::LastTaskNumberText)
        .Field("taskNumberInputField", &DebugManager::taskNumberInputField)
        .Field("debugMenuUI", &DebugManager::debugMenuUI)
        .Field("debugMenuBtn", &DebugManager::debugMenuBtn)
        .Field("endLevelBtn", &DebugManager::endLevelBtn)
        .Field("runHiddenObjects", &DebugManager::runHiddenObjects)
        .Field("pages", &DebugManager::pages)
        .Field("logConsole", &DebugManager::logConsole)
        .Field("logConsoleUsersTemplate", &DebugManager::logConsoleUsersTemplate)
        .Field("userDebugStatus", &DebugManager::userDebugStatus)
        .Field("OnLevelEndBtnClick", &DebugManager::OnLevelEndBtnClick)
        .Method("OpenDebugUI", &DebugManager::OpenDebugUI)
        .Method("CloseDebugUI", &DebugManager::CloseDebugUI)
        .Method("AddCash", &DebugManager::AddCash)
        .Method("MinusCash", &DebugManager::MinusCash)
        .Method("ResetCash", &DebugManager::ResetCash)
        .Method("AddCrystals", &DebugManager::AddCrystals)
        .Method("SubstractCrystals", &DebugManager::SubstractCrystals)
        .Method("ResetCrystals", &DebugManager::ResetCrystals)
        .Method("AddCoupons", &DebugManager::AddCoupons)
        .Method("SubstractCoupons", &DebugManager::SubstractCoupons)
        .Method("ResetCoupons", &DebugManager::ResetCoupons)
        .Method("AddEconomy", &DebugManager::AddEconomy)
        .Method("ReduceEconomy", &DebugManager::ReduceEconomy)
        .Method("AddTimeScale", &DebugManager::AddTimeScale)
        .Method("MinusTimeScale", &DebugManager::MinusTimeScale)
        .Method("ResetLevel", &DebugManager::ResetLevel)
        .Method("_SwitchPage", &DebugManager::_SwitchPage)
        .Method("_ValidateTaskNumber", &DebugManager::_ValidateTaskNumber)
        .Method("_SetTaskNumber", &DebugManager::_SetTaskNumber)
        .Method("GetToLevelEnd", &DebugManager::GetToLevelEnd)
        .Method("_EnableDebugMode", &DebugManager::_EnableDebugMode)
        .Method("RunHiddenObjects", &DebugManager::RunHiddenObjects);

    // The cached console_ is left out because the panel finds it at run time. StepTaskNumber takes
    // the step as its argument, so one method can serve buttons that step up and down.
    TypeRegistry::Component<DebugPanel>("DebugPanel")
        .Field("manager", &DebugPanel::manager)
        .Field("noticeLabel", &DebugPanel::noticeLabel)
        .Field("consoleLabel", &DebugPanel::consoleLabel)
        .Field("consoleLines", &DebugPanel::consoleLines)
        .Method("StepTaskNumber", &DebugPanel::StepTaskNumber);
}
