/*
 * Takes a request for a rewarded advert to its outcome. The typed ShowRewardedAds settles at once
 * or goes through PrepareShow to the publisher kit, whose callback ends in DeliverOutcome; the
 * overload for one trigger bypasses the list and reports to that trigger. PrepareShow may pause
 * the game, so each outcome path ends in a resume, made here by ResumeOnce or by the trigger
 * itself. Awake builds the trigger list, so triggers have to be in place by then.
 */
#include "game/ui/RewardedAdvManager.h"

#include "game/state/ScenesController.h"
#include "game/ui/GamePauseManager.h"
#include "game/ui/RewardedAdvTrigger.h"
#include "platform/core/Debug.h"
#include "platform/core/Instance.h"
#include "platform/core/Transform.h"
#include "platform/device/Device.h"
#include "platform/kit/PublisherKit.h"
#include "tools/debug/DebugManager.h"

namespace {

// Used where no trigger resumes the game itself. The pause manager is looked up at the call,
// because the level may have changed while the advert was showing.
void ResumeOnce() {
    if (GamePauseManager* pause = GamePauseManager::instance.get()) pause->ResumeGame();
}

} // namespace

void RewardedAdvManager::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins);
    rewardedAdsTriggers.clear();
    engine::Transform& self = transform();
    // A child carrying several triggers adds an entry for each; grandchildren are not visited.
    for (int i = 0; i < self.childCount(); ++i) {
        for (RewardedAdvTrigger* trigger :
             self.GetChild(i).gameObject().GetComponents<RewardedAdvTrigger>()) {
            rewardedAdsTriggers.emplace_back(trigger);
        }
    }
}

void RewardedAdvManager::Start() {
    debugManager = DebugManager::instance;
}

bool RewardedAdvManager::IsReady() {
    return engine::PublisherKit::Instance().IsRewardedReady();
}

bool RewardedAdvManager::DebugSkipsAdverts() const {
    // A request made before Start still sees the level's switch.
    const DebugManager* debug = engine::CachedOr(debugManager);
    // A level without a DebugManager counts as having the switch off.
    return debug && debug->RemoveRewardedAds;
}

std::string RewardedAdvManager::PrepareShow(const std::string& name) {
    if (engine::Device::internetReachability != engine::NetworkReachability::NotReachable) {
        GamePauseManager* pause = GamePauseManager::instance.get();
        if (pause && !pause->isPaused) pause->PauseGame();
    }
    const ScenesController* scenes = ScenesController::instance.get();
    // The && binds tighter than the ?:, so without a ScenesController the name goes out unchanged.
    // In an event level "Speed" becomes "FF_Speed".
    return scenes && scenes->IsCurrentSceneEvent() ? EVENT_PLACEMENT_PREFIX + name : name;
}

void RewardedAdvManager::ShowRewardedAds(RewardedAdvType rewardedAdsType, const std::string& name,
                                         bool useTicket, std::function<void()> onAdSuccess) {
    rewardedAdsTypeCur = rewardedAdsType;
    // Tested before IsReady, so a ticket pays out even when no advert is ready.
    if (DebugSkipsAdverts() || useTicket) {
        DeliverOutcome(rewardedAdsType, true);
    } else if (!IsReady()) {
        DeliverOutcome(rewardedAdsType, false);
        // Leaving here keeps onAdSuccess from running; the other two branches fall through to it.
        return;
    } else {
        const std::string placement = PrepareShow(name);
        // The result belongs to this request, whatever was asked for in between.
        engine::Ref<RewardedAdvManager> self(this);
        engine::PublisherKit::Instance().ShowRewarded(
            placement, [self, rewardedAdsType](engine::AdResult result) {
                const bool watched = result == engine::AdResult::Success;
                // The Ref is empty once the manager is destroyed. The callback must still resume
                // the game then, since PrepareShow may have paused it.
                if (RewardedAdvManager* manager = self.get()) {
                    manager->DeliverOutcome(rewardedAdsType, watched);
                    return;
                }
                engine::Debug::LogWarning("RewardedAdvManager: the result of a " +
                                          RewardedAdvTypeName(rewardedAdsType) +
                                          " advert arrived after its level was unloaded; nothing granted");
                ResumeOnce();
            });
    }
    // Calling an empty std::function throws, hence the test.
    if (onAdSuccess) onAdSuccess();
}

void RewardedAdvManager::ShowRewardedAds(RewardedAdvTrigger& resultTrigger, const std::string& name) {
    if (!IsReady()) {
        resultTrigger.ShowFailed();
        return;
    }
    const std::string placement = PrepareShow(name);
    engine::Ref<RewardedAdvTrigger> trigger(resultTrigger);
    engine::PublisherKit::Instance().ShowRewarded(placement, [trigger](engine::AdResult result) {
        if (RewardedAdvTrigger* target = trigger.get()) {
            // ShowResult resumes the game after its event, so ResumeOnce is needed only when the
            // trigger has gone.
            target->ShowResult(result == engine::AdResult::Success);
        } else {
            ResumeOnce();
        }
    });
}

void RewardedAdvManager::RewardedAdvResult(bool result) {
    // Goes by the latest request's type, unlike the kit callback above, which passes the type it
    // captured.
    DeliverOutcome(rewardedAdsTypeCur, result);
}

void RewardedAdvManager::DeliverOutcome(RewardedAdvType type, bool result) {
    int delivered = 0;
    // A copy: a handler may change the list (or the level) while it runs.
    const std::vector<engine::Ref<RewardedAdvTrigger>> triggers = rewardedAdsTriggers;
    for (const engine::Ref<RewardedAdvTrigger>& ref : triggers) {
        RewardedAdvTrigger* trigger = ref.get();
        // Each reference is resolved just before use, because a handler called earlier in this
        // loop may have destroyed a later trigger.
        if (!trigger || trigger->RewardedAdsType != type) continue;
        trigger->RaiseResult(result);
        ++delivered;
    }
    if (delivered == 0) {
        engine::Debug::LogWarning("RewardedAdvManager: no reward trigger of type " +
                                  RewardedAdvTypeName(type) + " under '" + gameObject().name() +
                                  "'; the advert pays nothing");
    }
    ResumeOnce();
}

void RewardedAdvManager::RewardedInterstitialResult(bool result, const std::string& /*data*/) {
    engine::Debug::Log(std::string("Interstitial result: ") + (result ? "True" : "False"));
}
