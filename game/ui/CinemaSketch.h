#pragma once
// The cinema as the desktop window shows it from above: every labelled station (StationLabel) with
// its state (a hall's seats and who sits in them, a giver's or receiver's stock), every unbuilt
// building zone with its price, paid share and what it opens (drawn faint), cash piles with their
// amount, and a mark over each character (visitors: waiting, walking or sitting; carriers: the
// goods they hold). Read-only: drawing never changes the game.

#include <string>

namespace engine {
class Component;
struct WorldSketch;
} // namespace engine

class CinemaSketch {
public:
    CinemaSketch() = delete;

    // Fills `sketch` (cleared first) from the running engine's level: from the components that
    // joined below, in the level's order, so the cost follows what is drawn, not the level's size.
    static void Collect(engine::WorldSketch& sketch);

    // The components the sketch draws join while enabled (call from OnEnable) and leave when
    // disabled or destroyed (call from OnDisable, which the engine runs before OnDestroy). Only
    // the exact classes the sketch knows join (stations, zones, piles, bills, visitors, looks, the
    // player, carriers); anything else, subclasses included, is ignored. Joining twice is
    // harmless; an entry whose component is gone is dropped at the next collect.
    static void Join(const engine::Component& component);
    static void Leave(const engine::Component& component);
    // How many components are joined now (tests).
    static int JoinedCount();

    // Sprite of a kind of goods: "item_" and the kind's name without a trailing number
    // ("Popcorn2" -> "item_Popcorn"); empty for none.
    static std::string ItemSprite(const std::string& kindName);
};
