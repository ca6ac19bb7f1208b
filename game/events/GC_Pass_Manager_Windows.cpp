// The collectibles event's windows: the preview, the tutorial with its gift, the pass window,
// the premium offer, the show-me button and the counter and shop blocks built at start.
#include "game/events/GC_Data.h"
#include "game/events/GC_Discount_Block_Controller.h"
#include "game/events/GC_Pass_Manager.h"
#include "game/events/GC_Pass_Slider.h"
#include "game/events/GC_Pass_Tutorial.h"
#include "game/player/BuildingZone.h"
#include "game/player/CameraControl.h"
#include "game/state/AnalyticController.h"
#include "game/state/CurrencyData.h"
#include "game/state/CurrencyDataManager.h"
#include "game/state/EconomicManager.h"
#include "game/state/SoundManager.h"
#include "game/state/TutorialManager.h"
#include "game/ui/BlockExchangeUI.h"
#include "game/ui/BlockIAPUI.h"
#include "game/ui/ButtonVASK.h"
#include "game/ui/CurrencyUI.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Locale.h"
#include "game/ui/PopUpsManager.h"
#include "game/ui/ProjectilesUI.h"
#include "game/ui/TabButton.h"
#include "platform/core/Debug.h"
#include "platform/core/Find.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/present/Animator.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.get()) go->SetActive(shown);
}

// Does nothing for a null window or one without an Animator, so callers pass whatever they have.
void PlayPop(engine::GameObject* window) {
    if (!window) return;
    if (engine::Animator* animator = window->GetComponent<engine::Animator>()) animator->Play("Pop");
}

void ClickFeedback() {
    SoundManager::Play(&SoundManager::buttonClick);
    GUIManager::Haptic();
}

void BonusFeedback() {
    SoundManager::Play(&SoundManager::bonus);
    GUIManager::Haptic();
}

void Popup(OfferType offer, PopupOpenType openType, PopupActionType action) {
    // The entry point is the same for every report, even after a click; openType is what tells a
    // click from an automatic opening.
    AnalyticController::PopupAction(offer, openType, PopupEntryPoint::automatic, action);
}

// Gives the rect of the block's parent, not of the block itself, and null if the block, the parent
// or the parent's rect is missing.
engine::RectTransform* ParentRect(const engine::Component* block) {
    const engine::Transform* parent = block ? block->transform().parent() : nullptr;
    return parent ? parent->gameObject().GetComponent<engine::RectTransform>() : nullptr;
}

void ShowParent(const engine::Component* block) {
    if (engine::Transform* parent = block ? block->transform().parent() : nullptr)
        parent->gameObject().SetActive(true);
}

} // namespace

// ---- set-up at start ----

bool GC_Pass_Manager::IsDiscountTime() const {
    const GC_Data* data = GCDataCurrent.get();
    // No season data counts as no discount, so the full-price look and button apply.
    return data && data->IsDiscountTime();
}

void GC_Pass_Manager::InitButtons() {
    for (const engine::Ref<ButtonVASK>& ref : _buttonsClicks)
        if (ButtonVASK* button = ref.get()) button->Init();
    for (const engine::Ref<GC_Discount_Block_Controller>& ref : _popUpBlocks)
        if (GC_Discount_Block_Controller* block = ref.get()) block->Init();
    // Read once, so the sign and the offer blocks cannot disagree if the discount ends in between.
    // The looks are applied after every block has been through Init.
    const bool discount = IsDiscountTime();
    SetShown(_discountSign, discount);
    for (const engine::Ref<GC_Discount_Block_Controller>& ref : _popUpBlocks)
        if (GC_Discount_Block_Controller* block = ref.get()) block->ApplyLook(discount);
    SubscribeWindowNotices();
}

