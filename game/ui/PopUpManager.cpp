/*
 * Opens at most one pop-up once startDelay has passed: the first available one in list order,
 * empty entries skipped. When none opens, OnLastOffferShow is raised; OnStartOffersChecked follows
 * in either case.
 */
#include "game/ui/PopUpManager.h"

#include "game/ui/PopUp.h"
#include "platform/core/Instance.h"

void PopUpManager::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins);
}

void PopUpManager::Start() {
    Invoke(&PopUpManager::CheckStartOffers, startDelay);
}

bool PopUpManager::CheckOffers() {
    for (const engine::Ref<PopUp>& ref : popUps) {
        PopUp* popUp = ref.get();
        if (!popUp || !popUp->IsOfferAvailable()) continue;
        popUp->_ShowOffer(PopupEntryPoint::automatic, PopupOpenType::auto_);
        return true;
    }
    return false;
}

void PopUpManager::CheckStartOffers() {
    if (!CheckOffers()) OnLastOffferShow.Invoke();
    OnStartOffersChecked.Invoke();
}
