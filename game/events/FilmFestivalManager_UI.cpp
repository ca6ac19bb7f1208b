// The festival manager's buttons, panels, the event level's counter and shop blocks, and the way
// into and out of the event level.
#include "game/events/BlockFilmFestivalIAPUI.h"
#include "game/events/ConfirmationLabel.h"
#include "game/events/FilmFestivalManager.h"
#include "game/events/GC_Discount_Block_Controller.h"
#include "game/events/ScenesPrestigeEvent.h"
#include "game/state/AnalyticController.h"
#include "game/state/AnalyticsTypes.h"
#include "game/state/CurrencyDataManager.h"
#include "game/state/SoundManager.h"
#include "game/state/TaskProgress.h"
#include "game/state/TutorialManager.h"
#include "game/ui/CurrencyUI.h"
#include "game/ui/GUIManager.h"
#include "game/ui/LoadingScreenUI.h"
#include "game/ui/ProjectilesUI.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/present/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <string>

namespace {

// The reference is tested first, so an object left unwired in the level data is skipped.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.get()) go->SetActive(shown);
}

// The clip set arrives as a pointer to member, so callers name a sound without holding a
// SoundManager themselves.
void Feedback(SoundManager::Clips SoundManager::*clips) {
    SoundManager::Play(clips);
    GUIManager::Haptic();
}

// The panel is activated before its animator is asked for the state. Sound and haptic run even
// when the panel is not wired.
void OpenPanel(const engine::Ref<engine::GameObject>& panel, SoundManager::Clips SoundManager::*clips) {
    if (engine::GameObject* go = panel.get()) {
        go->SetActive(true);
        if (engine::Animator* animator = go->GetComponent<engine::Animator>()) animator->Play("Pop");
    }
    Feedback(clips);
}

void ClosePanel(const engine::Ref<engine::GameObject>& panel) {
    SetShown(panel, false);
    Feedback(&SoundManager::buttonClick);
}

// Adds to whatever listeners the button already has. Callers run RemoveButtonListeners first, or
// one click would run several handlers.
void OnClick(const engine::Ref<engine::Button>& button, std::function<void()> action) {
    if (engine::Button* b = button.get()) b->onClick.AddListener(std::move(action));
}

// Activates the holder around the block, not the block itself; a null block or one without a
// parent is ignored.
void ShowParent(const engine::Component* block) {
    if (engine::Transform* parent = block ? block->transform().parent() : nullptr)
        parent->gameObject().SetActive(true);
}

} // namespace

// ---- buttons ----

void FilmFestivalManager::RemoveButtonListeners() {
    // The list holds addresses, so the loop reads the member references without copying them. The
    // four buttons are cleared together whichever state bound them, so a switch from Preview to
    // Active leaves no preview handler behind.
    for (const engine::Ref<engine::Button>* button :
         {&_liveButton, &_previewButton, &_liveOkButton, &_previewOkButton})
        if (engine::Button* b = button->get()) b->onClick.RemoveAllListeners();
}

// May run repeatedly: the enable methods rebind from scratch and InitUI builds just what is still
// absent. Inactive changes nothing here, because hiding the buttons belongs to StopEvent.
void FilmFestivalManager::UpdateButtons() {
    switch (CurrentEventState()) {
    case EventState::Active:
        EnableLiveButton();
        InitUI();
        break;
    case EventState::Preview:
        EnablePreviewButton();
        break;
    case EventState::Inactive:
        break;
    }
}

