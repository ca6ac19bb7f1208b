#pragma once
// The cinema as the desktop window shows it from above: every labelled station (StationLabel) with
// its state (a hall's seats and who sits in them, a giver's or receiver's stock), every unbuilt
// building zone with its price, paid share and what it opens (drawn faint), cash piles with their
// amount, and a mark over each character (visitors: waiting, walking or sitting; carriers: the
// goods they hold). Read-only: drawing never changes the game.

#include <string>

namespace engine {
struct WorldSketch;
}

class CinemaSketch {
public:
    CinemaSketch() = delete;

    // Fills `sketch` (cleared first) from the running engine's level.
    static void Collect(engine::WorldSketch& sketch);

    // Sprite of a kind of goods: "item_" and the kind's name without a trailing number
    // ("Popcorn2" -> "item_Popcorn"); empty for none.
    static std::string ItemSprite(const std::string& kindName);
};
