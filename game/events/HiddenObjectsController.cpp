/*
 * Drives the hunt from the save's load to the end of a search, as two one-second clocks that take
 * turns. Once loading completes outside a collectibles event, it listens to the celebrity notices;
 * a celebrity's stop then starts either the long countdown or, after a forced start, the search
 * itself. StartSearch is the common entry for the countdown's end, the forced case and the
 * tutorial's window closing; it places an object and starts the search clock, whose end removes
 * the object. isSearching and countdownId_ are the shared guards that keep the clocks from
 * overlapping, so they must be updated in step with the coroutines.
 */
#include "game/events/HiddenObjectsController.h"

#include "game/events/GC_Data_Holder.h"
#include "game/events/GC_TargetScenePoint.h"
#include "game/events/HiddenObject.h"
#include "game/events/HiddenObjectBattlePass.h"
#include "game/player/PlayerController.h"
#include "game/state/AnalyticController.h"
#include "game/state/EconomicManager.h"
#include "game/state/Formatting.h"
#include "game/state/SaveLoadSystem.h"
#include "game/state/SoundManager.h"
#include "game/state/TutorialManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Locale.h"
#include "game/venue/CelebrityAIController.h"
#include "game/venue/CelebrityPoolManager.h"
#include "game/venue/CinemaHallsManager.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"
#include "platform/core/Transform.h"
#include "platform/level/Instantiate.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/present/Animator.h"
#include "platform/services/Random.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace {

// The reward track's global keys, read for the search's analytics (the track may be absent).
constexpr const char* kTotalFoundKey = "HiddenObjects_TotalFound";
constexpr const char* kTrackLevelKey = "HiddenObjectsBP_Level";

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get()) o->SetActive(active);
}

void HintPopup(PopupActionType action) {
    AnalyticController::PopupAction(OfferType::hiddenObjectHint, PopupOpenType::auto_,
                                    PopupEntryPoint::automatic, action);
}

} // namespace

void HiddenObjectsController::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins);
}

void HiddenObjectsController::Start() {
    SaveLoadSystem* saves = SaveLoadSystem::instance.get();
    if (!saves) {
        engine::Debug::LogWarning(
            "[HiddenObjectsController] No SaveLoadSystem in the level; the hunt stays off.");
        return;
    }
    // The listeners hold a Ref and test it before the call, so a notice that arrives after this
    // object is destroyed does nothing.
    engine::Ref<HiddenObjectsController> self(this);
    loadListener_ = saves->OnLoadComplete.AddListener([self] {
        if (self) self->OnLoadComplete();
    });
}

// An id of 0 means no listener was added. Each source is looked up again because it may have been
// destroyed first, and the ids are reset so that a repeated call removes nothing twice.
void HiddenObjectsController::OnDestroy() {
    if (loadListener_ != 0)
        if (SaveLoadSystem* saves = SaveLoadSystem::instance.get())
            saves->OnLoadComplete.RemoveListener(loadListener_);
    loadListener_ = 0;
    Unsubscribe();
    if (bpCloseListener_ != 0)
        if (HiddenObjectBattlePass* track = _hiddenObjectBattlePass.get())
            track->OnBPWindowClose.RemoveListener(bpCloseListener_);
    bpCloseListener_ = 0;
}

bool HiddenObjectsController::IsEnyGCEventReady() const {
    GC_Data_Holder* holder = _gcDataHolder.get();
    return holder && holder->IsAnyEventReady();
}

void HiddenObjectsController::OnLoadComplete() {
    // Keeps a second load notice from subscribing again, which would overwrite the stored ids and
    // leave the first listeners impossible to remove.
    if (huntEnabled_) return;
    if (IsEnyGCEventReady()) return; // off for this visit of the level
    huntEnabled_ = true;
    Subscribe();
    if (HiddenObjectBattlePass* track = _hiddenObjectBattlePass.get()) track->Init(this);
}

