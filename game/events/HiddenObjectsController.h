#pragma once
// The level's hidden-objects hunt: after a celebrity leaves, a countdown, then one object hidden
// at a place of the venue to be found within a minute; each find counts on the reward track.
//
// The hunt runs only when no collectibles event is ready as the level's load completes. One
// countdown and one search clock at a time: a celebrity stop while either runs changes nothing.
// The series of types and places placed live with the level and start empty at every load.

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/time/Sequence.h"

#include "game/events/HiddenObjectsData.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class Image;
class Text;
} // namespace engine
class GC_Data_Holder;
class GC_TargetScenePoint;
class HardCurrencyButton;
class HiddenObject;
class HiddenObjectBattlePass;

class HiddenObjectsController : public engine::Behaviour {
public:
    static constexpr int SPAWN_INTERVAL_SECONDS = 450; // the countdown before a search
    static constexpr int COLLECT_WINDOW_SECONDS = 60;  // the search window
    static constexpr float COLLECT_TIMER_TICK = 1.0f;  // both clocks, seconds of game time
    static constexpr const char* PREFS_KEY_TUT = "HiddenObjects_Tut";
    static constexpr const char* kHintPlacement = "RV_HiddenObjectsHint";
    static constexpr int kMinMission = 57;           // the hunt needs a mission above this
    static constexpr int kForcedCountdownText = 673; // shown on a countdown a summon stopped

    static inline engine::Ref<HiddenObjectsController> instance; // the last one created wins

    // ---- level data ----
    engine::Ref<HiddenObjectsData> _hiddenObjectsData;
    engine::Ref<HiddenObjectBattlePass> _hiddenObjectBattlePass; // optional: no track, never full
    engine::Ref<GC_Data_Holder> _gcDataHolder;                   // optional: no events, never ready
    engine::Ref<engine::GameObject> _btnHolderUI;
    engine::Ref<engine::GameObject> _btnTimerHolderUI;
    engine::Ref<engine::Text> _btnTimerUI;
    engine::Ref<engine::GameObject> _windowHolderUI;
    engine::Ref<engine::Text> _windowTimerUI;
    engine::Ref<engine::Image> _windowTimerFillerUI;
    engine::Ref<engine::Image> _windowObjectUI;
    engine::Ref<engine::Animator> _checkBoxAnim;
    engine::Ref<engine::Animator> _timerLowAnim; // its object shows while time runs low
    engine::Ref<engine::Animator> _tutorialWindowAnim;
    engine::Ref<engine::GameObject> _celebrityRewardsHolderUI;
    engine::Ref<engine::GameObject> _adsHintHolder;
    engine::Ref<HardCurrencyButton> hardCurrencyButton;

    // Raised with the found object's type as an int; the reward track listens.
    engine::Event<int> OnHiddenObjectFound;

    // ---- state ----
    std::vector<engine::Ref<engine::GameObject>> _allHiddenObjects; // candidates of the last draw
    std::vector<HiddenObjectType> _spawnedHiddenObjectsTypes;       // this series, in order
    std::vector<engine::Ref<GC_TargetScenePoint>> _usedGcTargetScenePoints;
    int _currentSpawnSeconds = 0;
    int _currentCollectWindowSeconds = 0;
    bool _isForce = false;
    engine::Ref<HiddenObject> _currentHiddenObject;
    bool isSearching = false; // a search window runs
    bool useTicketCur = false;
    bool _isUsedTutorial = false;

    bool IsSearching() const { return isSearching; }
    bool IsCountingDown() const { return static_cast<bool>(countdownId_); }
    bool IsHuntEnabled() const { return huntEnabled_; }
    HiddenObjectsData* HiddenObjectsDataAsset() const { return _hiddenObjectsData.get(); }

    // Any collectibles event ready now (the calendar holder's test; false without a holder).
    bool IsEnyGCEventReady() const;
    // Mission above 57, at least two places for hidden objects, and the track not full; logs the
    // three conditions and the result.
    bool CanEnableSpawning();

    // ---- flow ----
    // The save cycle's load completed: outside collectibles events, listen to the celebrity
    // notices and start the track.
    void OnLoadComplete();
    void OnCelebrityStop();
    void OnForceCelebrityStart(bool isForceStart);
    // The countdown (stopping a search clock); nothing while a countdown or a search runs.
    void Respawn();
    // Starts the search at once; nothing while one runs.
    void StartSearch();
    // Places one object from the draw; false (with a warning) when no template or place is left.
    bool SpawnHiddenObject();
    // Hides the window; removes the current object, its guide path, shows the hint offer again.
    void DeleteCurrentHiddenObject();
    // A placed object's find (its wait inside the volume passed).
    void OnHiddenObjectFoundBy(HiddenObject& found);
    void GiveHint();

    // ---- handlers bound in level data ----
    void _ShowRewardAd(bool useTicket);
    void _OnRewardAdSuccess();
    void _OnGemsClick();
    void _OnRewardGemsSuccess();
    void _OpenTutorHiddenObject();
    void _CloseTutorial();
    void OnBPWindowClose();
    void OnHiddenObjectCollected();
    void _DebugOnCelebrityStop() { OnCelebrityStop(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Sequence TimerToRespawn();
    engine::Sequence TimerForSearch();
    engine::Sequence FoundSequence(HiddenObjectType type, std::string sprite);
    void StopCountdown();
    void StopSearchClock();
    void ShowTutorialWindow();
    void ConnectTutorialCycle();
    void ShowLowTime(bool on);
    bool IsTrackFull();
    void Subscribe();
    void Unsubscribe();

    engine::SequenceId countdownId_;
    engine::SequenceId searchId_;
    bool huntEnabled_ = false;
    bool warnedNoTrack_ = false;
    engine::ListenerId loadListener_ = 0;
    engine::ListenerId stopListener_ = 0;
    engine::ListenerId forceListener_ = 0;
    engine::ListenerId bpCloseListener_ = 0;
};
