/*
 * Describes the event code's enums, records, assets and components to the type registry, pairing
 * each quoted name with a member so that it can be reached by that name. One function does it all
 * and keeps no state of its own. Plain data comes first, from small records up to the assets that
 * use them, and the components follow, grouped by feature. The quoted names are the contract with
 * the data: renaming a C++ member does not change its string, and changing a string means that
 * data using the old name no longer matches.
 */
#include "game/events/GC_Types.h"

#include "game/events/GC_BlockRightBig_Listener.h"
#include "game/events/GC_CurrencyUI.h"
#include "game/events/GC_Data.h"
#include "game/events/GC_Data_Holder.h"
#include "game/events/GC_Discount_Block_Controller.h"
#include "game/events/GC_InteractionArea.h"
#include "game/events/GC_Manager.h"
#include "game/events/GC_Pass_Manager.h"
#include "game/events/GC_Pass_Slider.h"
#include "game/events/GC_Pass_Tab.h"
#include "game/events/GC_Pass_Tutorial.h"
#include "game/events/GC_Player_Item_Holder.h"
#include "game/events/GC_TargetController.h"
#include "game/events/GC_TargetControllerUI.h"
#include "game/events/GC_TargetMove.h"
#include "game/events/GC_TargetScenePointHolder.h"
#include "game/events/Leaderboard.h"
#include "game/events/LeaderboardUI.h"
#include "game/events/ScrollToCurrentItem.h"
#include "game/events/SliderCoverController.h"
#include "game/state/CurrencyData.h"
#include "game/state/RemoteControlGenericCollectables.h"
#include "game/ui/ButtonVASK.h"
#include "game/ui/PopUpsManager.h"
#include "game/ui/TabButton.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/level/TypeRegistry.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/present/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

