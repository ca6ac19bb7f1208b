#include "game/state/ScenesInit.h"

#include "game/state/AnalyticController.h"
#include "platform/core/Debug.h"
#include "platform/kit/PublisherKit.h"
#include "platform/level/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/time/Time.h"

using engine::Debug;

void ScenesInit::Start() {
    engine::PublisherKit& kit = engine::PublisherKit::Instance();
    listener_ = kit.OnRemoteConfigFetched().AddListener([this](bool success) { LoadLevel(success); });
    subscribed_ = true;
    kit.Initialize();
}

void ScenesInit::Update() {
    // Once asked for, the time-out has nothing left to do (a failed load must not log every frame).
    if (loadRequested_) return;
    _LoadSceneTimer -= engine::Time::deltaTime;
    if (_LoadSceneTimer < 0.0f) LoadLevel(false);
}

void ScenesInit::OnDisable() {
    if (!subscribed_) return;
    engine::PublisherKit::Instance().OnRemoteConfigFetched().RemoveListener(listener_);
    subscribed_ = false;
}

void ScenesInit::LoadLevel(bool success) {
    Debug::Log(std::string("REMOTE PARAMETERS RECEIVE: ") + (success ? "True" : "False"));
    isReceived = success;
    // The cinema loads once: a notice after the time-out (or a second notice) only updates the flag;
    // the overrides apply through their own listener.
    if (loadRequested_) return;
    loadRequested_ = true;
    AnalyticController::LoadingStarted();

    if (startLevel) {
        // A developer start: the named level, an event level included.
        const std::string name = *startLevel;
        startLevel.reset();
        if (engine::SceneManager::GetBuildIndexByName(name) > 0) {
            engine::SceneManager::LoadScene(name);
            return;
        }
        Debug::LogError("The start level '" + name + "' is not in the build list; loading the stored cinema");
    }
    int cinema = engine::PlayerPrefs::GetInt(SAVE_PREF_ACTIVECINEMA, 1);
    // Event levels sit after the cinemas and are never a stored cinema.
    int cinemas = engine::SceneManager::sceneCountInBuildSettings() - engine::SceneManager::eventLevelCount();
    if (cinema < 1 || cinema >= cinemas) {
        Debug::LogError("The stored cinema " + std::to_string(cinema) +
                        " is not in the build list; loading the first cinema");
        cinema = 1;
    }
    if (cinemas < 2) {
        Debug::LogError("The build list holds no cinema level; the boot level stays");
        return;
    }
    engine::SceneManager::LoadScene(cinema);
}
