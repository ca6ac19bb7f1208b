/*
 * Describes components to the type registry by pairing text names with member pointers: fields for
 * values and references, methods for calls. One entry point covers the service points and pulls in
 * the emotion types, and the other covers the visitors' transitions. The strings are what level
 * data is matched against, so a C++ member can be renamed freely as long as its string stays,
 * while a changed string needs changed data. Free functions take the member addresses, so the
 * listed members must stay accessible from outside their classes.
 */
#include "game/venue/ServicePointTypes.h"

#include "game/player/ItemReceiver.h"
#include "game/venue/BarFreeAreaController.h"
#include "game/venue/CinemaHallsEmotionsPopUp.h"
#include "game/venue/ClientEmotions.h"
#include "game/venue/ClientEmotionsManager.h"
#include "game/venue/ClientEmotionsUI.h"
#include "game/venue/CoffeeChairController.h"
#include "game/venue/CoffeeController.h"
#include "game/venue/PhotoboothsCabineController.h"
#include "game/venue/PhotoboothsController.h"
#include "game/venue/QueueController.h"
#include "game/venue/RestroomController.h"
#include "game/venue/TransitionsStateAIController.h"
#include "platform/core/Transform.h"
#include "platform/level/TypeRegistry.h"
#include "platform/present/Animator.h"
#include "platform/present/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

using engine::TypeRegistry;

// Declared ahead because its definition stands below the first call.
void RegisterEmotionTypes();

void RegisterServicePointTypes() {
    // Emotion types are registered from here, so a caller of this function must not register them
    // a second time.
    RegisterEmotionTypes();
    // Both position lists, bought and cleaned, can be given by level data here, unlike the
    // restroom, whose cleaned flags are built at start. The two names with a leading underscore
    // are spelled that way in the registry too.
    TypeRegistry::Component<PhotoboothsController>("PhotoboothsController")
        .Field("purchased", &PhotoboothsController::purchased)
        .Field("managerAI", &PhotoboothsController::managerAI)
        .Field("clientSeatingPositions", &PhotoboothsController::clientSeatingPositions)
        .Field("boughtPositions", &PhotoboothsController::boughtPositions)
        .Field("clientCleanedPositions", &PhotoboothsController::clientCleanedPositions)
        .Field("needClean", &PhotoboothsController::needClean)
        .Field("itemReceiver", &PhotoboothsController::itemReceiver)
        .Field("OnPurchased", &PhotoboothsController::OnPurchased)
        .Field("OnAddManagerAI", &PhotoboothsController::OnAddManagerAI)
        .Field("OnManagerAIStartWork", &PhotoboothsController::OnManagerAIStartWork)
        .Method("_UpdateCabinesStatuses", &PhotoboothsController::_UpdateCabinesStatuses)
        .Method("_AddCabine", &PhotoboothsController::_AddCabine)
        .Method("PlayerPurchase", &PhotoboothsController::PlayerPurchase)
        .Method("AddManagerAI", &PhotoboothsController::AddManagerAI);
    // Coffee adds no entries of its own and relies on the photobooths' description through its
    // base. The base is named by its registered string, so that string must match the one used in
    // the photobooths' registration above, which also runs first.
    TypeRegistry::Component<CoffeeController>("CoffeeController")
        .Base<PhotoboothsController>("PhotoboothsController");

    // The slot list and the cleaned flags are left out because Start assigns both from the active
    // markers, and any value set beforehand would be overwritten. The published instance is left
    // out as well, since Awake fills it.
    TypeRegistry::Component<RestroomController>("RestroomController")
        .Field("purchased", &RestroomController::purchased)
        .Field("managerAI", &RestroomController::managerAI)
        .Field("clientSeatingPositions", &RestroomController::clientSeatingPositions)
        .Field("OnPurchased", &RestroomController::OnPurchased)
        .Field("OnAddManagerAI", &RestroomController::OnAddManagerAI)
        .Field("OnManagerAIStartWork", &RestroomController::OnManagerAIStartWork)
        .Method("PlayerPurchase", &RestroomController::PlayerPurchase)
        .Method("AddManagerAI", &RestroomController::AddManagerAI);

    // This cabin carries two animation keys, animatorKeyClient and animatorKey, and both have to
    // be supplied under their own names.
    TypeRegistry::Component<PhotoboothsCabineController>("PhotoboothsCabineController")
        .Field("delayTime", &PhotoboothsCabineController::delayTime)
        .Field("animatorKeyClient", &PhotoboothsCabineController::animatorKeyClient)
        .Field("animatorKey", &PhotoboothsCabineController::animatorKey)
        .Field("animator", &PhotoboothsCabineController::animator)
        .Field("StartWork", &PhotoboothsCabineController::StartWork)
        .Field("EndWork", &PhotoboothsCabineController::EndWork);
    // Has the cabin's entries except animatorKeyClient. The two are registered separately with no
    // base between them, so an entry added to one does not appear on the other.
    TypeRegistry::Component<CoffeeChairController>("CoffeeChairController")
        .Field("delayTime", &CoffeeChairController::delayTime)
        .Field("animatorKey", &CoffeeChairController::animatorKey)
        .Field("animator", &CoffeeChairController::animator)
        .Field("StartWork", &CoffeeChairController::StartWork)
        .Field("EndWork", &CoffeeChairController::EndWork);
    // The field is called "delay" here, not "delayTime" as on the photobooth cabin and the coffee
    // chair. Its in-class default is 2 game seconds.
    TypeRegistry::Component<RestroomCabineController>("RestroomCabineController")
        .Field("delay", &RestroomCabineController::delay);

    // Offers fields but no methods, so its behaviour can be tuned by name but this description
    // gives nothing to call.
    TypeRegistry::Component<BarFreeAreaController>("BarFreeAreaController")
        .Field("clientsMaxCount", &BarFreeAreaController::clientsMaxCount)
        .Field("delayToCheckTransition", &BarFreeAreaController::delayToCheckTransition)
        .Field("OnCheckReady", &BarFreeAreaController::OnCheckReady);
}

