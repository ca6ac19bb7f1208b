/*
 * Drives one row of a level list: it binds the row to a pass level, restores from PlayerPrefs
 * which rewards were collected and answers clicks on the free and premium buttons. Init stores the
 * level and the two save keys that the claim methods later write, so it has to run before a claim.
 * A claim looks the level's record up again through Entry, gives the reward through the manager,
 * saves the key, closes the button and refreshes the marks. The two collected flags and paid
 * decide what UpdateUI shows.
 */
#include "game/events/GC_Pass_Tab.h"

#include "game/events/GC_Data.h"
#include "game/events/GC_Pass_Manager.h"
#include "game/state/CurrencyData.h"
#include "game/state/Formatting.h"
#include "game/ui/ProjectilesUI.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/present/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

// An empty reference is skipped, so the level may leave out a lock, mark or line.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.get()) go->SetActive(shown);
}

} // namespace

// ---- reward cell ----

void GC_Pass_Button::Init(GC_Pass_Manager* manager, GC_Reward* reward) {
    _gcPassManager = engine::Ref<GC_Pass_Manager>(manager);
    const CurrencyData* currency = reward ? reward->currencyData.get() : nullptr;
    if (!currency) {
        engine::Debug::Log("<color=red>Реализовать скин</color>");
        return;
    }
    if (engine::Text* count = _rewardCountText.get())
        count->SetText(Formatting::FormatPrice(reward->InterpolateCount()));
    if (engine::Image* image = _rewardImage.get()) image->sprite = currency->ProjectileIcon();
}

engine::Button* GC_Pass_Button::RewardButton() const {
    return _rewardButton.get();
}

void GC_Pass_Button::EnableDisableText(bool shown) {
    if (engine::Text* count = _rewardCountText.get()) count->gameObject().SetActive(shown);
}

// ---- tab ----

GC_Data_Pass_Core* GC_Pass_Tab::Entry() const {
    const GC_Pass_Manager* manager = _gcPassManager.get();
    const GC_Data* data = manager ? manager->GCDataCurrent.get() : nullptr;
    GC_Data_Pass* pass = data ? data->GCDataPass() : nullptr;
    // _level indexes coreList directly, so a record's level must equal its position there; with 30
    // levels, 0 to 29 pass and 30 gives null.
    if (!pass || _level < 0 || _level >= pass->GetLevelCount()) return nullptr;
    return &pass->coreList[static_cast<size_t>(_level)];
}

engine::RectTransform* GC_Pass_Tab::GetRectTransform() const {
    return _rectTransform.get();
}

void GC_Pass_Tab::Init(GC_Pass_Manager* manager, GC_Data_Pass_Core& entry) {
    if (!_rectTransform) _rectTransform = dynamic_cast<engine::RectTransform*>(&transform());
    _gcPassManager = engine::Ref<GC_Pass_Manager>(manager);
    _level = entry.level;
    // The key is a prefix from the manager plus the zero-based level, while the label counts from
    // one: level 4 is saved under a key ending in 4 and shown as 5.
    _freeRewardKey = (manager ? manager->GC_RewColFree() : std::string()) + std::to_string(_level);
    _paidRewardKey = (manager ? manager->GC_RewColPaid() : std::string()) + std::to_string(_level);
    if (engine::Text* text = _levelText.get()) text->SetText(std::to_string(_level + 1));
    // This runs before the saved claims are read; the UpdateUI at the end of Init brings the marks
    // up to date.
    if (manager && manager->CurrentLevel() == _level) RemoveLockOnTab();
    if (!entry.rewardFree.currencyData) return;

    InitButtons(manager, entry);
    engine::Ref<GC_Pass_Tab> self(this);
    engine::Button* free = _gcPassButtonFree ? _gcPassButtonFree->RewardButton() : nullptr;
    engine::Button* premium = _gcPassButtonPaid ? _gcPassButtonPaid->RewardButton() : nullptr;
    // Init may run again on the same tab; without this, handlers would pile up and one click would
    // run the claim repeatedly.
    for (engine::Button* button : {free, premium})
        if (button) button->onClick.RemoveAllListeners();

    if (engine::PlayerPrefs::HasKey(_freeRewardKey)) {
        Close(_gcPassButtonFree.get());
        isRewardCollectedFree = true;
    } else if (free) {
        free->onClick.AddListener([self] {
            if (GC_Pass_Tab* tab = self.get()) tab->ClaimFree();
        });
    }
    if (engine::PlayerPrefs::HasKey(_paidRewardKey)) {
        Close(_gcPassButtonPaid.get());
        isRewardCollectedPaid = true;
    } else {
        if (!paid) Show(lockSpritePaid, true);
        // The handler is attached without premium too, because ClaimPaid then calls
        // _OpenPremiumPass.
        if (premium) {
            premium->onClick.AddListener([self] {
                if (GC_Pass_Tab* tab = self.get()) tab->ClaimPaid();
            });
        }
    }
    UpdateUI();
}

