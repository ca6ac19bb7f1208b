/*
 * Fills the map's strip of cinemas and its overall progress figure. TryBuild creates an item per
 * sorted scene record plus placeholders; Awake, OnEnable and Start all try it, because it needs
 * the records to be sorted first. Once the strip is built, Refresh works out the percent from the
 * cinemas' stored task numbers and updates the prestige markers whenever the strip is enabled. A
 * tap on an item goes to the map zoom that the item looked up in Init.
 */
#include "game/state/TaskProgressMap.h"

#include "game/state/MapZoom.h"
#include "game/state/PrestigeLevelManager.h"
#include "game/state/ProgressManager.h"
#include "game/state/SceneData.h"
#include "game/state/ScenesController.h"
#include "game/state/SoundManager.h"
#include "game/state/TaskProgress.h"
#include "game/state/TaskUIManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Locale.h"
#include "platform/core/Debug.h"
#include "platform/core/Find.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/level/Instantiate.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/present/Animator.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}
} // namespace

// ---- CinemaItem ----

void CinemaItem::Init(int id, const std::string& icon, bool isMark, int nameId, SceneData* record) {
    if (record) sceneData = engine::Ref<SceneData>(*record);
    if (MapZoom* zoom = engine::FindObjectOfType<MapZoom>(true)) mapZoom = engine::Ref<MapZoom>(*zoom);
    idCur = id;
    if (id == 0) SetShown(pointStart, false);
    if (!icon.empty()) {
        if (engine::Image* image = pointIcon.get()) image->sprite = icon;
        // A placeholder has no name (id 0): an empty label, not the missing-text mark.
        if (engine::Text* label = cinemaName.get())
            label->SetText(nameId > 0 ? Locale::TranslatedText(nameId) : "");
    } else {
        // With no icon the item becomes a blank cell: it stays in the grid but shows no name,
        // picture, start or end.
        if (engine::Text* label = cinemaName.get()) label->SetText("");
        if (engine::Image* image = pointIcon.get()) image->SetEnabled(false);
        SetShown(pointStart, false);
        SetShown(pointEnd, false);
    }
    SetPrestigeMarker(isMark);
}

void CinemaItem::SetPrestigeMarker(bool shown) {
    SetShown(prestigeMarker, shown);
}

void CinemaItem::_ShowCinema() {
    MapZoom* zoom = mapZoom.get();
    if (!zoom) return;
    zoom->_NavigateToSelectedLevel(idCur);
    if (engine::Animator* animator = cinemaNameAnim.get()) animator->Play("Pop");
    if (GUIManager* gui = GUIManager::instance.get()) gui->CheckHaptic();
    if (SoundManager* sound = SoundManager::instance.get()) sound->RandomizeSfx(sound->buttonClick);
}

// ---- TaskProgressMap ----

void TaskProgressMap::Awake() {
    TryBuild();
}

void TaskProgressMap::OnEnable() {
    // TryBuild also returns true for a strip built earlier, so the figures are brought up to date
    // at each enable.
    if (TryBuild()) Refresh();
}

// Acts only if the earlier calls could not build; otherwise OnEnable has already refreshed the
// strip.
void TaskProgressMap::Start() {
    // Every object of the level has woken by now: the records are sorted whatever the order.
    if (!built_ && TryBuild()) Refresh();
}

