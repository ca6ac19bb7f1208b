/*
 * Keeps a hall's cleaned flag in step with its spots. Start subscribes to each spot's OnClean,
 * which leads to ZoneCleaned, and that reports the hall cleaned once no spot is dirty;
 * SetZoneDirty reports the opposite as soon as one spot is made dirty.
 */
#include "game/venue/CleaningHandler.h"

#include "game/player/CleaningZone.h"
#include "game/venue/CinemaHallController.h"
#include "platform/core/GameObject.h"

void CleaningHandler::Start() {
    if (CinemaHallController* hall = cinemaController.get()) hall->OnEndSession.AddListener([] {});
    engine::Ref<CleaningHandler> self(this);
    for (const auto& zone : cleaningZones)
        if (CleaningZone* z = zone.get())
            z->OnClean.AddListener([self] {
                if (CleaningHandler* handler = self.get()) handler->ZoneCleaned();
            });
}

void CleaningHandler::ZoneCleaned() {
    // Null entries are skipped and an empty list counts as clean. A dirty spot holds the hall back
    // even while it is inactive, unlike in GetDityZone.
    for (const auto& zone : cleaningZones)
        if (zone && zone->isDirty) return;
    if (CinemaHallController* hall = cinemaController.get()) hall->SetCleaned(true);
}

void CleaningHandler::SetZoneDirty(int index, bool isDirty) {
    if (index < 0 || index >= static_cast<int>(cleaningZones.size())) return;
    CleaningZone* zone = cleaningZones[static_cast<size_t>(index)].get();
    if (!zone) return;
    zone->_SetCleanStatus(!isDirty);
    zone->gameObject().SetActive(isDirty);
    if (!isDirty) return;
    if (CinemaHallController* hall = cinemaController.get()) hall->SetCleaned(false);
}

CleaningZone* CleaningHandler::GetDityZone() const {
    for (const auto& zone : cleaningZones)
        if (zone && zone->isDirty && zone->gameObject().activeInHierarchy()) return zone.get();
    return nullptr;
}
