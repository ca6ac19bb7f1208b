/*
 * Changes the current task number, saves, and then loads scene 0. The typed text is parsed and
 * range-checked in _SetTaskNumber: a number below the total goes straight to TaskUIManager, while
 * the total itself is handled by GetToLevelEnd. Both paths ask JumpAllowed before they change
 * anything and finish in LoadBootLevel, so the new number is set before the save and the save
 * comes before the scene load.
 */
#include "tools/debug/DebugManager.h"

#include "game/player/SoftBag.h"
#include "game/state/AnalyticController.h"
#include "game/state/PrestigeLevelManager.h"
#include "game/state/SaveLoadSystem.h"
#include "game/state/ScenesController.h"
#include "game/state/TaskUIManager.h"
#include "game/state/TutorialManager.h"
#include "game/venue/CelebrityWorkController.h"
#include "lib/core/CoreUtils.h"
#include "platform/core/Debug.h"
#include "platform/level/SceneManager.h"

using TessalyUtilities::CoreUtils;

namespace {

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.get()) t->SetText(text);
}

// A decimal integer typed into the task field; none for any other text.
std::optional<int> ParseTask(const std::string& text) {
    // Read with two different defaults: only a number gives the same value both times.
    const int value = CoreUtils::ToIntFromTextSafe(text, 0);
    // The text "abc" yields 0 and then 1, so it is rejected, while "0" yields 0 twice and is
    // accepted.
    if (value != CoreUtils::ToIntFromTextSafe(text, 1)) return std::nullopt;
    return value;
}

} // namespace

// ---- task jump ----

std::string DebugManager::TaskNumberText() const {
    if (const engine::Text* field = taskNumberInputField.get()) return field->text;
    return taskNumberInput_;
}

void DebugManager::SetTaskNumberText(const std::string& text) {
    // The copy is kept even when a field exists, because TaskNumberText falls back to it when
    // there is no field.
    taskNumberInput_ = text;
    SetLabel(taskNumberInputField, text);
}

// With current task 12 and total 40, a typed 57 becomes 40, 3 becomes 12 and 20 is left as it is.
void DebugManager::_ValidateTaskNumber() {
    const int current = CurrentTask();
    const int total = TotalTasks();
    const std::optional<int> typed = ParseTask(TaskNumberText());
    if (!typed) {
        SetTaskNumberText("/ " + std::to_string(current));
    } else if (*typed >= total) {
        SetTaskNumberText(std::to_string(total));
    } else if (*typed < current) {
        SetTaskNumberText(std::to_string(current));
    }
}

// Callers ask this before touching the task number, so a refused jump leaves the progress as it
// was.
bool DebugManager::JumpAllowed() const {
    SaveLoadSystem* save = SaveLoadSystem::instance.get();
    if (!save) {
        engine::Debug::LogError(
            "Task jump refused: the level has no save system, its progress would be lost");
        return false;
    }
    if (!save->loadFinished || save->dataDeleted) {
        save->TrySave(); // the save cycle logs why it refuses
        engine::Debug::LogError(
            "Task jump refused: the level cannot be saved now, its progress would be lost");
        return false;
    }
    return true;
}

void DebugManager::LoadBootLevel() const {
    if (SaveLoadSystem* save = SaveLoadSystem::instance.get()) save->TrySave();
    AnalyticController::LoadingStarted();
    engine::SceneManager::LoadScene(0);
}

void DebugManager::_SetTaskNumber() {
    const std::optional<int> typed = ParseTask(TaskNumberText());
    if (!typed) {
        engine::Debug::LogError("Invalid task number input.");
        return;
    }
    const int total = TotalTasks();
    // The total is within the range because it stands for the finished level. A number below the
    // current task passes too; raising it is left to _ValidateTaskNumber.
    if (*typed < 0 || *typed > total) {
        engine::Debug::LogError("Task number " + std::to_string(*typed) + " is outside 0.." +
                                std::to_string(total) + "; the task stays " + std::to_string(CurrentTask()));
        return;
    }
    if (*typed == total) {
        GetToLevelEnd();
        return;
    }
    TaskUIManager* tasks = TaskUIManager::instance.get();
    if (!tasks || !JumpAllowed()) return;
    tasks->SetCurrentTaskNumber(*typed);
    LoadBootLevel();
}

void DebugManager::GetToLevelEnd() {
    TaskUIManager* tasks = TaskUIManager::instance.get();
    if (!tasks) {
        engine::Debug::LogError("Debug menu: the level has no task chain to finish");
        return;
    }
    if (!JumpAllowed()) return;
    // The steps from here to the event run before LoadBootLevel, so what they change is in place
    // when TrySave runs. The tutorial, celebrity and scene controllers are optional: a missing one
    // skips just its own step.
    tasks->SetCurrentTaskNumber(tasks->totalTaskCount);
    if (TutorialManager* tutorial = TutorialManager::Instance.get()) tutorial->TriggerStep("celeb_cat_tut_2");
    if (const CelebrityWorkController* celebrities = CelebrityWorkController::instance.get()) {
        if (SoftBag* bag = celebrities->softbag.get()) bag->ForceOpen();
    }
    ScenesController* scenes = ScenesController::instance.get();
    if (!PrestigeLevelManager::IsPrestige() && scenes && !scenes->IsCurrentSceneEvent())
        scenes->TryOpenLevel();
    OnLevelEndBtnClick.Invoke();
    LoadBootLevel();
}
