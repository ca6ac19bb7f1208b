#include "game/ui/PopUp.h"

#include "game/state/AnalyticController.h"
#include "game/state/OfflineIncomeScript.h"
#include "game/state/SoundManager.h"
#include "game/ui/GUIManager.h"
#include "platform/core/GameObject.h"
#include "platform/present/Animator.h"

engine::GameObject& PopUp::Holder() {
    engine::GameObject* holder = popUpHolder.get();
    return holder ? *holder : gameObject();
}

bool PopUp::IsOfferAvailable() const {
    if (offerType == OfferType::offlineIncome) {
        const OfflineIncomeScript* offline = OfflineIncomeScript::instance.get();
        return offline && offline->IsReady();
    }
    return true;
}

bool PopUp::IsOpen() const {
    const engine::GameObject* holder = popUpHolder.get();
    return (holder ? holder : &gameObject())->activeSelf();
}

void PopUp::_ShowOffer(PopupEntryPoint entry, PopupOpenType open) {
    if (!IsOfferAvailable()) return;
    GUIManager* gui = GUIManager::instance.get();
    if (gui) gui->CheckHaptic();
    if (SoundManager* sound = SoundManager::instance.get()) sound->RandomizeSfx(sound->bonus);
    Holder().SetActive(true);
    OnOfferOpen.Invoke();
    if (engine::GameObject* button = hudButton.get()) button->SetActive(false);
    if (engine::Animator* anim = animator.get()) anim->Play("Pop");
    entryPoint = entry;
    openType = open;
    SendAnalytics_PopupAction(PopupActionType::open);
}

void PopUp::_ShowOfferFromButton() {
    _ShowOffer(PopupEntryPoint::mainUI, PopupOpenType::requiredClick);
}

void PopUp::CloseOfferAuto() {
    GUIManager::ClickFeedback(SoundManager::instance.get(), GUIManager::instance.get());
    Holder().SetActive(false);
    openType = PopupOpenType::auto_;
    SendAnalytics_PopupAction(PopupActionType::close);
}

void PopUp::SendAnalytics_PopupAction(PopupActionType action) const {
    AnalyticController::PopupAction(offerType, openType, entryPoint, action);
}
