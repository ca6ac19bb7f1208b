#pragma once
// The scripted player's thumb on the on-screen stick: walks the player to a floor point along a
// path over the walkable mesh, and lets go of the stick on arrival (carrying, paying and serving
// act only while the player stands still). The only thing it writes is the virtual joystick.

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <functional>
#include <vector>

class PlayerController;

namespace bot {

// A line of waiting visitors, head to tail (a and b are the same point for one visitor). People
// walk around a line rather than through it: pushing through moves visitors off their slots.
struct BotLine {
    engine::Vector3 a;
    engine::Vector3 b;
};

struct BotSteeringDef {
    float arriveRadius = 0.15f; // closer than this (on the floor plane) counts as there
    float cornerRadius = 0.25f; // a path corner closer than this is passed
    float replanSeconds = 2.0f; // the path is planned again this often while walking
    float stuckSeconds = 1.0f;  // no progress for this long while pushing the stick: stuck
    float stuckDistance = 0.05f;
    float lineMargin = 0.7f; // closest a path may pass a waiting visitor
};

class BotSteering {
public:
    explicit BotSteering(const BotSteeringDef& def = {}) : def_(def) {}

    // Walks towards `target` (planned again when the target moves by more than the arrival
    // radius). Returns true once the player stands there; the stick is then released.
    //  @param now  game seconds (engine::Time::time)
    bool WalkTo(PlayerController& player, const engine::Vector3& target, float now);
    // Lets go of the stick.
    void Stop();
    // Forgets the path (a new goal).
    void Reset();
    // The lines to walk around from the next plan on.
    void SetLines(std::vector<BotLine> lines) { lines_ = std::move(lines); }

    // Pushing the stick without getting anywhere for stuckSeconds; cleared by Reset.
    bool stuck() const { return stuck_; }
    // The stick deflection that walks the player along the ground direction `direction` (any
    // length > 0), given the camera's ground axes the controller steers by (zero axes: world X/Z).
    static engine::Vector2 StickFor(const engine::Vector3& direction, const engine::Vector3& forward,
                                    const engine::Vector3& right);

    // The polyline `corners` with a detour point added before every leg that passes closer than
    // `margin` to a line: beyond the end of the line that makes the shorter walk, kept only where
    // `onMesh` accepts it (it may move the point onto the mesh). Lines that a leg starts or ends
    // near are not walked around (the player is leaving or joining them). At most 3 detours a leg.
    static std::vector<engine::Vector3> RouteAround(const std::vector<engine::Vector3>& corners,
                                                    const std::vector<BotLine>& lines, float margin,
                                                    const std::function<bool(engine::Vector3&)>& onMesh);

private:
    void Plan(const PlayerController& player, const engine::Vector3& from, const engine::Vector3& target,
              float now);

    BotSteeringDef def_;
    std::vector<BotLine> lines_;
    std::vector<engine::Vector3> corners_;
    size_t corner_ = 0;
    engine::Vector3 target_;
    bool planned_ = false;
    float plannedAt_ = 0.0f;
    engine::Vector3 progressAt_;
    float progressTime_ = 0.0f;
    bool stuck_ = false;
};

} // namespace bot
