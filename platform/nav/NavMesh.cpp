/*
 * Holds one process-wide table of area names and costs, and passes mesh queries on to the current
 * navigation system. Areas are only appended, so an index stays valid until ResetAreas. Changes to
 * the table raise its version, which NavCrowd compares each step to know when its filters need
 * refilling. Without a query object the calls return failure, except Raycast, which reports a
 * block at the start.
 */
#include "platform/nav/NavMesh.h"

#include "platform/core/Debug.h"
#include "platform/nav/NavQuery.h"
#include "platform/nav/NavigationSystem.h"

#include <array>

namespace engine {
namespace {

struct Area {
    std::string name;
    float cost = 1.0f;
};

struct AreaTable {
    std::array<Area, NavMesh::kMaxAreas> areas;
    int count = 0;
    int version = 0;

    AreaTable() { Reset(); }
    void Reset() {
        areas = {};
        areas[0] = {"Walkable", 1.0f};
        areas[1] = {"Not Walkable", 1.0f};
        areas[2] = {"Jump", 2.0f};
        areas[3] = {"NonPlayerWalkable", 1.0f};
        count = 4;
        // Raised rather than set back, so a holder of an older version number notices the reset
        // too.
        ++version;
    }
};

AreaTable& Table() {
    // Built on first use, so it is ready even for callers that run during static initialisation.
    static AreaTable table;
    return table;
}

const NavQuery* CurrentQuery() {
    NavigationSystem* nav = NavigationSystem::Current();
    return nav ? nav->query() : nullptr;
}

} // namespace

int NavMesh::GetAreaFromName(std::string_view name) {
    const AreaTable& table = Table();
    // Stops at count, because unused entries have empty names that an empty search would match.
    for (int i = 0; i < table.count; ++i) {
        if (table.areas[static_cast<size_t>(i)].name == name) return i;
    }
    return -1;
}

std::string NavMesh::GetAreaName(int area) {
    const AreaTable& table = Table();
    if (area < 0 || area >= table.count) return {};
    return table.areas[static_cast<size_t>(area)].name;
}

int NavMesh::RegisterArea(const std::string& name, float cost) {
    if (name.empty()) {
        Debug::LogError("NavMesh.RegisterArea: an area needs a name");
        return -1;
    }
    const int existing = GetAreaFromName(name);
    // Registering a known name returns its index and ignores the new cost; SetAreaCost is the way
    // to change it.
    if (existing >= 0) return existing;
    AreaTable& table = Table();
    if (table.count >= kMaxAreas) {
        Debug::LogError("NavMesh.RegisterArea: no room for area '" + name + "' (at most " +
                        std::to_string(kMaxAreas) + ")");
        return -1;
    }
    // Written as a negation so that NaN is caught too. Costs below 1 would make the path search's
    // distance estimate too high, and it could miss the cheapest path.
    if (!(cost >= 1.0f)) {
        Debug::LogWarning("NavMesh.RegisterArea: cost of area '" + name + "' must be at least 1; using 1");
        cost = 1.0f;
    }
    table.areas[static_cast<size_t>(table.count)] = {name, cost};
    ++table.version;
    // Returns the index just filled, then counts it: after a reset the first new area gets 4.
    return table.count++;
}

float NavMesh::GetAreaCost(int area) {
    const AreaTable& table = Table();
    if (area < 0 || area >= table.count) return 1.0f;
    return table.areas[static_cast<size_t>(area)].cost;
}

void NavMesh::SetAreaCost(int area, float cost) {
    AreaTable& table = Table();
    if (area < 0 || area >= table.count) {
        Debug::LogError("NavMesh.SetAreaCost: no area " + std::to_string(area));
        return;
    }
    // Unlike RegisterArea, a bad cost is refused and the old one stays.
    if (!(cost >= 1.0f)) {
        Debug::LogError("NavMesh.SetAreaCost: cost " + std::to_string(cost) + " of area '" +
                        table.areas[static_cast<size_t>(area)].name + "' is below 1; ignored");
        return;
    }
    table.areas[static_cast<size_t>(area)].cost = cost;
    // Makes NavCrowd::Step refill its filters before the next crowd update.
    ++table.version;
}

void NavMesh::ResetAreas() {
    Table().Reset();
}

int NavMesh::areaTableVersion() {
    return Table().version;
}

bool NavMesh::Build() {
    NavigationSystem* nav = NavigationSystem::Current();
    return nav && nav->Build();
}

bool NavMesh::SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask) {
    const NavQuery* query = CurrentQuery();
    if (!query) {
        // Clears the caller's result so that no earlier hit is left in it.
        hit = NavMeshHit{};
        return false;
    }
    return query->SamplePosition(source, hit, maxDistance, areaMask);
}

bool NavMesh::CalculatePath(const Vector3& from, const Vector3& to, int areaMask, NavMeshPath& path) {
    const NavQuery* query = CurrentQuery();
    if (!query) {
        path.ClearCorners();
        return false;
    }
    return query->CalculatePath(from, to, areaMask, path);
}

bool NavMesh::Raycast(const Vector3& from, const Vector3& to, NavMeshHit& hit, int areaMask) {
    const NavQuery* query = CurrentQuery();
    if (!query) {
        hit = NavMeshHit{};
        // With no mesh the ray counts as blocked at its start, so a caller does not take the way
        // as free.
        hit.position = from;
        hit.distance = 0.0f;
        hit.hit = true;
        return true;
    }
    return query->Raycast(from, to, hit, areaMask);
}

} // namespace engine
