/*
 * Counts down to the next celebrity and, at zero or on a summon, takes one from the pool, sends it
 * to its seat and informs the catalogue and the paparazzi. Update drives this frame by frame and
 * works from celebrityCurrent: while it is set, the countdown stands still and the call display
 * stays hidden. SetCurrentWaitingTime picks the wait at Start and again at each attempt to bring
 * someone, so a wait is in place before the draw is made. The camera and pose handlers act on
 * celebrityCurrent too and do nothing to a character when it is empty.
 */
#include "game/venue/CelebrityAIController.h"

#include "game/events/HiddenObjectsController.h"
#include "game/player/CameraControl.h"
#include "game/state/SaveLoadSystem.h"
#include "game/ui/GUIManager.h"
#include "game/venue/CelebrityAI.h"
#include "game/venue/CelebrityCatalog.h"
#include "game/venue/CelebrityID.h"
#include "game/venue/CelebrityPoolManager.h"
#include "game/venue/CelebrityTimer.h"
#include "game/venue/PaparazziAIController.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"
#include "platform/core/Transform.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/present/Animator.h"
#include "platform/time/Time.h"

namespace {
constexpr float kCameraShowStart = 0.05f;
constexpr float kCameraShowEnd = 1.7f;
} // namespace

engine::Vector3 CelebrityAIController::CelebrityExitPosition() const {
    if (celebrityExitPosition) return celebrityExitPosition->position();
    engine::Debug::LogWarning("[CelebrityAIController] " + gameObject().name() +
                              " has no celebrityExitPosition; using its own position.");
    return transform().position();
}

void CelebrityAIController::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins);
}

void CelebrityAIController::Start() {
    SetCurrentWaitingTime();
    // The flag keeps a repeated Start from registering this object with the save system twice.
    if (!registered_) {
        registered_ = true;
        AddToSavables();
    }
}

void CelebrityAIController::Update() {
    if (purchased && !celebrityCurrent) {
        // Time is subtracted before the search check, so it also passes during a hidden-objects
        // search and can drop below zero. The search only holds back the arrival and hides the
        // call display; a wait that ran out meanwhile brings the celebrity on the first frame
        // after it.
        currentWaitingTime -= engine::Time::deltaTime;
        if (CelebrityTimer* timer = CelebrityTimer::instance.get()) timer->DisplayTime(currentWaitingTime);
        const HiddenObjectsController* hunt = HiddenObjectsController::instance.get();
        if (!hunt || !hunt->IsSearching()) {
            if (currentWaitingTime <= 0.0f)
                CheckToCreateNewCelebrity(false);
            else
                ShowCallCelebrity(true);
            // Leaving here keeps the timer visible; every other path falls through to the line
            // that hides it.
            return;
        }
    }
    ShowCallCelebrity(false);
}

void CelebrityAIController::SetCurrentWaitingTime() {
    // A notification takes precedence over the first wait and leaves IsItFirstTimePerSession
    // untouched, so the choice after it can still be the shorter first wait. The reference is
    // cleared even when there is no pool, so one notification shortens one wait.
    if (notificationCelebrityData) {
        currentWaitingTime = kNotificationWait;
        if (CelebrityPoolManager* pool = CelebrityPoolManager::instance.get())
            pool->SetNotificationCelebrityData(notificationCelebrityData.get());
        notificationCelebrityData = {};
    } else if (IsItFirstTimePerSession) {
        currentWaitingTime = spawnIntervalFirstTime;
        IsItFirstTimePerSession = false;
    } else {
        currentWaitingTime = spawnInterval;
    }
}

void CelebrityAIController::ShowCallCelebrity(bool show) {
    CelebrityTimer* timer = CelebrityTimer::instance.get();
    if (!timer) return;
    if (show) {
        timer->ShowTimer();
        timer->ShowInteractAdv();
    } else {
        timer->HideTimer();
        timer->HideInteractAdv();
    }
}

