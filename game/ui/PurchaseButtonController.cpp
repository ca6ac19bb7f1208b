/*
 * Picks the look of a purchase area once, shortly after its start, and hands it to scene objects
 * or to a pack's blocks. Start launches the timed sequence Prepare, which branches on the pop-up's
 * offer type to the event rules or the timer rules. Both lead to the Apply methods, which split on
 * _isPackOfButtons: a single button toggles its own holders, while a pack forwards the call to its
 * blocks. Unset references are skipped rather than treated as errors.
 */
#include "game/ui/PurchaseButtonController.h"

#include "game/events/GC_Data.h"
#include "game/events/GC_Discount_Block_Controller.h"
#include "game/events/GC_Pass_Manager.h"
#include "game/state/TaskUIManager.h"
#include "game/state/Timer.h"
#include "game/ui/PopUp.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.get()) target->SetActive(shown);
}

} // namespace

void PurchaseButtonController::Start() {
    taskUIManager = TaskUIManager::instance;
    StartCoroutine(Prepare());
}

engine::Sequence PurchaseButtonController::Prepare() {
    co_await engine::Seconds(1.0f);
    // Falls back to the current instance when Start found none. Without any task display the
    // number counts as 0, so a pop-up with a minimum of 1 ends the sequence here, and this class
    // launches it only from Start.
    const TaskUIManager* tasks = taskUIManager ? taskUIManager.get() : TaskUIManager::instance.get();
    const PopUp* popUp = _popUp.get();
    const int task = tasks ? tasks->currentTaskNumber() : 0;
    if (popUp && task < popUp->minTaskNumber) co_return;
    co_await engine::Seconds(1.0f);
    // The reference is read again because the pop-up may have gone during the second wait; without
    // one the timer rules apply.
    if (_popUp && _popUp->offerType == OfferType::gcEventOffer) {
        UseEventLogic();
    } else {
        UseOldLogic();
    }
}

void PurchaseButtonController::UseOldLogic() {
    // Started only while the key is missing, since a restart on every visit would keep pushing the
    // discount back.
    if (!engine::PlayerPrefs::HasKey(_timerName)) Timer::StartTimer(_timerName);
    totalSeconds = _timerDurationHours * 3600;
    engine::Debug::Log(
        "[PurchaseButtonController] Old logic: Discount delay = " + std::to_string(_timerDurationHours) +
        " часов (" + std::to_string(totalSeconds) + " секунд).");
    // With 24 hours totalSeconds is 86400: a timer started just above still runs, so the full
    // price stays until a later pass finds it expired.
    if (!Timer::IsTimerActive(_timerName, totalSeconds)) ApplyDiscountUI();
}

void PurchaseButtonController::UseEventLogic() {
    const GC_Pass_Manager* pass = GC_Pass_Manager::instance.get();
    const GC_Data* data = pass ? pass->GCDataCurrent.get() : nullptr;
    if (!data) {
        engine::Debug::Log("<color=red>[PurchaseButtonController] New logic (gcEventOffer): GCDataCurrent не "
                           "прошел.</color>");
        return;
    }
    if (data->IsDiscountTime()) {
        engine::Debug::Log("[PurchaseButtonController] New logic (gcEventOffer): IsDiscountTime.");
        ApplyDiscountUI();
    } else {
        // Affects packs only; a single button's holders keep the state they already have.
        ApplyWithoutDiscountButton();
        engine::Debug::Log("[PurchaseButtonController] New logic (gcEventOffer): IsDiscountTime не прошел, "
                           "ApplyWithoutDiscountButton.");
    }
    // Reached on both branches, after the look is set; missing event data returns earlier and
    // leaves the blocks untouched.
    if (_isPackOfButtons) InitDiscountBlocks();
}

void PurchaseButtonController::ApplyDiscountUI() {
    if (_isPackOfButtons) {
        ApplyDiscountUIButton();
        return;
    }
    SetShown(_fullButtonHolder, false);
    SetShown(_discountButtonHolder, true);
    SetShown(_timerHolder, true);
    SetShown(_discountOuterLabel, true);
    SetShown(_timerOuter, true);
}

void PurchaseButtonController::SetOuterLabel(bool shown) {
    SetShown(_discountOuterLabel, shown);
}

void PurchaseButtonController::ApplyDiscountUIButton() {
    if (!_isPackOfButtons) return;
    for (const engine::Ref<GC_Discount_Block_Controller>& ref : _discountBlockControllers)
        if (GC_Discount_Block_Controller* block = ref.get()) block->ApplyDiscountUI();
    SetOuterLabel(true);
}

void PurchaseButtonController::ApplyDiscountVidUIButton() {
    if (!_isPackOfButtons) return;
    for (const engine::Ref<GC_Discount_Block_Controller>& ref : _discountBlockControllers)
        if (GC_Discount_Block_Controller* block = ref.get()) block->ApplyDiscountVidUI();
    SetOuterLabel(true);
}

void PurchaseButtonController::ApplyWithoutDiscountButton() {
    if (!_isPackOfButtons) return;
    for (const engine::Ref<GC_Discount_Block_Controller>& ref : _discountBlockControllers)
        if (GC_Discount_Block_Controller* block = ref.get()) block->ApplyWithoutDiscountUI();
    SetOuterLabel(false);
}

void PurchaseButtonController::InitDiscountBlocks() {
    for (const engine::Ref<GC_Discount_Block_Controller>& ref : _discountBlockControllers)
        if (GC_Discount_Block_Controller* block = ref.get()) block->Init();
}
