#pragma once
// One task of the level's chain. Objectives report their running counts through CheckIfDone while
// the task's object is active; reaching the target awards the stars, moves the chain on and plays
// the finish sequence that activates the next task (and, after the last one, opens a cinema).

#include "game/state/AnalyticsParameters.h"
#include "platform/core/Component.h"
#include "platform/level/EventSlot.h"

#include <cstdint>
#include <string>

namespace engine {
class Animator;
}
class BuildingZone;
class CameraControl;
class DebugManager;
class GUIManager;
class SoundManager;
class TaskUIManager;

class TaskScript : public engine::Behaviour {
public:
    // ---- assigned by the manager ----
    int32_t taskNumber = 0; // 0-based position in the chain
    bool IsLastTask = false;
    int32_t tondrelTaskNumber = 0; // taskNumber + the cinema's minTaskNumber

    // ---- level data ----
    bool isRateGame = false;
    float delayShowTaskTime = 0.0f; // game seconds between first activation and showing
    int32_t taskReward = 0;         // stars on completion
    bool showThisTaskOnStart = false;
    bool showOpenedAreaOnComplete = false;
    int32_t taskStringKey = 0;
    std::string taskTranslatedString;
    std::string taskString; // untranslated name, reported as "missionName"
    std::string taskSprite;
    int32_t amount = 0;
    int32_t amountToCompleteTask = 1; // the target count
    engine::Ref<engine::Animator> myAnim;
    engine::Ref<engine::GameObject> targetArea;
    engine::Ref<TaskScript> nextTask;
    engine::Ref<BuildingZone> buildingZone;
    engine::EventSlot OnStartTask;
    engine::EventSlot OnComplete;

    // ---- state ----
    bool isDone = false;            // set when a report reached the target
    AnalyticsParameters parameters; // the analytics map built last

    void Start() override;

    // The single progress entry of objectives. count: the objective's running count (any value;
    // a count above the target completes the task without moving the bar). Completes once;
    // ignored while the task's object is inactive.
    void CheckIfDone(int count);
    // Completes the task without its objective (stars without moving the number), then the
    // skipping finish sequence when the object is active.
    void SkipTask();
    // Nothing without a zone.
    void FastSkip();
    void AssignTaskNumber(int i, int add);
    // taskTranslatedString := the text of taskStringKey in the current language ("no key" when
    // the language has none).
    void TranslateTask();
    // True (after SkipTask) when the task's zone already stands; zones grow with their own feature.
    bool IfObjectiveDone();
    void LogMissionStart();
    void LogMissionComplete();
    // The "missionCompleted" report's parameters, in their order, for a mission of that name.
    static AnalyticsParameters MissionCompleteParameters(const std::string& missionName);
    static int GetActiveBuildingZoneCount();
    static int GetCashStackAmount();

private:
    engine::Sequence ShowSequence();
    engine::Sequence FinishSequence(bool skip);
    GUIManager* Hub() const;

    engine::Ref<SoundManager> soundManager_;
    engine::Ref<GUIManager> guiManager_;
    engine::Ref<DebugManager> debugManager_;
    engine::Ref<TaskUIManager> taskUIManager_;
    engine::Ref<CameraControl> cameraControl_;
};
