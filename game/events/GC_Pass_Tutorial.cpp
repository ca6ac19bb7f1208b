/*
 * Builds a tutorial window: pages are cloned from a template, one per tutorial record, and a gift
 * cell is set according to a saved key. GC_Pass_Tutorial::Init clears the previous pages, reads
 * the arrow sprite, fills each clone through GC_Pass_Tutorial_Tab::Init and then initialises the
 * pages' bar. The pages read the sprite back from the window, so it has to be set before they are
 * made. The gift step comes last and shows either the gift or its OK button.
 */
#include "game/events/GC_Pass_Tutorial.h"

#include "game/events/GC_Data.h"
#include "game/events/GC_Pass_Manager.h"
#include "game/events/SliderCoverController.h"
#include "game/state/CurrencyData.h"
#include "game/ui/Locale.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/level/Instantiate.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

// ---- page ----

void GC_Pass_Tutorial_Tab::Init(const GC_Pass_Tutorial& tutorial, const GC_Data_Pass_TutorialFlow& page) {
    if (engine::Image* arrow = _arrowImage.get()) arrow->sprite = tutorial.ArrowSprite();
    if (engine::Image* image = _tabImage.get()) image->sprite = page.Sprite();
    if (engine::Text* text = _descriptionText.get()) text->SetText(Locale::TranslatedText(page.LocalId()));
}

void GC_Pass_Tutorial_Tab::DisableArrow() {
    if (engine::Image* arrow = _arrowImage.get()) arrow->SetEnabled(false);
}

// ---- gift cell ----

void GC_Tutorial_FreeRewardHolder::SetActive(bool active) {
    gameObject().SetActive(active);
    if (engine::GameObject* ok = _okButtonHolder.get()) ok->SetActive(!active);
}

void GC_Tutorial_FreeRewardHolder::Init(const CurrencyData* currency, int amount) {
    if (engine::Image* image = _currencyImage.get(); image && currency)
        image->sprite = currency->ProjectileIcon();
    // The amount is written even when there is no currency to take an icon from.
    if (engine::Text* text = _currencyAmountText.get()) text->SetText("+" + std::to_string(amount));
}

engine::RectTransform* GC_Tutorial_FreeRewardHolder::GiftIconRect() const {
    return _giftIconRect.get();
}

// ---- window ----

void GC_Pass_Tutorial::Init(GC_Pass_Manager* manager) {
    // A second season on the same level builds its own pages, not beside the earlier ones.
    for (const engine::Ref<GC_Pass_Tutorial_Tab>& page : pages_)
        if (GC_Pass_Tutorial_Tab* old = page.get()) {
            // Out of the list now, not at the frame's end: the pages' bar counts what stays.
            old->transform().SetParent(nullptr);
            engine::Object::Destroy(&old->gameObject());
        }
    // Emptied before the early return, so a missing manager or missing event data leaves no
    // references to destroyed pages.
    pages_.clear();

    const GC_Data* data = manager ? manager->GCDataCurrent.get() : nullptr;
    if (!data) return;
    const GC_Data_Tutorial* tutorial = data->GCDataTutorial();
    arrowSprite_ = tutorial ? tutorial->ArrowTutorialSprite() : std::string();
    const engine::GameObject* pageTemplate = _tabTemplate.get();
    if (tutorial && !pageTemplate && !tutorial->TutorialFlow().empty())
        engine::Debug::LogWarning("GC_Pass_Tutorial: no page template; the tutorial shows no pages");
    if (tutorial && pageTemplate) {
        const std::vector<GC_Data_Pass_TutorialFlow>& flow = tutorial->TutorialFlow();
        for (size_t i = 0; i < flow.size(); ++i) {
            engine::GameObject* copy = engine::Instantiate(*pageTemplate, _tabParent.get());
            GC_Pass_Tutorial_Tab* page = copy ? copy->GetComponent<GC_Pass_Tutorial_Tab>() : nullptr;
            if (!page) continue;
            // The clone copies the template's active state, so a template kept hidden needs its
            // copies switched on.
            copy->SetActive(true);
            page->Init(*this, flow[i]);
            // The last record has no page to point to: with three records the arrow goes off at i
            // = 2, after Init has given it a sprite.
            if (i + 1 == flow.size()) page->DisableArrow();
            pages_.emplace_back(page);
        }
    }
    // Comes after the loop so that the bar counts the new pages.
    if (SliderCoverController* cover = _pagesCover.get()) cover->Init();

    GC_Tutorial_FreeRewardHolder* gift = _gcTutorialFreeRewardHolder.get();
    if (!gift) return;
    // The manager cannot be null here, since data was found through it.
    if (engine::PlayerPrefs::HasKey(manager->GC_Tutorial_Save())) {
        gift->SetActive(false);
    } else {
        gift->SetActive(true);
        gift->Init(data->ItemCurrency(), 1);
    }
}