// A separate entry point, which lets the caller put the counter's registration before it.
void RegisterTransitionTypes() {
    using T = TransitionsStateAIController;
    // Methods only: the component has no settings described here. Names that read as moves come
    // first, then those that read as checks. Each string equals its member's name, so unusual
    // spellings such as "CelebrityIsSitsCheck" are part of what the data must match. Giving a
    // handler a second overload would make its address ambiguous in this list.
    TypeRegistry::Component<T>("TransitionsStateAIController")
        .Method("ClientReceivesTicketAndGoToBar", &T::ClientReceivesTicketAndGoToBar)
        .Method("ClientReceiveTicketsAndGoToCinemaHall", &T::ClientReceiveTicketsAndGoToCinemaHall)
        .Method("ClientGoToBarFreeArea", &T::ClientGoToBarFreeArea)
        .Method("ClientFromBarFreeAreaGoToCinemaHall", &T::ClientFromBarFreeAreaGoToCinemaHall)
        .Method("ClientFromCinemaHallGoToRestroomQueue", &T::ClientFromCinemaHallGoToRestroomQueue)
        .Method("ClientFromQueueToRestroom", &T::ClientFromQueueToRestroom)
        .Method("ClientFromQueueToPhotobooths", &T::ClientFromQueueToPhotobooths)
        .Method("ClientFromQueueToCoffeeTable", &T::ClientFromQueueToCoffeeTable)
        .Method("OutdoorTicketsToPopcorn", &T::OutdoorTicketsToPopcorn)
        .Method("OutdoorWithoutPopcornGoToCinemaHall", &T::OutdoorWithoutPopcornGoToCinemaHall)
        .Method("OutdoorCinemaHallConcreteGoToCinemaHall", &T::OutdoorCinemaHallConcreteGoToCinemaHall)
        .Method("OutdoorReceivePopcornAndGoToCinemaHall", &T::OutdoorReceivePopcornAndGoToCinemaHall)
        .Method("ClientToExitAfterCelebrity", &T::ClientToExitAfterCelebrity)
        .Method("CheckingCoffeeInMachine", &T::CheckingCoffeeInMachine)
        .Method("BarReadyCheck", &T::BarReadyCheck)
        .Method("CinemaHallReadyCheck", &T::CinemaHallReadyCheck)
        .Method("OutdoorTicketsToPopcornCheck", &T::OutdoorTicketsToPopcornCheck)
        .Method("OutdoorCinemaHallReadyCheck", &T::OutdoorCinemaHallReadyCheck)
        .Method("OutdoorCinemaHallConcreteReadyCheck", &T::OutdoorCinemaHallConcreteReadyCheck)
        .Method("OutdoorReceivePopcornAndGoToCinemaHallCheck",
                &T::OutdoorReceivePopcornAndGoToCinemaHallCheck)
        .Method("CelebrityIsSitsCheck", &T::CelebrityIsSitsCheck);
}

