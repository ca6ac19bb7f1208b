/*
 * Builds a random nickname by joining words from fixed lists, in some patterns with a number at
 * the end. One random draw selects the pattern, then Pick and Number make further draws for its
 * parts. No state is kept between calls and nothing checks for repeats, so two calls can return
 * the same name.
 */
#include "game/events/NickNameGenerator.h"

#include "platform/services/Random.h"

#include <array>
#include <string_view>

namespace {

// The size is written by hand and must match the entries. Too many entries do not compile; too few
// compile but leave empty words at the end, which Pick could then return.
constexpr std::array<std::string_view, 74> adjectives = {
    "Swift",  "Brave",  "Clever", "Lucky",   "Mighty", "Silent", "Happy",  "Fuzzy",    "Wild",   "Sunny",
    "Rapid",  "Bold",   "Calm",   "Crazy",   "Cosmic", "Dizzy",  "Eager",  "Fancy",    "Gentle", "Giant",
    "Golden", "Grumpy", "Hidden", "Icy",     "Jolly",  "Keen",   "Lazy",   "Loud",     "Magic",  "Merry",
    "Misty",  "Noble",  "Odd",    "Proud",   "Quick",  "Quiet",  "Royal",  "Rusty",    "Salty",  "Shiny",
    "Silly",  "Sleepy", "Sly",    "Smart",   "Snowy",  "Spicy",  "Stormy", "Sweet",    "Tiny",   "Tough",
    "Witty",  "Zany",   "Atomic", "Blazing", "Bright", "Cheeky", "Daring", "Electric", "Epic",   "Fierce",
    "Frozen", "Funky",  "Groovy", "Heroic",  "Humble", "Lunar",  "Mellow", "Neon",     "Plucky", "Rowdy",
    "Sneaky", "Solar",  "Turbo",  "Velvet"};
constexpr std::array<std::string_view, 18> nouns = {
    "Tiger", "Falcon", "Popcorn", "Rocket", "Panda", "Comet", "Wizard", "Dragon", "Ninja",
    "Otter", "Pirate", "Robot",   "Fox",    "Star",  "Raven", "Wolf",   "Badger", "Reel"};
constexpr std::array<std::string_view, 23> femaleSurnames = {
    "Moonwhisper", "Starbloom",   "Silverleaf", "Dawnsong",     "Rosethorn", "Frostpetal",
    "Sunweaver",   "Brightwater", "Nightbloom", "Stormwillow",  "Goldheart", "Mistvale",
    "Ravenwing",   "Lilyshade",   "Emberglow",  "Windmere",     "Snowdrift", "Amberfall",
    "Skylark",     "Velvetbrook", "Thornberry", "Crystalbrook", "Fairwind"};
constexpr std::array<std::string_view, 22> maleNames = {
    "Adam", "Ben", "Carl", "Dan",   "Eric", "Frank", "Greg", "Hugo", "Ivan", "Jack",   "Kevin",
    "Leo",  "Max", "Nick", "Oscar", "Paul", "Quinn", "Ray",  "Sam",  "Tom",  "Victor", "Will"};
constexpr std::array<std::string_view, 18> femaleNames = {
    "Alice", "Bella", "Clara", "Daisy", "Emma", "Fiona",  "Grace", "Hanna", "Ivy",
    "Julia", "Kate",  "Lily",  "Mia",   "Nora", "Olivia", "Rose",  "Sofia", "Zoe"};
constexpr std::array<std::string_view, 12> surnames = {"TheBold",    "TheWise",   "Ironfist",  "Quickstep",
                                                       "TheGreat",   "Stormborn", "Lionheart", "TheSwift",
                                                       "Shadowfoot", "TheBrave",  "Steelarm",  "TheLucky"};

// Range leaves out its upper bound, so a list of 18 gives indexes 0 to 17. The word is copied into
// a std::string because string_view has no + for joining the parts.
template <size_t N> std::string Pick(const std::array<std::string_view, N>& list) {
    return std::string(list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(N)))]);
}

// The + 1 makes maxInclusive reachable: Number(10, 999) calls Range(10, 1000) and gives 10 to 999.
std::string Number(int minInclusive, int maxInclusive) {
    return std::to_string(engine::Random::Range(minInclusive, maxInclusive + 1));
}

} // namespace

// Draws 0 to 7, with 7 handled by default. The language does not fix which operand of + is
// evaluated first, so the same random sequence may give different names on different compilers.
std::string NickNameGenerator::GenerateNickname() {
    switch (engine::Random::Range(0, 8)) {
    case 0:
        return Pick(adjectives) + Pick(nouns) + Number(10, 999);
    case 1:
        return Pick(maleNames) + Pick(surnames);
    case 2:
        return Pick(femaleNames) + Pick(femaleSurnames);
    case 3:
        return Pick(nouns) + Number(100, 998);
    case 4:
        return Pick(adjectives) + Pick(nouns);
    case 5:
        return Pick(femaleNames) + Pick(nouns);
    case 6:
        return Pick(maleNames) + "-" + Pick(nouns);
    default:
        return Pick(femaleNames) + "_" + Number(10, 9998);
    }
}
