#include "game/events/GC_Manager.h"

#include "game/events/GC_Pass_Manager.h"
#include "platform/core/Debug.h"

void GC_Manager::Start() {
    if (GC_Pass_Manager* pass = GC_Pass_Manager::instance.get()) {
        pass->Init();
    } else {
        engine::Debug::LogWarning(
            "GC_Manager: no GC_Pass_Manager in this level; no collectibles event starts");
    }
}
