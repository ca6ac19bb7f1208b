// The track's state: finds, the stored level, the tabs and their claims.
#include "game/events/HiddenObjectBattlePass.h"

#include "game/events/HiddenObjectBPHandler.h"
#include "game/events/HiddenObjectBPTab.h"
#include "game/events/HiddenObjectsController.h"
#include "game/events/HiddenObjectsData.h"
#include "game/state/AnalyticController.h"
#include "game/state/BaseReward.h"
#include "game/state/RewardManager.h"
#include "game/state/SoundManager.h"
#include "game/state/TutorialManager.h"
#include "game/ui/GUIManager.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/level/Instantiate.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/present/Animator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <typeinfo>

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.get()) go->SetActive(shown);
}

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.get()) t->SetText(text);
}

// Saves at once, so a find, level or claim does not wait for a later save to be kept.
void StoreFlushed(const char* key, int value) {
    engine::PlayerPrefs::SetInt(key, value);
    engine::PlayerPrefs::Save();
}

void PlayPop(engine::GameObject* window) {
    if (!window) return;
    if (engine::Animator* animator = window->GetComponent<engine::Animator>()) animator->Play("Pop");
}

// Each tier has its own claim entry: index 3 gives the prefix followed by "3". Reordering tiers
// would therefore move stored claims to other rewards.
std::string ClaimedKey(int index) {
    return HiddenObjectBattlePass::kClaimedKeyPrefix + std::to_string(index);
}

} // namespace

// ---- start ----

void HiddenObjectBattlePass::Init(HiddenObjectsController* controller) {
    // Must come before _controller is replaced, because the listener id belongs to the old
    // controller's event. It also keeps a second Init from counting each find twice.
    Unsubscribe();
    _controller = controller ? engine::Ref<HiddenObjectsController>(controller)
                             : engine::Ref<HiddenObjectsController>();
    const HiddenObjectsData* data = controller ? controller->HiddenObjectsDataAsset() : nullptr;
    _handler = data ? data->BPHandler() : nullptr;
    if (!_handler || _handler->TierCount() == 0) {
        engine::Debug::LogWarning(
            "HiddenObjectBattlePass: the hunt has no reward track tiers; the track stays empty");
        // A null handler is the mark of an empty track: TierCountSafe then returns 0, finds are
        // not counted and claims stop at the range check.
        _handler = nullptr;
        return;
    }
    CreateTabs();

    const int n = _handler->TierCount();
    _totalCollectedCount = engine::PlayerPrefs::GetInt(kTotalFoundKey, 0);
    if (_totalCollectedCount < 0) {
        engine::Debug::LogWarning("HiddenObjectBattlePass: stored finds " +
                                  std::to_string(_totalCollectedCount) + " read as 0");
        _totalCollectedCount = 0;
    }
    // With no stored level, it is worked out from the stored finds, so levels already reached are
    // not announced as new on the next find.
    if (!engine::PlayerPrefs::HasKey(kLevelKey)) {
        _level = CalculateCurrentLevel(_totalCollectedCount);
        StoreFlushed(kLevelKey, _level);
    } else {
        _level = engine::PlayerPrefs::GetInt(kLevelKey, -1);
        // A level from a longer or shorter track must not index past the tiers.
        if (_level < 0 || _level >= n) {
            // With 5 tiers a stored 7 becomes 4 and a negative value becomes 0. Only the value in
            // memory changes here; the stored one is written again at the next level-up.
            const int clamped = std::clamp(_level, 0, n - 1);
            engine::Debug::LogWarning("HiddenObjectBattlePass: stored level " + std::to_string(_level) +
                                      " is outside the track; read as " + std::to_string(clamped));
            _level = clamped;
        }
    }

    RefreshAllTabs();
    engine::Ref<HiddenObjectBattlePass> self(this);
    // The callback holds a Ref and checks it on each call instead of capturing a bare this. The
    // returned id is kept because Unsubscribe needs it.
    _foundListener = controller->OnHiddenObjectFound.AddListener([self](int type) {
        if (HiddenObjectBattlePass* track = self.get()) track->OnHiddenObjectFound(type);
    });
    // Starts at 1 because the starting tier has nothing to claim. The tabs were newly made by
    // CreateTabs, so each gets a single claim listener, and the later tab Init calls in
    // RefreshAllTabs leave it in place.
    for (size_t i = 1; i < _tabs.size(); ++i) {
        HiddenObjectBPTab* tab = _tabs[i].get();
        if (!tab) continue;
        const int index = static_cast<int>(i);
        tab->OnCollectClicked.AddListener([self, index] {
            if (HiddenObjectBattlePass* track = self.get()) track->TryClaimReward(index);
        });
    }
}

