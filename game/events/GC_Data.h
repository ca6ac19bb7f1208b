#pragma once
// One collectibles event's configuration: its name, dated windows, closing period, runaway-target
// tuning and its pass, tutorial and shop. The date logic reads engine::Clock; the remote forced
// start is kept under "GC_ForceEnableStart_" + name.

#include "game/events/EventDateSchedule.h"
#include "game/events/GC_Data_Pass.h"
#include "game/events/GC_Data_Shop.h"
#include "game/events/GC_EventNames.h"
#include "game/state/RemoteControlGenericCollectables.h"
#include "platform/core/GameObject.h"
#include "platform/level/Asset.h"
#include "platform/services/TimeSpan.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class GC_Data : public engine::Asset {
public:
    // ---- level data ----
    GC_EventNames eventName = GC_EventNames::None;
    int32_t titleTranslationId = 0;
    std::vector<EventDateSchedule> schedules; // priority order; a new asset: now to 7 days later
    int32_t _deadlineHoursPeriod = 72;        // closing period at the end of a window
    engine::Ref<engine::GameObject> interactionArea;
    float interactionAreaRadius = 2.3f;
    float interactionAreaRadiusOuter = 4.0f;
    engine::Ref<engine::GameObject> target;
    float delayBeforeSpawnInSeconds = 30.0f;
    int32_t targetResultSliderMax = 7;
    float minSpeedPlayerMultiplier = 0.7f;
    float maxSpeedPlayerMultiplier = 1.05f;
    float capSpeed = 4.5f;
    int32_t interpolationCount = 60; // earned tokens over which the speed factor grows; > 0
    engine::Ref<engine::GameObject> interactionItem;
    engine::Ref<GC_Data_Pass> _gcDataPass;
    engine::Ref<GC_Data_Tutorial> _gcDataTutorial;
    engine::Ref<RemoteControlGenericCollectables> _remoteControl;
    engine::Ref<GC_Data_Shop> _gcDataShop;

    GC_Data();
    // Logs, with the asset's name, every schedule bound that is no real date (that window never
    // opens) and an interpolationCount of 0 or less (the speed then takes the full factor).
    void OnLoaded() override;

    // "LO_" + the event name.
    std::string EventNameForAnalytics() const;
    // "GC_ForceEnableStart_" + the event name.
    std::string ForceStartPrefsKey() const;
    // The remote-control asset is set and forces the event.
    bool IsForceEnableEvent() const;
    // Forced, or some schedule is active now.
    bool IsEventDate() const;
    bool IsEventToday() const { return IsEventDate(); }
    // Forced: 7 days from the stored forced start. Otherwise the forced start is cleared and the
    // first active schedule in list order is returned; none when no schedule is active.
    std::optional<EventDateSchedule> GetCurrentSchedule() const;
    // The stored forced start; when absent or unreadable, now (stored and flushed at once).
    engine::DateTime ForceStartTime() const;
    // Deletes the stored forced start (flushed at once) when there is one.
    void ClearForceStart() const;
    // Not forced, and the hours from now to the current window's end are at most
    // _deadlineHoursPeriod. False without a current window.
    bool IsDeadlinePeriod() const;
    // EndDate minus now; zero for no schedule (or an end that is no real date).
    static engine::TimeSpan TimeLeftToEnd(const std::optional<EventDateSchedule>& schedule);
    // Now is at least the current window's start plus 10 minutes (forced) or the shop's
    // _discountHoursDelay hours (24 without a shop). False without a current window.
    bool IsDiscountTime() const;
    // The runaway targets' speed after `iteration` earned tokens at `playerSpeed`, capped.
    float InterpolatedSpeed(int iteration, float playerSpeed) const;

    void SetDependencies(GC_Data_Pass* pass, GC_Data_Tutorial* tutorial, GC_Data_Shop* shop,
                         GC_EventNames name);
    void SetInteractionReferences(engine::GameObject* area, engine::GameObject* targetGroup,
                                  engine::GameObject* item);

    RemoteControlGenericCollectables* RemoteControl() const { return _remoteControl.get(); }
    GC_Data_Pass* GCDataPass() const { return _gcDataPass.get(); }
    GC_Data_Tutorial* GCDataTutorial() const { return _gcDataTutorial.get(); }
    GC_Data_Shop* GCDataShop() const { return _gcDataShop.get(); }
    // The pass's ITEM currency record; null without a pass or item.
    CurrencyData* ItemCurrency() const;
};
