/*
 * Turns the player's mission, waiting offline income and the state of two events into an ordered
 * list of offers. GetAllowedOffers gathers the event facts from the two referenced data objects
 * and hands them to the static AllowedOffers, which holds the rules and reads nothing from the
 * service. The rules run one after another and append to one list, so several can apply in a
 * single call. The first-launch flags stay as the constructor read them, while readiness and the
 * active period are asked again on every call.
 */
#include "game/ui/OfferPermissionService.h"

#include "game/events/FilmFestivalData.h"
#include "game/events/GC_Data_Holder.h"
#include "platform/core/Debug.h"

#include <algorithm>

OfferPermissionService::OfferPermissionService(GC_Data_Holder* gcDataHolder,
                                               FilmFestivalData* filmFestivalData)
    : _gcDataHolder(gcDataHolder), _filmFestivalData(filmFestivalData) {
    _isFirstLaunchGC = gcDataHolder && gcDataHolder->IsFirstLaunch();
    _isFirstLaunchFF = filmFestivalData && filmFestivalData->IsFirstLaunch();
}

std::vector<OfferType> OfferPermissionService::GetAllowedOffers(bool isOfflineIncomeReady,
                                                                int32_t currentMission, bool isEventScene) {
    // A missing holder or festival leaves its facts false, so its rules simply do not apply.
    EventFacts facts;
    GC_Data_Holder* holder = _gcDataHolder.get();
    facts.isGCEventReady = holder && holder->IsAnyEventReady();
    facts.isFirstLaunchGC = _isFirstLaunchGC;
    const FilmFestivalData* festival = _filmFestivalData.get();
    facts.isFFActive = festival && festival->IsActivePeriod();
    facts.isFirstLaunchFF = _isFirstLaunchFF;
    return AllowedOffers(facts, isOfflineIncomeReady, currentMission, isEventScene);
}

std::vector<OfferType> OfferPermissionService::AllowedOffers(const EventFacts& facts,
                                                             bool isOfflineIncomeReady,
                                                             int32_t currentMission, bool isEventScene) {
    const OfferType secondary = isOfflineIncomeReady ? OfferType::offlineIncome : OfferType::premiumPackOffer;
    const OfferType alternative = isOfflineIncomeReady ? OfferType::offlineIncome : OfferType::noAdsOffer;
    // From mission 52 on an active festival takes over: this flag closes the general rule for
    // missions from 30 up and opens the festival rules. At mission 51 the general rule still
    // applies even while the festival is active.
    const bool festivalMission = facts.isFFActive && currentMission >= _minTaskNumber;

    std::vector<OfferType> allowed;
    if (currentMission >= 10 && currentMission <= 29) {
        allowed.insert(allowed.end(), {OfferType::starterPackOffer, secondary});
        engine::Debug::Log("[PopUpsManager] Миссия 10–30 и без активного события");
    }
    if (!facts.isGCEventReady && currentMission >= 30 && !festivalMission) {
        allowed.insert(allowed.end(), {OfferType::premiumPackOffer, alternative});
        engine::Debug::Log("[PopUpsManager] Миссия >=30 и нет ни одного события");
    }
    if (facts.isGCEventReady) {
        if (facts.isFirstLaunchGC) {
            if (isOfflineIncomeReady) allowed.push_back(OfferType::offlineIncome);
            engine::Debug::Log("[PopUpsManager] Миссия >52 и есть GC-ивент (начался)");
        } else {
            allowed.insert(allowed.end(), {OfferType::gcEventOffer, secondary});
            engine::Debug::Log("[PopUpsManager] Миссия >52 и есть GC-ивент (live)");
        }
    }
    if (festivalMission && !isEventScene) {
        if (facts.isFirstLaunchFF) {
            if (isOfflineIncomeReady) allowed.push_back(OfferType::offlineIncome);
            engine::Debug::Log("[PopUpsManager] Миссия >52 и FF-ивент(start ActivePeriod regular scene)");
        } else {
            allowed.insert(allowed.end(), {OfferType::premiumPackOffer, alternative});
            engine::Debug::Log("[PopUpsManager] Миссия >52 и FF-ивент(live ActivePeriod regular scene)");
        }
    }
    if (festivalMission && isEventScene) {
        if (isOfflineIncomeReady) allowed.push_back(OfferType::offlineIncome);
        allowed.push_back(OfferType::filmFestivalEventOffer);
        engine::Debug::Log("[PopUpsManager] Миссия >52 и FF-ивент(start ActivePeriod special scene)");
    }
    if (allowed.empty()) engine::Debug::Log("[PopUpsManager] Нет доступных офферов");

    // Each type once, at its first place.
    std::vector<OfferType> unique;
    // Rules can overlap. At mission 60 in a regular scene, with a ready collectibles event, an
    // active festival, no first launches and no offline income, the list holds gcEventOffer,
    // premiumPackOffer, premiumPackOffer, noAdsOffer; the second premiumPackOffer is dropped and
    // the order of the rest stays.
    for (OfferType type : allowed)
        if (std::find(unique.begin(), unique.end(), type) == unique.end()) unique.push_back(type);
    return unique;
}
