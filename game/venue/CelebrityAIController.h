#pragma once
// The level's celebrity arrival. Once the celebrity area is bought, a countdown runs while no
// celebrity is present and no hidden-objects search runs: 90 s after each level load, 900 s after
// each arrival, 10 s when a tapped notification named a celebrity. At 0 (or at a summon) a
// celebrity is taken from the celebrity pool, placed at the start point and sent to its seat. The
// per-level save keeps whether the area is bought ("CelebAICtrl_" + the level's key suffix).

#include "game/state/ISavable.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/math/Vector3.h"

#include <string>

class CelebrityData;

class CelebrityAIController : public engine::Behaviour, public ISavable {
public:
    static constexpr const char* PREFIX = "CelebAICtrl_";
    static constexpr float kNotificationWait = 10.0f;

    // The last controller created wins.
    static inline engine::Ref<CelebrityAIController> instance;
    // A celebrity named by a tapped notification; the next chosen wait hands it to the pool.
    static inline engine::Ref<CelebrityData> notificationCelebrityData;

    // ---- level data ----
    bool purchased = false; // the celebrity area is bought
    engine::Ref<engine::Transform> celebrityStartPosition;
    engine::Ref<engine::Transform> celebritySitsPosition;
    engine::Ref<engine::Transform> celebrityExitPosition;
    std::string waitPose = "Sit";
    std::string workPose = "Sign";
    float spawnIntervalFirstTime = 90.0f;
    float spawnInterval = 900.0f;

    // ---- state ----
    float currentWaitingTime = 0.0f;
    bool IsItFirstTimePerSession = true;
    engine::Ref<engine::GameObject> celebrityCurrent; // the celebrity now in the venue, or empty
    engine::Event<bool> OnForceCelebrityStart;        // every arrival; true when summoned

    bool Purchased() const { return purchased; }
    bool IsCelebritySpawned() const { return static_cast<bool>(celebrityCurrent); }
    // The exit point's position; without one (bad level data) the controller's own position, with
    // a warning, so fans still walk somewhere inside the level.
    engine::Vector3 CelebrityExitPosition() const;

    // Brings a celebrity now unless one is present. A draw that yields nobody, or a character that
    // cannot be placed, is no arrival: celebrityCurrent stays empty and the wait chosen stands.
    void CheckToCreateNewCelebrity(bool isForced);
    void SetCurrentWaitingTime();
    void ShowCallCelebrity(bool show);
    std::string SaveKey() const;

    // ---- handlers bound in level data ----
    void _ShowCelebrityWithCamera();
    void _SelebrityOnWork();
    void _ResetWorkPose();
    // The celebrity area's building zone bought it.
    void SetPurchased(bool value) { purchased = value; }

    void AddToSavables() override;
    void Save() override;
    void Load() override;
    void ResetSave() override;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void SetWorkPose(bool on);
    bool registered_ = false;
};
