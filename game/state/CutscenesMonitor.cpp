/*
 * Gathers the cut-scene controllers once at Start, then polls their isPlaying flags on request;
 * controllers added below the object later are not listed.
 */
#include "game/state/CutscenesMonitor.h"

#include "game/state/PlayableDirectorController.h"

bool CutscenesMonitor::IsAnyCutscenePlaying() const {
    for (const engine::Ref<PlayableDirectorController>& controller : cutscenesList) {
        if (controller && controller->isPlaying) return true;
    }
    return false;
}

void CutscenesMonitor::Start() {
    cutscenesList.clear();
    for (PlayableDirectorController* controller : GetComponentsInChildren<PlayableDirectorController>(true))
        cutscenesList.emplace_back(controller);
}
