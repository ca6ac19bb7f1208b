#include "game/state/MapUIManager.h"

#include "game/state/ScenesController.h"
#include "game/ui/PreciseCurrencyExchange.h"
#include "platform/core/Instance.h"
#include "platform/prefs/PlayerPrefs.h"

void MapUIManager::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins);
}

void MapUIManager::CheckToOpenMap() {
    engine::GameObject* button = mapBtn.get();
    if (!button) return;
    const ScenesController* scenes = ScenesController::instance.get();
    const bool eventLevel = scenes && scenes->IsCurrentSceneEvent();
    button->SetActive(engine::PlayerPrefs::HasKey(SAVE_PREF_ENABLED_MAP_BUTTON) && !eventLevel);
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
