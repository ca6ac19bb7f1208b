#pragma once
// The collectibles event's pass manager. So far what the building zones use: whether an event is
// current, its item currency, the granting of event items and the three notices; the schedule,
// the pass tracks and the saving grow here.

#include "game/state/AnalyticsTypes.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <cstdint>

class GC_Data;

class GC_Pass_Manager : public engine::Behaviour {
public:
    // The last manager created wins; a level may have none.
    static inline engine::Ref<GC_Pass_Manager> instance;

    // ---- state ----
    engine::Ref<GC_Data> GCDataCurrent; // the current event's data; empty while no event runs
    int32_t cumulativeTokens = 0;       // event points gathered

    engine::Event<GC_Data*> OnDataReady;
    engine::Event<> OnEventStops;
    engine::Event<> OnItemsCountChanged;

    void Awake() override;

    // True while an event is current.
    bool IsGcEventReady() const;
    // OnItemsCountChanged, then `amount` of the event's item currency is credited. Nothing is
    // credited while no event (or no item currency) is set. isHide: no flying icon (none yet).
    void AddItem(int amount, TransactionSources source, bool isHide);
    // Makes `data` the current event and raises OnDataReady; empty data stops the event
    // (OnEventStops).
    void SetCurrentData(GC_Data* data);
};