// Has three outcomes: built, not ready and failed. Records not yet sorted give false without
// setting a flag, so a later call tries again; a missing PrestigeLevelManager sets failed_, so the
// error is logged once and nothing is retried.
bool TaskProgressMap::TryBuild() {
    if (built_) return true;
    if (failed_) return false;
    const ScenesController* scenes = ScenesController::instance.get();
    if (!scenes || scenes->sortedScenes.empty()) return false;
    PrestigeLevelManager* prestige = engine::FindObjectOfType<PrestigeLevelManager>(true);
    if (!prestige) {
        engine::Debug::LogError("PrestigeLevelManager not found!");
        failed_ = true;
        return false;
    }
    prestigeLevelManager = engine::Ref<PrestigeLevelManager>(*prestige);
    // Set before the items are made, so totalTasks is summed a single time and a missing template
    // is not warned about again.
    built_ = true;

    // The cells share the grid's width evenly: a width of 1000 with 4 records and 1 placeholder
    // gives 200 each.
    const size_t records = scenes->scenesData.size();
    const size_t slots = records + fakeCinemas.size();
    engine::GridLayoutGroup* grid = cinemaItemsGrid.get();
    if (grid && slots > 0) {
        if (const auto* rect = dynamic_cast<const engine::RectTransform*>(&grid->transform()))
            grid->cellSize.x = rect->rect().width / static_cast<float>(slots);
    }
    cinemas.assign(slots, engine::Ref<CinemaItem>());
    cinemasPriority = scenes->sortedScenes;
    const engine::GameObject* source = cinemaItemTemplate.get();
    if (!source || !grid) {
        engine::Debug::LogWarning("TaskProgressMap: no item template or grid; the strip has no items");
        return true;
    }
    auto create = [&](const std::string& name, size_t slot) -> CinemaItem* {
        engine::GameObject* copy = engine::Instantiate(*source, &grid->transform());
        if (!copy) return nullptr;
        copy->SetName(name);
        copy->SetActive(true);
        CinemaItem* item = copy->GetComponent<CinemaItem>();
        // cinemas is sized from scenesData while the slots are numbered along sortedScenes, so the
        // bound check covers lists of different lengths.
        if (item && slot < cinemas.size()) cinemas[slot] = engine::Ref<CinemaItem>(*item);
        return item;
    };
    const size_t n = cinemasPriority.size();
    for (size_t p = 0; p < n; ++p) {
        SceneData* record = cinemasPriority[p].get();
        if (!record) continue;
        if (CinemaItem* item = create("CinemaItem" + std::to_string(p), p))
            item->Init(static_cast<int>(p) + 1, record->previewSprite, NeedMark(record),
                       record->localizedTextValue, record);
        // A record with task numbers from 10 to 50 adds 40. It counts even when its item could not
        // be created, as the percent does not depend on the items.
        totalTasks += record->maxTaskNumber - record->minTaskNumber;
    }
    for (size_t i = 0; i < fakeCinemas.size(); ++i) {
        if (CinemaItem* item = create("CinemaFake" + std::to_string(i), n + i))
            item->Init(static_cast<int>(n + i), fakeCinemas[i].Icon, false, 0, nullptr);
    }
    return true;
}

// A prestige level above 1 is enough for the mark; at 1 or below CheckToShow decides. Without the
// controller, the manager or a record there is no mark.
bool TaskProgressMap::NeedMark(const SceneData* record) const {
    const ScenesController* scenes = ScenesController::instance.get();
    const PrestigeLevelManager* prestige = prestigeLevelManager.get();
    if (!scenes || !prestige || !record) return false;
    const int id = scenes->GetSceneId(record);
    if (PrestigeLevelManager::GetPrestigeLevel(id) > 1) return true;
    return prestige->CheckToShow(id);
}

void TaskProgressMap::Refresh() {
    const ScenesController* scenes = ScenesController::instance.get();
    // Starts from 0 on each call, so repeated refreshes do not add up.
    completedTasks = 0;
    for (const engine::Ref<SceneData>& ref : cinemasPriority) {
        const SceneData* record = ref.get();
        if (!record) continue;
        // The first cycle's number: a rebuilt cinema keeps counting what it once did.
        const int id = scenes ? scenes->GetSceneId(record) : 0;
        // The scene with id 1 uses the bare prefix and the others append their scene name. This
        // has to match the key the task number was stored under, or the cinema counts as 0.
        const std::string key =
            std::string(TaskUIManager::currentTaskStr) + (id == 1 ? "" : record->sceneName);
        completedTasks += engine::PlayerPrefs::GetInt(key, 0);
    }
    const float level = static_cast<float>(ProgressManager::playerLevel);
    const float n = static_cast<float>(cinemasPriority.size());
    const float f = static_cast<float>(fakeCinemas.size());
    const float whole = level + static_cast<float>(totalTasks);
    // The player level counts both above and below the line. Level 5, 45 of 95 tasks, 4 cinemas
    // and 1 placeholder give 50 / 100 * 4 / 5 * 100 = 40. Placeholders hold their share back, so
    // with all 95 tasks done this example reaches 80. The checks give 0 instead of dividing by
    // zero.
    percent = whole > 0.0f && n + f > 0.0f
                  ? (level + static_cast<float>(completedTasks)) / whole * n / (n + f) * 100.0f
                  : 0.0f;
    if (engine::Image* fill = sliderProgress.get()) fill->SetFillAmount(percent / 100.0f);
    if (engine::Text* text = textPercent.get()) text->SetText(TaskProgress::PercentText(percent));
    if (engine::GridLayoutGroup* grid = cinemaItemsGrid.get()) {
        engine::Transform& holder = grid->transform();
        for (int i = 0; i < holder.childCount(); ++i) {
            engine::GameObject& child = holder.GetChild(i).gameObject();
            if (!child.activeSelf()) continue;
            CinemaItem* item = child.GetComponent<CinemaItem>();
            // Placeholders carry no record and are passed over. The marks are worked out again
            // here because the prestige state may have changed since the build.
            if (item && item->sceneData) item->SetPrestigeMarker(NeedMark(item->sceneData.get()));
        }
    }
}
