#include "game/events/ConfirmationLabel.h"
#include "game/events/EventsTypes.h"
#include "game/events/FilmFestivalData.h"
#include "game/events/FilmFestivalManager.h"
#include "game/events/PrestigeEventButtonTemp.h"
#include "game/events/ScenesPrestigeEvent.h"
#include "game/state/CurrencyData.h"
#include "game/state/RemoteControlFilmFestival.h"
#include "game/state/SceneData.h"
#include "platform/level/TypeRegistry.h"
#include "platform/present/Animator.h"
#include "platform/ui/Button.h"

namespace {

void RegisterFestivalCalendarTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Enum<EventState>("EventState", {{"Inactive", 0}, {"Preview", 1}, {"Active", 2}});
    TypeRegistry::Asset<FilmFestivalShopData>("FilmFestivalShopData")
        .Field("_iapPurchaseData", &FilmFestivalShopData::_iapPurchaseData)
        .Field("_discountHoursDelay", &FilmFestivalShopData::_discountHoursDelay);
    TypeRegistry::Record<SceneEventDateSchedule>("SceneEventDateSchedule")
        .Field("schedule", &SceneEventDateSchedule::schedule)
        .Field("scene", &SceneEventDateSchedule::scene);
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
    TypeRegistry::Component<FilmFestivalManager>("FilmFestivalManager")
        .Field("filmFestivalData", &FilmFestivalManager::filmFestivalData);
}

void RegisterFestivalSwitchTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Component<ScenesPrestigeEvent>("ScenesPrestigeEvent")
        .Field("_currentSceneData", &ScenesPrestigeEvent::_currentSceneData)
        .Method("_PrestigeEventButton", &ScenesPrestigeEvent::_PrestigeEventButton)
        .Method("StartEvent", &ScenesPrestigeEvent::StartEvent)
        .Method("LoadPreviousNormalScene", &ScenesPrestigeEvent::LoadPreviousNormalScene)
        .Method("ResetValuesForEvent", &ScenesPrestigeEvent::ResetValuesForEvent);
    TypeRegistry::Component<PrestigeEventButtonTemp>("PrestigeEventButtonTemp");
    TypeRegistry::Component<ConfirmationLabel>("ConfirmationLabel")
        .Field("_inText", &ConfirmationLabel::_inText)
        .Field("_outText", &ConfirmationLabel::_outText)
        .Field("_animatorController", &ConfirmationLabel::_animatorController)
        .Field("_oKButton", &ConfirmationLabel::_oKButton);
}

} // namespace

void RegisterFestivalTypes() {
    RegisterFestivalCalendarTypes();
    RegisterFestivalManagerTypes();
    RegisterFestivalSwitchTypes();
}
