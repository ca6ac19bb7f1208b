#pragma once
// The hidden-objects reward track and its window: finds, level and claims under global keys.
// Every find counts; reached tiers are claimed one by one in the window or all at once when it
// closes; at the track's total the win screen shows and the hunt offers no more searches.

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/time/Sequence.h"

#include <cstdint>
#include <string>
#include <vector>

class HiddenObjectBPHandler;
class HiddenObjectBPTab;
class HiddenObjectsController;
class ScrollToCurrentItem;

namespace engine {
class GameObject;
class Slider;
class Text;
class Transform;
} // namespace engine

class HiddenObjectBattlePass : public engine::Behaviour {
public:
    // Global keys, flushed on every write.
    static constexpr const char* kTotalFoundKey = "HiddenObjects_TotalFound";
    static constexpr const char* kLevelKey = "HiddenObjectsBP_Level"; // absent: -1
    static constexpr const char* kClaimedKeyPrefix = "HiddenObjectsBP_Claimed_";

    engine::Event<> OnBPWindowClose; // raised when the track window closes

    // ---- level data ----
    engine::Ref<engine::Text> _counterUI; // "{left over}/{next tier's count}"
    engine::Ref<engine::Slider> _counterSlider;
    engine::Ref<engine::Transform> _contentParent; // the tabs' parent
    engine::Ref<engine::Text> _currentLevelText;
    engine::Ref<engine::Text> _nextLevelText;
    engine::Ref<engine::GameObject> _rewardWindowHolderUI; // the window; its Animator plays "Pop"
    engine::Ref<engine::GameObject> _mainSliderHolder;     // the counter below the last level
    engine::Ref<engine::GameObject> _maxSliderHolder;      // the counter at the last level
    engine::Ref<engine::GameObject> _winScreen;            // its Animator plays "Pop"
    engine::Ref<engine::GameObject> _redSignBtn;           // on the hunt's button
    engine::Ref<ScrollToCurrentItem> _scrollToCurrentItem;

    // ---- state ----
    int32_t _totalCollectedCount = 0;
    int32_t _level = 0; // stored level, 0-based
    std::vector<engine::Ref<HiddenObjectBPTab>> _tabs;
    engine::Ref<HiddenObjectsController> _controller;
    HiddenObjectBPHandler* _handler = nullptr; // owned by the asset database

    // Called by the hunt when the level's load completes outside collectibles events. Without the
    // hunt's asset or its tiers it logs a warning and the track stays empty.
    void Init(HiddenObjectsController* controller);
    // The finds reach the track's total.
    bool IsFull() const;

    // A find of an object of the given type (subscribed to the hunt's notice).
    void OnHiddenObjectFound(int typeIndex);
    // The number of tiers from tier 1 on that `found` finds cover, 0..TierCount-1.
    int CalculateCurrentLevel(int found) const;
    void RefreshAllTabs();
    // Gives tier `index`'s reward once it is reached and unclaimed; otherwise nothing changes.
    void TryClaimReward(int index);
    void OpenBPWindow();

    // ---- level-data handlers ----
    void _OpenBPWindow();
    void _CloseBPWindow();
    void _CloseWinScreen();
    // Developer actions.
    void _DebugOnHiddenObjectFound();
    void DebugAdvanceToNextLevel();

    void OnDestroy() override;

private:
    int TierCountSafe() const;
    int RequiredOf(int index) const;
    // c0 + ... + c(index - 1).
    int FoundBefore(int index) const;
    // The finds tier `index` has of its own count (0..c(index)).
    int ProgressOf(int index) const;
    static bool IsClaimed(int index);
    static bool HasRewardManager();
    void GiveReward(int index, bool flyIcons);
    void CreateTabs();
    void Unsubscribe();
    engine::Sequence ScrollLater(int targetIndex);

    uint64_t _foundListener = 0;
};