void RegisterEmotionTypes() {
    // The manager's tuning values and scene references are fields, and two methods,
    // ResumeEmotionUpdates and ResetShowPopUp, can be called by name.
    TypeRegistry::Component<ClientEmotionsManager>("ClientEmotionsManager")
        .Field("emotionsPrefab", &ClientEmotionsManager::emotionsPrefab)
        .Field("mainCamera", &ClientEmotionsManager::mainCamera)
        .Field("emotionSpeed", &ClientEmotionsManager::emotionSpeed)
        .Field("emotionLevelMax", &ClientEmotionsManager::emotionLevelMax)
        .Field("happyPercent", &ClientEmotionsManager::happyPercent)
        .Field("upsetPercent", &ClientEmotionsManager::upsetPercent)
        .Field("angryPercent", &ClientEmotionsManager::angryPercent)
        .Field("cinemaHallsEmotionsSlider", &ClientEmotionsManager::cinemaHallsEmotionsSlider)
        .Field("cinemaHallsEmotionsSliderAnim", &ClientEmotionsManager::cinemaHallsEmotionsSliderAnim)
        .Field("celebritySlider", &ClientEmotionsManager::celebritySlider)
        .Field("duration", &ClientEmotionsManager::duration)
        .Field("cinemaHallsEmotionsPopUp", &ClientEmotionsManager::cinemaHallsEmotionsPopUp)
        .Field("waitForCheck", &ClientEmotionsManager::waitForCheck)
        .Method("ResumeEmotionUpdates", &ClientEmotionsManager::ResumeEmotionUpdates)
        .Method("ResetShowPopUp", &ClientEmotionsManager::ResetShowPopUp);
    TypeRegistry::Component<ClientEmotionsUI>("ClientEmotionsUI")
        .Field("happy", &ClientEmotionsUI::happy)
        .Field("upset", &ClientEmotionsUI::upset)
        .Field("angry", &ClientEmotionsUI::angry)
        .Field("showProgressBar", &ClientEmotionsUI::showProgressBar)
        .Field("screenOffset", &ClientEmotionsUI::screenOffset)
        .Field("progressBar", &ClientEmotionsUI::progressBar);
    // Registered by name alone, with nothing to set or call through this description.
    TypeRegistry::Component<ClientEmotions>("ClientEmotions");
    using P = CinemaHallsEmotionsPopUp;
    // The leading underscore is significant. "ShowEmotionsPopUp" and "_ShowEmotionsPopUp" are
    // separate entries bound to separate members, and so are the two Close names, so dropping the
    // underscore in data calls a different method instead of failing. ToggleEmotionsPopUp has no
    // such twin.
    TypeRegistry::Component<P>("CinemaHallsEmotionsPopUp")
        .Field("popUp", &P::popUp)
        .Field("fillBarAnim", &P::fillBarAnim)
        .Method("ShowEmotionsPopUp", &P::ShowEmotionsPopUp)
        .Method("_ShowEmotionsPopUp", &P::_ShowEmotionsPopUp)
        .Method("CloseEmotionsPopUp", &P::CloseEmotionsPopUp)
        .Method("ToggleEmotionsPopUp", &P::ToggleEmotionsPopUp)
        .Method("_CloseEmotionsPopUp", &P::_CloseEmotionsPopUp)
        .Method("_TryWithAds", &P::_TryWithAds)
        .Method("_MakeEveryoneHappyAds", &P::_MakeEveryoneHappyAds)
        .Method("_TryWithTickets", &P::_TryWithTickets)
        .Method("_TryWithGems", &P::_TryWithGems)
        .Method("_TryWithFilmTickets", &P::_TryWithFilmTickets);
}