// Rebuilds the tabs from the template, one per tier and in tier order, so that an index into _tabs
// is also the tier index. Claims and refreshes rely on that match. _handler must be set before the
// call.
void HiddenObjectBattlePass::CreateTabs() {
    for (const engine::Ref<HiddenObjectBPTab>& ref : _tabs)
        if (HiddenObjectBPTab* old = ref.get()) engine::Object::Destroy(&old->gameObject());
    _tabs.clear();
    const HiddenObjectsData* data = _controller ? _controller->HiddenObjectsDataAsset() : nullptr;
    const engine::GameObject* tabTemplate = data ? data->_hiddenObjectBPTabPrefab.get() : nullptr;
    if (!tabTemplate) {
        engine::Debug::LogWarning("HiddenObjectBattlePass: no tab template; the track window shows no tiers");
        return;
    }
    for (int i = 0; i < _handler->TierCount(); ++i) {
        engine::GameObject* copy = engine::Instantiate(*tabTemplate, _contentParent.get());
        HiddenObjectBPTab* tab = copy ? copy->GetComponent<HiddenObjectBPTab>() : nullptr;
        if (!tab) {
            engine::Debug::LogWarning("HiddenObjectBattlePass: the tab template has no HiddenObjectBPTab");
            if (copy) engine::Object::Destroy(copy);
            _tabs.clear();
            return;
        }
        // Makes the copy visible even if the template is stored inactive.
        copy->SetActive(true);
        const BattlePassTier* tier = _handler->GetTier(i);
        tab->Init(i, tier ? tier->Reward.get() : nullptr);
        _tabs.emplace_back(tab);
    }
}

// Can be called repeatedly: an id of 0 means no listener, and the id is reset even when the
// controller is already gone.
void HiddenObjectBattlePass::Unsubscribe() {
    if (HiddenObjectsController* controller = _controller.get(); controller && _foundListener != 0)
        controller->OnHiddenObjectFound.RemoveListener(_foundListener);
    _foundListener = 0;
}

void HiddenObjectBattlePass::OnDestroy() {
    Unsubscribe();
}

// ---- counting ----

int HiddenObjectBattlePass::TierCountSafe() const {
    return _handler ? _handler->TierCount() : 0;
}

// Checks the range itself instead of using GetTier, so that sums and refreshes can ask past either
// end without logging a warning. Such an index counts as 0 finds.
int HiddenObjectBattlePass::RequiredOf(int index) const {
    if (!_handler || index < 0 || index >= _handler->TierCount()) return 0;
    return _handler->_tiers[static_cast<size_t>(index)].RequiredFoundCount;
}

// Adds the counts of the tiers below index, tier 0 included. With counts 0, 3 and 5, index 2 gives
// 3 and index 3 gives 8.
int HiddenObjectBattlePass::FoundBefore(int index) const {
    int before = 0;
    for (int i = 0; i < index && i < TierCountSafe(); ++i)
        before += RequiredOf(i);
    return before;
}

// Finds that fall to this tier once the lower ones are filled. With counts 0, 3 and 5 and 7 finds,
// tier 1 has 3 of 3 and tier 2 has 4 of 5. The inner max keeps the upper bound from dropping below
// 0, which std::clamp requires.
int HiddenObjectBattlePass::ProgressOf(int index) const {
    return std::clamp(_totalCollectedCount - FoundBefore(index), 0, std::max(0, RequiredOf(index)));
}

bool HiddenObjectBattlePass::IsClaimed(int index) {
    return engine::PlayerPrefs::GetInt(ClaimedKey(index), 0) == 1;
}

