#include "game/ui/HudTypes.h"

#include "game/state/LevelingSystem.h"
#include "game/ui/GUIManager.h"
#include "platform/level/TypeRegistry.h"

void RegisterHudTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Component<GUIManager>("GUIManager")
        .Field("levelingSystem", &GUIManager::levelingSystem)
        .Field("progressBarFillImage", &GUIManager::progressBarFillImage)
        .Field("loadingIAPPanel", &GUIManager::loadingIAPPanel)
        .Method("UpdateStarsBar", &GUIManager::UpdateStarsBar);
}
