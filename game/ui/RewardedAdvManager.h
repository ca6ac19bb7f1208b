#pragma once
// The level's entry for rewarded adverts. Features ask for an advert with a reward type; the
// manager does not know the rewards: it hands the outcome to the reward triggers of that type
// placed under it, whose events (level data) grant the reward or clean up. Skip tickets and the
// developer switch count as a watched advert at once. Around a shown advert the game is paused
// (only with a network connection) and resumed once the outcome has been handed out.
//
// Each outcome goes to the triggers of the request that asked for it, even when a later request
// came in before the result, and the game resumes exactly once per outcome, also when no trigger
// of that type exists (a warning is logged then).

#include "game/ui/RewardedAdvType.h"
#include "platform/core/Component.h"

#include <functional>
#include <string>
#include <vector>

class DebugManager;
class RewardedAdvTrigger;

class RewardedAdvManager : public engine::Behaviour {
public:
    // The last manager created wins.
    static inline engine::Ref<RewardedAdvManager> instance;

    // Put in front of the placement inside an event level.
    static constexpr const char* EVENT_PLACEMENT_PREFIX = "FF_";

    // Filled once when the manager is created, from its direct children in child order.
    std::vector<engine::Ref<RewardedAdvTrigger>> rewardedAdsTriggers;
    // The type of the latest request.
    RewardedAdvType rewardedAdsTypeCur = RewardedAdvType::Empty;
    // Taken from DebugManager::instance when the manager starts.
    engine::Ref<DebugManager> debugManager;

    void Awake() override;
    void Start() override;

    // A feature's request. `name` is the placement; `useTicket`: the caller has already taken the
    // player's skip tickets; `onAdSuccess` (may be empty) runs right after the request, in the
    // shown case before the advert has been watched, and not at all when no advert is ready.
    //   - debug switch on or useTicket: success at once, no kit call, no pause;
    //   - no advert ready: failure at once;
    //   - otherwise: pause when the device has a network and the game is not paused yet, "FF_"
    //     in front of the placement in an event level, and the kit shows the advert.
    void ShowRewardedAds(RewardedAdvType rewardedAdsType, const std::string& name, bool useTicket,
                         std::function<void()> onAdSuccess);
    // A request that reports to one trigger: no ticket or debug shortcut, no completion action,
    // rewardedAdsTypeCur unchanged. Not ready: that trigger's ShowFailed at once.
    void ShowRewardedAds(RewardedAdvTrigger& resultTrigger, const std::string& name);

    // The kit's rewarded-advert ready test.
    static bool IsReady();

    // Hands `result` to the triggers of rewardedAdsTypeCur, then resumes the game once.
    void RewardedAdvResult(bool result);
    // Only logs "Interstitial result: True" / "False"; nothing connects it.
    void RewardedInterstitialResult(bool result, const std::string& data);

private:
    // The outcome for one request's type: every matching trigger's event in list order, then one
    // resume.
    void DeliverOutcome(RewardedAdvType type, bool result);
    bool DebugSkipsAdverts() const;
    // Pauses when the device reports a network and the game is not paused; returns the placement
    // to send ("FF_" in front inside an event level).
    static std::string PrepareShow(const std::string& name);
};
