/*
 * Registers the onboarding, cutscene, celebrity, analytics and small helper types with the type
 * registry, pairing each name string with a member pointer. Everything happens in one function
 * that keeps no state of its own; it has to be called before anything looks these types up by
 * name. Two types are entered as records and the rest as components, each with its own chain of
 * fields and methods.
 */
#include "game/state/OnboardingTypes.h"

#include "game/state/CutscenesMonitor.h"
#include "game/state/DestroyScript.h"
#include "game/state/FirebaseManager.h"
#include "game/state/GameAnalyticsManager.h"
#include "game/state/PathAnimation.h"
#include "game/state/PlayableDirectorController.h"
#include "game/state/ShowCelebrity.h"
#include "game/state/ShowCelebrityFace.h"
#include "game/state/ShowTutorialHand.h"
#include "game/state/TaskScript.h"
#include "game/state/ToggleActions.h"
#include "game/state/TondrelManager.h"
#include "game/state/TutorialManager.h"
#include "game/state/TutorialPathTarget.h"
#include "game/venue/CelebrityAI.h"
#include "platform/level/TypeRegistry.h"

using engine::TypeRegistry;

// The strings are independent of the C++ identifiers. Renaming a member forces a change to the
// pointer here, while the string can stay, which keeps the registered name stable for whatever
// refers to it. A wrong string still compiles, whereas a wrong member does not. Members listed
// here must also stay accessible to this free function.
void RegisterOnboardingTypes() {
    TypeRegistry::Record<NextTutorialStep>("NextTutorialStep")
        .Field("delay", &NextTutorialStep::delay)
        .Field("stepKey", &NextTutorialStep::stepKey);
    // Both records have a stepKey, and other types below share the name key. Each name belongs to
    // the chain of its own type, so they do not clash.
    TypeRegistry::Record<TutorialStep>("TutorialStep")
        .Field("requirePrestigeMode", &TutorialStep::requirePrestigeMode)
        .Field("stepKey", &TutorialStep::stepKey)
        .Field("onTutorialTrigger", &TutorialStep::onTutorialTrigger)
        .Field("nextSteps", &TutorialStep::nextSteps);
    // Only the step list is registered as a field; TriggerStep and ResetTutorial are the two calls
    // reachable by name.
    TypeRegistry::Component<TutorialManager>("TutorialManager")
        .Field("tutorialSteps", &TutorialManager::tutorialSteps)
        .Method("TriggerStep", &TutorialManager::TriggerStep)
        .Method("ResetTutorial", &TutorialManager::ResetTutorial);
    TypeRegistry::Component<ShowTutorialHand>("ShowTutorialHand").Field("key", &ShowTutorialHand::key);
    // The leading underscore is part of the registered name, as it is for the cutscene methods
    // below.
    TypeRegistry::Component<TutorialPathTarget>("TutorialPathTarget")
        .Field("_transform", &TutorialPathTarget::_transform)
        .Field("key", &TutorialPathTarget::key)
        .Method("PathStatus", &TutorialPathTarget::PathStatus);

    // OnPlay and OnPlayed are registered as fields, unlike the calls that follow them. isPlaying
    // is registered too, so its name matters outside the class just as the set-up values do.
    TypeRegistry::Component<PlayableDirectorController>("PlayableDirectorController")
        .Field("isPlaying", &PlayableDirectorController::isPlaying)
        .Field("playableDirector", &PlayableDirectorController::playableDirector)
        .Field("cutsceneNumber", &PlayableDirectorController::cutsceneNumber)
        .Field("missionNumber", &PlayableDirectorController::missionNumber)
        .Field("OnPlay", &PlayableDirectorController::OnPlay)
        .Field("OnPlayed", &PlayableDirectorController::OnPlayed)
        .Method("_PlayCutScene", &PlayableDirectorController::_PlayCutScene)
        .Method("_SetCutSceneMissionNumber", &PlayableDirectorController::_SetCutSceneMissionNumber)
        .Method("EndCutscene", &PlayableDirectorController::EndCutscene)
        .Method("EndPlaying", &PlayableDirectorController::EndPlaying)
        .Method("AnalyticsCheckSkip", &PlayableDirectorController::AnalyticsCheckSkip);
    TypeRegistry::Component<CutscenesMonitor>("CutscenesMonitor")
        .Field("cutscenesList", &CutscenesMonitor::cutscenesList);

    // Registers its link to the face object under the field name showCelebrityFace, which differs
    // from the type name ShowCelebrityFace only in its first letter; the two strings are not
    // interchangeable.
    TypeRegistry::Component<ShowCelebrity>("ShowCelebrity")
        .Field("showCelebrityFace", &ShowCelebrity::showCelebrityFace)
        .Field("key", &ShowCelebrity::key)
        .Method("StartFocus", &ShowCelebrity::StartFocus);
    TypeRegistry::Component<ShowCelebrityFace>("ShowCelebrityFace")
        .Field("myVirtualCamera", &ShowCelebrityFace::myVirtualCamera)
        .Field("myCelebrity", &ShowCelebrityFace::myCelebrity)
        .Field("timeToShowCelebrity", &ShowCelebrityFace::timeToShowCelebrity)
        .Method("StartShowingCelebrity", &ShowCelebrityFace::StartShowingCelebrity);

    // Each star rating is a method of its own, so a further rating would need its own line here.
    // InAppReviewPopedUp must keep this spelling in the string, because correcting it would change
    // the name that callers look up.
    TypeRegistry::Component<FirebaseManager>("FirebaseManager")
        .Field("firebaseInitialized", &FirebaseManager::firebaseInitialized)
        .Method("InitializeFirebase", &FirebaseManager::InitializeFirebase)
        .Method("Cheater", &FirebaseManager::Cheater)
        .Method("Step", &FirebaseManager::Step)
        .Method("WatchInterstitial", &FirebaseManager::WatchInterstitial)
        .Method("WatchRewarded", &FirebaseManager::WatchRewarded)
        .Method("EarnedRewards", &FirebaseManager::EarnedRewards)
        .Method("InAppReviewPopedUp", &FirebaseManager::InAppReviewPopedUp)
        .Method("OneStar", &FirebaseManager::OneStar)
        .Method("TwoStar", &FirebaseManager::TwoStar)
        .Method("ThreeStar", &FirebaseManager::ThreeStar)
        .Method("FourStar", &FirebaseManager::FourStar)
        .Method("FiveStar", &FirebaseManager::FiveStar);
    // No fields, only four listener methods, one for each authorization outcome.
    TypeRegistry::Component<GameAnalyticsManager>("GameAnalyticsManager")
        .Method("GameAnalyticsATTListenerNotDetermined",
                &GameAnalyticsManager::GameAnalyticsATTListenerNotDetermined)
        .Method("GameAnalyticsATTListenerRestricted",
                &GameAnalyticsManager::GameAnalyticsATTListenerRestricted)
        .Method("GameAnalyticsATTListenerDenied", &GameAnalyticsManager::GameAnalyticsATTListenerDenied)
        .Method("GameAnalyticsATTListenerAuthorized",
                &GameAnalyticsManager::GameAnalyticsATTListenerAuthorized);
    // Registered by name alone: the type can be found, but this entry exposes no field or method
    // of it.
    TypeRegistry::Component<TondrelManager>("TondrelManager");
    TypeRegistry::Component<DestroyScript>("DestroyScript").Field("time", &DestroyScript::time);
    // Both entries are fields, so the registry exposes the two members themselves and no method to
    // call.
    TypeRegistry::Component<ToggleActions>("ToggleActions")
        .Field("OnObjectEnabled", &ToggleActions::OnObjectEnabled)
        .Field("OnObjectDisabled", &ToggleActions::OnObjectDisabled);
    TypeRegistry::Component<PathAnimation>("PathAnimation")
        .Field("lineRenderer", &PathAnimation::lineRenderer)
        .Field("scrollSpeed", &PathAnimation::scrollSpeed)
        .Field("lineMaterial", &PathAnimation::lineMaterial);
}
