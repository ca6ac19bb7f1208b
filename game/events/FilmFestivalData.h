#pragma once
// The film festival's configuration and calendar: schedule windows each opening an event level,
// the state at the current moment, the remote force, the discount moment and the key prefix.
// Everything is computed anew from engine::Clock at each call; nothing is cached.

#include "game/events/EventDateSchedule.h"
#include "game/events/GC_Data_Shop.h"
#include "game/ui/IdIAP.h"
#include "platform/level/Asset.h"
#include "platform/services/DateTime.h"
#include "platform/services/TimeSpan.h"

#include <optional>
#include <string>
#include <vector>

class CurrencyData;
class RemoteControlFilmFestival;
class SceneData;

enum class EventState { Inactive = 0, Preview = 1, Active = 2 };

// One calendar window and the event level it opens.
struct SceneEventDateSchedule {
    EventDateSchedule schedule;
    engine::Ref<SceneData> scene;
};

// The festival's store records (products 46 to 50).
class FilmFestivalShopData : public engine::Asset {
public:
    std::vector<IAPPurchaseData> _iapPurchaseData;
    int32_t _discountHoursDelay = 24;

    int32_t DiscountHoursDelay() const { return _discountHoursDelay; }
    // The first record whose product's idIAP equals `id`; none when no record has it.
    const IAPPurchaseData* GetIAPPurchaseData(IdIAP id) const;
};

class FilmFestivalData : public engine::Asset {
public:
    // ---- level data ----
    std::vector<SceneEventDateSchedule> _schedules;
    engine::Ref<RemoteControlFilmFestival> _remoteControl; // may be empty
    int32_t _previewPeriod = 24;                            // hours at the start of each window
    engine::Ref<FilmFestivalShopData> _filmFestivalShopData;
    engine::Ref<CurrencyData> _eventCurrencyData;
    std::string prefix = "FilmFestivalEvent";

    static constexpr const char* ForceStartPrefsKey = "FF_ForceEnableStart";

    const std::string& PREFIX() const { return prefix; }
    CurrencyData* EventCurrencyData() const;
    FilmFestivalShopData* ShopData() const { return _filmFestivalShopData.get(); }
    std::string FF_Tutorial_Save() const { return prefix + "_tutorial"; }
    std::string FF_Preview_Tutorial_Save() const { return prefix + "_preview_tut"; }

    bool IsForceEnableEvent() const;
    // The stored forced start when it reads back exactly; otherwise now, stored and flushed.
    engine::DateTime ForceStartTime() const;
    void ClearForceStart() const;

    bool IsPreviewPeriod() const;
    bool IsEventDate() const;
    bool IsActivePeriod() const;
    bool IsFirstLaunch() const;
    EventState GetEventState() const;

    // Forced: [forced start, +7 days]. Otherwise the first window active now, or none.
    std::optional<EventDateSchedule> GetCurrentSchedule() const;
    SceneData* GetCurrentScene() const;
    int GetCurrentSceneIndex() const; // -1 for none

    engine::TimeSpan TimeLeftToEnd(const std::optional<EventDateSchedule>& schedule) const;
    engine::TimeSpan TimeLeftToEndPreviewPeriod(const std::optional<EventDateSchedule>& schedule) const;
    bool IsDiscountTime() const;
};
