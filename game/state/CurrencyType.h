#pragma once
// The game's currencies. The numbers are stored in the preference store and sent to analytics.

#include <cstdint>

enum class CurrencyType : int32_t {
    greenCash = 0,
    gems = 1,
    coupons = 2,
    blueCash = 3,
    RV = 4,
    None = 5,
    dominationCredits = 6,
    pinkCash = 7,
    universalCash = 8, // the active level's cash currency, never a balance of its own
    stars = 9,
    violetCash = 10,
    batteries = 11,
    megaphones = 12,
    popcornFightsToken = 13,
    orangeCash = 14,
    item_alienattack = 15,
    part_alienattack = 16,
    token_alienattack = 17,
    item_skatingkids = 18,
    part_skatingkids = 19,
    token_skatingkids = 20,
    FilmFestivalCash = 21,
    filmTickets = 22,
};

enum class CurrencyCategory : int32_t {
    None = 0,
    soft = 1,
    hard = 2,
    collectible = 3,
    activityPoints = 4,
    eventPoints = 5,
    filmTickets = 6,
};
