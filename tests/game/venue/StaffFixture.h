#pragma once
// Hired staff on the carry fixture's venue (CarryFixture.h): staff characters with an agent, a
// kinematic body and a carrying component of capacity 2, and projectors whose reels receivers sit
// on the floor. Positions keep clear of the fixture's stations (reel store at (-6, -6), popcorn at
// (-6, 0), plain receiver at (0, 6), trash point at (6, 6)).

#include "game/player/Interactions.h"
#include "game/venue/CinemaHallController.h"
#include "game/venue/Projector.h"
#include "platform/nav/NavMeshAgent.h"
#include "tests/game/player/CarryFixture.h"

#include <string>

namespace stafftest {

inline std::string Vec(float x, float z) {
    return "[" + std::to_string(x) + ", 0, " + std::to_string(z) + "]";
}

// A staff member `id` (object name `name`) at (x, z) with the brain `brain` (a component JSON),
// optionally placed under `parent`.
inline std::string Staff(const std::string& id, const std::string& name, float x, float z,
                         const std::string& brain, bool active = true, int capacity = 2,
                         const std::string& parent = "") {
    const std::string parentField = parent.empty() ? "" : ", \"parent\": \"" + parent + "\"";
    return ",\n{\"id\": \"" + id + "\", \"name\": \"" + name + "\"" + parentField +
           ", \"active\": " + (active ? "true" : "false") + ", \"transform\": {\"position\": " + Vec(x, z) +
           R"(}, "components": [
       {"type": "NavMeshAgent", "fields": {"speed": 3.5, "radius": 0.3, "height": 1.8}},
       {"type": "Rigidbody", "fields": {"isKinematic": true, "useGravity": false}},
       {"type": "BoxCollider", "fields": {"center": [0, 0.9, 0], "size": [0.6, 1.8, 0.6]}},
       )" + brain +
           R"(,
       {"type": "Interactions", "fields": {"stackPos": {"$ref": ")" +
           id + R"(_stack"}, "maxCarryCapacity": )" + std::to_string(capacity) + R"(}}]},
    {"id": ")" +
           id + R"(_stack", "name": "StackPos", "parent": ")" + id +
           R"(", "transform": {"position": [0, 1, 0.4]}})";
}

// A hall flag, its projector and the projector's reels receiver (2 reels) at (x, z).
inline std::string ProjectorAt(const std::string& id, float x, float z, bool purchased) {
    return ",\n{\"id\": \"" + id + "_hall\", \"name\": \"" + id +
           "Hall\", \"components\": [{\"type\": "
           "\"CinemaHallController\", \"fields\": {\"purchased\": " +
           (purchased ? "true" : "false") + R"(}}]},
    {"id": ")" +
           id + "\", \"name\": \"" + id + "\", \"transform\": {\"position\": " + Vec(x, z) +
           R"(}, "components": [{"type": "Projector", "fields": {"FilmReelsReceiver": {"$ref": ")" + id +
           R"(_reels"}, "cinemaController": {"$ref": ")" + id + R"(_hall"}}}]},
    {"id": ")" +
           id + R"(_reels", "name": ")" + id + R"(Reels", "template": "ItemReceiver", "parent": ")" + id +
           R"(", "overrides": [{"type": "ItemReceiver", "fields": {"itemType": "FilmReel", "maxAmount": 2,
       "OnFullLoaded": [{"target": ")" +
           id + R"(", "component": "Projector", "method": "_ReelsReady"}]}}]})";
}

// A marker object (idle places, givers without stock).
inline std::string Marker(const std::string& id, float x, float z) {
    return ",\n{\"id\": \"" + id + "\", \"name\": \"" + id +
           "\", \"transform\": {\"position\": " + Vec(x, z) + "}}";
}

class StaffWorld : public carrytest::CarryWorld {
public:
    explicit StaffWorld(const std::string& extra) : CarryWorld(extra) {}

    engine::NavMeshAgent& AgentOf(const std::string& id) { return Get<engine::NavMeshAgent>(id); }
    Interactions& CarrierOf(const std::string& id) { return Get<Interactions>(id); }
    float FlatDistance(const std::string& id, const engine::Vector3& to) {
        engine::Vector3 d = Object(id).transform().position() - to;
        d.y = 0;
        return d.magnitude();
    }

    // The player takes 3 reels at the store and steps back to the origin.
    void PlayerFillsUpWithReels() {
        StandAt("reels");
        ASSERT_TRUE(RunUntil([&] { return !carrier().CanTake(); }, 3.0f));
        StandAt(engine::Vector3::zero);
        engine.RunFrames(2);
    }
};

} // namespace stafftest