// Can be called again without doubling the listeners: each notice remembers the object it was
// added to, and a new listener is added only when that object has changed.
void GC_Pass_Manager::SubscribeWindowNotices() {
    engine::Ref<GC_Pass_Manager> self(this);
    if (TabsSystem::TabController* tabs = _tabController.get(); tabs && tabNoticeOwner_.get() != tabs) {
        // Taken off the earlier controller first; once the owner and listener id are overwritten,
        // the old listener could no longer be removed.
        StopTabNotice();
        // The listener holds a Ref rather than a bare this and tests it on each call, so a notice
        // that finds no manager does nothing.
        tabNoticeListener_ = tabs->OnTabSelected.AddListener([self](int index) {
            if (GC_Pass_Manager* pass = self.get()) pass->OnTabSelected(index);
        });
        tabNoticeOwner_ = _tabController;
    }
    PopUpsManager* popUps = _popUpsManager ? _popUpsManager.get() : PopUpsManager::instance.get();
    if (popUps && reopenNoticeOwner_.get() != popUps) {
        StopReopenNotice();
        reopenNoticeListener_ = popUps->OnLastOffferShow.AddListener([self] {
            if (GC_Pass_Manager* pass = self.get()) pass->_ReopenEventPanel();
        });
        // Remembers the object actually used, which may be the shared instance when _popUpsManager
        // is empty. StopReopenNotice needs that same object to remove the listener.
        reopenNoticeOwner_ = engine::Ref<PopUpsManager>(popUps);
    }
}

// Removes the listener from the remembered owner, then resets both fields, so a second call does
// nothing and SubscribeWindowNotices can subscribe again.
void GC_Pass_Manager::StopReopenNotice() {
    if (PopUpsManager* popUps = reopenNoticeOwner_.get())
        popUps->OnLastOffferShow.RemoveListener(reopenNoticeListener_);
    reopenNoticeOwner_ = {};
    reopenNoticeListener_ = 0;
}

void GC_Pass_Manager::StopTabNotice() {
    if (TabsSystem::TabController* tabs = tabNoticeOwner_.get())
        tabs->OnTabSelected.RemoveListener(tabNoticeListener_);
    tabNoticeOwner_ = {};
    tabNoticeListener_ = 0;
}

// Builds the currency counter, the exchange block and the purchase block. Each is made only while
// its field is empty, so a repeated call fills in what is absent instead of making duplicates.
void GC_Pass_Manager::InitOverlayUI() {
    GC_Data* data = GCDataCurrent.get();
    CurrencyData* item = data ? data->ItemCurrency() : nullptr;
    CurrencyDataManager* currencies = CurrencyDataManager::instance.get();
    if (!item || !currencies) return;
    if (!_currencyUI) {
        if (CurrencyUI* counter = currencies->CreateNewGCCurrencyUI(item)) {
            _currencyUI = engine::Ref<CurrencyUI>(counter);
            if (ProjectilesUI* icons = ProjectilesUI::Instance.get())
                icons->AddCurrencyUI(counter->CurrencyUITransform());
        }
    }
    // Read back from the field, so a counter built by an earlier call also serves as the target
    // passed to the shop blocks. The target is null if there is no counter.
    CurrencyUI* counter = _currencyUI.get();
    engine::RectTransform* flightTarget = counter ? counter->RectTransform() : nullptr;
    const GC_Data_Shop* shop = data->GCDataShop();
    // The exchange block needs the shop data for its pairs and title. The purchase block further
    // down does without it and passes 0 as its title id.
    if (!_blockExchangeUI && shop) {
        if (BlockExchangeUI* block = currencies->CreateNewShopUI(item, flightTarget, shop->ExchangePairs(),
                                                                 shop->ShopExchangeTitleLocalId())) {
            _blockExchangeUI = engine::Ref<BlockExchangeUI>(block);
            ShowParent(block);
        }
    }
    // The plus button gets the exchange block's parent, so it is set up only when both the counter
    // and the block exist.
    if (counter && _blockExchangeUI)
        counter->InitPlusButton(ParentRect(_blockExchangeUI.get()),
                                ShopEnteredSources::AddGenericCollectibles_ButtonClick);
    if (!_blockIapUI) {
        if (BlockIAPUI* block =
                currencies->CreateNewIapUI(data, flightTarget, 20, shop ? shop->ShopIAPTitleLocalId() : 0)) {
            _blockIapUI = engine::Ref<BlockIAPUI>(block);
            ShowParent(block);
        }
    }
}

