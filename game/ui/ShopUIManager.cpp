/*
 * Opens, closes and scrolls the shop window, and decides whether its button and the plus buttons
 * show. Each opening route activates the window, fits the scroll content to its blocks and plays
 * the animation; routes aimed at a currency then start a timed scroll to that block. The fields
 * lerp and t are shared by the scroll sequence, _ScrollShop and OnDisable, and lerp lets only one
 * scroll run at a time. The unlocked state lives in PlayerPrefs and is read back in Start.
 * Openings and closings are reported to AnalyticController along the way.
 */
#include "game/ui/ShopUIManager.h"

#include "game/state/AnalyticController.h"
#include "game/state/CurrencyData.h"
#include "game/state/CurrencyDataManager.h"
#include "game/state/EconomicManager.h"
#include "game/state/ScenesController.h"
#include "game/state/SoundManager.h"
#include "game/state/TaskUIManager.h"
#include "game/ui/GUIManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"
#include "platform/core/Transform.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/present/Animator.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

void ShopUIManager::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::FirstWins);
}

void ShopUIManager::Start() {
    CheckToOpenShop();
}

// A lerp left true would make _ScrollShop drop every later request, so both scroll fields are
// reset here. A sequence still in its loop also ends at its next test of lerp.
void ShopUIManager::OnDisable() {
    lerp = false;
    t = 0.0f;
}

void ShopUIManager::ClickFeedback() const {
    GUIManager::ClickFeedback(SoundManager::instance.get(), GUIManager::instance.get());
}

// Shared by both closing routes, which differ in what they report: _CloseShopUI a click,
// CloseShopUI an automatic close. Listeners of OnCloseShopUI run after the window is hidden and
// before that report.
void ShopUIManager::CloseShop() {
    ClickFeedback();
    if (engine::GameObject* window = shopUIHolder.get()) window->SetActive(false);
    if (OnCloseShopUI.listenerCount() > 0) OnCloseShopUI.Invoke();
}

void ShopUIManager::_ShowShopUI() {
    // Done here because OpenWindow(false) skips it, and done first because the pack's active state
    // can change the height that FitContent measures.
    CheckStarterPack();
    ClickFeedback();
    OpenWindow(false);
    // Must come before ShopStatus(true): it asks whether the button was already showing, and
    // ShopStatus would switch the button on and spoil the answer.
    MarkUnlockedIfButtonShows();
    ShopStatus(true);
    // Only the presence of the key is tested, so OnVeryFirstShopOpen fires on the first opening by
    // this route and OnShopOpen on later ones. Listeners of the first event run before the key is
    // written.
    if (engine::PlayerPrefs::HasKey(FirstShopOpenedKey)) {
        OnShopOpen.Invoke();
    } else {
        OnVeryFirstShopOpen.Invoke();
        engine::PlayerPrefs::SetInt(FirstShopOpenedKey, 1);
    }
    AnalyticController::PopupAction(OfferType::shop, PopupOpenType::requiredClick, PopupEntryPoint::mainUI,
                                    PopupActionType::open);
    AnalyticController::ShopEntered(ShopEnteredSources::MainShop_ButtonClick, ShopSources::MainShop);
}

void ShopUIManager::_CloseShopUI() {
    CloseShop();
    AnalyticController::PopupAction(OfferType::shop, PopupOpenType::requiredClick, PopupEntryPoint::shopUI,
                                    PopupActionType::close);
}

void ShopUIManager::_CloseIAPPreview() {
    ClickFeedback();
}

void ShopUIManager::CloseShopUI() {
    CloseShop();
    AnalyticController::PopupAction(OfferType::shop, PopupOpenType::auto_, PopupEntryPoint::automatic,
                                    PopupActionType::close);
}

// Switching the window off and on sends its contents through disabling and enabling again. A
// window that was closed is open afterwards.
void ShopUIManager::RefreshShopUI() {
    engine::GameObject* window = shopUIHolder.get();
    if (!window) return;
    window->SetActive(false);
    window->SetActive(true);
}

void ShopUIManager::_EnableShop() {
    engine::PlayerPrefs::SetInt(EnabledShopButtonKey, 1);
    engine::PlayerPrefs::Save();
}

void ShopUIManager::CheckToOpenShop() {
    // The presence of the key alone unlocks the shop; its stored value is not read.
    isShopActive = engine::PlayerPrefs::HasKey(EnabledShopButtonKey);
    ShopStatus(isShopActive);
}