// A source that does not exist at this moment is skipped and its id stays 0; there is no later
// attempt, so both must be published before the load completes.
void HiddenObjectsController::Subscribe() {
    engine::Ref<HiddenObjectsController> self(this);
    if (CelebrityAIController* arrivals = CelebrityAIController::instance.get())
        forceListener_ = arrivals->OnForceCelebrityStart.AddListener([self](bool forced) {
            if (self) self->OnForceCelebrityStart(forced);
        });
    if (CelebrityPoolManager* pool = CelebrityPoolManager::instance.get())
        stopListener_ = pool->OnCelebrityStop.AddListener([self] {
            if (self) self->OnCelebrityStop();
        });
}

void HiddenObjectsController::Unsubscribe() {
    if (forceListener_ != 0)
        if (CelebrityAIController* arrivals = CelebrityAIController::instance.get())
            arrivals->OnForceCelebrityStart.RemoveListener(forceListener_);
    if (stopListener_ != 0)
        if (CelebrityPoolManager* pool = CelebrityPoolManager::instance.get())
            pool->OnCelebrityStop.RemoveListener(stopListener_);
    forceListener_ = stopListener_ = 0;
}

bool HiddenObjectsController::IsTrackFull() {
    HiddenObjectBattlePass* track = _hiddenObjectBattlePass.get();
    if (track) return track->IsFull();
    // CanEnableSpawning asks at each celebrity stop that reaches it, so the flag limits the
    // warning to one per controller.
    if (!warnedNoTrack_) {
        warnedNoTrack_ = true;
        engine::Debug::LogWarning("[HiddenObjectsController] No reward track set; it counts as not full.");
    }
    return false;
}

bool HiddenObjectsController::CanEnableSpawning() {
    // The bound is exclusive: mission 57 does not qualify, 58 does.
    const bool isMission = AnalyticController::GetMissionID() > kMinMission;
    const CinemaHallsManager* halls = CinemaHallsManager::instance.get();
    // Without a halls manager the count is 0, which fails the test below just as a single
    // reachable place does.
    const size_t places = halls ? halls->GetReachableTargetScenePointsForHiddenObjects().size() : 0;
    const bool isEnoughHalls = places > 1;
    const bool isFull = IsTrackFull();
    // The three conditions are worked out beforehand, without short-circuiting, so the log shows
    // every one of them even when the first already fails.
    const bool result = isMission && isEnoughHalls && !isFull;
    engine::Debug::Log(std::string(" [HiddenObjectsController] CanEnableSpawning(): isMission52 = ") +
                       BoolText(isMission) + ", isEnoughHalls = " + BoolText(isEnoughHalls) +
                       ", isFull = " + BoolText(isFull) + " in total " + BoolText(result));
    return result;
}

void HiddenObjectsController::OnCelebrityStop() {
    if (IsEnyGCEventReady() || !CanEnableSpawning()) return;
    // Comes before the clock check, so the button is shown even when a running clock makes the
    // rest of this method do nothing.
    SetActive(_btnHolderUI, true);
    // One clock at a time: a stop during a countdown or a search leaves both as they are.
    if (IsCountingDown() || isSearching) return;
    // _isForce holds the value of the latest start notice. After a forced start the countdown is
    // skipped, but only once the tutorial key exists; the very first stop goes through the
    // tutorial and the countdown instead.
    if (_isForce && engine::PlayerPrefs::HasKey(PREFS_KEY_TUT)) {
        StartSearch();
        return;
    }
    if (!engine::PlayerPrefs::HasKey(PREFS_KEY_TUT)) {
        if (TutorialManager* tutorial = TutorialManager::Instance.get()) tutorial->TriggerStep(PREFS_KEY_TUT);
        // Written even when there is no tutorial manager, so the first-time branch runs once per
        // stored key and later stops go straight to the clocks.
        engine::PlayerPrefs::SetInt(PREFS_KEY_TUT, 1);
        _isUsedTutorial = true;
        ConnectTutorialCycle();
    }
    // In the tutorial cycle this countdown runs as a fallback: closing the track window ends it
    // early through StartSearch, and if the window is not closed the search begins when the time
    // runs out.
    Respawn();
}