void FilmFestivalManager::EnableLiveButton() {
    FilmFestivalData* data = filmFestivalData.get();
    for (const engine::Ref<GC_Discount_Block_Controller>& ref : _popUpBlocks)
        if (GC_Discount_Block_Controller* block = ref.get()) block->Init();
    // The flag is read once and shared by the sign and the pop-up blocks, so they cannot disagree
    // if the discount begins during this call. Without a data asset it is false.
    const bool discount = data && data->IsDiscountTime();
    SetShown(_discountSign, discount);
    for (const engine::Ref<GC_Discount_Block_Controller>& ref : _popUpBlocks)
        if (GC_Discount_Block_Controller* block = ref.get()) block->ApplyLook(discount);
    SetShown(_liveButtonObject, true);
    SetShown(_previewButtonObject, false);

    // The handlers outlive this call, so they capture a reference and test it at click time
    // instead of holding a bare this pointer.
    engine::Ref<FilmFestivalManager> self(this);
    if (ConfirmationLabel* label = _confirmationLabel.get())
        label->InitButton([self] {
            if (FilmFestivalManager* manager = self.get()) manager->TransitionToEventLevel();
        });
    // Has to come before the OnClick calls below, since it would otherwise wipe the handlers just
    // added.
    RemoveButtonListeners();
    OnClick(_liveButton, [self] {
        if (FilmFestivalManager* manager = self.get()) manager->_OpenConfirmationPanel();
    });
    OnClick(_liveOkButton, [self] {
        if (FilmFestivalManager* manager = self.get()) {
            manager->_OpenTutorialPanel();
            manager->_CloseLivePanel();
        }
    });

    // Without an asset, a default-constructed one supplies the key, so the lookup and the write
    // below still use the same name.
    const std::string tutorialKey = data ? data->FF_Tutorial_Save() : FilmFestivalData{}.FF_Tutorial_Save();
    // Read before the key is written. In a cinema with no key, seen is false: the way into the
    // level is shown and the key becomes 1, so the next call shows the close button. In the event
    // level seen is true at once and the key is neither read nor written.
    const bool seen = IsCurrentSceneEvent() || engine::PlayerPrefs::HasKey(tutorialKey);
    SetShown(_tutorialCloseBlock, seen);
    SetShown(_tutorialToLevelBlock, !seen);
    if (!seen) engine::PlayerPrefs::SetInt(tutorialKey, 1);
    AnalyticController::Session_started(false);
}

void FilmFestivalManager::EnablePreviewButton() {
    SetShown(_liveButtonObject, false);
    SetShown(_previewButtonObject, true);
    // The tutorial step is named by the same preview key that ResetEventProgress deletes when the
    // festival ends.
    if (TutorialManager* tutorial = TutorialManager::Instance.get()) {
        const FilmFestivalData* data = filmFestivalData.get();
        tutorial->TriggerStep(data ? data->FF_Preview_Tutorial_Save()
                                   : FilmFestivalData{}.FF_Preview_Tutorial_Save());
    }
    RemoveButtonListeners();
    engine::Ref<FilmFestivalManager> self(this);
    OnClick(_previewButton, [self] {
        if (FilmFestivalManager* manager = self.get()) manager->_OpenPreviewPanel();
    });
    OnClick(_liveOkButton, [self] {
        if (FilmFestivalManager* manager = self.get()) manager->_OpenTutorialPanel();
    });
    OnClick(_previewOkButton, [self] {
        if (FilmFestivalManager* manager = self.get()) manager->_ClosePreviewPanel();
    });
}

// ---- the event level's counter and shop ----

void FilmFestivalManager::InitUI() {
    // Outside the event level nothing is built, which lets UpdateButtons call this for any active
    // festival.
    if (!IsCurrentSceneEvent()) return;
    FilmFestivalData* data = filmFestivalData.get();
    CurrencyDataManager* currencies = CurrencyDataManager::instance.get();
    if (!data || !currencies) {
        engine::Debug::LogError("[FFManager] '" + gameObject().name() +
                                "': no festival data or currency registry; the festival shop is not built");
        return;
    }
    // The empty reference is what makes the counter a one-time build. Its transform is also
    // registered with ProjectilesUI, and StopEvent has to undo that before destroying the counter.
    if (!_currencyUI) {
        _currencyUI = engine::Ref<CurrencyUI>(currencies->CreateNewCurrencyUI(data->EventCurrencyData()));
        if (CurrencyUI* counter = _currencyUI.get())
            if (ProjectilesUI* icons = ProjectilesUI::Instance.get())
                icons->AddCurrencyUI(counter->CurrencyUITransform());
    }
    if (!_blockIapUI) {
        _blockIapUI = engine::Ref<BlockFilmFestivalIAPUI>(currencies->CreateNewFilmFestivalIapUI(data));
        ShowParent(_blockIapUI.get());
    }
    // Comes after the small block is made, because the plus button needs that block's parent. It
    // runs on repeat calls too, and passes null when no block could be created.
    if (CurrencyUI* counter = _currencyUI.get())
        counter->InitPlusButton(_blockIapUI ? _blockIapUI->RectTransformParent() : nullptr,
                                ShopEnteredSources::AddFilmTickets_ButtonClick);
    if (!_blockIapUIBig) {
        _blockIapUIBig = engine::Ref<BlockFilmFestivalIAPUI>(currencies->CreateNewFilmFestivalIapUIBig(data));
        ShowParent(_blockIapUIBig.get());
    }
}

