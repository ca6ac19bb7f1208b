/*
 * Picks the running collectibles event from a priority list and builds the saved-preference keys
 * that belong to it. The picker makes a candidate current before testing it, because the active
 * check and the keys read the current event instead of taking an argument. A successful pick stays
 * current, so later key queries refer to that event.
 */
#include "game/events/GC_Data_Holder.h"

#include "game/state/PrestigeLevelManager.h"
#include "platform/core/Debug.h"
#include "platform/prefs/PlayerPrefs.h"

std::string GC_Data_Holder::MainEventKey() const {
    const GC_Data* current = _currentGCData.get();
    return "GC_EVENT_" + ToString(current ? current->eventName : GC_EventNames::None);
}

GC_Data* GC_Data_Holder::GetGCData(GC_EventNames name) const {
    for (const engine::Ref<GC_Data>& ref : _gcDatas)
        if (GC_Data* data = ref.get(); data && data->eventName == name) return data;
    return nullptr;
}

GC_Data* GC_Data_Holder::GetGCDataByNow() {
    if (_gcDatas.empty()) return nullptr;
    for (const engine::Ref<GC_Data>& ref : _gcDatas) {
        GC_Data* data = ref.get();
        if (!data) continue;
        // Must come before the tests: IsEventActive finds both the closing period and the level
        // key through the current event. A rejected candidate is cleared again below.
        _currentGCData = ref;
        const bool unlocked = data->IsForceEnableEvent() || PrestigeLevelManager::IsPrestige() ||
                              engine::PlayerPrefs::GetInt("current_task_number", 0) > 51;
        if (data->IsEventDate() && unlocked && IsEventActive()) return data;
        _currentGCData = {};
    }
    return nullptr;
}

bool GC_Data_Holder::IsAnyEventDate() const {
    for (const engine::Ref<GC_Data>& ref : _gcDatas)
        if (const GC_Data* data = ref.get(); data && data->IsEventDate()) return true;
    return false;
}

bool GC_Data_Holder::IsEventActive() const {
    const GC_Data* current = _currentGCData.get();
    if (!current) return false;
    return !current->IsDeadlinePeriod() || engine::PlayerPrefs::HasKey(LevelEventName());
}

bool GC_Data_Holder::IsFirstLaunch() {
    // The pick runs first because the tutorial key is named after the event it leaves current.
    GC_Data* found = GetGCDataByNow();
    engine::Debug::Log("<color=yellow>IsFirstLaunch: " + (found ? found->name() : std::string("null")) +
                       "</color>");
    return found && !engine::PlayerPrefs::HasKey(GC_Tutorial_Save());
}
