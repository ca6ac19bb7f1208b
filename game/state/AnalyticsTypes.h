/*
 * Gives analytics code typed values in place of free text, so that a misspelt area or pop-up name
 * fails to compile. The enums are scoped, which lets None, Gems or bossPVP occur in more than one
 * of them without a clash. Their underlying type is int32_t, the type in which AnalyticsArg passes
 * a value to the name lookup, so that cast loses nothing. No enumerator has an explicit number:
 * its place in the list is its value, and new ones belong at the end. RegisterAnalyticsEnums must
 * have run before the lookup can find a name.
 */
#pragma once
// The analytics vocabulary: enums whose value names appear in analytics events and in the level
// data of many features. All are numbered from 0 in the order listed; the level data names them and
// events report them by value name (see RegisterAnalyticsEnums for the name tables).

#include <cstdint>

// Areas, stations and sources of the venue and the store ("area" / "source").
enum class TransactionSources : int32_t {
    // None is 0, so a zero-initialised value means no source. Counting on from there, Screen1 is 4
    // and Screen8 is 11.
    None, SoftBag, LevelUp, PremierZone, Screen1, Screen2, Screen3, Screen4, Screen5, Screen6, Screen7,
    Screen8, ScreenVip, Tickets1, Tickets2, TicketsOutdoor1, TicketsOutdoor2, Storage1, Storage2,
    CashierTickets1, CashierTickets2, Popcorn, CashierPopcorn, Projectionist1, Projectionist2, Staff1,
    Staff2, Soda, CashierSoda, Posterman1, Posterman2, Hotdogs, CashierHotdogs, Photobooths, Cafeteria,
    CafeteriaTable, CafeteriaManager, PhotoboothsManager, ChampagneManager, StorageOutdoor, ScreenOutdoor1,
    ScreenOutdoor2, ParkingPlace3, ParkingPlace4, ParkingPlace5, ParkingPlace6, CashierOutdoor1,
    CashierOutdoor2, ProjectionistOutdoor, PopcornOutdoor, PopcornOutdoorManager, PremierZoneTips,
    // The IAP_ values lie in two runs, 52 to 56 here and 240 to 246 near the end, so a test for
    // them has to cover both.
    IAP_PremiumPack, IAP_PremiumPackDiscounted, IAP_Coupons, IAP_DailyOffer, IAP_CashPack, MonoWheel,
    Capacity, CallCelebrity, AddPosters, CurrencyExchange, CollectCash, PassiveIncome, CoconutBar, Showers,
    // A name with a further number is a value of its own, with no arithmetic link to the plain
    // name: Screen1 is 4, Screen1_2 is 68 and Screen1_3 is 69.
    Storage3, Hall, Screen1_2, Screen1_3, Screen2_2, Screen2_3, Screen3_2, Screen3_3, Screen4_2, Screen4_3,
    Screen5_2, Screen5_3, Screen6_2, Screen6_3, Screen7_2, Screen7_3, Screen8_2, Screen8_3, ScreenVip_2,
    ScreenVip_3, PremierZone_2, PremierZone_3, PremierZone_4, Posterman1_1, Posterman1_2, Posterman2_2,
    Posterman2_3, CafeteriaTable_2, CafeteriaTable_3, CafeteriaTable_4, CafeteriaTable_5, CafeteriaTable_6,
    Cafeteria_1, Cafeteria_2, Tickets1_1, Tickets2_1, CafeteriaManager_1, CafeteriaManager_2,
    PopcornOutdoor_1, TicketsOutdoor1_1, TicketsOutdoor2_1, Staff1_1, Staff2_1, ChampagneManager_1,
    ChampagneManager_2, Hotdogs_1, Projectionist1_1, Projectionist2_1, PopcornOutdoorManager_1,
    // ParkingPlace_2 is 115 and has an underscore, while ParkingPlace3 to ParkingPlace6 are 42 to
    // 45 and have none. The name table uses the same spellings, so both have to change together.
    ParkingPlace_2, Icecream, CashierIcecream, Cleaner, Icecream_1, TowelManager, TowelManager_1, Burgers,
    Burgers_1, CashierBurgers, CoconutBar_1, CoconutBar_2, CoconutBarManager, CoconutBarTable_2,
    CoconutBarTable_3, CoconutBarTable_4, CoconutBarManager_1, CoconutBarManager_2, OfflineIncome,
    CelebritiesCollection, CelebrityCollectionPerson, Tickets3, ParkingPlace2_BoatCinema2,
    ParkingPlace3_BoatCinema2, ParkingPlace4_BoatCinema2, ParkingPlace5_BoatCinema2,
    ParkingPlace6_BoatCinema2, Photoman1, Photoman1_1, Photoman1_2, Tickets3_1, CashierSmoothie, Smoothie,
    Smoothie_1, Screen_BoatCinema1, Screen_BoatCinema2, Projectionist1_2, Projectionist_BoatCinema1,
    Projectionist_BoatCinema2, dailyQuest, Smoothie_2, Icecream_2, Burgers_2, Popcorn_1, Soda_1, Popcorn_2,
    Soda_2, PhotoboothsManager_1, Hotdogs_2, Projectionist3, Projectionist3_1, Projectionist3_2,
    PrestigeUpgrade, OpenWaterCinema, OpenWesternCinema, Corn_1, Corn_2, Corn_3, CashierCorn_1,
    ParkingPlace2_Outdoor1, Tickets1_2, ParkingPlace3_Outdoor1, Lemonade_1, Lemonade_2, Lemonade_3,
    CashierLemonade_1, Cleaner_1, Cleaner_2, ShootingRange, Tickets2_2, Projectionist2_2, Saloon_1, Saloon_2,
    Saloon_3, SaloonSeats2, SaloonSeats3, SaloonManager, SaloonManager_1, SaloonManager_2,
    // Cleaner2 (196) and Cleaner_2 (182) are different values, as are Tickets2 (14) and Tickets1_2
    // (175). The underscore is easy to miss when one is picked.
    ShootingRangeManager, ShootingRangeManager_1, Cleaner2, Cleaner2_1, Cleaner2_2, Tickets3_2, BBQ_1, BBQ_2,
    BBQ_3, CashierBBQ, ParkingPlace2_Outdoor2, ParkingPlace3_Outdoor2, ShootingRangeManager_2,
    ProjectionistOutdoor2, UI, MusicZone, MusicManager, MusicManager_1, Screen9, Screen9_2, Screen9_3,
    Screen10, Screen10_2, Screen10_3, PopcornOutdoorManager2, ParkingPlace4_Outdoor2, ParkingPlace5_Outdoor2,
    ParkingPlace6_Outdoor2, PopcornOutdoor2, PlayArea, PlayAreaManager, PlayAreaManager_1, ChocolateBar,
    ChocolateBar_1, ChocolateBar_2, ChocolateBar_3, ChocolateBar_Table_2, ChocolateBar_Table_3,
    ChocolateBar_Table_4, ChocolateBar_Table_5, ChocolateBarManager, ChocolateBarManager_1,
    ChocolateBarManager_2, gcEvent, gcTutorial, gcKids, IAP_StarterPack, IAP_BillionairePack, IAP_NoAds,
    IAP_CrystalsPack1, IAP_CrystalsPack2, IAP_CrystalsPack3, IAP_NoAdsDiscounted, hiddenObjectBattlePass,
};

