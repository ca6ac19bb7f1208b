// Where the facade reads the level's state for the common fields. Kept in one file so that the
// features still to come (prestige manager, visitors' moods, task progress bar, live events) are
// wired in one place.
#include "game/state/AnalyticController.h"

#include "game/events/GC_Data.h"
#include "game/events/GC_Pass_Manager.h"
#include "game/state/EconomicManager.h"
#include "game/state/SaveLoadSystem.h"
#include "game/state/ScenesController.h"
#include "game/state/TaskProgress.h"
#include "platform/kit/PublisherKit.h"
#include "platform/level/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"

int AnalyticController::CinemaMissionNumber() {
    ScenesController* scenes = ScenesController::instance.get();
    return scenes ? scenes->GetMissionID() : 0;
}

int AnalyticController::GetReplayNumber() {
    // The prestige counter of the running cinema, as stored by the rebuild.
    const int buildIndex = engine::SceneManager::GetActiveScene().buildIndex;
    return engine::PlayerPrefs::GetInt(
        std::string(SaveLoadSystem::PRESTIGE_PREF) + std::to_string(buildIndex), 0);
}

bool AnalyticController::IsPrestige() {
    return GetReplayNumber() > 0;
}

std::string AnalyticController::CinemaName() {
    return SaveLoadSystem::GetCinemaNameCur(-1);
}

int AnalyticController::ScBalance() {
    return EconomicManager::GetCashAmount();
}

int AnalyticController::HcBalance() {
    return EconomicManager::GetBalanceByType(CurrencyType::gems);
}

int AnalyticController::FilmTicketsBalance() {
    return EconomicManager::GetBalanceByType(CurrencyType::filmTickets);
}

bool AnalyticController::IsEventLevel() {
    const ScenesController* scenes = ScenesController::instance.get();
    return scenes && scenes->IsCurrentSceneEvent();
}

bool AnalyticController::IsRewardedReady() {
    return engine::PublisherKit::Instance().IsRewardedReady();
}

// 0 without a progress bar or before any milestone was paid.
int AnalyticController::ProgressRewardLevel() {
    const TaskProgress* bar = TaskProgress::instance.get();
    return bar ? bar->GetProgressRewardLvl() : 0;
}

// The festival's calendar is not in the game yet: there is no current window.
double AnalyticController::FestivalTimeLeftMinutes() {
    return 0.0;
}

// The level's current collectibles event (through its pass manager).
namespace {
const GC_Data* CurrentCollectiblesEvent() {
    const GC_Pass_Manager* pass = GC_Pass_Manager::instance.get();
    return pass ? pass->GCDataCurrent.get() : nullptr;
}
} // namespace

std::string AnalyticController::CollectiblesEventName() {
    const GC_Data* data = CurrentCollectiblesEvent();
    return ToString(data ? data->eventName : GC_EventNames::None);
}
int AnalyticController::CollectiblesEventId() {
    const GC_Data* data = CurrentCollectiblesEvent();
    return data ? static_cast<int>(data->eventName) : 0;
}
int AnalyticController::CollectiblesEventPoints() {
    const GC_Pass_Manager* pass = GC_Pass_Manager::instance.get();
    return pass && pass->GCDataCurrent ? pass->cumulativeTokens : 0;
}
double AnalyticController::CollectiblesEventTimeLeftMinutes() {
    const GC_Data* data = CurrentCollectiblesEvent();
    return data ? GC_Data::TimeLeftToEnd(data->GetCurrentSchedule()).TotalMinutes() : 0.0;
}

// The visitors' mood manager is not in the game yet: there is no mood to report.
std::optional<int> AnalyticController::VisitorsMoodLevel() {
    return std::nullopt;
}

void AnalyticController::AddCustomerSatisfaction(AnalyticsParameters& parameters) {
    if (!IsPrestige()) return;
    if (std::optional<int> mood = VisitorsMoodLevel()) parameters.Set("customerSatisfaction", *mood);
}

void AnalyticController::AddBalancesAndCinema(AnalyticsParameters& parameters) {
    parameters.Set("sc_balance", ScBalance());
    parameters.Set("hc_balance", HcBalance());
    parameters.Set("cinemaName", CinemaName());
}
