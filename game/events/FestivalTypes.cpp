/*
 * Makes the film festival's data and components known to the type registry in three steps:
 * calendar and shop data, then the manager that reads them, then the parts concerned with
 * switching to the event level and confirming. Only keys and member pointers are stated here.
 * Defaults such as the 24-hour preview come from the member initializers in FilmFestivalData.h and
 * stand unless a value is written over them.
 */
#include "game/events/BlockFilmFestivalIAPUI.h"
#include "game/events/ConfirmationLabel.h"
#include "game/events/EventsTypes.h"
#include "game/events/FilmFestivalData.h"
#include "game/events/FilmFestivalManager.h"
#include "game/events/GC_Discount_Block_Controller.h"
#include "game/events/PrestigeEventButtonTemp.h"
#include "game/events/ScenesPrestigeEvent.h"
#include "game/state/CurrencyData.h"
#include "game/state/RemoteControlFilmFestival.h"
#include "game/state/SceneData.h"
#include "platform/level/TypeRegistry.h"
#include "platform/present/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

// Goes from the parts to the whole: the shop asset and the window record are in place before
// FilmFestivalData, whose fields refer to both.
void RegisterFestivalCalendarTypes() {
    using engine::TypeRegistry;
    // These numbers repeat the enumerator values in FilmFestivalData.h by hand, so a change has to
    // be made in both places.
    TypeRegistry::Enum<EventState>("EventState", {{"Inactive", 0}, {"Preview", 1}, {"Active", 2}});
    TypeRegistry::Asset<FilmFestivalShopData>("FilmFestivalShopData")
        .Field("_iapPurchaseData", &FilmFestivalShopData::_iapPurchaseData)
        .Field("_discountHoursDelay", &FilmFestivalShopData::_discountHoursDelay);
    // A record, not an asset: the windows are plain structs held by value in _schedules and have
    // no asset name of their own.
    TypeRegistry::Record<SceneEventDateSchedule>("SceneEventDateSchedule")
        .Field("schedule", &SceneEventDateSchedule::schedule)
        .Field("scene", &SceneEventDateSchedule::scene);
    // Both prefix keys write the one string from which the PlayerPrefs keys are built, for example
    // FilmFestivalEvent_tutorial. Without the key that some data uses, its prefix would stay at
    // the default, and progress stored under another prefix would not be found.
    TypeRegistry::Asset<FilmFestivalData>("FilmFestivalData")
        .Field("_schedules", &FilmFestivalData::_schedules)
        .Field("_remoteControl", &FilmFestivalData::_remoteControl)
        .Field("_previewPeriod", &FilmFestivalData::_previewPeriod)
        .Field("_filmFestivalShopData", &FilmFestivalData::_filmFestivalShopData)
        .Field("_eventCurrencyData", &FilmFestivalData::_eventCurrencyData)
        .Field("_prefix", &FilmFestivalData::prefix)
        .Field("prefix", &FilmFestivalData::prefix); // the older name of the same field still reads
}

void RegisterFestivalManagerTypes() {
    using engine::TypeRegistry;
    using M = FilmFestivalManager;
    // Running state such as _isEventStarted, _currentSchedule and _taskUiManager is left out,
    // because the manager fills it in during play. OnEventFinished is open to data and is also
    // what Subscribe attaches to the task progress bar.
    TypeRegistry::Component<M>("FilmFestivalManager")
        .Field("filmFestivalData", &M::filmFestivalData)
        .Field("_delayBeforeSpawnInSeconds", &M::_delayBeforeSpawnInSeconds)
        .Field("_minTaskCount", &M::_minTaskCount)
        .Field("_timerTexts", &M::_timerTexts)
        .Field("_previewPanel", &M::_previewPanel)
        .Field("_tutorialPanel", &M::_tutorialPanel)
        .Field("_livePanel", &M::_livePanel)
        .Field("_finalPanel", &M::_finalPanel)
        .Field("_confirmationLabel", &M::_confirmationLabel)
        .Field("_liveButton", &M::_liveButton)
        .Field("_liveButtonObject", &M::_liveButtonObject)
        .Field("_liveOkButton", &M::_liveOkButton)
        .Field("_previewButton", &M::_previewButton)
        .Field("_previewButtonObject", &M::_previewButtonObject)
        .Field("_previewOkButton", &M::_previewOkButton)
        .Field("_tutorialToLevelBlock", &M::_tutorialToLevelBlock)
        .Field("_tutorialCloseBlock", &M::_tutorialCloseBlock)
        .Field("_finalRewardText", &M::_finalRewardText)
        .Field("_popUpBlocks", &M::_popUpBlocks)
        .Field("_discountSign", &M::_discountSign)
        .Method("_OpenLivePanel", &M::_OpenLivePanel)
        .Method("_CloseLivePanel", &M::_CloseLivePanel)
        .Method("_OpenTutorialPanel", &M::_OpenTutorialPanel)
        .Method("_CloseTutorialPanel", &M::_CloseTutorialPanel)
        .Method("_OpenPreviewPanel", &M::_OpenPreviewPanel)
        .Method("_ClosePreviewPanel", &M::_ClosePreviewPanel)
        .Method("_OpenFinalPanel", &M::_OpenFinalPanel)
        .Method("_CloseFinalPanel", &M::_CloseFinalPanel)
        .Method("_OpenConfirmationPanel", &M::_OpenConfirmationPanel)
        .Method("_CloseConfirmationPanel", &M::_CloseConfirmationPanel)
        .Method("TransitionToEventLevel", &M::TransitionToEventLevel)
        .Method("OnEventFinished", &M::OnEventFinished);
    TypeRegistry::Component<BlockFilmFestivalIAPUI>("BlockFilmFestivalIAPUI")
        .Field("_rectTransform", &BlockFilmFestivalIAPUI::_rectTransform)
        .Field("_mainImage", &BlockFilmFestivalIAPUI::_mainImage)
        .Field("_gcDiscountBlockControllers", &BlockFilmFestivalIAPUI::_gcDiscountBlockControllers);
}

void RegisterFestivalSwitchTypes() {
    using engine::TypeRegistry;
    // This StartEvent is the switch's own; the manager's method of the same name is not
    // registered. At run time the manager hands over the event level through Init, separately from
    // the _currentSceneData set here.
    TypeRegistry::Component<ScenesPrestigeEvent>("ScenesPrestigeEvent")
        .Field("_currentSceneData", &ScenesPrestigeEvent::_currentSceneData)
        .Method("_PrestigeEventButton", &ScenesPrestigeEvent::_PrestigeEventButton)
        .Method("StartEvent", &ScenesPrestigeEvent::StartEvent)
        .Method("LoadPreviousNormalScene", &ScenesPrestigeEvent::LoadPreviousNormalScene)
        .Method("ResetValuesForEvent", &ScenesPrestigeEvent::ResetValuesForEvent);
    // Known by name alone, with nothing for data to set or call.
    TypeRegistry::Component<PrestigeEventButtonTemp>("PrestigeEventButtonTemp");
    TypeRegistry::Component<ConfirmationLabel>("ConfirmationLabel")
        .Field("_inText", &ConfirmationLabel::_inText)
        .Field("_outText", &ConfirmationLabel::_outText)
        .Field("_animatorController", &ConfirmationLabel::_animatorController)
        .Field("_oKButton", &ConfirmationLabel::_oKButton);
}

} // namespace

void RegisterFestivalTypes() {
    // Comes first because the manager's filmFestivalData field refers to the asset registered in
    // this step.
    RegisterFestivalCalendarTypes();
    RegisterFestivalManagerTypes();
    RegisterFestivalSwitchTypes();
}
