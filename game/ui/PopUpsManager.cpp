/*
 * Decides whether this level's manager gets a turn to show automatic offers and, if so, opens one
 * pop-up at a time. Start makes sure a readable first launch time is stored, then PredCheck runs
 * after the delay and spends the turn of the current kind of scene. CheckAvailableOffer filters
 * the pop-ups through the permission service and their own availability. The turn flags live in an
 * engine system and outlast a level, while the count of opened offers belongs to the manager and
 * starts again with each new one.
 */
#include "game/ui/PopUpsManager.h"

#include "game/events/FilmFestivalData.h"
#include "game/events/GC_Data_Holder.h"
#include "game/state/AnalyticController.h"
#include "game/state/AnalyticsParameters.h"
#include "game/state/ScenesController.h"
#include "game/state/TaskUIManager.h"
#include "game/ui/OfferDateText.h"
#include "game/ui/PopUp.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Instance.h"
#include "platform/level/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/Clock.h"

#include <algorithm>
#include <typeindex>

namespace {

// The turns of one run of the game. The engine keeps them, so they last across level loads and a
// new run starts without them.
struct OfferTurns : engine::EngineSystem {
    bool hasManagerRun = false;
    bool hasShownFFLiveThisSession = false;
};

OfferTurns& Turns() {
    return engine::Engine::Current().System<OfferTurns>();
}

bool IsEventScene() {
    const ScenesController* scenes = ScenesController::instance.get();
    return scenes && scenes->IsCurrentSceneEvent();
}

} // namespace

bool PopUpsManager::hasManagerRun() {
    return Turns().hasManagerRun;
}

bool PopUpsManager::hasShownFFLiveThisSession() {
    return Turns().hasShownFFLiveThisSession;
}

void PopUpsManager::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins);
    // Built here so that it exists before the delayed PredCheck, or a closing pop-up, can ask it
    // for the allowed offers.
    _permissionService = OfferPermissionService(_gcDataHolder.get(), _filmFestivalData.get());
}

void PopUpsManager::Start() {
    engine::Debug::Log("<color=yellow>[PopUpsManager] Start</color>");
    // An unreadable first launch counts as absent, as every offer reads it.
    if (!OfferDateText::Parse(engine::PlayerPrefs::GetString(_firstLaunchKey, ""))) {
        engine::PlayerPrefs::SetString(_firstLaunchKey, OfferDateText::Format(engine::Clock::Now()));
        engine::PlayerPrefs::Save();
    }
    Invoke(&PopUpsManager::PredCheck, delayBeforeShow);
}

void PopUpsManager::PredCheck() {
    engine::Debug::Log("[PopUpsManager] Checking available offers in " +
                       engine::SceneManager::GetActiveScene().name);
    OfferTurns& turns = Turns();
    // Points at the turn that matches the scene. It is set before the offers are checked, so the
    // turn is spent even when nothing turns out to be available.
    bool* flag = nullptr;
    if (IsEventScene()) {
        engine::Debug::Log("[PopUpsManager] Checking available offers in event scene");
        if (turns.hasShownFFLiveThisSession) {
            engine::Debug::Log("[PopUpsManager] Already shown FF live this session, disabling");
            // A manager without a turn stops here and does not raise OnLastOffferShow.
            SetEnabled(false);
            return;
        }
        flag = &turns.hasShownFFLiveThisSession;
    } else {
        engine::Debug::Log("[PopUpsManager] Checking available offers in regular scene");
        if (turns.hasManagerRun) {
            engine::Debug::Log("[PopUpsManager] Already run this session, disabling");
            SetEnabled(false);
            return;
        }
        flag = &turns.hasManagerRun;
    }
    *flag = true;
    CheckAvailableOffer();
}

void PopUpsManager::CheckAvailableOffer() {
    const int32_t mission = engine::PlayerPrefs::GetInt(TaskUIManager::currentTaskStr, 0);
    // The offline income pop-up is looked up first because its readiness is an input to the
    // permission rules, which then decide for the whole list.
    PopUp* offline = nullptr;
    for (const engine::Ref<PopUp>& ref : popUps) {
        PopUp* popUp = ref.get();
        if (popUp && popUp->offerType == OfferType::offlineIncome) {
            offline = popUp;
            break;
        }
    }
    const bool offlineReady = offline && offline->IsOfferAvailable();
    const std::vector<OfferType> allowed =
        _permissionService.GetAllowedOffers(offlineReady, mission, IsEventScene());
    for (OfferType type : allowed)
        engine::Debug::Log("[PopUpsManager] Показываем офер " +
                           AnalyticsEnumName(std::type_index(typeid(OfferType)), static_cast<int32_t>(type)) +
                           "===========");

    // The order of popUps carries over to the candidates, so it decides priority; the order of the
    // allowed list does not. Asking for availability also refreshes isReady on some types, and
    // this happens even when the limit below is already reached.
    std::vector<PopUp*> candidates;
    for (const engine::Ref<PopUp>& ref : popUps) {
        PopUp* popUp = ref.get();
        if (!popUp || popUp->isPopupOpen) continue;
        if (std::find(allowed.begin(), allowed.end(), popUp->offerType) == allowed.end()) continue;
        if (popUp->IsOfferAvailable()) candidates.push_back(popUp);
    }
    // With maxOffersToShow at 3, the first three successful calls open a pop-up each and a fourth
    // goes straight to OnLastOffferShow.
    if (_currentShowedOffersCount < maxOffersToShow) {
        for (PopUp* popUp : candidates) {
            // Asked again just before showing, since checking later candidates may have taken
            // place after this one was collected.
            if (popUp->isPopupOpen || !popUp->IsOfferAvailable()) continue;
            popUp->_ShowOffer(PopupEntryPoint::automatic, PopupOpenType::auto_);
            ++_currentShowedOffersCount;
            return;
        }
    }
    OnLastOffferShow.Invoke();
}

void PopUpsManager::ResetCurrentScene() {
    AnalyticController::LoadingStarted();
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex);
}