// What a currency transaction was for ("category").
enum class TransactionCategories : int32_t {
    // Zero is roomUnlocked, a real category, so a category that was never set can't be told from
    // that one.
    roomUnlocked, upgrades, cashStack, cashStackAI, levelUp, IAP, playerSpeedUpgrades,
    playerCapacityUpgrades, upgradesVariation, boosters, premierZone, map, offlineIncome,
    celebritiesCollection, RV, Gems, Coupons, dailyQuest, bossPVP, InterstitialReward, gcPart, gcItem,
    gcToken, gcReward, PopcornFights, HiddenObject,
};

// What the player did with a pop-up ("popupResult").
enum class PopupActionType : int32_t {
    // accepted is 4 and the variants that name a payment are separate values from 6 on, so
    // comparing with accepted alone misses them.
    none, open, close, play, accepted, click, accepted_used_Gems, accepted_used_Ads, accepted_used_Tickets,
    accepted_used_Free, previewVariation_1, previewVariation_2, previewVariation_3,
    upPlayerCapacity_used_Free, upPlayerCapacity_used_Ads, upPlayerCapacity_used_Tickets,
    upPlayerCapacity_used_Gems, upPlayerSpeed_used_Free, upPlayerSpeed_used_Ads, upPlayerSpeed_used_Tickets,
    // The star ratings follow each other, so n stars have the value 20 + n: accepted_OneStar is 21
    // and accepted_FiveStar is 25. Inserting anything between them would break that.
    upPlayerSpeed_used_Gems, accepted_OneStar, accepted_TwoStar, accepted_ThreeStar, accepted_FourStar,
    accepted_FiveStar, receiveTotalReward, buy_IAP, changeDailyMission, getMissionDailyReward, selectedMale,
    selectedFemale, selectedPage, receivePageReward, openStar, claimReward, accepted_used_FilmTickets,
};

