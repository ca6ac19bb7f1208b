#pragma once
// The list of collectibles events, for the screens that ask which event is current without the
// level's pass manager (offers, the hidden-objects hunt). Its picker resets no season progress.

#include "game/events/GC_Data.h"
#include "platform/level/Asset.h"

#include <string>
#include <vector>

class GC_Data_Holder : public engine::Asset {
public:
    // ---- level data ----
    std::vector<engine::Ref<GC_Data>> _gcDatas; // priority order
    // ---- state ----
    engine::Ref<GC_Data> _currentGCData; // the event chosen by the last GetGCDataByNow

    // "GC_EVENT_" + the current event's name; "GC_EVENT_None" while none is current.
    std::string MainEventKey() const;
    std::string LevelEventName() const { return MainEventKey() + "_level"; }
    std::string GC_Tutorial_Save() const { return MainEventKey() + "_tutorial"; }

    const std::vector<engine::Ref<GC_Data>>& GcDatas() const { return _gcDatas; }
    // The first listed event with that name; null when none.
    GC_Data* GetGCData(GC_EventNames name) const;
    // The first listed event that is dated, unlocked (forced, rebuilt cinema, or the unsuffixed
    // "current_task_number" above 51) and active; it stays current. None: no current event (an
    // empty list leaves the current one as it was).
    GC_Data* GetGCDataByNow();
    bool IsAnyEventReady() { return GetGCDataByNow() != nullptr; }
    bool IsAnyEventDate() const;
    // Not in the current event's closing period, or its K "_level" key exists.
    bool IsEventActive() const;
    // An event is current and its tutorial key is absent (logs the event found).
    bool IsFirstLaunch();
};
