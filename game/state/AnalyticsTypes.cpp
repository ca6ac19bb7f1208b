/*
 * Fills the type registry with one name table for each of nine analytics enums, pairing a text
 * with the number the enumerator has in C++. AnalyticsArg later looks an enum value up by its C++
 * type and number and stores the text it finds, so the spelling in these tables is what an event
 * carries. The tables repeat by hand what the header declares, and a compile-time check after each
 * ties the last number to the last enumerator. Registration has to run before enum values are put
 * into an event, or their decimal numbers are stored with a warning.
 */
#include "game/state/AnalyticsTypes.h"

#include "platform/level/TypeRegistry.h"

using engine::TypeRegistry;

// Adding a value takes three edits that belong together: append the enumerator to the enum, append
// a pair with the next number to its table, and point the static_assert at the new last
// enumerator. For TransactionSources the next number is 248. Inserting in the middle instead would
// shift each later enumerator by one while the numbers in the table stayed put, so values would be
// reported under a neighbour's name.
void RegisterAnalyticsEnums() {
    // Related names are not numbered together: Screen1 to Screen8 are 4 to 11, but Screen9 is 212
    // and Screen10 is 215. A numeric range therefore can't test for a kind of place; compare with
    // the enumerators. Capitals differ too, as in CallCelebrity and dailyQuest, and they are part
    // of the reported text, so evening them out would change the events.
    TypeRegistry::Enum<TransactionSources>("TransactionSources", {
        {"None", 0}, {"SoftBag", 1}, {"LevelUp", 2}, {"PremierZone", 3}, {"Screen1", 4}, {"Screen2", 5},
        {"Screen3", 6}, {"Screen4", 7}, {"Screen5", 8}, {"Screen6", 9}, {"Screen7", 10}, {"Screen8", 11},
        {"ScreenVip", 12}, {"Tickets1", 13}, {"Tickets2", 14}, {"TicketsOutdoor1", 15},
        {"TicketsOutdoor2", 16}, {"Storage1", 17}, {"Storage2", 18}, {"CashierTickets1", 19},
        {"CashierTickets2", 20}, {"Popcorn", 21}, {"CashierPopcorn", 22}, {"Projectionist1", 23},
        {"Projectionist2", 24}, {"Staff1", 25}, {"Staff2", 26}, {"Soda", 27}, {"CashierSoda", 28},
        {"Posterman1", 29}, {"Posterman2", 30}, {"Hotdogs", 31}, {"CashierHotdogs", 32}, {"Photobooths", 33},
        {"Cafeteria", 34}, {"CafeteriaTable", 35}, {"CafeteriaManager", 36}, {"PhotoboothsManager", 37},
        {"ChampagneManager", 38}, {"StorageOutdoor", 39}, {"ScreenOutdoor1", 40}, {"ScreenOutdoor2", 41},
        {"ParkingPlace3", 42}, {"ParkingPlace4", 43}, {"ParkingPlace5", 44}, {"ParkingPlace6", 45},
        {"CashierOutdoor1", 46}, {"CashierOutdoor2", 47}, {"ProjectionistOutdoor", 48},
        {"PopcornOutdoor", 49}, {"PopcornOutdoorManager", 50}, {"PremierZoneTips", 51},
        {"IAP_PremiumPack", 52}, {"IAP_PremiumPackDiscounted", 53}, {"IAP_Coupons", 54},
        {"IAP_DailyOffer", 55}, {"IAP_CashPack", 56}, {"MonoWheel", 57}, {"Capacity", 58},
        {"CallCelebrity", 59}, {"AddPosters", 60}, {"CurrencyExchange", 61}, {"CollectCash", 62},
        {"PassiveIncome", 63}, {"CoconutBar", 64}, {"Showers", 65}, {"Storage3", 66}, {"Hall", 67},
        {"Screen1_2", 68}, {"Screen1_3", 69}, {"Screen2_2", 70}, {"Screen2_3", 71}, {"Screen3_2", 72},
        {"Screen3_3", 73}, {"Screen4_2", 74}, {"Screen4_3", 75}, {"Screen5_2", 76}, {"Screen5_3", 77},
        {"Screen6_2", 78}, {"Screen6_3", 79}, {"Screen7_2", 80}, {"Screen7_3", 81}, {"Screen8_2", 82},
        {"Screen8_3", 83}, {"ScreenVip_2", 84}, {"ScreenVip_3", 85}, {"PremierZone_2", 86},
        {"PremierZone_3", 87}, {"PremierZone_4", 88}, {"Posterman1_1", 89}, {"Posterman1_2", 90},
        {"Posterman2_2", 91}, {"Posterman2_3", 92}, {"CafeteriaTable_2", 93}, {"CafeteriaTable_3", 94},
        {"CafeteriaTable_4", 95}, {"CafeteriaTable_5", 96}, {"CafeteriaTable_6", 97}, {"Cafeteria_1", 98},
        {"Cafeteria_2", 99}, {"Tickets1_1", 100}, {"Tickets2_1", 101}, {"CafeteriaManager_1", 102},
        {"CafeteriaManager_2", 103}, {"PopcornOutdoor_1", 104}, {"TicketsOutdoor1_1", 105},
        {"TicketsOutdoor2_1", 106}, {"Staff1_1", 107}, {"Staff2_1", 108}, {"ChampagneManager_1", 109},
        {"ChampagneManager_2", 110}, {"Hotdogs_1", 111}, {"Projectionist1_1", 112},
        {"Projectionist2_1", 113}, {"PopcornOutdoorManager_1", 114}, {"ParkingPlace_2", 115},
        {"Icecream", 116}, {"CashierIcecream", 117}, {"Cleaner", 118}, {"Icecream_1", 119},
        {"TowelManager", 120}, {"TowelManager_1", 121}, {"Burgers", 122}, {"Burgers_1", 123},
        {"CashierBurgers", 124}, {"CoconutBar_1", 125}, {"CoconutBar_2", 126}, {"CoconutBarManager", 127},
        {"CoconutBarTable_2", 128}, {"CoconutBarTable_3", 129}, {"CoconutBarTable_4", 130},
        {"CoconutBarManager_1", 131}, {"CoconutBarManager_2", 132}, {"OfflineIncome", 133},
        {"CelebritiesCollection", 134}, {"CelebrityCollectionPerson", 135}, {"Tickets3", 136},
        {"ParkingPlace2_BoatCinema2", 137}, {"ParkingPlace3_BoatCinema2", 138},
        {"ParkingPlace4_BoatCinema2", 139}, {"ParkingPlace5_BoatCinema2", 140},
        {"ParkingPlace6_BoatCinema2", 141}, {"Photoman1", 142}, {"Photoman1_1", 143}, {"Photoman1_2", 144},
        {"Tickets3_1", 145}, {"CashierSmoothie", 146}, {"Smoothie", 147}, {"Smoothie_1", 148},
        {"Screen_BoatCinema1", 149}, {"Screen_BoatCinema2", 150}, {"Projectionist1_2", 151},
        {"Projectionist_BoatCinema1", 152}, {"Projectionist_BoatCinema2", 153}, {"dailyQuest", 154},
        {"Smoothie_2", 155}, {"Icecream_2", 156}, {"Burgers_2", 157}, {"Popcorn_1", 158}, {"Soda_1", 159},
        {"Popcorn_2", 160}, {"Soda_2", 161}, {"PhotoboothsManager_1", 162}, {"Hotdogs_2", 163},
        {"Projectionist3", 164}, {"Projectionist3_1", 165}, {"Projectionist3_2", 166},
        {"PrestigeUpgrade", 167}, {"OpenWaterCinema", 168}, {"OpenWesternCinema", 169}, {"Corn_1", 170},
        {"Corn_2", 171}, {"Corn_3", 172}, {"CashierCorn_1", 173}, {"ParkingPlace2_Outdoor1", 174},
        {"Tickets1_2", 175}, {"ParkingPlace3_Outdoor1", 176}, {"Lemonade_1", 177}, {"Lemonade_2", 178},
        {"Lemonade_3", 179}, {"CashierLemonade_1", 180}, {"Cleaner_1", 181}, {"Cleaner_2", 182},
        {"ShootingRange", 183}, {"Tickets2_2", 184}, {"Projectionist2_2", 185}, {"Saloon_1", 186},
        {"Saloon_2", 187}, {"Saloon_3", 188}, {"SaloonSeats2", 189}, {"SaloonSeats3", 190},
        {"SaloonManager", 191}, {"SaloonManager_1", 192}, {"SaloonManager_2", 193},
        {"ShootingRangeManager", 194}, {"ShootingRangeManager_1", 195}, {"Cleaner2", 196},
        {"Cleaner2_1", 197}, {"Cleaner2_2", 198}, {"Tickets3_2", 199}, {"BBQ_1", 200}, {"BBQ_2", 201},
        {"BBQ_3", 202}, {"CashierBBQ", 203}, {"ParkingPlace2_Outdoor2", 204},
        {"ParkingPlace3_Outdoor2", 205}, {"ShootingRangeManager_2", 206}, {"ProjectionistOutdoor2", 207},
        {"UI", 208}, {"MusicZone", 209}, {"MusicManager", 210}, {"MusicManager_1", 211}, {"Screen9", 212},
        {"Screen9_2", 213}, {"Screen9_3", 214}, {"Screen10", 215}, {"Screen10_2", 216}, {"Screen10_3", 217},
        {"PopcornOutdoorManager2", 218}, {"ParkingPlace4_Outdoor2", 219}, {"ParkingPlace5_Outdoor2", 220},
        {"ParkingPlace6_Outdoor2", 221}, {"PopcornOutdoor2", 222}, {"PlayArea", 223},
        {"PlayAreaManager", 224}, {"PlayAreaManager_1", 225}, {"ChocolateBar", 226}, {"ChocolateBar_1", 227},
        {"ChocolateBar_2", 228}, {"ChocolateBar_3", 229}, {"ChocolateBar_Table_2", 230},
        {"ChocolateBar_Table_3", 231}, {"ChocolateBar_Table_4", 232}, {"ChocolateBar_Table_5", 233},
        {"ChocolateBarManager", 234}, {"ChocolateBarManager_1", 235}, {"ChocolateBarManager_2", 236},
        {"gcEvent", 237}, {"gcTutorial", 238}, {"gcKids", 239}, {"IAP_StarterPack", 240},
        {"IAP_BillionairePack", 241}, {"IAP_NoAds", 242}, {"IAP_CrystalsPack1", 243},
        {"IAP_CrystalsPack2", 244}, {"IAP_CrystalsPack3", 245}, {"IAP_NoAdsDiscounted", 246},
        {"hiddenObjectBattlePass", 247},
    });
    // The enumerators have no explicit values, so the compiler counts them from 0, and 247 for the
    // last one means there are 248. One enumerator added or removed ahead of it stops the build.
    // Swapping two neighbours or changing a text in the table leaves the count as it is and still
    // compiles, so such edits have to be compared with the header entry by entry.
    static_assert(static_cast<int32_t>(TransactionSources::hiddenObjectBattlePass) == 247);
    // Some names occur in other tables under other numbers: dailyQuest is 17 here and 154 in
    // TransactionSources, bossPVP is 18 here and 28 in OfferType. That causes no mix-up because a
    // lookup starts from the C++ type, but a bare number means nothing without its enum.
    TypeRegistry::Enum<TransactionCategories>("TransactionCategories", {
        {"roomUnlocked", 0}, {"upgrades", 1}, {"cashStack", 2}, {"cashStackAI", 3}, {"levelUp", 4},
        {"IAP", 5}, {"playerSpeedUpgrades", 6}, {"playerCapacityUpgrades", 7}, {"upgradesVariation", 8},
        {"boosters", 9}, {"premierZone", 10}, {"map", 11}, {"offlineIncome", 12},
        {"celebritiesCollection", 13}, {"RV", 14}, {"Gems", 15}, {"Coupons", 16}, {"dailyQuest", 17},
        {"bossPVP", 18}, {"InterstitialReward", 19}, {"gcPart", 20}, {"gcItem", 21}, {"gcToken", 22},
        {"gcReward", 23}, {"PopcornFights", 24}, {"HiddenObject", 25},
    });
    // An enumerator appended after HiddenObject would not trip this check, since HiddenObject
    // stays 25. The check covers a new last value once it names that value; until the table has it
    // too, the value is reported as "26".
    static_assert(static_cast<int32_t>(TransactionCategories::HiddenObject) == 25);
    // The payment suffixes do not keep one order. The accepted group runs Gems, Ads, Tickets, Free
    // from 6 to 9, while both upPlayer groups run Free, Ads, Tickets, Gems, from 13 and from 17.
    // Capacity and speed thus differ by 4 for the same payment, but no fixed step leads from
    // accepted to either: Gems goes from 6 to 16, Ads from 7 to 14.
    TypeRegistry::Enum<PopupActionType>("PopupActionType", {
        {"none", 0}, {"open", 1}, {"close", 2}, {"play", 3}, {"accepted", 4}, {"click", 5},
        {"accepted_used_Gems", 6}, {"accepted_used_Ads", 7}, {"accepted_used_Tickets", 8},
        {"accepted_used_Free", 9}, {"previewVariation_1", 10}, {"previewVariation_2", 11},
        {"previewVariation_3", 12}, {"upPlayerCapacity_used_Free", 13}, {"upPlayerCapacity_used_Ads", 14},
        {"upPlayerCapacity_used_Tickets", 15}, {"upPlayerCapacity_used_Gems", 16},
        {"upPlayerSpeed_used_Free", 17}, {"upPlayerSpeed_used_Ads", 18}, {"upPlayerSpeed_used_Tickets", 19},
        {"upPlayerSpeed_used_Gems", 20}, {"accepted_OneStar", 21}, {"accepted_TwoStar", 22},
        {"accepted_ThreeStar", 23}, {"accepted_FourStar", 24}, {"accepted_FiveStar", 25},
        {"receiveTotalReward", 26}, {"buy_IAP", 27}, {"changeDailyMission", 28},
        {"getMissionDailyReward", 29}, {"selectedMale", 30}, {"selectedFemale", 31}, {"selectedPage", 32},
        {"receivePageReward", 33}, {"openStar", 34}, {"claimReward", 35}, {"accepted_used_FilmTickets", 36},
    });
    // The last value is also an accepted one, far from its relatives. A test for any accepted
    // result has to cover 4, 6 to 9, 21 to 25 and 36.
    static_assert(static_cast<int32_t>(PopupActionType::accepted_used_FilmTickets) == 36);
    // Text and identifier differ for the middle value: PopupOpenType::auto_ is 1, the lookup of 1
    // finds "auto", and that text goes into the event. The table is the one place where the
    // underscore is dropped.
    TypeRegistry::Enum<PopupOpenType>("PopupOpenType", {
        {"requiredClick", 0}, {"auto", 1}, {"entryZone", 2},
    });
    static_assert(static_cast<int32_t>(PopupOpenType::entryZone) == 2);
    // No entry stands for an unknown origin. A zero-initialised value is reported as mainUI, just
    // like a real one.
    TypeRegistry::Enum<PopupEntryPoint>("PopupEntryPoint", {
        {"mainUI", 0}, {"topUI", 1}, {"automatic", 2}, {"actionZone", 3}, {"buildingZone", 4}, {"mapUI", 5},
        {"shopUI", 6}, {"windowUI", 7},
    });
    static_assert(static_cast<int32_t>(PopupEntryPoint::windowUI) == 7);
    // celebrityCall and hiddenObjectHint are each followed by their Gems, Ads and Tickets variants
    // at +1, +2 and +3: 3 leads to 4, 5 and 6, and 39 leads to 40, 41 and 42. This holds for these
    // two alone; adding 1 to shop, which is 2, gives celebrityCall.
    TypeRegistry::Enum<OfferType>("OfferType", {
        {"premiumPackOffer", 0}, {"cashCollectorOffer", 1}, {"shop", 2}, {"celebrityCall", 3},
        {"celebrityCall_used_Gems", 4}, {"celebrityCall_used_Ads", 5}, {"celebrityCall_used_Tickets", 6},
        {"celebrityEvent", 7}, {"boosterSoftBag", 8}, {"boosterMonoWheel", 9}, {"boosterCapacity", 10},
        {"currencyExchanger", 11}, {"chosenCinema", 12}, {"rateGame", 13}, {"cinemaUpgrades", 14},
        {"premierZoneUpgrades", 15}, {"adsShowError", 16}, {"dailyOfferGems", 17}, {"dailyOfferCash", 18},
        {"levelUp", 19}, {"offlineIncome", 20}, {"celebritiesCollection", 21},
        {"celebrityCollectionPerson", 22}, {"dailyEvents", 23}, {"characterSelected", 24},
        {"prestigeUpgrade", 25}, {"noAdsOffer", 26}, {"weWorkHard", 27}, {"bossPVP", 28},
        {"noAdsOfferOnly", 29}, {"makeEveryoneHappyCinemaHalls", 30}, {"gcEventOffer", 31},
        {"gcEventOffer_preview", 32}, {"gcEventOffer_tutorial", 33}, {"gcEventOffer_pass", 34},
        {"gcEventOffer_leaderboard", 35}, {"gcEventOffer_buyPremium", 36}, {"filmFestivalEventOffer", 37},
        {"starterPackOffer", 38}, {"hiddenObjectHint", 39}, {"hiddenObjectHint_used_Gems", 40},
        {"hiddenObjectHint_used_Ads", 41}, {"hiddenObjectHint_used_Tickets", 42},
        {"hiddenObjectBattlePassTutorial", 43}, {"hiddenObjectBattlePassMain", 44},
        {"hiddenObjectBattlePassWin", 45}, {"premiumRoomsOpen", 46}, {"skinsWindow", 47},
        {"skinsPreview", 48}, {"skinsSelector", 49},
    });
    static_assert(static_cast<int32_t>(OfferType::skinsSelector) == 49);
    // The number counts here as well as the text, because it is reported as the shop id. Renaming
    // an entry changes one reported value, renumbering it changes the other.
    TypeRegistry::Enum<ShopSources>("ShopSources", {
        {"None", 0}, {"MainShop", 1}, {"OfferShop", 2}, {"LiveOps", 3}, {"Packs", 4}, {"CashCollector", 5},
        {"OfflineIncome", 6}, {"Gems", 7}, {"Capacity", 8}, {"Speed", 9},
    });
    static_assert(static_cast<int32_t>(ShopSources::Speed) == 9);
    // Names ending in _ButtonClick are 1 to 6, 18 and 20, and those ending in _PopUp are 7 to 17
    // and 19. HiddenObjectHint has neither ending, so code that sorts sources by suffix needs a
    // case of its own for it and for None.
    TypeRegistry::Enum<ShopEnteredSources>("ShopEnteredSources", {
        {"None", 0}, {"AddCoupons_ButtonClick", 1}, {"AddGems_ButtonClick", 2}, {"AddCash_ButtonClick", 3},
        {"AddFilmTickets_ButtonClick", 4}, {"MainShop_ButtonClick", 5}, {"EmotionsUp_ButtonClick", 6},
        {"ScreenUpgrade_PopUp", 7}, {"CelebrityProlong_PopUp", 8}, {"BuildFinishWithHard_PopUp", 9},
        {"BuildOpenWithHard_PopUp", 10}, {"LevelUpSpeed_PopUp", 11}, {"LevelUpCapacity_PopUp", 12},
        {"OfflineIncome_PopUp", 13}, {"CelebrityInvite_PopUp", 14}, {"SoftBag_PopUp", 15},
        {"SpeedBooster_PopUp", 16}, {"CapacityBoosterCelebrity_PopUp", 17}, {"DailyOffers_ButtonClick", 18},
        {"CurrencyExchanger_PopUp", 19}, {"AddGenericCollectibles_ButtonClick", 20},
        {"HiddenObjectHint", 21},
    });
    static_assert(static_cast<int32_t>(ShopEnteredSources::HiddenObjectHint) == 21);
    // There is no neutral entry, so a value left at zero is reported as Mandatory.
    TypeRegistry::Enum<SourceType>("SourceType", {
        {"Mandatory", 0}, {"Optional", 1},
    });
    static_assert(static_cast<int32_t>(SourceType::Optional) == 1);
}
