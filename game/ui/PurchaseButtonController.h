#pragma once
// A pop-up's purchase area that switches between its full-price and its discounted look: the
// timed offers turn to the discount once their named timer has run for _timerDurationHours (and
// keep it); the collectibles-event offer follows the event's discount time.

#include "platform/core/Component.h"
#include "platform/time/Sequence.h"

#include <cstdint>
#include <string>
#include <vector>

class GC_Discount_Block_Controller;
class PopUp;
class TaskUIManager;

class PurchaseButtonController : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<PopUp> _popUp;
    engine::Ref<engine::GameObject> _fullButtonHolder;
    engine::Ref<engine::GameObject> _discountButtonHolder;
    engine::Ref<engine::GameObject> _timerHolder;
    engine::Ref<engine::GameObject> _discountOuterLabel;
    engine::Ref<engine::GameObject> _timerOuter;
    std::string _timerName = "NoAdsDiscountBlockTimer"; // a Timer key
    int32_t _timerDurationHours = 24;
    bool _isPackOfButtons = false; // the looks go to _discountBlockControllers
    std::vector<engine::Ref<GC_Discount_Block_Controller>> _discountBlockControllers;

    // ---- state ----
    int32_t totalSeconds = 0;
    engine::Ref<TaskUIManager> taskUIManager;

    // Takes the task display, then prepares the look after 1 s (and 1 s more once the task
    // number reaches the pop-up's minimum).
    void Start() override;

    // A pack: ApplyDiscountUIButton; a single button: full price hidden, the discount holder,
    // timer holder, outer label and outer timer shown (each when set).
    void ApplyDiscountUI();
    // Packs only: every block's discount / video-discount / full-price look, then the outer
    // discount label shown (first two) or hidden (last).
    void ApplyDiscountUIButton();
    void ApplyDiscountVidUIButton();
    void ApplyWithoutDiscountButton();
    // Every block's Init (its store buttons again).
    void InitDiscountBlocks();
    // The timed discount of every offer but the collectibles event's.
    void UseOldLogic();

private:
    engine::Sequence Prepare();
    void UseEventLogic();
    void SetOuterLabel(bool shown);
};