void FilmFestivalManager::StopEvent() {
    if (engine::Button* live = _liveButton.get()) live->gameObject().SetActive(false);
    // The counter is unregistered while its transform still exists, then destroyed; the reference
    // is emptied afterwards so that InitUI would see no counter.
    if (CurrencyUI* counter = _currencyUI.get()) {
        if (ProjectilesUI* icons = ProjectilesUI::Instance.get())
            icons->RemoveCurrencyUI(counter->CurrencyUITransform());
        counter->Destroy();
    }
    _currencyUI = {};
    // The holders also carry a collectibles event's blocks; in a cinema the festival built none.
    if (IsCurrentSceneEvent())
        if (CurrencyDataManager* currencies = CurrencyDataManager::instance.get())
            currencies->ClearEventShop();
    _isEventStarted = false;
    SetShown(_liveButtonObject, false);
    SetShown(_previewButtonObject, false);
    RemoveButtonListeners();
    _OpenFinalPanel();
    ResetEventProgress();
    StopCoroutine(timerSequence_);
    // Raised last, so listeners find the started flag cleared, the tutorial keys deleted and the
    // timer stopped.
    OnEventStops.Invoke();
}

// ---- panels ----

void FilmFestivalManager::_OpenLivePanel() {
    OpenPanel(_livePanel, &SoundManager::bonus);
}

void FilmFestivalManager::_CloseLivePanel() {
    ClosePanel(_livePanel);
}

void FilmFestivalManager::_OpenTutorialPanel() {
    OpenPanel(_tutorialPanel, &SoundManager::buttonClick);
}

void FilmFestivalManager::_CloseTutorialPanel() {
    ClosePanel(_tutorialPanel);
}

void FilmFestivalManager::_OpenPreviewPanel() {
    OpenPanel(_previewPanel, &SoundManager::bonus);
}

void FilmFestivalManager::_ClosePreviewPanel() {
    ClosePanel(_previewPanel);
}

void FilmFestivalManager::_OpenFinalPanel() {
    // Without a progress bar the reward counts as 0 and the panel still opens.
    const TaskProgress* progress = TaskProgress::instance.get();
    const int32_t reward = progress ? progress->GetRewardAmount() : 0;
    engine::Debug::Log("[FFManager] reward count = " + std::to_string(reward));
    if (engine::Text* label = _finalRewardText.get()) label->text = std::to_string(reward);
    OpenPanel(_finalPanel, &SoundManager::reward);
}

void FilmFestivalManager::_CloseFinalPanel() {
    ClosePanel(_finalPanel);
    // The final panel can also open when the task chain is finished while the window is still
    // running; closing it then keeps the player in the event level. Once the state is Inactive,
    // closing it leads out.
    if (CurrentEventState() == EventState::Inactive && IsCurrentSceneEvent()) TransitionToEventLevel();
}

void FilmFestivalManager::_OpenConfirmationPanel() {
    if (ConfirmationLabel* label = _confirmationLabel.get()) label->SetActive(true, IsCurrentSceneEvent());
}

void FilmFestivalManager::_CloseConfirmationPanel() {
    if (ConfirmationLabel* label = _confirmationLabel.get()) label->SetActive(false, IsCurrentSceneEvent());
}

// The loading screen goes up first, so the delay in the sequence gives it time to cover the level
// before the switch.
void FilmFestivalManager::TransitionToEventLevel() {
    if (LoadingScreenUI* loading = LoadingScreenUI::Instance.get()) loading->ShowLoadingScreen(false);
    StartCoroutine(TransitionSequence());
}

engine::Sequence FilmFestivalManager::TransitionSequence() {
    // Real seconds keep the wait the same when game time is slowed or paused.
    co_await engine::RealSeconds(kTransitionDelay);
    // The switch taken from the level is preferred; the static instance serves when that reference
    // is empty.
    ScenesPrestigeEvent* sw =
        _scenesPrestigeEvent ? _scenesPrestigeEvent.get() : ScenesPrestigeEvent::instance.get();
    if (!sw) {
        engine::Debug::LogError("[FFManager] '" + gameObject().name() +
                                "': the level has no festival switch; the level stays");
        co_return;
    }
    sw->_PrestigeEventButton();
}