void GC_Pass_Manager::InitAllWindow() {
    const GC_Data* data = GCDataCurrent.get();
    if (!data) return;
    const GC_Data_Pass* pass = data->GCDataPass();
    if (engine::Image* label = _labelImage.get(); label && pass) label->sprite = pass->lableSprite;
    // Translated once and then given to every title text.
    const std::string title = Locale::TranslatedText(data->titleTranslationId);
    for (const engine::Ref<engine::Text>& ref : _titleTexts)
        if (engine::Text* text = ref.get()) text->SetText(title);
}

// ---- preview and tutorial ----

void GC_Pass_Manager::OpenPreview() {
    // Only the alpha changes and the group stays active, so whatever closes the window must set it
    // back to 1.
    if (engine::CanvasGroup* group = _resourcesGroup.get()) group->alpha = 0.0f;
    SetShown(_gcPassPreview, true);
    PlayPop(_gcPassPreview.get());
    BonusFeedback();
    Popup(OfferType::gcEventOffer_preview, PopupOpenType::auto_, PopupActionType::open);
}

// Saves that the preview was seen, then moves on to the tutorial if that has not been completed
// yet.
void GC_Pass_Manager::_ClosePreview() {
    // Must come before CheckTutorial: OpenTutorial sets the alpha to 0 again, and the other order
    // would leave the resources visible over the tutorial.
    if (engine::CanvasGroup* group = _resourcesGroup.get()) group->alpha = 1.0f;
    SetShown(_gcPassPreview, false);
    engine::PlayerPrefs::SetInt(GC_Preview_Save(), 1);
    CheckTutorial();
    ClickFeedback();
    Popup(OfferType::gcEventOffer_preview, PopupOpenType::requiredClick, PopupActionType::close);
}

// Opens the tutorial by itself only while its key is unsaved. Taking the gift or closing the
// window saves the key.
void GC_Pass_Manager::CheckTutorial() {
    if (engine::PlayerPrefs::HasKey(GC_Tutorial_Save())) return;
    OpenTutorial(PopupOpenType::auto_);
    // Lets _ReopenEventPanel act on the next offer notice; without this flag it returns at once.
    _openedFromTutorial = true;
}

// Shared by the automatic opening from CheckTutorial and the button handler _OpenTutorial; the two
// differ only in the open type that is reported.
void GC_Pass_Manager::OpenTutorial(PopupOpenType openType) {
    if (engine::CanvasGroup* group = _resourcesGroup.get()) group->alpha = 0.0f;
    engine::GameObject* window = _gcPassTutorial ? &_gcPassTutorial->gameObject() : nullptr;
    if (window) window->SetActive(true);
    PlayPop(window);
    ClickFeedback();
    Popup(OfferType::gcEventOffer_tutorial, openType, PopupActionType::open);
}

void GC_Pass_Manager::_OpenTutorial() {
    OpenTutorial(PopupOpenType::requiredClick);
}

void GC_Pass_Manager::_GetFirstPartsFromTutorial() {
    if (engine::CanvasGroup* group = _resourcesGroup.get()) group->alpha = 1.0f;
    // The item is credited before the icon animation starts, so the gift does not depend on the
    // animation or on ProjectilesUI being present.
    AddItem(1, TransactionSources::gcTutorial, true);
    // Saved together with the gift, so a player who leaves before pressing the close button does
    // not get the tutorial opened automatically again.
    engine::PlayerPrefs::SetInt(GC_Tutorial_Save(), 1);
    const GC_Tutorial_FreeRewardHolder* gift =
        _gcPassTutorial ? _gcPassTutorial->_gcTutorialFreeRewardHolder.get() : nullptr;
    if (ProjectilesUI* icons = ProjectilesUI::Instance.get())
        icons->Show(ItemType(), gift ? gift->GiftIconRect() : nullptr, 1, nullptr, true, 1, false, -30.0f,
                    true);
    SetShown(_tutFreeRewardHolder, false);
    // The OK button follows half a second after the gift holder is hidden, which leaves time for
    // the icon to fly.
    Invoke(&GC_Pass_Manager::ShowTutorialOkButton, 0.5f);
    BonusFeedback();
}