// How a pop-up came up ("popupOpenType").
// `auto_` is reported and stored as "auto" (a reserved word in C++).
enum class PopupOpenType : int32_t {
    // Zero is requiredClick, so a pop-up whose open type was left at zero counts as opened by a
    // click.
    requiredClick, auto_, entryZone,
};

// Where a pop-up was opened from ("entryPoint").
enum class PopupEntryPoint : int32_t {
    mainUI, topUI, automatic, actionZone, buildingZone, mapUI, shopUI, windowUI,
};

// The pop-up or offer ("popupName").
enum class OfferType : int32_t {
    // Zero is premiumPackOffer, a real offer. Code that needs to say "no offer" has to keep that
    // outside this enum.
    premiumPackOffer, cashCollectorOffer, shop, celebrityCall, celebrityCall_used_Gems,
    celebrityCall_used_Ads, celebrityCall_used_Tickets, celebrityEvent, boosterSoftBag, boosterMonoWheel,
    boosterCapacity, currencyExchanger, chosenCinema, rateGame, cinemaUpgrades, premierZoneUpgrades,
    adsShowError, dailyOfferGems, dailyOfferCash, levelUp, offlineIncome, celebritiesCollection,
    celebrityCollectionPerson, dailyEvents, characterSelected, prestigeUpgrade, noAdsOffer, weWorkHard,
    bossPVP, noAdsOfferOnly, makeEveryoneHappyCinemaHalls, gcEventOffer, gcEventOffer_preview,
    gcEventOffer_tutorial, gcEventOffer_pass, gcEventOffer_leaderboard, gcEventOffer_buyPremium,
    filmFestivalEventOffer, starterPackOffer, hiddenObjectHint, hiddenObjectHint_used_Gems,
    hiddenObjectHint_used_Ads, hiddenObjectHint_used_Tickets, hiddenObjectBattlePassTutorial,
    hiddenObjectBattlePassMain, hiddenObjectBattlePassWin, premiumRoomsOpen, skinsWindow, skinsPreview,
    skinsSelector,
};

// The shop section ("shopName"; its number is "shopId").
enum class ShopSources : int32_t {
    // The order matters more than elsewhere because the number itself is reported. A new shop
    // placed before Packs would turn Packs from 4 into 5; at the end it takes 10 and disturbs
    // nothing.
    None, MainShop, OfferShop, LiveOps, Packs, CashCollector, OfflineIncome, Gems, Capacity, Speed,
};

// What led into the shop ("shopSource").
enum class ShopEnteredSources : int32_t {
    None, AddCoupons_ButtonClick, AddGems_ButtonClick, AddCash_ButtonClick, AddFilmTickets_ButtonClick,
    MainShop_ButtonClick, EmotionsUp_ButtonClick, ScreenUpgrade_PopUp, CelebrityProlong_PopUp,
    BuildFinishWithHard_PopUp, BuildOpenWithHard_PopUp, LevelUpSpeed_PopUp, LevelUpCapacity_PopUp,
    OfflineIncome_PopUp, CelebrityInvite_PopUp, SoftBag_PopUp, SpeedBooster_PopUp,
    CapacityBoosterCelebrity_PopUp, DailyOffers_ButtonClick, CurrencyExchanger_PopUp,
    AddGenericCollectibles_ButtonClick, HiddenObjectHint,
};

// Whether a transaction was forced by the game or chosen by the player ("sourceType").
enum class SourceType : int32_t {
    // A scoped enum doesn't convert to bool, so code has to name the value it tests for; cast to
    // an integer, Optional is 1.
    Mandatory, Optional,
};
// Registers the name tables above with the type registry (idempotent).
void RegisterAnalyticsEnums();
