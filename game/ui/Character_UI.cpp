/*
 * Drives two popups of a character, a cash sign and a carry ring, and moves its own node along
 * with a target on screen. Between OnEnable and OnDisable, currency and carry-stack events trigger
 * them. ShowElement turns the other popup off at once, while HideElement plays an animation and
 * switches the object off later, with one pending handle per popup marking a hide under way. The
 * cash sign runs on a timed sequence, the ring on a timer in Update.
 */
#include "game/ui/Character_UI.h"

#include "game/player/CameraControl.h"
#include "game/player/Interactions.h"
#include "game/state/EconomicManager.h"
#include "game/state/Formatting.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/present/Animator.h"
#include "platform/present/Camera.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void Character_UI::Awake() {
    if (!myTransform) myTransform = &transform();
}

void Character_UI::Start() {
    cameraControl = CameraControl::instance;
    if (const CameraControl* rig = cameraControl.get()) cam = rig->brainCamera;
    // Nothing to animate away yet: both start hidden.
    if (engine::GameObject* popup = cashUI.get()) popup->SetActive(false);
    if (engine::GameObject* ring = circleUI.get()) ring->SetActive(false);
}

void Character_UI::OnEnable() {
    currencyListener_ = EconomicManager::OnCurrencyAdded.AddListener(
        [this](int amount, CurrencyType type, bool collector) { OnCurrencyAdded(amount, type, collector); });
    if (Interactions* carrier = interactions.get()) {
        // Remembered apart from interactions, so OnDisable removes the listener from the carrier
        // it was added to even if interactions has been reassigned.
        listenedCarrier_ = carrier;
        carryListener_ =
            carrier->OnCarryStackChange.AddListener([this](int count) { OnCarryStackChange(count); });
    }
}

void Character_UI::OnDisable() {
    EconomicManager::OnCurrencyAdded.RemoveListener(currencyListener_);
    currencyListener_ = 0;
    if (Interactions* carrier = listenedCarrier_.get())
        carrier->OnCarryStackChange.RemoveListener(carryListener_);
    listenedCarrier_.Reset();
    carryListener_ = 0;
    // Sequences end with the object; what they were to hide stays as it is.
    cashHidePending_ = {};
    // A leftover handle would make HideElement return early after the next enable, since it would
    // take the hide as still running.
    circleHidePending_ = {};
}

void Character_UI::OnCurrencyAdded(int amount, CurrencyType type, bool isCollectorAdded) {
    if (isCollectorAdded || !EconomicManager::IsCashCurrency(type)) return;
    if (engine::Text* label = cashAmount.get()) label->SetText("$" + Formatting::FormatPrice(amount));
    DisplayCashUI();
}

void Character_UI::DisplayCashUI() {
    // A new payment gives the popup its full time again. The old sequence is stopped first, or its
    // hide would cut the new showing short.
    if (cashSequenceStarted_) {
        StopCoroutine(showCashUI);
        if (engine::Animator* anim = cashUIAnim.get()) anim->Rebind();
    }
    cashSequenceStarted_ = true;
    showCashUI = StartCoroutine(CashSequence());
}

engine::Sequence Character_UI::CashSequence() {
    ShowElement(cashUI.get(), cashUIAnim.get(), circleUI.get(), circleHidePending_);
    co_await engine::Seconds(kCashShowSeconds);
    if (engine::Animator* anim = cashUIAnim.get()) anim->Play("HideCircle");
    co_await engine::Seconds(kHideSeconds);
    if (engine::GameObject* popup = cashUI.get()) popup->SetActive(false);
}

