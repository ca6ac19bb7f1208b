#pragma once
// What the game wants the level view to show of its world beyond the engine's own shapes:
// stations with an icon and a label, building zones with their price and paid share, piles with
// their amount and marks over characters (what they do, what they carry). The game fills it once
// per frame through the window's sketch hook; the level view draws it over the floors. Plain data
// (no window library), so the game can fill it without linking the window.

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

#include <string>
#include <vector>

namespace engine {

class GameObject;

// An axis-aligned stretch of the ground in world metres.
struct GroundRect {
    float minX = 0.0f, maxX = 0.0f, minZ = 0.0f, maxZ = 0.0f;
    float width() const { return maxX - minX; }
    float depth() const { return maxZ - minZ; }
};

struct SketchStation {
    Vector3 centre;     // world, on the floor
    float width = 2.0f; // metres along x
    float depth = 2.0f; // metres along z
    std::string icon;   // sprite name
    std::string label;  // translated, short
    std::string note;   // a second, smaller line ("2/3"); may be empty
    Color colour{0.35f, 0.45f, 0.6f, 1.0f};
    bool faint = false;          // not there yet: what an unbuilt zone opens
    std::vector<Vector3> seats;  // world points of seats (halls)
    std::vector<bool> seatTaken; // same length as seats
};

struct SketchZone {
    Vector3 centre;
    float width = 2.5f;
    float depth = 2.5f;
    std::string price;      // what is left to pay, as shown ("150")
    std::string priceIcon;  // sprite of the currency
    float paidShare = 0.0f; // 0..1 of the price paid
    bool locked = false;    // not for sale yet
    std::string label;      // what the zone builds or hires, translated; empty: none
};

struct SketchPile {
    Vector3 at;
    std::string icon;   // sprite of one piece
    int pieces = 0;     // pieces drawn in the stack (capped by the view)
    std::string amount; // the pile's worth as shown; empty: none
};

enum class SketchActivity { None, Waiting, Walking, Sitting };

// The sprites the view draws for the sketch by itself: a mark's activity (null for none) and the
// lock of a zone not for sale yet.
inline const char* ActivitySprite(SketchActivity activity) {
    switch (activity) {
    case SketchActivity::Waiting:
        return "activity_waiting";
    case SketchActivity::Walking:
        return "activity_walking";
    case SketchActivity::Sitting:
        return "activity_sitting";
    case SketchActivity::None:
        break;
    }
    return nullptr;
}
inline constexpr const char* kLockedZoneSprite = "zone_locked";

// A character's drawn look seen from above: clothes, skin and hair colours, glasses and a beard.
struct SketchFigure {
    bool shown = false;
    Color clothes{0.5f, 0.5f, 0.5f, 1.0f};
    Color skin{0.9f, 0.75f, 0.6f, 1.0f};
    Color hair{0.2f, 0.15f, 0.1f, 1.0f};
    bool glasses = false;
    bool beard = false;
};

struct SketchMark {
    const GameObject* character = nullptr; // the agent the mark belongs to
    SketchActivity activity = SketchActivity::None;
    std::vector<std::string> carried; // sprites of carried goods, bottom first
    std::string look;                 // sprite drawn on the character (the player's outfit); empty: none
    std::string mood;                 // sprite of the mood it shows over its head; empty: none
    SketchFigure figure;              // drawn under every badge; not shown: none
};

struct WorldSketch {
    std::vector<SketchStation> stations;
    std::vector<SketchZone> zones;
    std::vector<SketchPile> piles;
    std::vector<SketchMark> marks;
    // Objects whose own shapes (and their children's) the view leaves out: the sketch shows them.
    std::vector<const GameObject*> covered;

    void Clear() {
        stations.clear();
        zones.clear();
        piles.clear();
        marks.clear();
        covered.clear();
    }
};

} // namespace engine
