/*
 * Runs one rating session on a slider. StartMovingSlider prepares the scene and subscribes to the
 * slider, whose changes run ValueChangeCheck and update rateValue; the session ends in SumbitRate,
 * which schedules DelayAction, or in SimplyCloseRate. The methods share autoCycling: while it is
 * true, a value change does not bring up the submit button.
 */
#include "game/ui/RateSliderManager.h"

#include "game/player/PlayerController.h"
#include "game/state/AnalyticController.h"
#include "game/state/SoundManager.h"
#include "game/ui/GUIManager.h"
#include "platform/core/GameObject.h"
#include "platform/present/Animator.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <cmath>

int32_t RateSliderManager::RatingOf(float value) {
    // 2.5 gives 2 and 3.5 gives 4, whereas std::round would turn 2.5 into 3.
    return static_cast<int32_t>(std::nearbyint(value)); // the default rounding mode: halves to even
}

PopupActionType RateSliderManager::AcceptedActionOf(int32_t rating) {
    switch (rating) {
    case 2:
        return PopupActionType::accepted_TwoStar;
    case 3:
        return PopupActionType::accepted_ThreeStar;
    case 4:
        return PopupActionType::accepted_FourStar;
    case 5:
        return PopupActionType::accepted_FiveStar;
    // A rating of 1 lands here as well, together with 0, the initial rateValue.
    default:
        return PopupActionType::accepted_OneStar;
    }
}

std::string RateSliderManager::RatingText(int32_t rating) {
    return std::to_string(rating) + ".0";
}

void RateSliderManager::Start() {
    player = PlayerController::instance;
}

GUIManager* RateSliderManager::Hub() const {
    return gUIManager ? gUIManager.get() : GUIManager::instance.get();
}

void RateSliderManager::ClickFeedback() const {
    GUIManager::ClickFeedback(SoundManager::instance.get(), Hub());
}

void RateSliderManager::StartMovingSlider() {
    autoCycling = true;
    // The window may open before Start has run, or the controller may not have existed then, so
    // the lookup is repeated while the reference is empty.
    if (!player) player = PlayerController::instance;
    if (PlayerController* controller = player.get()) {
        playerAnimator = controller->myAnim;
        if (engine::GameObject* camera = controller->goProCamera.get()) camera->SetActive(true);
    }
    if (engine::Slider* s = slider.get()) {
        // On the first opening the value is set before the listener is attached, so this
        // assignment does not reach ValueChangeCheck through it.
        s->SetValue(5.0f);
        // Subscribed once, however often the window opens.
        if (!listening_) {
            listening_ = true;
            // The lambda holds a Ref and tests it, so a slider that outlives this component calls
            // nothing.
            s->onValueChanged.AddListener([self = engine::Ref<RateSliderManager>(this)](float) {
                if (self) self->ValueChangeCheck();
            });
        }
    }
    if (engine::GameObject* submit = submitBtn.get()) submit->SetActive(false);
    if (engine::GameObject* h = hand.get()) h->SetActive(true);
    AnalyticController::PopupAction(OfferType::rateGame, PopupOpenType::auto_, PopupEntryPoint::automatic,
                                    PopupActionType::open);
}

void RateSliderManager::ValueChangeCheck() {
    ClickFeedback();
    const engine::Slider* s = slider.get();
    if (!s) return;
    rateValue = RatingOf(s->value());
    if (engine::Text* label = rateValueText.get()) label->SetText(RatingText(rateValue));
    // The state name is built from the number: a rating of 4 plays "Star_4" on layer
    // animationLayerIndex. The animator therefore needs a state for each rating the slider can
    // reach.
    if (engine::Animator* anim = playerAnimator.get())
        anim->Play("Star_" + std::to_string(rateValue), animationLayerIndex);
    // While autoCycling is true a change does not count as the player's choice, so submit keeps
    // its current state.
    if (!autoCycling)
        if (engine::GameObject* submit = submitBtn.get()) submit->SetActive(true);
}

void RateSliderManager::StopAutoCycling() {
    autoCycling = false;
    if (engine::GameObject* submit = submitBtn.get()) submit->SetActive(true);
    if (engine::GameObject* h = hand.get()) h->SetActive(false);
}

void RateSliderManager::SumbitRate() {
    autoCycling = false;
    ClickFeedback();
    if (engine::GameObject* submit = submitBtn.get()) submit->SetActive(false);
    // DelayAction reads rateValue when the delay ends, while the analytics call below takes it at
    // the moment of the press.
    Invoke(&RateSliderManager::DelayAction, kSubmitDelay);
    AnalyticController::PopupAction(OfferType::rateGame, PopupOpenType::requiredClick,
                                    PopupEntryPoint::windowUI, AcceptedActionOf(rateValue));
}

void RateSliderManager::SimplyCloseRate() {
    // DelayAction is not scheduled on this path, so closing opens no outcome window.
    autoCycling = false;
    ClickFeedback();
    if (engine::GameObject* submit = submitBtn.get()) submit->SetActive(false);
    if (GUIManager* gui = Hub()) gui->StartCloseRateQuestion(0.0f);
    AnalyticController::PopupAction(OfferType::rateGame, PopupOpenType::requiredClick,
                                    PopupEntryPoint::windowUI, PopupActionType::close);
}

void RateSliderManager::DelayAction() {
    GUIManager* gui = Hub();
    if (!gui) return;
    // A rating of 3 opens the feedback window and 4 the confirm window. Both branches also request
    // the close of the rate window, after the same delay.
    if (rateValue >= 1 && rateValue <= 3) {
        gui->StartCloseRateQuestion(kCloseDelay);
        gui->OpenBadRateQuestionUI();
    } else {
        gui->OpenConfirmRateUI();
        gui->StartCloseRateQuestion(kCloseDelay);
    }
}
