/*
 * Starts the collectibles season when the scene starts and forwards the developer buttons to the
 * pass manager. Each call looks the manager up again and does nothing to the season when there is
 * none.
 */
#include "game/events/GC_Manager.h"

#include "game/events/GC_Pass_Manager.h"
#include "platform/core/Debug.h"

GC_Pass_Manager* GC_Manager::GCPassManager() const {
    // A manager assigned in the level data takes precedence over the published instance.
    if (GC_Pass_Manager* pass = _gcPassManager.get()) return pass;
    return GC_Pass_Manager::instance.get();
}

void GC_Manager::Start() {
    if (GC_Pass_Manager* pass = GCPassManager()) {
        pass->Init();
    } else {
        engine::Debug::LogWarning(
            "GC_Manager: no GC_Pass_Manager in this level; no collectibles event starts");
    }
}

void GC_Manager::AddItem() {
    if (GC_Pass_Manager* pass = GCPassManager()) pass->AddItem(1, TransactionSources::UI, false);
}

void GC_Manager::AddToken() {
    if (GC_Pass_Manager* pass = GCPassManager()) pass->AddToken();
}

void GC_Manager::AddPart() {
    if (GC_Pass_Manager* pass = GCPassManager())
        pass->AddPart(10, AnalyticsArg(TransactionSources::UI), false);
}