void ShopUIManager::ShopStatus(bool isActive) {
    if (engine::GameObject* button = shopBtn.get()) button->SetActive(isActive);
    for (const engine::Ref<engine::GameObject>& plus : resourcesPlusBtns)
        if (engine::GameObject* button = plus.get()) button->SetActive(isActive);
}

// ---- opening at a block ----

void ShopUIManager::OpenWindow(bool checkStarterPack) {
    if (checkStarterPack) CheckStarterPack();
    if (engine::GameObject* window = shopUIHolder.get()) window->SetActive(true);
    FitContent();
    if (engine::Animator* anim = shopUIAnim.get()) anim->Play("Pop");
}

void ShopUIManager::FitContent() {
    const engine::ScrollRect* scroll = shopScrollRect.get();
    engine::RectTransform* content = scroll ? scroll->content.get() : nullptr;
    if (!content) return;
    // A negative value means the height has not been read yet. It is kept from the first call
    // because the resize below changes the content's height, which could then never shrink back.
    if (designedContentHeight_ < 0.0f) designedContentHeight_ = content->sizeDelta.y;
    float lowest = 0.0f; // below the content's top edge, negative downwards
    for (const engine::Transform* child : content->children()) {
        const auto* rect = dynamic_cast<const engine::RectTransform*>(child);
        // Only an active child anchored to the top edge counts, since offsetMin().y is then its
        // distance from that edge. A stretched or bottom-anchored child depends on the very height
        // being worked out.
        if (!rect || !rect->gameObject().activeSelf() || rect->anchorMin.y != 1.0f ||
            rect->anchorMax.y != 1.0f)
            continue;
        lowest = std::min(lowest, rect->offsetMin().y);
    }
    // The designed height is the minimum: with 2000 designed, a lowest edge at -2600 gives 2600,
    // and one at -1500 gives 2000.
    content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                       std::max(designedContentHeight_, -lowest));
}

// Records the unlock only if the button is active together with its parents; otherwise the key and
// isShopActive stay as they were. Unlike _EnableShop, it does not flush.
void ShopUIManager::MarkUnlockedIfButtonShows() {
    const engine::GameObject* button = shopBtn.get();
    if (!button || !button->activeInHierarchy()) return;
    engine::PlayerPrefs::SetInt(EnabledShopButtonKey, 1);
    isShopActive = true;
}

void ShopUIManager::_OnNotEnoughGems() {
    ClickFeedback();
    if (engine::GameObject* window = shopUIHolder.get()) window->SetActive(true);
    FitContent();
    // The button is switched on before the check, the reverse of _ShowShopUI, so running out of
    // gems unlocks the shop unless the button is unset or has an inactive parent.
    ShopStatus(true);
    MarkUnlockedIfButtonShows();
    if (engine::Animator* anim = shopUIAnim.get()) anim->Play("Pop");
    // The window has been activated by now, so _ScrollToTarget normally skips OpenWindow, and with
    // it the starter-pack check.
    _ScrollToGems();
    AnalyticController::PopupAction(OfferType::shop, PopupOpenType::auto_, PopupEntryPoint::automatic,
                                    PopupActionType::open);
}

void ShopUIManager::_ScrollToTarget(engine::RectTransform* target) {
    ClickFeedback();
    const engine::GameObject* window = shopUIHolder.get();
    if (!window || !window->activeInHierarchy()) OpenWindow(true);
    _ScrollShop(target);
}

void ShopUIManager::_ScrollToTarget(CurrencyType type) {
    // The registry logs its own error for an unknown currency; the cash block is the safe landing.
    const CurrencyDataManager* registry = CurrencyDataManager::instance.get();
    const CurrencyData* data = registry ? registry->GetDataByType(type) : nullptr;
    if (!data || data->IsCashCurrency) {
        _ScrollToCash();
        return;
    }
    // Cash currencies have already returned above, so the default catches other registered
    // currencies without a case of their own.
    switch (type) {
    case CurrencyType::gems:
        _ScrollToGems();
        break;
    case CurrencyType::coupons:
        _ScrollToCoupons();
        break;
    case CurrencyType::filmTickets:
        // The festival's store block is not placed yet: the window opens where it was.
        _ScrollToTarget(static_cast<engine::RectTransform*>(nullptr));
        break;
    default:
        _ScrollToCash();
        break;
    }
}

