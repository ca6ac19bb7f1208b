#pragma once
// Which offers the automatic offers may open, from the player's mission, waiting offline income,
// a running collectibles event and the festival's active period. Both events' first-launch tests
// are read once, when the service is created with the level's offer manager.

#include "game/state/AnalyticsTypes.h"
#include "platform/core/Object.h"

#include <cstdint>
#include <vector>

class FilmFestivalData;
class GC_Data_Holder;

class OfferPermissionService {
public:
    // What the rules read of the two events.
    struct EventFacts {
        bool isGCEventReady = false; // the holder has an event for now
        bool isFirstLaunchGC = false;
        bool isFFActive = false; // the festival is in its active period
        bool isFirstLaunchFF = false;
    };

    static constexpr int32_t _minTaskNumber = 52;

    OfferPermissionService() = default;
    // Either may be null: no collectibles event, no festival.
    OfferPermissionService(GC_Data_Holder* gcDataHolder, FilmFestivalData* filmFestivalData);

    // The allowed offers in rule order, each type once; logs the rules that applied.
    std::vector<OfferType> GetAllowedOffers(bool isOfflineIncomeReady, int32_t currentMission,
                                            bool isEventScene);
    bool IsAllowedInEventScene(OfferType) const { return true; }

    // The rules themselves, over given facts.
    static std::vector<OfferType> AllowedOffers(const EventFacts& facts, bool isOfflineIncomeReady,
                                                int32_t currentMission, bool isEventScene);

    bool isFirstLaunchGC() const { return _isFirstLaunchGC; }
    bool isFirstLaunchFF() const { return _isFirstLaunchFF; }

private:
    engine::Ref<GC_Data_Holder> _gcDataHolder;
    engine::Ref<FilmFestivalData> _filmFestivalData;
    bool _isFirstLaunchGC = false;
    bool _isFirstLaunchFF = false;
};
