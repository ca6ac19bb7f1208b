#pragma once
// The cash bag: pays the player a lump of the level's cash worth the reference price, after a
// rewarded advert (or a skip ticket), for gems or for film tickets; during a collectibles event it
// also grants event items. Two kinds: a map booster in the appear zones, or a HUD button shown for
// 30 s every 240 s. Its switch is stored under "Booster__SoftBag" followed by the level suffix.

#include "game/player/Booster.h"
#include "game/player/BoosterCommon.h"
#include "game/state/AnalyticsTypes.h"
#include "game/state/CurrencyType.h"
#include "game/state/ISavable.h"
#include "platform/core/Component.h"
#include "platform/level/EventSlot.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Text;
} // namespace engine
class GC_Block_SoftBag_UI;
struct GC_Data_Pass;
class HardCurrencyButton;
class RewardedAdvTrigger;
class SoftBagButton;

enum class SoftbagType : int32_t { UI = 0, OnMap = 1 };
void RegisterSoftbagType();

class SoftBag : public engine::Behaviour, public IBooster, public ISavable {
public:
    static constexpr const char* PREFIX = "Booster_";
    static constexpr const char* SUFFIX = "_SoftBag";

    // ---- level data ----
    SoftbagType softbagType = SoftbagType::OnMap;
    float spawnRadius = 0.3f;
    engine::Ref<Booster> softBagData;
    engine::Ref<engine::GameObject> softBag;  // the on-map pick-up (map kind)
    engine::Ref<SoftBagButton> softBagButton; // the HUD button (HUD kind)
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Animator> panelAnim;
    engine::Ref<engine::Text> panelReward;
    engine::Ref<GC_Block_SoftBag_UI> _gcPassBlock;
    std::vector<engine::Ref<HardCurrencyButton>> hardCurrencyButtons;
    engine::Ref<engine::GameObject> upgradeFX;
    // Receives the outcome of this bag's adverts alone (a level may hold a map bag and a HUD bag);
    // unset: the type-wide request.
    engine::Ref<RewardedAdvTrigger> rewardTrigger;
    engine::EventSlot OnTakeReward;
    engine::EventSlot OnChangeLocation;
    std::string RV_softBag = "RV_softBag";
    int32_t amountMultiplier = 2; // film tickets per gem, for the report

    // ---- state ----
    bool softBagReady = false;
    bool softBagAppeared = false;
    bool softBagChangePosReady = true;
    float softBagTimerAppear = 0.0f;
    float softBagTimerPosition = 0.0f;
    int32_t currentSoftBagValue = 0;
    bool softBagUIAppeared = false;
    float softBagTimerUIActive = 0.0f;
    float softBagTimerUIAppear = 0.0f;
    bool useTicketCur = false;
    bool readyToSendRvAvailableAnalytic = true;
    const GC_Data_Pass* _gcDataPass = nullptr; // the running event's, taken when the panel opens

    static std::string Key();

    void Start() override;
    void Update() override;

    // Refreshes the value and returns it.
    int GetPrice();
    void AssignSoftBagValue();
    // The value is refreshed first; a move re-arms the advert-available report.
    void ShowBoosterInZone(engine::Transform& zone) override;
    void _ShowPanelUI();
    void HidePanelUI();
    void _HidePanelUI();
    void _TryRewardAds(bool useTicket);
    void _TakeRewardAds();
    // The price buttons have taken the payment already.
    void _TakeRewardCrystal();
    void _TakeRewardFilmTickets();
    void InitGCBlock();
    void SetActiveGCBlock(bool active);
    void SetUISoftBag(bool state);
    void SetSoftBagReady();
    // Switches the bag on and saves its switch at once.
    void ForceOpen();

    void AddToSavables() override;
    void Save() override;
    // The switch from the key; on: the map kind waits the reload delay, the HUD kind its appear
    // delay again.
    void Load() override;
    void ResetSave() override;

private:
    void TakeReward();
    void SendAnalytics_GetSoftBagHard(CurrencyType currency, int amount);
    void ReportIncome(TransactionCategories category);
    void ReportPayment(PopupActionType action);
    engine::Sequence MapAppearAfter(float seconds);
    engine::Sequence ShowButtonAfter(float seconds);
    const Booster* Data() const { return softBagData.get(); }

    BoosterPanelPause pause_;
};