void GC_Pass_Tab::InitButtons(GC_Pass_Manager* manager, GC_Data_Pass_Core& entry) {
    if (GC_Pass_Button* free = _gcPassButtonFree.get()) free->Init(manager, &entry.rewardFree);
    if (GC_Pass_Button* premium = _gcPassButtonPaid.get()) premium->Init(manager, &entry.rewardPaid);
}

void GC_Pass_Tab::Close(GC_Pass_Button* cell) const {
    engine::Button* button = cell ? cell->RewardButton() : nullptr;
    if (!button) return;
    // A closed button that FreeTabStatus or PaidTabStatus shows again has no claim handler left,
    // so the reward cannot be taken a second time through it.
    button->onClick.RemoveAllListeners();
    button->interactable = false;
    button->gameObject().SetActive(false);
}

void GC_Pass_Tab::FlyIcons(GC_Pass_Button* cell, const GC_Reward* reward) const {
    ProjectilesUI* flights = ProjectilesUI::Instance.get();
    const CurrencyData* currency = reward ? reward->currencyData.get() : nullptr;
    // The flight starts from the button's transform, which is still there after Close has hidden
    // the button.
    engine::Button* button = cell ? cell->RewardButton() : nullptr;
    if (!flights || !currency || !button) return;
    flights->Show(currency->type, dynamic_cast<engine::RectTransform*>(&button->transform()), 3);
}

void GC_Pass_Tab::ClaimFree() {
    GC_Pass_Manager* manager = _gcPassManager.get();
    GC_Data_Pass_Core* entry = Entry();
    if (!manager || !entry) return;
    // The manager gets the level counted from one, so level 0 is passed as 1.
    manager->ApplyReward(&entry->rewardFree, _level + 1, false);
    engine::PlayerPrefs::SetInt(_freeRewardKey, 1);
    isRewardCollectedFree = true;
    Close(_gcPassButtonFree.get());
    UpdateUI();
    FlyIcons(_gcPassButtonFree.get(), &entry->rewardFree);
}

void GC_Pass_Tab::ClaimPaid() {
    GC_Pass_Manager* manager = _gcPassManager.get();
    if (!manager) return;
    // The flag is read at click time, so a button bound before premium was bought claims normally
    // once it is true; until then no key or mark is written.
    if (!paid) {
        manager->_OpenPremiumPass();
        return;
    }
    GC_Data_Pass_Core* entry = Entry();
    if (!entry) return;
    manager->ApplyReward(&entry->rewardPaid, _level + 1, true);
    isRewardCollectedPaid = true;
    engine::PlayerPrefs::SetInt(_paidRewardKey, 1);
    Close(_gcPassButtonPaid.get());
    FlyIcons(_gcPassButtonPaid.get(), &entry->rewardPaid);
    UpdateUI();
}

void GC_Pass_Tab::UpdateUI() {
    Show(rewardCollectedMarkFree, isRewardCollectedFree);
    // Without premium the lock and the paid mark keep their state, so Init and LockTab show the
    // lock themselves.
    if (!paid) return;
    Show(lockSpritePaid, false);
    Show(rewardCollectedMarkPaid, isRewardCollectedPaid);
}

void GC_Pass_Tab::LockTab() {
    Show(lockSpriteTab, true);
    Show(yellowVertLine, false);
    Show(lockSpritePaid, !paid);
    UpdateUI();
}

void GC_Pass_Tab::RemoveLockOnTab() {
    Show(lockSpriteTab, false);
    Show(yellowVertLine, true);
    // The edge goes off here as well, so a caller that wants it calls SetActiveEdge(true)
    // afterwards.
    Show(edgeSprite, false);
    UpdateUI();
}

void GC_Pass_Tab::SetActiveEdge(bool shown) {
    Show(edgeSprite, shown);
}

void GC_Pass_Tab::FreeTabStatus(bool available) {
    GC_Pass_Button* cell = _gcPassButtonFree.get();
    if (engine::Button* button = cell ? cell->RewardButton() : nullptr) {
        button->interactable = available;
        button->gameObject().SetActive(available);
    }
}

void GC_Pass_Tab::PaidTabStatus(bool available) {
    GC_Pass_Button* cell = _gcPassButtonPaid.get();
    if (engine::Button* button = cell ? cell->RewardButton() : nullptr) {
        button->interactable = available;
        button->gameObject().SetActive(available);
    }
}

void GC_Pass_Tab::RemovePaidOnTab() {
    engine::GameObject* lock = lockSpritePaid.get();
    if (engine::Animator* anim = lock ? lock->GetComponent<engine::Animator>() : nullptr)
        anim->Play("Unlock");
    const GC_Pass_Manager* manager = _gcPassManager.get();
    // The current level itself is left out: with CurrentLevel() at 3, levels 0 to 2 get their
    // button.
    if (manager && _level < manager->CurrentLevel()) PaidTabStatus(true);
}