void GC_Pass_Manager::ShowTutorialOkButton() {
    SetShown(_tutOkBtnHolder, true);
}

void GC_Pass_Manager::_CloseTutorial() {
    if (engine::CanvasGroup* group = _resourcesGroup.get()) group->alpha = 1.0f;
    if (_gcPassTutorial) _gcPassTutorial->gameObject().SetActive(false);
    // Written here too, for a player who closes the window without taking the gift.
    engine::PlayerPrefs::SetInt(GC_Tutorial_Save(), 1);
    // Runs on the first close only. The key has to be set before the 0.2 second delay is over,
    // because RespawnRoutine looks for it and skips the spawn without it.
    if (!engine::PlayerPrefs::HasKey(GC_CamFocus_Tut())) {
        engine::PlayerPrefs::SetInt(GC_CamFocus_Tut(), 1);
        // Written out at once, so the first-close step is not repeated if the game stops soon
        // after.
        engine::PlayerPrefs::Save();
        RespawnTarget(0.2f);
        AnalyticController::Event_activated(true);
    }
    ClickFeedback();
    Popup(OfferType::gcEventOffer_tutorial, PopupOpenType::requiredClick, PopupActionType::close);
}

// Works once per automatic tutorial: the flag is cleared and the listener dropped before the
// window opens. A notice that comes while the flag is unset leaves the listener in place. What
// opens is the preview, not the pass panel.
void GC_Pass_Manager::_ReopenEventPanel() {
    if (!_openedFromTutorial) return;
    _openedFromTutorial = false;
    StopReopenNotice();
    OpenPreview();
}

// ---- pass window ----

void GC_Pass_Manager::OpenEventPanel(PopupOpenType openType) {
    if (TabsSystem::TabController* tabs = _tabController.get()) tabs->ResetToFirstTab();
    Popup(OfferType::gcEventOffer_pass, openType, PopupActionType::open);
    Popup(OfferType::gcEventOffer_leaderboard, openType, PopupActionType::close);
    SetShown(_gcEventPanel, true);
    const int balance = EconomicManager::GetBalanceByType(TokenType());
    // Decides between filling the bar and levelling up. If the level needs 50 tokens, a balance of
    // 30 moves the bar to 30, while 50 or more starts ProcessLevelUps.
    if (balance < GetTokensRequiredForLevel(_currentLevel)) {
        engine::Ref<GC_Pass_Manager> self(this);
        // Handed to the bar along with its half-second animation, or run directly when there is no
        // bar, so the tabs are refreshed either way. The Ref covers the manager being gone by
        // then.
        auto refresh = [self] {
            if (GC_Pass_Manager* pass = self.get()) {
                pass->UpdateTabsUi();
                pass->_ScrollToCurrentLevel();
            }
        };
        if (GC_Pass_Slider* bar = _gcPassSliderLevel.get())
            bar->SmoothUpdateSlider(static_cast<float>(balance), 0.5f, refresh);
        else
            refresh();
    } else {
        StartCoroutine(ProcessLevelUps(balance));
    }
    // Scrolls straight away, without waiting for the bar or the level-ups; refresh scrolls again
    // after updating the tabs.
    _ScrollToCurrentLevel();
    SetRedSign(false);
    ClickFeedback();
}

void GC_Pass_Manager::_OpenEventPanel() {
    OpenEventPanel(PopupOpenType::requiredClick);
}

void GC_Pass_Manager::_CloseEventPanel() {
    SetShown(_gcEventPanel, false);
    // Both tabs are reported as closed, whichever one was showing, since the panel holds them
    // both.
    Popup(OfferType::gcEventOffer_pass, PopupOpenType::requiredClick, PopupActionType::close);
    Popup(OfferType::gcEventOffer_leaderboard, PopupOpenType::requiredClick, PopupActionType::close);
    ClickFeedback();
    // The second tutorial step is triggered only when the key of the first one is present.
    if (engine::PlayerPrefs::HasKey(gc_pass_tut_1)) {
        if (TutorialManager* tutorial = TutorialManager::Instance.get()) tutorial->TriggerStep(gc_pass_tut_2);
    }
    CollectUnclaimedRewards();
}

