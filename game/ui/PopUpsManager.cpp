#include "game/ui/PopUpsManager.h"

#include "game/ui/PopUp.h"
#include "platform/core/Instance.h"

void PopUpsManager::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins);
}

void PopUpsManager::Start() {
    Invoke(&PopUpsManager::CheckStartOffers, startDelay);
}

bool PopUpsManager::CheckOffers() {
    for (const engine::Ref<PopUp>& ref : popUps) {
        PopUp* popUp = ref.get();
        if (!popUp || !popUp->IsOfferAvailable()) continue;
        popUp->_ShowOffer(PopupEntryPoint::automatic, PopupOpenType::auto_);
        return true;
    }
    return false;
}

void PopUpsManager::CheckAvailableOffer() {
    if (!CheckOffers()) OnLastOffferShow.Invoke();
}

void PopUpsManager::CheckStartOffers() {
    if (!CheckOffers()) OnLastOffferShow.Invoke();
    OnStartOffersChecked.Invoke();
}
