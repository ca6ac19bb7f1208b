#pragma once
// The visual kinds of flying copies. The "2" and "3" variants are the upgraded looks of a
// counter's product.

#include <cstdint>

enum class ProjectileType : int32_t {
    None = 0, Cash = 1, BlueCash = 2, Reels = 3, Poster = 4,
    Hotdog = 5, Hotdog2 = 6, Hotdog3 = 7, Drink = 8, Drink2 = 9, Drink3 = 10,
    Popcorn = 11, Popcorn2 = 12, Popcorn3 = 13, Ticket = 14, Glasses = 15, Photo = 16,
    Champagne = 17, Coffee = 18, Coffee2 = 19, Coffee3 = 20, Towel = 21,
    Coconut = 22, Coconut2 = 23, Coconut3 = 24, Smoothie = 25, Smoothie2 = 26, Smoothie3 = 27,
    Icecream = 28, Icecream2 = 29, Icecream3 = 30, Burger = 31, Burger2 = 32, Burger3 = 33,
    Trash = 34, CoffeePack = 35, FruitPack = 36, Corn = 37, Corn2 = 38, Corn3 = 39,
    BBQ = 40, BBQ2 = 41, BBQ3 = 42, Lemonade = 43, Lemonade2 = 44, Lemonade3 = 45,
    Beer = 46, Beer2 = 47, Beer3 = 48, BeerBarrel = 49, AmmoBox = 50, PinkCash = 51,
    Vinyl = 52, Cartridge = 53, ChocoBox = 54, Chocolate = 55, Chocolate2 = 56, Chocolate3 = 57,
};

// Number of ProjectileType values (None included).
inline constexpr int kProjectileTypeCount = 58;
