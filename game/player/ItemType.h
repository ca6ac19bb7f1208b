#pragma once
// The kinds of goods that carriers move between supply and service points. The numbers are
// stored in level data by name and reported to analytics by name; keep them stable.

#include <cstdint>

enum class ItemType : int32_t {
    none = 0,
    FilmReel = 1,
    UsedFilmReel = 2,
    Poster = 3,
    Glasses = 4,
    Photos = 5,
    Champagne = 6,
    Coffee = 7,
    Popcorn = 8,
    Towel = 9,
    CoconutCoctail = 10,
    Smoothie = 11,
    Burger = 12,
    Trash = 13,
    Icecream = 14,
    PickableCash = 15,
    CoffeePack = 16,
    FruitPack = 17,
    BeerBarrel = 18,
    AmmoBox = 19,
    Vinyl = 20,
    ChocoBox = 21,
    Cartridge = 22,
};

// Number of ItemType values (none included).
inline constexpr int kItemTypeCount = 23;
