#include "game/state/MapUIManager.h"

#include "game/state/ScenesController.h"
#include "game/ui/PreciseCurrencyExchange.h"
#include "platform/core/Instance.h"

void MapUIManager::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins);
}

void MapUIManager::UpdateCurrencyExchanges() {
    for (const engine::Ref<PreciseCurrencyExchange>& exchanger : preciseCurrencyExchanges) {
        if (PreciseCurrencyExchange* widget = exchanger.get()) widget->SetValues();
    }
}

void MapUIManager::RestartPrestigeTutorial() {
    const ScenesController* scenes = ScenesController::instance.get();
    if (scenes && scenes->IsCurrentSceneEvent()) return;
    StartCoroutine(RestartPrestigeTutorialIE());
}

engine::Sequence MapUIManager::RestartPrestigeTutorialIE() {
    co_await engine::Seconds(kWait);
    OnContentEnd.Invoke();
}
