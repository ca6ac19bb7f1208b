/*
 * Helpers shared by the booster code: the pause held by an open panel, sounds and effects, the
 * countdown label, analytics reports and the request for a rewarded advert. Most look up a manager
 * through its instance and quietly do nothing when the level has none, so callers need no checks
 * of their own. RequestAdvert is the one with several outcomes, and its callback does not run in
 * all of them.
 */
#include "game/player/BoosterCommon.h"

#include "game/events/DailyEventTracker.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerStats.h"
#include "game/state/AnalyticController.h"
#include "game/ui/GUIManager.h"
#include "game/ui/GamePauseManager.h"
#include "game/ui/Locale.h"
#include "game/ui/RewardedAdvManager.h"
#include "game/ui/RewardedAdvTrigger.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/level/Instantiate.h"
#include "platform/services/TimeSpan.h"
#include "tools/debug/DebugManager.h"

// held_ is set only when this call made the pause. If the game was already paused, the later
// Release leaves that pause to its owner.
void BoosterPanelPause::Take() {
    GamePauseManager* pause = GamePauseManager::instance.get();
    if (!pause || pause->isPaused) return;
    pause->PauseGame();
    held_ = true;
}

void BoosterPanelPause::Release() {
    if (!held_) return;
    // Cleared first, so a second Release does nothing.
    held_ = false;
    // A pause someone else resumed meanwhile stays resumed; only ours is released here.
    GamePauseManager* pause = GamePauseManager::instance.get();
    if (pause && pause->isPaused) pause->ResumeGame();
}

namespace BoosterCommon {

void Haptic() {
    if (GUIManager* gui = GUIManager::instance.get()) gui->CheckHaptic();
}

// Takes a pointer to a SoundManager member, such as &SoundManager::buttonClick, so the caller can
// name the clips without having the manager; it is resolved only after the null check.
void Sfx(SoundManager::Clips SoundManager::*clips, bool secondSource) {
    SoundManager* sound = SoundManager::instance.get();
    if (!sound) return;
    if (secondSource)
        sound->RandomizeSfx2(sound->*clips);
    else
        sound->RandomizeSfx(sound->*clips);
}

// Tries the caller's own link first, then the player's link, then the component on the player
// object. Null if there is no player or none of these is found.
PlayerStats* Stats(const engine::Ref<PlayerStats>& stats) {
    if (PlayerStats* own = stats.get()) return own;
    PlayerController* player = PlayerController::instance.get();
    if (!player) return nullptr;
    if (PlayerStats* linked = player->playerStats.get()) return linked;
    return player->gameObject().GetComponent<PlayerStats>();
}

void PlaceOnPlayer(const engine::Ref<engine::GameObject>& fx) {
    const engine::GameObject* source = fx.get();
    PlayerController* player = PlayerController::instance.get();
    if (!source || !player) return;
    engine::Transform& at = player->transform();
    // The player's transform is passed as parent too, so the effect follows the player.
    engine::Instantiate(*source, at.position(), engine::Quaternion::identity, &at);
}

void CountUsedBooster() {
    if (DailyEventTracker* tracker = DailyEventTracker::instance.get())
        tracker->IncrementTask(DailyTaskType::UsedBoostersAmount, 1);
}

// Seconds are padded to two digits: 65 gives 1 and 05, each followed by its translated unit. A
// negative time counts as 0.
std::string RemainingLabel(float remaining) {
    const engine::TimeSpan span = engine::TimeSpan::FromSeconds(remaining > 0.0f ? remaining : 0.0f);
    std::string seconds = std::to_string(span.Seconds());
    if (seconds.size() < 2) seconds.insert(0, "0");
    return std::to_string(span.Minutes()) + Locale::TranslatedText(340) + " " + seconds +
           Locale::TranslatedText(341);
}

// The pause is released even when the panel reference is empty, so the game is not left paused by
// this holder.
void ClosePanel(const engine::Ref<engine::GameObject>& panel, BoosterPanelPause& pause) {
    Haptic();
    Sfx(&SoundManager::buttonClick, true);
    if (engine::GameObject* p = panel.get()) p->SetActive(false);
    pause.Release();
}

void ReportPanelClosed(OfferType offer) {
    AnalyticController::PopupAction(offer, PopupOpenType::requiredClick, PopupEntryPoint::mainUI,
                                    PopupActionType::close);
}

// Sends two reports: the chosen action for the window, then a close for the automatic popup.
void ReportPayment(OfferType offer, PopupActionType action) {
    AnalyticController::PopupAction(offer, PopupOpenType::requiredClick, PopupEntryPoint::windowUI, action);
    AnalyticController::PopupAction(offer, PopupOpenType::auto_, PopupEntryPoint::automatic,
                                    PopupActionType::close);
}

void ReportAdvertChoice(OfferType offer, bool useTicket, const std::string& popupName,
                        const std::string& rvType) {
    // A ticket replaces the advert, so the advert click and offer are not reported.
    if (useTicket) {
        ReportPayment(offer, PopupActionType::accepted_used_Tickets);
        return;
    }
    ReportPayment(offer, PopupActionType::accepted_used_Ads);
    AnalyticController::RvClicked();
    AnalyticController::RvOffer(popupName, rvType, "", "unlimited");
}

void ReportSpent(TransactionSources source, CurrencyType currency, int amount) {
    AnalyticController::SpentTransaction(currency, amount, TransactionCategories::boosters, source,
                                         SourceType::Optional, TransactionSources::UI);
}

void RequestAdvert(RewardedAdvTrigger* trigger, RewardedAdvType type, const std::string& placement,
                   bool useTicket, const std::function<void()>& onRequested) {
    RewardedAdvManager* manager = RewardedAdvManager::instance.get();
    // Checked before anything else: without a manager even a ticket has no effect, and neither the
    // trigger nor onRequested is called.
    if (!manager) {
        engine::Debug::LogWarning("No RewardedAdvManager in the level; the " + placement +
                                  " advert is not shown");
        return;
    }
    if (!trigger) {
        // The callback is handed to the manager here, so the method returns without calling it
        // itself.
        manager->ShowRewardedAds(type, placement, useTicket, onRequested);
        return;
    }
    const DebugManager* debug = DebugManager::instance.get();
    // A ticket or the debug switch succeeds at once, without asking whether an advert is ready.
    if (useTicket || (debug && debug->RemoveRewardedAds)) {
        trigger->ShowSuccess();
    } else if (!RewardedAdvManager::IsReady()) {
        trigger->ShowFailed();
        // Returning here keeps onRequested from running for an advert that could not be shown.
        return;
    } else {
        manager->ShowRewardedAds(*trigger, placement);
    }
    // Runs as soon as the request is made, so it does not prove that an advert was watched. The
    // check matters because calling an empty std::function throws.
    if (onRequested) onRequested();
}

} // namespace BoosterCommon