void HiddenObjectsController::OnForceCelebrityStart(bool isForceStart) {
    engine::Debug::Log(std::string("<color=yellow>OnForceCelebrityStart(") + BoolText(isForceStart) +
                       ")</color>");
    _isForce = isForceStart;
    // A forced start during a countdown cancels it. Since IsCountingDown() is then false, the
    // following stop passes its clock check and starts the search directly. A start that is not
    // forced leaves the countdown running.
    if (!isForceStart || !IsCountingDown()) return;
    StopCountdown();
    if (engine::Text* label = _btnTimerUI.get()) {
        const std::string text = Locale::TranslatedText(kForcedCountdownText);
        // A missing translation comes back as kNoKey; the label is emptied so that the marker is
        // not shown to the player.
        label->SetText(text == Locale::kNoKey ? std::string() : text);
    }
}

// The tutorial cycle starts its search as soon as the track window closes; the link is made here
// because nothing else ties the window's closing to the hunt.
void HiddenObjectsController::ConnectTutorialCycle() {
    HiddenObjectBattlePass* track = _hiddenObjectBattlePass.get();
    // A non-zero id means the link exists already; adding another would lose the first id.
    if (!track || bpCloseListener_ != 0) return;
    engine::Ref<HiddenObjectsController> self(this);
    bpCloseListener_ = track->OnBPWindowClose.AddListener([self] {
        if (self) self->OnBPWindowClose();
    });
}

void HiddenObjectsController::OnBPWindowClose() {
    if (!_isUsedTutorial) return;
    // The flag and the listener are both dropped before the search starts, so later closings of
    // the track window do not start searches. If a search is already running, StartSearch ignores
    // this call.
    _isUsedTutorial = false;
    if (bpCloseListener_ != 0)
        if (HiddenObjectBattlePass* track = _hiddenObjectBattlePass.get())
            track->OnBPWindowClose.RemoveListener(bpCloseListener_);
    bpCloseListener_ = 0;
    StartSearch();
}

// ---- the two clocks ----

void HiddenObjectsController::Respawn() {
    if (IsCountingDown() || isSearching) return;
    SetActive(_btnTimerHolderUI, true);
    // Set before the coroutine is started, because the sequence reads the remaining seconds in its
    // first step.
    _currentSpawnSeconds = SPAWN_INTERVAL_SECONDS;
    countdownId_ = StartCoroutine(TimerToRespawn());
}

// Ticks keep to whole seconds from the start, so frame rounding does not stretch the clocks.
engine::Sequence HiddenObjectsController::TimerToRespawn() {
    // The first decrement happens at once: from 450 the label shows 449 at the start and 0 after
    // 449 seconds, and the search begins at 450 seconds.
    float nextTick = engine::Time::time;
    while (true) {
        if (_currentSpawnSeconds <= 0) {
            // Cleared before StartSearch, which calls StopCountdown; with the id still set, the
            // sequence would be asked to stop itself while running.
            countdownId_ = {};
            StartSearch();
            co_return;
        }
        --_currentSpawnSeconds;
        if (engine::Text* label = _btnTimerUI.get())
            label->SetText(Formatting::FormatTime(_currentSpawnSeconds));
        nextTick += COLLECT_TIMER_TICK;
        // Waits for what is left until the planned tick, not a full second. Started at 100.0 and
        // resumed late at 101.02, it next aims at 102.0 and waits 0.98.
        co_await engine::Seconds(nextTick - engine::Time::time);
    }
}

void HiddenObjectsController::StopCountdown() {
    if (countdownId_) StopCoroutine(countdownId_);
    // Emptying the id is what makes IsCountingDown() false; stopping the coroutine alone would
    // leave later stops blocked.
    countdownId_ = {};
}

void HiddenObjectsController::StopSearchClock() {
    if (searchId_) StopCoroutine(searchId_);
    searchId_ = {};
}