// Index 0 is the pass and 1 the leaderboard. Showing one reports the other as closed; any other
// index reports nothing.
void GC_Pass_Manager::OnTabSelected(int index) {
    if (index == 1) {
        Popup(OfferType::gcEventOffer_leaderboard, PopupOpenType::requiredClick, PopupActionType::open);
        Popup(OfferType::gcEventOffer_pass, PopupOpenType::requiredClick, PopupActionType::close);
    } else if (index == 0) {
        Popup(OfferType::gcEventOffer_pass, PopupOpenType::requiredClick, PopupActionType::open);
        Popup(OfferType::gcEventOffer_leaderboard, PopupOpenType::requiredClick, PopupActionType::close);
    }
}

// ---- premium offer ----

void GC_Pass_Manager::_OpenPremiumPass() {
    // The discount is checked at the moment of opening, so the button matches the current state
    // and not the one InitButtons saw at start.
    SetPass(IsDiscountTime());
    PlayPop(_gcPassPreview.get());
    ClickFeedback();
    Popup(OfferType::gcEventOffer_buyPremium, PopupOpenType::requiredClick, PopupActionType::open);
}

// Shows one premium button: slot 0 is the full-price one, slot 1 the discounted one. All are
// hidden first, so two prices never show together.
void GC_Pass_Manager::SetPass(bool isDiscount) {
    DisableAllPasses();
    size_t index = isDiscount ? 1 : 0;
    // Covers both a list that is too short and an empty slot. With a single button and a discount
    // on, index 1 is out of range and falls back to 0.
    if (index >= _buttonsClicks.size() || !_buttonsClicks[index]) {
        if (index == 1)
            engine::Debug::LogWarning(
                "GC_Pass_Manager: no discounted premium button; the full-price one is shown");
        index = 0;
    }
    // Checked again after the fallback, because the list may be empty or slot 0 unset; then no
    // button is shown and a warning is logged.
    ButtonVASK* button = index < _buttonsClicks.size() ? _buttonsClicks[index].get() : nullptr;
    if (!button) {
        engine::Debug::LogWarning("GC_Pass_Manager: no premium pass button to show");
        return;
    }
    button->gameObject().SetActive(true);
    PlayPop(&button->gameObject());
}

void GC_Pass_Manager::DisableAllPasses() {
    for (const engine::Ref<ButtonVASK>& ref : _buttonsClicks)
        if (ButtonVASK* button = ref.get()) button->gameObject().SetActive(false);
}

void GC_Pass_Manager::_ClosePremiumPass() {
    DisableAllPasses();
    ClickFeedback();
    Popup(OfferType::gcEventOffer_buyPremium, PopupOpenType::requiredClick, PopupActionType::close);
}

// The crown takes the place of the buy button, so the two switch in the same call.
void GC_Pass_Manager::RemoveBuyButton() {
    SetShown(buyButton, false);
    SetShown(crownSprite, true);
}

void GC_Pass_Manager::DelayRemoveBuyButton() {
    Invoke(&GC_Pass_Manager::RemoveBuyButton, 0.4f);
}

// ---- show-me button ----

void GC_Pass_Manager::FindBZWithEventTokens() {
    // The true argument brings in inactive zones as well; without it a built zone whose object is
    // switched off would not be found.
    for (BuildingZone* zone : engine::FindObjectsOfType<BuildingZone>(true)) {
        const bool shownOrBuilt = zone->gameObject().activeInHierarchy() || zone->IsBuildingBuilt();
        // A zone qualifies if it is visible or already built, is not locked and still has event
        // items. An inactive, built zone with 3 items passes; a visible one with 0 does not.
        if (!shownOrBuilt || zone->isLocked || zone->_eventItemAmount <= 0) continue;
        zone->ShowBZ();
        // The camera move is optional: without a camera the zone has still been shown.
        if (CameraControl* camera = CameraControl::instance.get())
            camera->AddAndRemoveFromCamera(&zone->transform(), 0.05f, 1.7f);
        // Stops at the first match, so one click shows one zone. If no zone qualifies, nothing
        // happens.
        return;
    }
}
