/*
 * Sells one building zone at a time for gems through a panel. Awake subscribes to the zone events,
 * ShowOffer fills the panel and remembers the zone, and _OnBuyClick reports the purchase, builds
 * the remembered zone and closes the panel. That zone reference links the steps: without it a
 * purchase click gives its feedback and stops. The listener ids from Awake are needed again in
 * OnDestroy to unsubscribe.
 */
#include "game/ui/OpenBZWithGems.h"

#include "game/player/BuildingZone.h"
#include "game/state/AnalyticController.h"
#include "game/state/EconomicManager.h"
#include "game/state/Formatting.h"
#include "game/state/ScenesController.h"
#include "game/state/SoundManager.h"
#include "game/state/TaskScript.h"
#include "game/state/TaskUIManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/HardCurrencyButton.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"
#include "platform/present/Animator.h"
#include "platform/ui/Text.h"

#include <string>

void OpenBZWithGems::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins);
    _pop = engine::Animator::StringToHash("Pop");
    engine::Ref<OpenBZWithGems> self(this);
    // The zone events are static and do not belong to this panel, so the listener tests its
    // reference before use. The comparison with instance lets one panel answer when several have
    // been created.
    showListener_ = BuildingZone::OnShowGemsOpening.AddListener([self](BuildingZone* zone) {
        OpenBZWithGems* offer = self.get();
        if (offer && offer == instance.get()) offer->ShowOffer(zone);
    });
    hideListener_ = BuildingZone::OnHideGemsOpening.AddListener([self] {
        OpenBZWithGems* offer = self.get();
        if (offer && offer == instance.get()) offer->HideOffer();
    });
}

void OpenBZWithGems::Start() {
    soundManager = SoundManager::instance;
    gUIManager = GUIManager::instance;
}

void OpenBZWithGems::OnDestroy() {
    BuildingZone::OnShowGemsOpening.RemoveListener(showListener_);
    BuildingZone::OnHideGemsOpening.RemoveListener(hideListener_);
    showListener_ = hideListener_ = 0;
}

void OpenBZWithGems::ShowOffer(BuildingZone* zone) {
    if (!zone) return;
    buildingZone = engine::Ref<BuildingZone>(zone);
    if (engine::GameObject* window = panel.get()) window->SetActive(true);
    if (engine::Animator* anim = panelAnimator.get()) anim->Play(_pop);
    if (engine::Text* label = price.get()) label->SetText(Formatting::FormatPrice(zone->gemsPrice));
    for (const engine::Ref<HardCurrencyButton>& ref : hardCurrencyButton) {
        HardCurrencyButton* button = ref.get();
        if (!button) continue;
        engine::Debug::Log(button->gameObject().name() + " gemsPrice: " + std::to_string(zone->gemsPrice));
        button->needAmount = zone->gemsPrice;
        button->UpdateUI();
    }
}

void OpenBZWithGems::HideOffer() {
    engine::GameObject* window = panel.get();
    if (!window || !window->activeInHierarchy()) return;
    window->SetActive(false);
    buildingZone = engine::Ref<BuildingZone>();
}

void OpenBZWithGems::_OnBuyClick() {
    GUIManager::ClickFeedback(engine::CachedOr(soundManager), engine::CachedOr(gUIManager));

    // Held apart: building and the camera may close windows that refer to the zone.
    engine::Ref<BuildingZone> zoneRef = buildingZone;
    BuildingZone* zone = zoneRef.get();
    if (!zone) return;

    // Both reports go out before Build, because they read the zone's fields and the build may
    // destroy it. A zone without upgrade objects counts as an unlocked room, any other as an
    // upgrade.
    AnalyticController::SpentTransaction(
        CurrencyType::gems, zone->gemsPrice,
        zone->UpgradeObjects.empty() ? TransactionCategories::roomUnlocked : TransactionCategories::upgrades,
        zone->transactionSource, zone->isSideTask ? SourceType::Optional : SourceType::Mandatory,
        zone->transactionSource, 1);
    LogMissionComplete(*zone);
    zone->ShowOpenWithCamera(0.6f);
    zone->Build(false);
    if (!zoneRef) return; // the build destroyed the zone
    zone->isPurchasedWithGems = true;

    if (TaskScript* task = zone->myTask.get()) {
        TaskUIManager* tasks = TaskUIManager::instance.get();
        if (tasks && !tasks->allTasks.empty()) {
            // The list size stands for "not found". With 5 tasks a missing one leaves 5, which
            // never equals the last index 4, so no scene opens. The empty test above is needed
            // too: size() - 1 on an empty list would wrap around to a huge number and match
            // nothing sensible.
            size_t position = tasks->allTasks.size();
            for (size_t i = 0; i < tasks->allTasks.size(); ++i) {
                if (tasks->allTasks[i].get() == task) {
                    position = i;
                    break;
                }
            }
            if (position == tasks->allTasks.size() - 1) {
                if (ScenesController* scenes = ScenesController::instance.get())
                    scenes->OpenNextSceneForGems();
            }
        }
    }
    HideOffer();
}

void OpenBZWithGems::LogMissionComplete(const BuildingZone& zone) const {
    const TaskScript* task = zone.myTask.get();
    // A zone without a task is still reported, with an empty task string.
    AnalyticsParameters map = TaskScript::MissionCompleteParameters(task ? task->taskString : std::string());
    AnalyticController::MissionComplete(map);
}