void HiddenObjectsController::StartSearch() {
    if (isSearching) return;
    // Set before the object is placed, so a call arriving while the search is being prepared
    // returns at the guard above.
    isSearching = true;
    SetActive(_btnTimerHolderUI, false);
    StopCountdown();
    if (!SpawnHiddenObject()) {
        // The countdown is already stopped here, so after a failed placement neither clock runs
        // and the hunt rests until the next celebrity stop.
        isSearching = false;
        return;
    }
    // Not null: SpawnHiddenObject returns true only after it has stored the new object here.
    const HiddenObject* object = _currentHiddenObject.get();
    AnalyticController::HiddenObjectStarted(object->TypeIndex(),
                                            engine::PlayerPrefs::GetInt(kTrackLevelKey, -1),
                                            engine::PlayerPrefs::GetInt(kTotalFoundKey, 0));
    SetActive(_windowHolderUI, true);
    HintPopup(PopupActionType::open);
    if (EconomicManager::GetBalanceByType(CurrencyType::coupons) <= 0) {
        // RvAvailable takes no arguments, so the static fields describing the placement are filled
        // in before the call.
        AnalyticController::area_Rv = TransactionSources::None;
        AnalyticController::location_Rv = kHintPlacement;
        AnalyticController::locationDetailed_Rv = "HiddenObjects: Help finds";
        AnalyticController::RvAvailable();
    }
    GUIManager::Haptic();
    SoundManager::Play(&SoundManager::dropItem);
    _currentCollectWindowSeconds = COLLECT_WINDOW_SECONDS;
    if (engine::Image* fill = _windowTimerFillerUI.get()) fill->SetFillAmount(1.0f);
    searchId_ = StartCoroutine(TimerForSearch());
}

engine::Sequence HiddenObjectsController::TimerForSearch() {
    float nextTick = engine::Time::time;
    while (true) {
        if (_currentCollectWindowSeconds <= 0) {
            // Cleared first because the sequence is about to end by itself and there is nothing
            // left to stop.
            searchId_ = {};
            ShowLowTime(false);
            DeleteCurrentHiddenObject();
            // Lowered last, so calls made during the removal still see a search running. No
            // countdown follows from here; the next celebrity stop starts one.
            isSearching = false;
            co_return;
        }
        --_currentCollectWindowSeconds;
        if (engine::Text* label = _windowTimerUI.get()) {
            label->SetText(Formatting::FormatTime(_currentCollectWindowSeconds));
            // Restores the normal colour, which a previous search's last seconds may have changed.
            // From 10 down the colour is left alone.
            if (_currentCollectWindowSeconds > 10) label->color = engine::Color::white;
        }
        // Called on each tick: false keeps the low-time object hidden down to 11 seconds, and true
        // from 10 to 0 shows it and plays its animation again every second.
        ShowLowTime(_currentCollectWindowSeconds <= 10);
        // The casts matter, as whole-number division would give 0 for every value below 60. The
        // first tick sets 59 / 60, about 0.98.
        if (engine::Image* fill = _windowTimerFillerUI.get())
            fill->SetFillAmount(static_cast<float>(_currentCollectWindowSeconds) /
                                static_cast<float>(COLLECT_WINDOW_SECONDS));
        nextTick += COLLECT_TIMER_TICK;
        co_await engine::Seconds(nextTick - engine::Time::time);
    }
}

void HiddenObjectsController::ShowLowTime(bool on) {
    if (engine::Animator* anim = _timerLowAnim.get()) {
        // The object is switched only on a change, and before Play, so the animation is requested
        // on an active object.
        if (anim->gameObject().activeSelf() != on) anim->gameObject().SetActive(on);
        if (on) anim->Play("Low");
    }
}

// ---- placing and removing ----

