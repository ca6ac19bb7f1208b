#include "game/player/SoftBag.h"

#include "game/state/PriceMonitor.h"
#include "game/state/SaveLoadSystem.h"
#include "platform/prefs/PlayerPrefs.h"

std::string SoftBag::Key() {
    return std::string(PREFIX) + SUFFIX + SaveLoadSystem::GetSceneID();
}

int32_t SoftBag::GetPrice() const {
    PriceMonitor* monitor = PriceMonitor::instance.get();
    return monitor ? monitor->GetActualPrice() : 0;
}

void SoftBag::ForceOpen() {
    SetEnabled(true);
    Save();
}

void SoftBag::AddToSavables() {
    if (SaveLoadSystem::instance) SaveLoadSystem::instance->AddToSavables(*this);
}

void SoftBag::Save() {
    engine::PlayerPrefs::SetInt(Key(), enabled() ? 1 : 0);
}

void SoftBag::Load() {
    SetEnabled(engine::PlayerPrefs::GetInt(Key(), 0) == 1);
}

void SoftBag::ResetSave() {
    engine::PlayerPrefs::DeleteKey(Key());
}
