/*
 * Tells the type registry which classes exist under which names, and which of their members go
 * with them. Each statement ties a text to a C++ type and then chains Field and Method calls that
 * tie texts to member pointers. Text and pointer are independent: after a C++ member is renamed
 * the compiler demands a new pointer, but the text keeps its old spelling until it is edited too.
 */
#include "game/state/AnalyticsRegistration.h"

#include "game/state/AdsCelebrityCallAnalytics.h"
#include "game/state/AdsShowErrorAnalytics.h"
#include "game/state/AnalyticController.h"
#include "game/state/AnalyticsTypes.h"
#include "game/state/CelebrityTimeArrive.h"
#include "game/state/RemoteControlFilmFestival.h"
#include "game/state/RemoteControlGenericCollectables.h"
#include "game/state/RemoteControlParameters.h"
#include "game/state/RemoteScriptableObjectsConfig.h"
#include "game/state/RemoteScriptableObjectsController.h"
#include "game/state/TimerUI.h"
#include "platform/level/TypeRegistry.h"

using engine::TypeRegistry;

void RegisterAnalyticsTypes() {
    // The enum name tables go in first, so they are present by the time the classes below are
    // registered.
    RegisterAnalyticsEnums();

    TypeRegistry::Asset<RemoteControlParameters>("RemoteControlParameters")
        .Field("LevelsPriority", &RemoteControlParameters::LevelsPriority)
        .Field("GemsPrices", &RemoteControlParameters::GemsPrices);
    // IsForceEnableEvent is registered here and again for RemoteControlGenericCollectables. These
    // are members of two classes, so setting one leaves the other alone.
    TypeRegistry::Asset<RemoteControlFilmFestival>("RemoteControlFilmFestival")
        .Field("IsForceEnableEvent", &RemoteControlFilmFestival::IsForceEnableEvent);
    TypeRegistry::Asset<RemoteControlGenericCollectables>("RemoteControlGenericCollectables")
        .Field("IsForceEnableEvent", &RemoteControlGenericCollectables::IsForceEnableEvent)
        .Field("SpeedMultiplier", &RemoteControlGenericCollectables::SpeedMultiplier);
    TypeRegistry::Asset<CelebrityTimeArrive>("CelebrityTimeArrive")
        .Field("CelebritySpawnInterval", &CelebrityTimeArrive::CelebritySpawnInterval);

    using Config = RemoteScriptableObjectsConfig;
    // The alias shortens the C++ side alone; the registered text is the full class name. Five
    // check flags cover single values and three cover lists, with no list flag for booleans or
    // enums.
    TypeRegistry::Asset<Config>("RemoteScriptableObjectsConfig")
        .Field("remotelyControlledScriptableObjects", &Config::remotelyControlledScriptableObjects)
        .Field("runOnRemoteFetchedEvent", &Config::runOnRemoteFetchedEvent)
        .Field("runOnEngineStart", &Config::runOnEngineStart)
        .Field("checkBooleans", &Config::checkBooleans)
        .Field("checkIntegers", &Config::checkIntegers)
        .Field("checkFloats", &Config::checkFloats)
        .Field("checkStrings", &Config::checkStrings)
        .Field("checkEnums", &Config::checkEnums)
        .Field("checkListsIntegers", &Config::checkListsIntegers)
        .Field("checkListsFloats", &Config::checkListsFloats)
        .Field("checkListsStrings", &Config::checkListsStrings)
        .Field("useScriptableObjectNamePrefix", &Config::useScriptableObjectNamePrefix)
        .Field("excludedParameters", &Config::excludedParameters)
        .Field("printDebugs", &Config::printDebugs);
    // Taking this member pointer in a free function needs _config to be accessible from here,
    // despite its leading underscore.
    TypeRegistry::Component<RemoteScriptableObjectsController>("RemoteScriptableObjectsController")
        .Field("_config", &RemoteScriptableObjectsController::_config);

    // Registered by name alone, with no fields or methods.
    TypeRegistry::Component<AnalyticController>("AnalyticController");
    // The compiler checks the four method pointers but not the texts beside them.
    TypeRegistry::Component<AdsCelebrityCallAnalytics>("AdsCelebrityCallAnalytics")
        .Field("popupEntryPoint", &AdsCelebrityCallAnalytics::popupEntryPoint)
        .Method("_ActionClose", &AdsCelebrityCallAnalytics::_ActionClose)
        .Method("_ActionGems", &AdsCelebrityCallAnalytics::_ActionGems)
        .Method("_ActionAds", &AdsCelebrityCallAnalytics::_ActionAds)
        .Method("_ActionTickets", &AdsCelebrityCallAnalytics::_ActionTickets);
    TypeRegistry::Component<AdsShowErrorAnalytics>("AdsShowErrorAnalytics")
        .Field("popupEntryPoint", &AdsShowErrorAnalytics::popupEntryPoint);

    TypeRegistry::Component<TimerUI>("TimerUI")
        .Field("timerText", &TimerUI::timerText)
        .Field("myAnim", &TimerUI::myAnim)
        .Method("SetTime", &TimerUI::SetTime)
        .Method("Show", &TimerUI::Show)
        .Method("Hide", &TimerUI::Hide);
}