void Character_UI::OnCarryStackChange(int count) {
    const Interactions* carrier = interactions.get();
    const int capacity = carrier ? carrier->maxCarryCapacity : 0;
    if (engine::Text* label = carryAmount.get()) {
        label->SetText(std::to_string(count) + "/" + std::to_string(capacity));
    }
    // No capacity, no share of it: an empty ring rather than a fill that is not a number.
    const float fill = capacity > 0 ? static_cast<float>(count) / static_cast<float>(capacity) : 0.0f;
    // With 3 of 4 carried the label reads 3/4 and the fill is 0.75.
    if (engine::Image* ring = carryProgress.get()) ring->SetFillAmount(fill);
    isCarryUIShowing = true;
    // Each stack change restarts the time, so the ring starts to hide only after the stack has
    // been still for longer than ShowCarryDuration.
    showCarryTimer = 0.0f;
}

void Character_UI::Update() {
    if (!isCarryUIShowing) return;
    showCarryTimer += engine::Time::deltaTime;
    // Runs every frame while the ring is due. ShowElement replays the pop only if the ring was off
    // or fading, but it turns the cash popup off each time.
    DisplayCircleUI();
    if (showCarryTimer > ShowCarryDuration) {
        showCarryTimer = 0.0f;
        isCarryUIShowing = false;
        HideCircleUI();
    }
}

void Character_UI::DisplayCircleUI() {
    ShowElement(circleUI.get(), circleUIAnim.get(), cashUI.get(), cashHidePending_);
}

void Character_UI::HideCashUI() {
    HideElement(cashUI.get(), cashUIAnim.get(), cashHidePending_);
}

void Character_UI::HideCircleUI() {
    HideElement(circleUI.get(), circleUIAnim.get(), circleHidePending_);
}

void Character_UI::NoItemImageStatus(bool status) {
    engine::GameObject* marker = _noItemImage.get();
    if (!marker) return;
    marker->SetActive(status);
    if (!status) return;
    if (engine::Animator* anim = _noItemImgAnim.get()) anim->Play("PopCircle");
}

void Character_UI::ShowElement(engine::GameObject* toShow, engine::Animator* showAnim,
                               engine::GameObject* toHide, engine::SequenceId& toHidePending) {
    CancelPending(toHidePending);
    if (toHide) toHide->SetActive(false);
    if (!toShow) return;
    // Chosen by comparing with cashUI, so whatever is not the cash popup uses the ring's handle.
    engine::SequenceId& ownPending = toShow == cashUI.get() ? cashHidePending_ : circleHidePending_;
    // One that is fading out counts as hidden: it pops up again.
    const bool wasHiding = CancelPending(ownPending);
    if (!toShow->activeSelf() || wasHiding) {
        toShow->SetActive(true);
        if (showAnim) showAnim->Play("CirclePop");
    }
}

void Character_UI::HideElement(engine::GameObject* element, engine::Animator* anim,
                               engine::SequenceId& pending) {
    // An element already off or already fading is left alone, so repeated calls neither restart
    // the animation nor start a second switch-off.
    if (!element || !element->activeSelf() || pending) return;
    if (anim) anim->Play("HideCircle");
    // Worked out now and passed as a flag, so DeactivateLater can clear the right handle even if
    // the element is gone by then.
    const bool cash = element == cashUI.get();
    pending = StartCoroutine(DeactivateLater(engine::Ref<engine::GameObject>(element), cash, kHideSeconds));
}

bool Character_UI::CancelPending(engine::SequenceId& pending) {
    if (!pending) return false;
    StopCoroutine(pending);
    pending = {};
    return true;
}

engine::Sequence Character_UI::DeactivateLater(engine::Ref<engine::GameObject> element, bool cash,
                                               float seconds) {
    co_await engine::Seconds(seconds);
    if (engine::GameObject* object = element.get()) object->SetActive(false);
    (cash ? cashHidePending_ : circleHidePending_) = {};
}

void Character_UI::FixedUpdate() {
    const engine::Transform* player = target.get();
    const engine::Camera* camera = cam.get();
    engine::Transform* self = myTransform.get();
    if (!player || !camera || !self || !gameObject().activeInHierarchy()) return;
    const engine::Vector3 screen = camera->WorldToScreenPoint(player->position() + offset);
    // Only x and y follow the target; the node keeps its own depth.
    self->SetPosition(engine::Vector3(screen.x, screen.y, self->position().z));
}