// Without a handler the requirement is 0, so any count from 0 up reads as full.
bool HiddenObjectBattlePass::IsFull() const {
    return _totalCollectedCount >= (_handler ? _handler->TotalRequiredFoundCount() : 0);
}

// Spends the finds tier by tier from index 1 and stops at the first tier it cannot pay for. With
// counts 0, 3 and 5, 7 finds pay for tier 1 and leave 4, which gives level 1; 8 finds give level
// 2.
int HiddenObjectBattlePass::CalculateCurrentLevel(int found) const {
    int left = found;
    int level = 0;
    for (int i = 1; i < TierCountSafe(); ++i) {
        const int required = RequiredOf(i);
        if (required > left) break;
        left -= required;
        ++level;
    }
    return level;
}

void HiddenObjectBattlePass::OnHiddenObjectFound(int typeIndex) {
    if (!_handler) {
        engine::Debug::LogWarning(
            "HiddenObjectBattlePass: a find before the track has its tiers; not counted");
        return;
    }
    ++_totalCollectedCount;
    // Stored before windows, tutorial and analytics run, so the find is kept whatever they do.
    StoreFlushed(kTotalFoundKey, _totalCollectedCount);

    // The last find needed ends the counting: the listener goes first, then the track window opens
    // with the win screen on it. The rest of the method still runs, so this find also updates the
    // level, the report and the tabs.
    if (_totalCollectedCount >= _handler->TotalRequiredFoundCount()) {
        Unsubscribe();
        OpenBPWindow();
        Show(_winScreen, true);
        PlayPop(_winScreen.get());
        AnalyticController::PopupAction(OfferType::hiddenObjectBattlePassWin, PopupOpenType::auto_,
                                        PopupEntryPoint::windowUI, PopupActionType::open);
    }
    const int level = CalculateCurrentLevel(_totalCollectedCount);
    // Compares with the level held so far, so the red sign and the tutorial step come only on a
    // find that raises it. The sign is hidden again in GiveReward.
    if (level > _level) {
        Show(_redSignBtn, true);
        if (TutorialManager* tutorial = TutorialManager::Instance.get())
            tutorial->TriggerStep("HiddenObjects_Tut_RedSign");
        _level = level;
        StoreFlushed(kLevelKey, _level);
    }
    std::string rewardName;
    int rewardAmount = 0;
    // Past the last tier GetTier returns null, and the report goes out with an empty name and
    // amount 0. With 5 tiers that happens from level 3 on.
    if (const BattlePassTier* next = _handler->GetTier(_level + 2); next && next->Reward) {
        rewardName = next->Reward->RewardName();
        rewardAmount = next->Reward->GetAmount();
    }
    AnalyticController::HiddenObjectProgress(typeIndex, _level + 1, _totalCollectedCount, rewardName,
                                             rewardAmount);
    // Comes last because the tabs and the counter are drawn from the updated total and _level.
    RefreshAllTabs();
}

void HiddenObjectBattlePass::RefreshAllTabs() {
    const int n = TierCountSafe();
    if (n == 0) return;
    const int level = std::clamp(_level, 0, n - 1);
    // Finds made since the current level was reached. With counts 0, 3 and 5, 7 finds and level 1,
    // this is 7 - 3 = 4; the counter then reads "4/5", the slider stands at 0.8 and the level
    // labels show 2 and 3.
    const int leftOver = _totalCollectedCount - (FoundBefore(level + 1) - RequiredOf(0));
    // On the last level there is no next tier, so the index stays on the last one and the max
    // holder is shown in place of the main one.
    const int next = std::min(level + 1, n - 1);
    const int nextCount = RequiredOf(next);
    // A next tier that asks for nothing fills the bar, which also avoids a division by zero.
    if (engine::Slider* slider = _counterSlider.get())
        slider->SetValue(
            nextCount < 1
                ? 1.0f
                : std::clamp(static_cast<float>(leftOver) / static_cast<float>(nextCount), 0.0f, 1.0f));
    SetLabel(_counterUI, std::to_string(leftOver) + "/" + std::to_string(nextCount));
    SetLabel(_currentLevelText, std::to_string(level + 1));
    SetLabel(_nextLevelText, std::to_string(next + 1));
    Show(_mainSliderHolder, level < n - 1);
    Show(_maxSliderHolder, level >= n - 1);

    // Tabs come in blocks of ten so that the list stays short early on.
    const int visible = std::min(n, ((level + 1) / 10) * 10 + 10);
    for (size_t i = 0; i < _tabs.size(); ++i) {
        HiddenObjectBPTab* tab = _tabs[i].get();
        if (!tab) continue;
        const int index = static_cast<int>(i);
        tab->gameObject().SetActive(index < visible);
        if (index >= visible) continue;
        const int required = RequiredOf(index);
        const int progress = ProgressOf(index);
        const BattlePassTier* tier = _handler->GetTier(index);
        // Fills the tab before SetStatus and SetInteractable, which depend on its level index.
        tab->Init(index, tier ? tier->Reward.get() : nullptr);
        const bool claimed = IsClaimed(index);
        const bool reached = progress >= required;
        // A stored claim wins over progress, so a collected tier stays collected even if its
        // required count is raised later.
        const TabState state = claimed ? TabState::Claimed : reached ? TabState::Unclaimed : TabState::Locked;
        tab->SetStatus(
            state, required <= 0 ? 1.0f : static_cast<float>(progress) / static_cast<float>(required), true);
        // Agrees with the Unclaimed state above, so this second write to the claim holder does not
        // undo SetStatus.
        tab->SetInteractable(reached && !claimed);
    }
}

