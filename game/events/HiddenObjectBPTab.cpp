/*
 * Fills in one tab's widgets and passes its button clicks on through an event; whether a tier is
 * reached or claimed is decided by the caller. Init has to run first, because it sets the level
 * index that tells the start tab, which shows no reward or claim, from the others. SetStatus then
 * chooses the visible marks. SetInteractable sets the claim holder again, so the later of the two
 * calls decides whether it shows. Widgets that are not set are skipped.
 */
#include "game/events/HiddenObjectBPTab.h"

#include "game/state/BaseReward.h"
#include "game/state/Formatting.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <string>

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.get()) go->SetActive(shown);
}

template <class T> void ShowOwner(const engine::Ref<T>& component, bool shown) {
    if (T* c = component.get()) c->gameObject().SetActive(shown);
}

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.get()) t->SetText(text);
}

} // namespace

void HiddenObjectBPTab::Init(int levelIndex, BaseReward* reward) {
    _levelIndex = levelIndex;
    gameObject().SetName("HO_BP_Tab_Level_" + std::to_string(levelIndex));
    if (IsStart()) ShowOwner(_progressSlider, false);
    SetLabel(_lockedLevelText, std::to_string(levelIndex + 1));
    SetLabel(_openedLevelText, std::to_string(levelIndex + 1));
    if (engine::Image* image = _rewardImage.get())
        image->sprite = reward ? reward->GetSprite() : std::string();
    // The cast yields null for a null reward as well as for other reward kinds, so both hide the
    // amount.
    if (auto* currency = dynamic_cast<CurrencyReward*>(reward)) {
        Show(_amountHolder, true);
        SetLabel(_amountText, Formatting::FormatPrice(currency->GetAmount()));
    } else {
        Show(_amountHolder, false);
    }
    SetLabel(_descriptionText, reward ? reward->GetDescription() : std::string());
    if (engine::Button* button = _collectButton.get()) {
        // Init may run many times on one tab, and without this a click would raise the event once
        // per run. Listeners on OnCollectClicked itself are kept.
        button->onClick.RemoveAllListeners();
        engine::Ref<HiddenObjectBPTab> self(this);
        button->onClick.AddListener([self] {
            if (HiddenObjectBPTab* tab = self.get()) tab->OnCollectClicked.Invoke();
        });
    }
}

void HiddenObjectBPTab::SetStatus(TabState state, float progress, bool withProgress) {
    if (withProgress) {
        if (engine::Slider* bar = _progressSlider.get()) bar->SetValue(progress);
    }
    if (IsStart()) {
        Show(_rewardHolder, false);
        Show(_claimHolder, false);
        Show(_collectedHolder, false);
        ShowOwner(_lockedLevelText, false);
        ShowOwner(_openedLevelText, true);
        return;
    }
    const bool locked = state == TabState::Locked;
    ShowOwner(_lockedLevelText, locked);
    Show(_lockedRewardHolder, locked);
    ShowOwner(_openedLevelText, !locked);
    Show(_claimHolder, state == TabState::Unclaimed);
    Show(_collectedHolder, state == TabState::Claimed);
}

void HiddenObjectBPTab::SetInteractable(bool isEnabled) {
    // Keeps the claim holder hidden on the start tab, as SetStatus left it.
    if (IsStart()) return;
    Show(_claimHolder, isEnabled);
    if (engine::Button* button = _collectButton.get()) button->interactable = isEnabled;
}

void HiddenObjectBPTab::SetFullProgress() {
    if (engine::Slider* bar = _progressSlider.get()) bar->SetValue(1.0f);
}

engine::RectTransform* HiddenObjectBPTab::RewardImageRectTransform() const {
    const engine::Image* image = _rewardImage.get();
    return image ? image->gameObject().GetComponent<engine::RectTransform>() : nullptr;
}
