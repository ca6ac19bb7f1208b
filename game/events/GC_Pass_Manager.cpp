#include "game/events/GC_Pass_Manager.h"

#include "game/events/GC_Data.h"
#include "game/state/CurrencyData.h"
#include "game/state/EconomicManager.h"
#include "platform/core/Instance.h"

void GC_Pass_Manager::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins);
}

bool GC_Pass_Manager::IsGcEventReady() const {
    return GCDataCurrent.get() != nullptr;
}

void GC_Pass_Manager::AddItem(int amount, TransactionSources, bool) {
    OnItemsCountChanged.Invoke();
    const GC_Data* data = GCDataCurrent.get();
    const CurrencyData* item = data ? data->gcDataPass.item.get() : nullptr;
    if (item) EconomicManager::AddCurrency(item->type, amount);
}

void GC_Pass_Manager::SetCurrentData(GC_Data* data) {
    if (data) {
        GCDataCurrent = engine::Ref<GC_Data>(data);
        OnDataReady.Invoke(data);
    } else {
        GCDataCurrent = {};
        OnEventStops.Invoke();
    }
}
