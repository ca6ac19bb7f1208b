#include "game/events/EventsTypes.h"
#include "game/events/HiddenObjectBPHandler.h"
#include "game/events/HiddenObjectBattlePass.h"
#include "game/events/HiddenObjectsController.h"
#include "game/events/HiddenObjectsData.h"
#include "platform/level/TypeRegistry.h"

namespace {

void RegisterHiddenObjectsHuntTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Asset<HiddenObjectsData>("HiddenObjectsData")
        .Field("_hiddenObjectPrefabs", &HiddenObjectsData::_hiddenObjectPrefabs)
        .Field("_hiddenObjectBPHandler", &HiddenObjectsData::_hiddenObjectBPHandler)
        .Field("_hiddenObjectBPTabPrefab", &HiddenObjectsData::_hiddenObjectBPTabPrefab);
    TypeRegistry::Component<HiddenObjectsController>("HiddenObjectsController")
        .Field("_hiddenObjectsData", &HiddenObjectsController::_hiddenObjectsData)
        .Field("_hiddenObjectBattlePass", &HiddenObjectsController::_hiddenObjectBattlePass);
}

void RegisterHiddenObjectsTrackTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Asset<HiddenObjectBPHandler>("HiddenObjectBPHandler");
    TypeRegistry::Component<HiddenObjectBattlePass>("HiddenObjectBattlePass");
}

} // namespace

void RegisterHiddenObjectsTypes() {
    RegisterHiddenObjectsHuntTypes();
    RegisterHiddenObjectsTrackTypes();
}