void CelebrityAIController::CheckToCreateNewCelebrity(bool isForced) {
    if (celebrityCurrent) return;
    // Listeners are called before the draw, so they also hear of attempts that end without a
    // celebrity.
    OnForceCelebrityStart.Invoke(isForced);
    // This has to precede the draw: it hands a notified celebrity to the pool, and it restarts the
    // countdown. Otherwise a failed draw at zero would be repeated on the next frame; with an
    // interval of 900 the next try comes 900 seconds later.
    SetCurrentWaitingTime();
    if (CelebrityTimer* timer = CelebrityTimer::instance.get()) {
        timer->HideTimer();
        timer->HideInteractAdv();
    }
    CelebrityPoolManager* pool = CelebrityPoolManager::instance.get();
    if (!pool) {
        engine::Debug::LogWarning("[CelebrityAIController] No celebrity pool in the level; nobody arrives.");
        return;
    }
    const engine::Vector3 start =
        celebrityStartPosition ? celebrityStartPosition->position() : transform().position();
    engine::GameObject* celebrity = pool->GetObjectFromPool(start, engine::Quaternion::identity);
    // A failed draw or placement is no arrival: the countdown goes on with the wait chosen above.
    if (!celebrity || !celebrity->activeSelf()) return;
    celebrityCurrent = engine::Ref<engine::GameObject>(celebrity);
    celebrity->SetName("Celebrity");
    if (auto* ai = celebrity->GetComponent<CelebrityAI>()) {
        ai->SetCelebrityState(CelebrityState::WalkToRoom);
        // Without a seat transform the target is the start point itself. The two zeros mean no
        // delay and a facing angle of 0 degrees.
        const engine::Vector3 seat = celebritySitsPosition ? celebritySitsPosition->position() : start;
        ai->SetCelebrityDestination(seat, 0.0f, 0.0f);
        ai->WaitPose = waitPose;
        ai->WorkPose = workPose;
    }
    if (auto* id = celebrity->GetComponent<CelebrityID>())
        if (CelebrityCatalog* catalog = CelebrityCatalog::instance.get())
            catalog->CelebritySpawned(id->data.get());
    if (PaparazziAIController* paparazzi = PaparazziAIController::instance.get())
        paparazzi->CreatePaparazzi();
}

void CelebrityAIController::_ShowCelebrityWithCamera() {
    if (GUIManager* gui = GUIManager::instance.get()) gui->CheckHaptic();
    if (!celebrityCurrent || !celebrityCurrent->GetComponent<CelebrityAI>()) return;
    CameraControl* camera = CameraControl::instance.get();
    // The camera is used only when hasFinished is set; otherwise the request is dropped, not
    // queued.
    if (camera && camera->hasFinished)
        camera->AddAndRemoveFromCamera(&celebrityCurrent->transform(), kCameraShowStart, kCameraShowEnd);
}

void CelebrityAIController::SetWorkPose(bool on) {
    if (!celebrityCurrent) return;
    if (auto* anim = celebrityCurrent->GetComponent<engine::Animator>()) anim->SetBool(workPose, on);
}

void CelebrityAIController::_SelebrityOnWork() {
    SetWorkPose(true);
}
void CelebrityAIController::_ResetWorkPose() {
    SetWorkPose(false);
}

std::string CelebrityAIController::SaveKey() const {
    // The scene ID in the key keeps the purchase of each level separate.
    return std::string(PREFIX) + SaveLoadSystem::GetSceneID();
}

void CelebrityAIController::AddToSavables() {
    if (SaveLoadSystem* saves = SaveLoadSystem::instance.get()) saves->AddToSavables(*this);
}

void CelebrityAIController::Save() {
    engine::PlayerPrefs::SetInt(SaveKey(), purchased ? 1 : 0);
}

void CelebrityAIController::Load() {
    // A missing key reads as 0, so loading without a save sets purchased to false whatever the
    // level data held.
    purchased = engine::PlayerPrefs::GetInt(SaveKey(), 0) == 1;
}

void CelebrityAIController::ResetSave() {
    // Only the stored value goes; purchased keeps its value in memory until the next Load.
    engine::PlayerPrefs::DeleteKey(SaveKey());
}