bool HiddenObjectsController::SpawnHiddenObject() {
    const HiddenObjectsData* data = _hiddenObjectsData.get();
    _allHiddenObjects.clear();
    if (data)
        for (engine::GameObject* prefab : data->Get5RandomHiddenObjects())
            _allHiddenObjects.emplace_back(prefab);

    std::vector<GC_TargetScenePoint*> all;
    if (const CinemaHallsManager* halls = CinemaHallsManager::instance.get())
        all = halls->GetReachableTargetScenePointsForHiddenObjects();
    std::vector<GC_TargetScenePoint*> places;
    for (GC_TargetScenePoint* p : all) {
        const bool used =
            std::any_of(_usedGcTargetScenePoints.begin(), _usedGcTargetScenePoints.end(),
                        [p](const engine::Ref<GC_TargetScenePoint>& u) { return u.get() == p; });
        if (!used) places.push_back(p);
    }
    // When every reachable place has been used, the series restarts with all of them. With three
    // places, the fourth search may choose any, including the one just used. If nothing is
    // reachable the list stays empty and the check below stops the search.
    if (places.empty()) {
        _usedGcTargetScenePoints.clear();
        places = all;
    }

    std::vector<engine::GameObject*> candidates;
    // The type series restarts when it is as long as the current draw: with 5 templates per draw,
    // five successful placements fill it and the sixth search has all five types open again.
    if (_spawnedHiddenObjectsTypes.size() == _allHiddenObjects.size()) _spawnedHiddenObjectsTypes.clear();
    for (const engine::Ref<engine::GameObject>& ref : _allHiddenObjects) {
        engine::GameObject* prefab = ref.get();
        // Templates that are gone or have no HiddenObject component are passed over, since neither
        // a type nor a picture could be read from them.
        const HiddenObject* hidden = prefab ? prefab->GetComponent<HiddenObject>() : nullptr;
        if (!hidden) continue;
        if (std::find(_spawnedHiddenObjectsTypes.begin(), _spawnedHiddenObjectsTypes.end(), hidden->Type()) !=
            _spawnedHiddenObjectsTypes.end())
            continue;
        candidates.push_back(prefab);
    }
    if (candidates.empty() || places.empty()) {
        engine::Debug::LogWarning(
            std::string("[HiddenObjectsController] No ") +
            (candidates.empty() ? "hidden-object template" : "place for hidden objects") +
            " to choose from; no search starts.");
        return false;
    }

    // The check above guarantees at least one entry in each list, so neither random range is
    // empty.
    engine::GameObject* prefab =
        candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    GC_TargetScenePoint* place =
        places[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(places.size())))];
    engine::Transform* point = place->HiddenObjectRandomSpawnPlace();
    if (!point) {
        engine::Debug::LogWarning("[HiddenObjectsController] The place " + place->gameObject().name() +
                                  " has no path points; no search starts.");
        return false;
    }
    engine::GameObject* copy = engine::Instantiate(*prefab, point->position(), point->rotation(), point);
    HiddenObject* hidden = copy ? copy->GetComponent<HiddenObject>() : nullptr;
    if (!hidden) return false;
    // Makes the copy visible even when its template is stored inactive.
    copy->SetActive(true);
    hidden->_hiddenObjectsController = engine::Ref<HiddenObjectsController>(this);
    _currentHiddenObject = engine::Ref<HiddenObject>(hidden);
    if (engine::Image* picture = _windowObjectUI.get()) picture->sprite = hidden->Sprite();
    // Type and place are recorded only after the copy exists, so a failed attempt uses up neither
    // of them.
    _spawnedHiddenObjectsTypes.push_back(hidden->Type());
    _usedGcTargetScenePoints.emplace_back(place);
    return true;
}

// Can be called without a current object: the window is still hidden and the closing reported,
// while the steps that need an object are skipped. It does not touch isSearching or the search
// clock; the caller has to end those.
void HiddenObjectsController::DeleteCurrentHiddenObject() {
    SetActive(_windowHolderUI, false);
    SetActive(_celebrityRewardsHolderUI, true);
    if (HiddenObject* current = _currentHiddenObject.get()) {
        // Destroys the whole placed object and not just its component; the reference is emptied
        // below so that a second call finds nothing to remove.
        engine::Object::Destroy(&current->gameObject());
        if (PlayerController* player = PlayerController::instance.get()) player->DeactivateTutorialPath();
        SetActive(_adsHintHolder, true);
        _currentHiddenObject = {};
    }
    HintPopup(PopupActionType::close);
}