void ShopUIManager::_ScrollToGems() {
    AnalyticController::ShopEntered(ShopEnteredSources::AddGems_ButtonClick, ShopSources::MainShop);
    _ScrollToTarget(gemsOffers.get());
}

void ShopUIManager::_ScrollToCoupons() {
    AnalyticController::ShopEntered(ShopEnteredSources::AddCoupons_ButtonClick, ShopSources::MainShop);
    _ScrollToTarget(couponsBlock.get());
}

void ShopUIManager::_ScrollToCash() {
    AnalyticController::ShopEntered(ShopEnteredSources::AddCash_ButtonClick, ShopSources::MainShop);
    _ScrollToTarget(cashBlock.get());
}

// ---- scrolling ----

void ShopUIManager::_ScrollShop(engine::RectTransform* target) {
    // A request made during a running scroll is dropped, not queued. A null target lets a caller
    // open the window without moving it.
    if (lerp || !target) return;
    t = 0.0f;
    // Marked running at once, so that a second request before the layout wait is dropped too.
    lerp = true;
    StartCoroutine(ScrollSequence(engine::Ref<engine::RectTransform>(target)));
}

engine::Sequence ShopUIManager::ScrollSequence(engine::Ref<engine::RectTransform> target) {
    // Positions are read only after this wait, because the window may just have been activated and
    // its content resized.
    co_await engine::RealSeconds(kLayoutWait);
    engine::ScrollRect* view = shopScrollRect.get();
    engine::RectTransform* content = view ? view->content.get() : nullptr;
    engine::RectTransform* block = target.get();
    if (!content || !block) {
        // Nothing to move (no scroll view wired, or the block went away meanwhile).
        lerp = false;
        co_return;
    }
    // For a block with its pivot at the centre this is the top edge, negated: y of -900 and height
    // 400 give 700, which becomes the content's local y.
    const float targetHeight = -(block->localPosition().y + block->rect().height * 0.5f);
    targetItemPos = engine::Vector2(content->localPosition().x, targetHeight);
    engine::Canvas::ForceUpdateCanvases();
    while (lerp) {
        co_await engine::NextFrame();
        // Looked up again each frame, because the view or its content may be gone after the wait.
        engine::RectTransform* moving =
            shopScrollRect && shopScrollRect->content ? shopScrollRect->content.get() : nullptr;
        if (!moving) break;
        // Unscaled time keeps the scroll moving while game time is stopped. The clamped t is a
        // share of the distance still left: with 1000 to go, 0.1 and then 0.2 leave 900 and then
        // 720. At 1 the step covers all the rest, so the loop must end.
        t += engine::Time::unscaledDeltaTime * kScrollSpeed;
        const engine::Vector3 at = moving->localPosition();
        float y = at.y + (targetHeight - at.y) * std::min(1.0f, std::max(0.0f, t));
        // The last sub-pixel step is taken at once, so the block always comes to rest on its mark.
        const bool landed = std::fabs(y - targetHeight) < kLandingDistance;
        if (landed) y = targetHeight;
        moving->SetLocalPosition(engine::Vector3(at.x, y, 0.0f));
        if (landed) break;
    }
    // Landing, lost content and a reset by OnDisable all end here, leaving the fields ready for
    // the next scroll.
    t = 0.0f;
    lerp = false;
}

// ---- starter pack ----

bool ShopUIManager::IsStarterPackAvailable() {
    if (engine::PlayerPrefs::GetInt("StartPack_purchased", 0) == 1) return false;
    // A missing manager counts as not available, so the pack stays hidden when the scene or task
    // cannot be determined.
    const ScenesController* scenes = ScenesController::instance.get();
    if (!scenes || scenes->GetCurrentSceneId() != 1 || scenes->IsCurrentSceneEvent()) return false;
    const TaskUIManager* tasks = TaskUIManager::instance.get();
    if (!tasks) return false;
    const int task = tasks->currentTaskNumber();
    // Tasks 10 to 29 qualify; at 30 the pack is hidden at the next check.
    return task >= 10 && task < 30;
}

void ShopUIManager::CheckStarterPack() {
    if (engine::GameObject* pack = starterPack.get()) pack->SetActive(IsStarterPackAvailable());
}
