#pragma once
// The collectibles event's tutorial window: one page per tutorial record and the one-item gift.

#include "platform/core/Component.h"

#include <string>
#include <vector>

class CurrencyData;
class GC_Pass_Manager;
class GC_Pass_Tutorial;
class SliderCoverController;
struct GC_Data_Pass_TutorialFlow;

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
} // namespace engine

// One tutorial page: its picture, the arrow to the next page and the description.
class GC_Pass_Tutorial_Tab : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::Image> _tabImage;
    engine::Ref<engine::Image> _arrowImage;
    engine::Ref<engine::Text> _descriptionText;
    engine::Ref<engine::GameObject> _arrow;

    void Init(const GC_Pass_Tutorial& tutorial, const GC_Data_Pass_TutorialFlow& page);
    void DisableArrow();
};

// The tutorial's gift cell; its OK button shows once the gift is taken.
class GC_Tutorial_FreeRewardHolder : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::RectTransform> _giftIconRect; // where the gift's flying icon starts
    engine::Ref<engine::Image> _currencyImage;
    engine::Ref<engine::Text> _currencyAmountText;
    engine::Ref<engine::GameObject> _okButtonHolder;

    // The cell shown or hidden, its OK button holder the opposite.
    void SetActive(bool active);
    // The currency's flying icon and "+amount".
    void Init(const CurrencyData* currency, int amount);
    // Where the gift's flying icon starts.
    engine::RectTransform* GiftIconRect() const;
};

class GC_Pass_Tutorial : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::GameObject> _tabTemplate; // one GC_Pass_Tutorial_Tab per page
    engine::Ref<engine::Transform> _tabParent;
    engine::Ref<GC_Tutorial_FreeRewardHolder> _gcTutorialFreeRewardHolder;
    engine::Ref<SliderCoverController> _pagesCover; // optional: a bar stepping over the pages

    // Builds the pages of the current event's tutorial (replacing those of an earlier season)
    // and the gift cell: hidden once K "_tutorial" exists, else one ITEM.
    void Init(GC_Pass_Manager* manager);

    // The current event's arrow sprite, read by the pages.
    const std::string& ArrowSprite() const { return arrowSprite_; }
    const std::vector<engine::Ref<GC_Pass_Tutorial_Tab>>& Pages() const { return pages_; }

private:
    std::vector<engine::Ref<GC_Pass_Tutorial_Tab>> pages_;
    std::string arrowSprite_;
};
