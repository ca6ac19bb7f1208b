#pragma once
// Runs the film festival inside a level: the preview and live buttons and panels in the cinemas,
// the counter, purchase blocks, time left and final panel in the event level. Its PREFIX scopes
// the festival's keys and, through the save cycle, the event level's keys.

#include "game/events/FilmFestivalData.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <optional>
#include <string>

class FilmFestivalManager : public engine::Behaviour {
public:
    static inline engine::Ref<FilmFestivalManager> instance; // the last one created wins

    // ---- level data ----
    engine::Ref<FilmFestivalData> filmFestivalData;
    int32_t _minTaskCount = 0;

    // ---- notices ----
    engine::Event<FilmFestivalData*> OnDataReady;
    engine::Event<> OnEventStops;

    void Awake() override;

    // The festival's key prefix: the data asset's `prefix`, "FilmFestivalEvent" by default.
    static std::string PREFIX();

    FilmFestivalData* FilmFestivalDataAsset() const { return filmFestivalData.get(); }
    bool IsEventStarted() const { return _isEventStarted; }
    // The asset's state; Inactive without an asset.
    EventState CurrentEventState() const;
    bool IsCurrentSceneEvent() const;
    // State Active and the level's task number at least _minTaskCount.
    bool IsActiveAndMinTaskCount() const;
    bool IsActiveAndMinTaskCountAndIsCurrentSceneEvent() const;

protected:
    bool _isEventStarted = false;
    std::optional<EventDateSchedule> _currentSchedule;
};