void RegisterCollectiblesEventTypes() {
    using engine::TypeRegistry;
    RegisterIdIAP(); // the shop records name products
    // The numbers are written out here instead of being taken from the enumerators, so they must
    // stay equal to the values of GC_EventNames. A new event needs an entry in both places.
    TypeRegistry::Enum<GC_EventNames>(
        "GC_EventNames", {{"None", 0}, {"PopcornFights", 1}, {"AlienAttack", 2}, {"SkatingKids", 3}});
    // The registered parts stop at the minute, so a date described through this record carries no
    // seconds.
    TypeRegistry::Record<Date>("Date")
        .Field("_day", &Date::_day)
        .Field("_month", &Date::_month)
        .Field("_year", &Date::_year)
        .Field("_hour", &Date::_hour)
        .Field("_minute", &Date::_minute);
    // Registration only names the two ends of the period; nothing here puts the start before the
    // end.
    TypeRegistry::Record<EventDateSchedule>("EventDateSchedule")
        .Field("_startDate", &EventDateSchedule::_startDate)
        .Field("_endDate", &EventDateSchedule::_endDate);
    // A reward keeps its amount beside currencyData, so two rewards can use the same currency with
    // different counts.
    TypeRegistry::Record<GC_Reward>("GC_Reward")
        .Field("currencyData", &GC_Reward::currencyData)
        .Field("count", &GC_Reward::count);
    // One level has separate free and paid rewards, matching the separate free and paid buttons of
    // GC_Pass_Tab below.
    TypeRegistry::Record<GC_Data_Pass_Core>("GC_Data_Pass_Core")
        .Field("level", &GC_Data_Pass_Core::level)
        .Field("neededTokens", &GC_Data_Pass_Core::neededTokens)
        .Field("rewardFree", &GC_Data_Pass_Core::rewardFree)
        .Field("rewardPaid", &GC_Data_Pass_Core::rewardPaid);
    // neededPartsPerItem belongs to the whole pass, while neededTokens is set for each level in
    // the core record. The spelling "lableSprite" is the same in the member and the string;
    // correcting the string alone would cut off data that uses it.
    TypeRegistry::Asset<GC_Data_Pass>("GC_Data_Pass")
        .Field("neededPartsPerItem", &GC_Data_Pass::neededPartsPerItem)
        .Field("coreList", &GC_Data_Pass::coreList)
        .Field("part", &GC_Data_Pass::part)
        .Field("item", &GC_Data_Pass::item)
        .Field("token", &GC_Data_Pass::token)
        .Field("softBagRewardAmount", &GC_Data_Pass::softBagRewardAmount)
        .Field("lableSprite", &GC_Data_Pass::lableSprite)
        .Field("levelBackSprite", &GC_Data_Pass::levelBackSprite);
    TypeRegistry::Record<GC_Data_Pass_TutorialFlow>("GC_Data_Pass_TutorialFlow")
        .Field("_sprite", &GC_Data_Pass_TutorialFlow::_sprite)
        .Field("_localId", &GC_Data_Pass_TutorialFlow::_localId);
    // The arrow sprite is registered on the asset and not on the flow record above, so one arrow
    // sprite serves the whole tutorial while each flow record has its own _sprite.
    TypeRegistry::Asset<GC_Data_Tutorial>("GC_Data_Tutorial")
        .Field("_tutorialFlow", &GC_Data_Tutorial::_tutorialFlow)
        .Field("_arrowTutorialSprite", &GC_Data_Tutorial::_arrowTutorialSprite);
    // Two counts are kept instead of one rate, so an exchange of 3 for 2 can be stated without a
    // fraction.
    TypeRegistry::Record<ExchangePair>("ExchangePair")
        .Field("sourceCount", &ExchangePair::sourceCount)
        .Field("targetCount", &ExchangePair::targetCount);
    // Keep the RegisterIdIAP call at the top ahead of this record and of the purchase data that
    // contains it.
    TypeRegistry::Record<IdIAPPair>("IdIAPPair")
        .Field("_idIAP", &IdIAPPair::_idIAP)
        .Field("_idIAPOriginal", &IdIAPPair::_idIAPOriginal);
    // What a purchase grants is listed in _rewards beside the id pair, so it can be changed in
    // data without touching the code.
    TypeRegistry::Record<IAPPurchaseData>("IAPPurchaseData")
        .Field("_idIAPPair", &IAPPurchaseData::_idIAPPair)
        .Field("_rewards", &IAPPurchaseData::_rewards);
    // Brings together the exchange pairs and the purchases registered just above; their records
    // come first so that the types are known when this asset names them.
    TypeRegistry::Asset<GC_Data_Shop>("GC_Data_Shop")
        .Field("_exchangePairs", &GC_Data_Shop::_exchangePairs)
        .Field("_shopExchangeExchangeTitleLocalId", &GC_Data_Shop::_shopExchangeExchangeTitleLocalId)
        .Field("_shopIAPTitleLocalId", &GC_Data_Shop::_shopIAPTitleLocalId)
        .Field("_discountHoursDelay", &GC_Data_Shop::_discountHoursDelay)
        .Field("_iapPurchaseData", &GC_Data_Shop::_iapPurchaseData);
    // GC_TargetMove::Init reads both radii and targetResultSliderMax from here. Keep the outer
    // radius at least as large as the inner one: range events go by the outer and the bar fills by
    // the inner. With 2 outside and 3 inside, a player at distance 2.5 would fill the bar while
    // the runner reports itself out of range.
    TypeRegistry::Asset<GC_Data>("GC_Data")
        .Field("eventName", &GC_Data::eventName)
        .Field("titleTranslationId", &GC_Data::titleTranslationId)
        .Field("schedules", &GC_Data::schedules)
        .Field("_deadlineHoursPeriod", &GC_Data::_deadlineHoursPeriod)
        .Field("interactionArea", &GC_Data::interactionArea)
        .Field("interactionAreaRadius", &GC_Data::interactionAreaRadius)
        .Field("interactionAreaRadiusOuter", &GC_Data::interactionAreaRadiusOuter)
        .Field("target", &GC_Data::target)
        .Field("delayBeforeSpawnInSeconds", &GC_Data::delayBeforeSpawnInSeconds)
        .Field("targetResultSliderMax", &GC_Data::targetResultSliderMax)
        .Field("minSpeedPlayerMultiplier", &GC_Data::minSpeedPlayerMultiplier)
        .Field("maxSpeedPlayerMultiplier", &GC_Data::maxSpeedPlayerMultiplier)
        .Field("capSpeed", &GC_Data::capSpeed)
        .Field("interpolationCount", &GC_Data::interpolationCount)
        .Field("interactionItem", &GC_Data::interactionItem)
        .Field("_gcDataPass", &GC_Data::_gcDataPass)
        .Field("_gcDataTutorial", &GC_Data::_gcDataTutorial)
        .Field("_remoteControl", &GC_Data::_remoteControl)
        .Field("_gcDataShop", &GC_Data::_gcDataShop);
    // Events are collected in this one list. Adding a GC_Data entry is a data change, but a new
    // event name also needs the enum at the top.
    TypeRegistry::Asset<GC_Data_Holder>("GC_Data_Holder").Field("_gcDatas", &GC_Data_Holder::_gcDatas);

    // No include above carries this type's name; its declaration arrives through another header in
    // the list. The same goes for several small types below, so do not trim the includes by name
    // alone.
    TypeRegistry::Component<GC_Pass_Button>("GC_Pass_Button")
        .Field("_rewardCountText", &GC_Pass_Button::_rewardCountText)
        .Field("_rewardImage", &GC_Pass_Button::_rewardImage)
        .Field("_rewardButton", &GC_Pass_Button::_rewardButton)
        .Field("_gcPassManager", &GC_Pass_Button::_gcPassManager);
    // The free and paid sides have twin fields: button, collected flag, collected mark and reward
    // key. Check that each string goes with its own side, because swapped pointers of the same
    // type still compile.
    TypeRegistry::Component<GC_Pass_Tab>("GC_Pass_Tab")
        .Field("_level", &GC_Pass_Tab::_level)
        .Field("_levelText", &GC_Pass_Tab::_levelText)
        .Field("_gcPassButtonFree", &GC_Pass_Tab::_gcPassButtonFree)
        .Field("_gcPassButtonPaid", &GC_Pass_Tab::_gcPassButtonPaid)
        .Field("_gcPassManager", &GC_Pass_Tab::_gcPassManager)
        .Field("isRewardCollectedFree", &GC_Pass_Tab::isRewardCollectedFree)
        .Field("isRewardCollectedPaid", &GC_Pass_Tab::isRewardCollectedPaid)
        .Field("lockSpritePaid", &GC_Pass_Tab::lockSpritePaid)
        .Field("lockSpriteTab", &GC_Pass_Tab::lockSpriteTab)
        .Field("rewardCollectedMarkFree", &GC_Pass_Tab::rewardCollectedMarkFree)
        .Field("edgeSprite", &GC_Pass_Tab::edgeSprite)
        .Field("yellowVertLine", &GC_Pass_Tab::yellowVertLine)
        .Field("rewardCollectedMarkPaid", &GC_Pass_Tab::rewardCollectedMarkPaid)
        .Field("_freeRewardKey", &GC_Pass_Tab::_freeRewardKey)
        .Field("_paidRewardKey", &GC_Pass_Tab::_paidRewardKey)
        .Field("paid", &GC_Pass_Tab::paid)
        .Field("_rectTransform", &GC_Pass_Tab::_rectTransform);
    // The two methods are registered so that they can be called by name. A search of the C++ code
    // may therefore find no caller, which does not prove them unused.
    TypeRegistry::Component<Leaderboard>("Leaderboard")
        .Field("ScoresAdjustRate", &Leaderboard::ScoresAdjustRate)
        .Field("StepSize", &Leaderboard::StepSize)
        .Field("playersToShow", &Leaderboard::playersToShow)
        .Field("playersTotal", &Leaderboard::playersTotal)
        .Field("playerPosBot", &Leaderboard::playerPosBot)
        .Field("localizedPlayerName", &Leaderboard::localizedPlayerName)
        .Method("OnOpenLeaderboard", &Leaderboard::OnOpenLeaderboard)
        .Method("DebugAdjustScores", &Leaderboard::DebugAdjustScores);
    // Only fields are registered for a score row, so it offers nothing to call by name, unlike
    // Leaderboard.
    TypeRegistry::Component<ScoreEntryUI>("ScoreEntryUI")
        .Field("positionText", &ScoreEntryUI::positionText)
        .Field("nameText", &ScoreEntryUI::nameText)
        .Field("scoreText", &ScoreEntryUI::scoreText)
        .Field("player", &ScoreEntryUI::player)
        .Field("playerBack", &ScoreEntryUI::playerBack)
        .Field("rest", &ScoreEntryUI::rest)
        .Field("prizePlaces", &ScoreEntryUI::prizePlaces);
    // playersToShow here is a separate value from the field of the same name on Leaderboard. When
    // changing how many players are shown, look at both.
    TypeRegistry::Component<LeaderboardUI>("LeaderboardUI")
        .Field("playersToShow", &LeaderboardUI::playersToShow)
        .Field("leaderboard", &LeaderboardUI::leaderboard)
        .Field("leaderBoardUiPrefab", &LeaderboardUI::leaderBoardUiPrefab)
        .Field("grid", &LeaderboardUI::grid);
    using P = GC_Pass_Manager;
    // The alias P only shortens the chain; the registered name stays "GC_Pass_Manager". Fields and
    // methods are mixed on purpose of grouping by feature, so put a new member in the group it
    // serves. Many of the methods open or close windows and may be bound to buttons by name, so
    // removing or renaming one means checking the level data as well as the code.
    TypeRegistry::Component<P>("GC_Pass_Manager")
        .Field("_minTaskCount", &P::_minTaskCount)
        .Field("_gcData", &P::_gcData)
        .Field("_delayBeforeSpawnInSeconds", &P::_delayBeforeSpawnInSeconds)
        .Field("_popUpsManager", &P::_popUpsManager)
        .Field("_tabController", &P::_tabController)
        .Field("_leaderboard", &P::_leaderboard)
        .Field("_startEventButton", &P::_startEventButton)
        .Field("eventButton", &P::eventButton)
        .Field("eventButtonRedSign", &P::eventButtonRedSign)
        .Field("timerTexts", &P::timerTexts)
        .Field("_gcPassTabs", &P::_gcPassTabs)
        // pass window: tabs, cover, scroll
        .Field("_gcPassTabTemplate", &P::_gcPassTabTemplate)
        .Field("_gcPassTabParent", &P::_gcPassTabParent)
        .Field("sliderCover", &P::sliderCover)
        .Field("edgeForFirstLvl", &P::edgeForFirstLvl)
        .Field("_tabHeight", &P::_tabHeight)
        .Field("_gcPassSliderLevel", &P::_gcPassSliderLevel)
        .Field("_gcPassSliderParts", &P::_gcPassSliderParts)
        .Field("_gcPassTutorial", &P::_gcPassTutorial)
        .Field("_scrollToCurrentItem", &P::_scrollToCurrentItem)
        .Method("UnlockPaidTabs", &P::UnlockPaidTabs)
        .Method("DelayUnlockPaidTabs", &P::DelayUnlockPaidTabs)
        // windows: preview, tutorial, pass, premium offer
        .Field("_gcEventPanel", &P::_gcEventPanel)
        .Field("_gcPassPreview", &P::_gcPassPreview)
        .Field("_buttonsClicks", &P::_buttonsClicks)
        .Field("_popUpBlocks", &P::_popUpBlocks)
        .Field("_discountSign", &P::_discountSign)
        .Field("buyButton", &P::buyButton)
        .Field("crownSprite", &P::crownSprite)
        .Field("_resourcesGroup", &P::_resourcesGroup)
        .Field("_tutOkBtnHolder", &P::_tutOkBtnHolder)
        .Field("_tutFreeRewardHolder", &P::_tutFreeRewardHolder)
        .Field("_labelImage", &P::_labelImage)
        .Field("_titleTexts", &P::_titleTexts)
        .Method("_OpenEventPanel", &P::_OpenEventPanel)
        .Method("_CloseEventPanel", &P::_CloseEventPanel)
        .Method("_OpenTutorial", &P::_OpenTutorial)
        .Method("_CloseTutorial", &P::_CloseTutorial)
        .Method("_GetFirstPartsFromTutorial", &P::_GetFirstPartsFromTutorial)
        .Method("_ClosePreview", &P::_ClosePreview)
        .Method("_OpenPremiumPass", &P::_OpenPremiumPass)
        .Method("_ClosePremiumPass", &P::_ClosePremiumPass)
        .Method("_ReopenEventPanel", &P::_ReopenEventPanel)
        .Method("OnTabSelected", &P::OnTabSelected)
        .Method("DelayRemoveBuyButton", &P::DelayRemoveBuyButton)
        .Method("FindBZWithEventTokens", &P::FindBZWithEventTokens)
        .Method("RemoveBuyButton", &P::RemoveBuyButton)
        // runaway targets on the level
        .Field("_canvas", &P::_canvas)
        .Field("_targetScenePointHolder", &P::_targetScenePointHolder)
        .Field("_gcPlayerItemHolder", &P::_gcPlayerItemHolder)
        .Method("EnableVisuals", &P::EnableVisuals)
        .Method("DisableVisuals", &P::DisableVisuals)
        // developer buttons
        .Method("AddTenParts", &P::AddTenParts)
        .Method("AddToken", &P::AddToken)
        .Method("AddTokens", &P::AddTokens)
        .Method("CheckAndUpdateLevelDebug", &P::CheckAndUpdateLevelDebug)
        .Method("CollectUnclaimedRewards", &P::CollectUnclaimedRewards)
        .Method("CheckTask", &P::CheckTask);

    // runaway targets: groups, runners, bars, the catch circle, the held item and its places
    TypeRegistry::Component<GC_TargetScenePointHolder>("GC_TargetScenePointHolder");
    // These fields are the ones the class marks as level data. The point table and in-range list
    // stay out because they are built up while the group runs. "Destroy" is the group's own
    // method, which sends off the remaining runners with their effects, not
    // engine::Object::Destroy.
    TypeRegistry::Component<GC_TargetController>("GC_TargetController")
        .Field("_appearFX", &GC_TargetController::_appearFX)
        .Field("_disappearFX", &GC_TargetController::_disappearFX)
        .Field("_gcTargetMoves", &GC_TargetController::_gcTargetMoves)
        .Method("Destroy", &GC_TargetController::Destroy);
    // The radii are absent because Init takes them from GC_Data, and _agentSpeed is overwritten
    // there whenever a manager exists. IsThrowing and Speed hold animator parameter names passed
    // to SetBool and SetFloat, so their values must match the parameters of curAnimator. Without
    // _controllerUIPrefab a runner gets no bar and cannot be caught.
    TypeRegistry::Component<GC_TargetMove>("GC_TargetMove")
        .Field("_isLeader", &GC_TargetMove::_isLeader)
        .Field("_controllerUIPrefab", &GC_TargetMove::_controllerUIPrefab)
        .Field("_obstacleMask", &GC_TargetMove::_obstacleMask)
        .Field("agent", &GC_TargetMove::agent)
        .Field("agentTransform", &GC_TargetMove::agentTransform)
        .Field("curAnimator", &GC_TargetMove::curAnimator)
        .Field("_agentSpeed", &GC_TargetMove::_agentSpeed)
        .Field("IsThrowing", &GC_TargetMove::IsThrowing)
        .Field("Speed", &GC_TargetMove::Speed);
    // The maximum is not registered because Init sets it from the event data. height is added in
    // world space before the projection: with 2 and a target at y 1, the bar sits where y 3
    // appears on the screen.
    TypeRegistry::Component<GC_TargetControllerUI>("GC_TargetControllerUI")
        .Field("_resultFillImage", &GC_TargetControllerUI::_resultFillImage)
        .Field("_hitAnim", &GC_TargetControllerUI::_hitAnim)
        .Field("_hitValueText", &GC_TargetControllerUI::_hitValueText)
        .Field("height", &GC_TargetControllerUI::height);
    // An animation clip that names _DeactivateInAnimationEvent can find it only under this exact
    // string, so a rename has to cover the clip as well.
    TypeRegistry::Component<GC_InteractionArea>("GC_InteractionArea")
        .Field("visualCircle", &GC_InteractionArea::visualCircle)
        .Field("circleAnimator", &GC_InteractionArea::circleAnimator)
        .Field("closeSeconds", &GC_InteractionArea::closeSeconds)
        .Method("_DeactivateInAnimationEvent", &GC_InteractionArea::_DeactivateInAnimationEvent);
    // A field added to GC_Item later stays unknown to the registry until it is listed here; the
    // same holds for every type in this function.
    TypeRegistry::Component<GC_Item>("GC_Item").Field("_visuals", &GC_Item::_visuals);
    // Each place carries its own eventName, so different events can hold their item at different
    // places on the player.
    TypeRegistry::Component<GC_Player_Item_Place>("GC_Player_Item_Place")
        .Field("eventName", &GC_Player_Item_Place::eventName)
        .Field("playerItemPlace", &GC_Player_Item_Place::playerItemPlace);
    // The list can be given in data, and SetPointsToList is also open to a call by name, so
    // changes to the list's form concern both.
    TypeRegistry::Component<GC_Player_Item_Holder>("GC_Player_Item_Holder")
        .Field("_playerItemPlaces", &GC_Player_Item_Holder::_playerItemPlaces)
        .Method("SetPointsToList", &GC_Player_Item_Holder::SetPointsToList);

    // pass window widgets: bars, tutorial pages, cover, scroll
    TypeRegistry::Component<GC_Pass_Slider>("GC_Pass_Slider")
        .Field("_imageFirst", &GC_Pass_Slider::_imageFirst)
        .Field("_imageSecond", &GC_Pass_Slider::_imageSecond)
        .Field("_slider", &GC_Pass_Slider::_slider)
        .Field("_progressText", &GC_Pass_Slider::_progressText)
        .Field("_secondText", &GC_Pass_Slider::_secondText)
        .Field("_newlyCreatedItemAnim", &GC_Pass_Slider::_newlyCreatedItemAnim)
        .Field("_newlyCreatedItemText", &GC_Pass_Slider::_newlyCreatedItemText)
        .Method("SetMax", &GC_Pass_Slider::SetMax);
    // _arrowImage and _arrow are two different members with similar names; keep each string on its
    // own pointer.
    TypeRegistry::Component<GC_Pass_Tutorial_Tab>("GC_Pass_Tutorial_Tab")
        .Field("_tabImage", &GC_Pass_Tutorial_Tab::_tabImage)
        .Field("_arrowImage", &GC_Pass_Tutorial_Tab::_arrowImage)
        .Field("_descriptionText", &GC_Pass_Tutorial_Tab::_descriptionText)
        .Field("_arrow", &GC_Pass_Tutorial_Tab::_arrow);
    // GC_Pass_Manager registers _tutOkBtnHolder and _tutFreeRewardHolder as references of its own.
    // Replacing these widgets in a level means checking the references on both sides.
    TypeRegistry::Component<GC_Tutorial_FreeRewardHolder>("GC_Tutorial_FreeRewardHolder")
        .Field("_giftIconRect", &GC_Tutorial_FreeRewardHolder::_giftIconRect)
        .Field("_currencyImage", &GC_Tutorial_FreeRewardHolder::_currencyImage)
        .Field("_currencyAmountText", &GC_Tutorial_FreeRewardHolder::_currencyAmountText)
        .Field("_okButtonHolder", &GC_Tutorial_FreeRewardHolder::_okButtonHolder);
    // The template and parent here are separate from the manager's _gcPassTabTemplate and
    // _gcPassTabParent, so tutorial pages and pass levels can use different layouts.
    TypeRegistry::Component<GC_Pass_Tutorial>("GC_Pass_Tutorial")
        .Field("_tabTemplate", &GC_Pass_Tutorial::_tabTemplate)
        .Field("_tabParent", &GC_Pass_Tutorial::_tabParent)
        .Field("_gcTutorialFreeRewardHolder", &GC_Pass_Tutorial::_gcTutorialFreeRewardHolder)
        .Field("_pagesCover", &GC_Pass_Tutorial::_pagesCover);
    // itemHeight is its own number and is not linked here to the manager's _tabHeight, so a change
    // to the height of the rows may have to be made in both.
    TypeRegistry::Component<SliderCoverController>("SliderCoverController")
        .Field("coverSlider", &SliderCoverController::coverSlider)
        .Field("content", &SliderCoverController::content)
        .Field("totalItems", &SliderCoverController::totalItems)
        .Field("itemsToCover", &SliderCoverController::itemsToCover)
        .Field("itemHeight", &SliderCoverController::itemHeight)
        .Method("Init", &SliderCoverController::Init);
    // cachedWait is a registered field despite its name, so a value from the data can replace the
    // default of the class.
    TypeRegistry::Component<ScrollToCurrentItem>("ScrollToCurrentItem")
        .Field("battlePass", &ScrollToCurrentItem::battlePass)
        .Field("cachedWait", &ScrollToCurrentItem::cachedWait);

    // windows: the event shop's blocks, the event counter and the scene hook's developer buttons
    TypeRegistry::Enum<DiscountBlockPosition>("DiscountBlockPosition",
                                              {{"First", 0}, {"Second", 1}, {"Third", 2}, {"Fourth", 3}});
    // The three Apply methods switch the same block between its looks and are reachable by name. A
    // further look needs a line of its own here before data can ask for it.
    TypeRegistry::Component<GC_Discount_Block_Controller>("GC_Discount_Block_Controller")
        .Field("_block", &GC_Discount_Block_Controller::_block)
        .Field("_buttons", &GC_Discount_Block_Controller::_buttons)
        .Method("ApplyWithoutDiscountUI", &GC_Discount_Block_Controller::ApplyWithoutDiscountUI)
        .Method("ApplyDiscountUI", &GC_Discount_Block_Controller::ApplyDiscountUI)
        .Method("ApplyDiscountVidUI", &GC_Discount_Block_Controller::ApplyDiscountVidUI);
    TypeRegistry::Component<GC_BlockRightBig_Listener>("GC_BlockRightBig_Listener")
        .Field("_buttonVask", &GC_BlockRightBig_Listener::_buttonVask)
        .Field("_mainImage", &GC_BlockRightBig_Listener::_mainImage);
    // Base links this type to CurrencyUI, so only the added _gcPassSlider is listed. The string
    // has to equal the name under which CurrencyUI itself is registered.
    TypeRegistry::Component<GC_CurrencyUI>("GC_CurrencyUI")
        .Base<CurrencyUI>("CurrencyUI")
        .Field("_gcPassSlider", &GC_CurrencyUI::_gcPassSlider);
    // AddToken is also registered on GC_Pass_Manager. The two do not clash, since each name
    // belongs to the component whose chain it stands in, but a binding must point at the intended
    // component.
    TypeRegistry::Component<GC_Manager>("GC_Manager")
        .Field("_gcPassManager", &GC_Manager::_gcPassManager)
        .Method("AddItem", &GC_Manager::AddItem)
        .Method("AddToken", &GC_Manager::AddToken)
        .Method("AddPart", &GC_Manager::AddPart);
}
