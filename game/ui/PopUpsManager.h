#pragma once
// The automatic offers: once per run of the game in the cinemas, and once more in the festival's
// event level, delayBeforeShow seconds of game time after the level starts, the manager opens the
// first listed pop-up whose offer is allowed and available; each close of a pop-up with
// checkMoreOffersOnClose asks for the next one, up to maxOffersToShow; then OnLastOffferShow.

#include "game/ui/OfferPermissionService.h"
#include "platform/core/Component.h"
#include "platform/level/EventSlot.h"

#include <cstdint>
#include <string>
#include <vector>

class FilmFestivalData;
class GC_Data_Holder;
class PopUp;

class PopUpsManager : public engine::Behaviour {
public:
    // The last one created wins.
    static inline engine::Ref<PopUpsManager> instance;

    // ---- level data ----
    std::vector<engine::Ref<PopUp>> popUps; // in priority order; empty entries are skipped
    int32_t maxOffersToShow = 3;
    float delayBeforeShow = 10.0f; // seconds of game time after the start
    std::string _firstLaunchKey = "first_launch_time";
    engine::Ref<GC_Data_Holder> _gcDataHolder;       // may be empty: no collectibles event
    engine::Ref<FilmFestivalData> _filmFestivalData; // may be empty: no festival
    // Raised when there is nothing more to open (the season pass reopens its preview then).
    engine::EventSlot OnLastOffferShow;

    // ---- state ----
    int32_t _currentShowedOffersCount = 0;
    OfferPermissionService _permissionService;

    // Publishes the instance and creates the permission service.
    void Awake() override;
    // Writes "first_launch_time" when it is absent or unreadable, then schedules PredCheck.
    void Start() override;

    // The turn of this run: a regular level and the event level each get one; a later level of
    // the same kind disables its manager instead.
    void PredCheck();
    // Opens the next allowed and available offer, or raises OnLastOffferShow; a pop-up calls it
    // when it closes.
    void CheckAvailableOffer();
    // Reports the loading start and loads the active level again, without saving.
    void ResetCurrentScene();

    // Whether this run has had its turn in a regular level / in an event level.
    static bool hasManagerRun();
    static bool hasShownFFLiveThisSession();
};
