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

// One calendar window and the event level it opens. A new entry runs from now to 7 days later.
struct SceneEventDateSchedule {
    EventDateSchedule schedule = NewWeekFromNow();
    engine::Ref<SceneData> scene;

    static EventDateSchedule NewWeekFromNow();
};

// The festival's store records (products 46 to 50).
class FilmFestivalShopData : public engine::Asset {
public:
    std::vector<IAPPurchaseData> _iapPurchaseData;
    int32_t _discountHoursDelay = 24;

    int32_t DiscountHoursDelay() const { return _discountHoursDelay; }
    // The first record whose product's idIAP equals `id`; none when no record has it.
    const IAPPurchaseData* GetIAPPurchaseData(IdIAP id) const;
    IAPPurchaseData* GetIAPPurchaseData(IdIAP id);
};

class FilmFestivalData : public engine::Asset {
public:
    // ---- level data ----
    std::vector<SceneEventDateSchedule> _schedules;
    engine::Ref<RemoteControlFilmFestival> _remoteControl; // may be empty
    int32_t _previewPeriod = 24;                           // hours at the start of each window
    engine::Ref<FilmFestivalShopData> _filmFestivalShopData;
    engine::Ref<CurrencyData> _eventCurrencyData;
    std::string prefix = "FilmFestivalEvent";

    static constexpr const char* ForceStartPrefsKey = "FF_ForceEnableStart";
    static constexpr int kForcedDays = 7;                  // length of a forced festival
    static constexpr int kForcedDiscountDelayMinutes = 10; // discount after a forced start

    // One window from now to 7 days later, as a new asset has.
    FilmFestivalData();
    // Logs, with the asset's name, every window bound that is no real date (that window never
    // opens) and every window without an event level.
    void OnLoaded() override;

    const std::string& PREFIX() const { return prefix; }
    CurrencyData* EventCurrencyData() const;
    FilmFestivalShopData* ShopData() const { return _filmFestivalShopData.get(); }
    std::string FF_Tutorial_Save() const { return prefix + "_tutorial"; }
    std::string FF_Preview_Tutorial_Save() const { return prefix + "_preview_tut"; }

    // The remote asset is set and forces the festival.
    bool IsForceEnableEvent() const;
    // The stored forced start when it reads back exactly; otherwise now, stored and flushed
    // (an unreadable stored text is logged).
    engine::DateTime ForceStartTime() const;
    void ClearForceStart() const;

    // Forced, or some window has start <= now < start + _previewPeriod hours (its end is not
    // consulted: a window shorter than the preview stays in preview past its end).
    bool IsPreviewPeriod() const;
    // Forced, or some window is active now.
    bool IsEventDate() const;
    // Not in preview and dated: false while forced.
    bool IsActivePeriod() const;
    // The live panel's tutorial key does not exist.
    bool IsFirstLaunch() const;
    // Active when forced; else Preview in a preview period; else Active when dated; else Inactive.
    EventState GetEventState() const;

    // Forced: [forced start, +7 days], made anew at each call. Otherwise the forced start is
    // cleared and the first window active now (list order) is returned, or none.
    std::optional<EventDateSchedule> GetCurrentSchedule() const;
    // Forced: the first entry's event level. Otherwise that of the first active entry. Null for none.
    SceneData* GetCurrentScene() const;
    // Forced: 0. Otherwise the position of the first active entry. -1 for none (or an empty list).
    int GetCurrentSceneIndex() const;

    // End minus now (negative once passed); zero without a window.
    engine::TimeSpan TimeLeftToEnd(const std::optional<EventDateSchedule>& schedule) const;
    // Start + _previewPeriod hours minus now while that is ahead; zero otherwise and without a window.
    engine::TimeSpan TimeLeftToEndPreviewPeriod(const std::optional<EventDateSchedule>& schedule) const;
    // Now is at least the activation: forced start + 10 minutes when forced, else the window's
    // start + _previewPeriod + the shop's DiscountHoursDelay hours (24 without a shop). False
    // without a current window. Every call logs its moments and result.
    bool IsDiscountTime() const;
};