// ---- claims ----

void HiddenObjectBattlePass::TryClaimReward(int index) {
    const std::string text = "<color=yellow>TryClaimReward(" + std::to_string(index) + ")";
    engine::Debug::Log(text + "</color>");
    if (index < 0 || index >= TierCountSafe()) return;
    engine::Debug::Log(text + "1</color>");
    if (IsClaimed(index)) return;
    engine::Debug::Log(text + "2</color>");
    if (ProgressOf(index) < RequiredOf(index)) return;
    engine::Debug::Log(text + "3</color>");
    if (!HasRewardManager()) return;
    // The claim is stored before the reward is given, so a repeated click stops at IsClaimed and
    // cannot pay twice.
    StoreFlushed(ClaimedKey(index).c_str(), 1);
    GiveReward(index, true);
    if (index < static_cast<int>(_tabs.size()))
        if (HiddenObjectBPTab* tab = _tabs[static_cast<size_t>(index)].get()) {
            // Updates just this tab and leaves its bar as it was, since a claim changes neither
            // the finds nor the level.
            tab->SetStatus(TabState::Claimed, 0.0f, false);
            tab->SetInteractable(false);
        }
}

bool HiddenObjectBattlePass::HasRewardManager() {
    // Without it a claim would be stored and its reward lost, so the claim waits.
    if (RewardManager::Instance) return true;
    engine::Debug::LogError("HiddenObjectBattlePass: no RewardManager in the level; rewards stay unclaimed");
    return false;
}

void HiddenObjectBattlePass::GiveReward(int index, bool flyIcons) {
    const BattlePassTier* tier = _handler ? _handler->GetTier(index) : nullptr;
    BaseReward* reward = tier ? tier->Reward.get() : nullptr;
    engine::RectTransform* start = nullptr;
    // Only a plain currency reward has icons that fly to a counter.
    if (flyIcons && reward && typeid(*reward) == typeid(CurrencyReward) &&
        index < static_cast<int>(_tabs.size()))
        if (const HiddenObjectBPTab* tab = _tabs[static_cast<size_t>(index)].get())
            start = tab->RewardImageRectTransform();
    if (RewardManager* rewards = RewardManager::Instance.get())
        rewards->GiveReward(reward, TransactionCategories::HiddenObject,
                            TransactionSources::hiddenObjectBattlePass, start);
    // With flyIcons false the reward is given quietly: no haptics, sounds or claim report, and the
    // red sign stays as it is.
    if (!flyIcons) return;
    GUIManager::Haptic();
    SoundManager::Play(&SoundManager::buttonClick, true);
    SoundManager::Play(&SoundManager::reward);
    Show(_redSignBtn, false);
    AnalyticController::PopupAction(OfferType::hiddenObjectBattlePassMain, PopupOpenType::requiredClick,
                                    PopupEntryPoint::windowUI, PopupActionType::claimReward);
}
