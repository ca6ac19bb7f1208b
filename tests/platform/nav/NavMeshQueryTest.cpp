// Mesh building from floors and obstacles, and the queries game code makes on it.

#include "NavTestSupport.h"

#include "platform/core/Debug.h"
#include "platform/math/Quaternion.h"

#include <cmath>

namespace nav_test {
namespace {

using engine::NavMesh;
using engine::NavMeshHit;
using engine::NavMeshPath;
using engine::NavMeshPathStatus;

// Asks the mesh directly for nearest points, paths and straight-line hits, with no agents
// involved. Each test places floors and obstacles, then queries; the query itself brings the mesh
// up to date, so hardly any test has to run frames. Areas live in a table shared by the whole
// process, which the fixture resets around each test, and that is why a newly registered area can
// be expected at index 4. Masks hold one bit per area index.
constexpr int kNonPlayer = 3;

// Adds up the distances between neighbouring corners, height included. A path with no corner or
// just one has length 0, as the loop starts at the second corner.
float PathLength(const NavMeshPath& path) {
    float length = 0.0f;
    for (size_t i = 1; i < path.corners.size(); ++i)
        length += Vector3::Distance(path.corners[i - 1], path.corners[i]);
    return length;
}

// Whether any point of the path's segments lies inside the axis-aligned xz rectangle.
bool PathEnters(const NavMeshPath& path, float minX, float maxX, float minZ, float maxZ) {
    for (size_t i = 1; i < path.corners.size(); ++i) {
        // Takes 51 points per segment, both ends included; on a 10 m segment they lie 0.2 m apart.
        for (int s = 0; s <= 50; ++s) {
            const Vector3 p =
                Vector3::Lerp(path.corners[i - 1], path.corners[i], static_cast<float>(s) / 50.0f);
            // The comparisons are strict, so a path running exactly along the rectangle's border
            // has not entered it.
            if (p.x > minX && p.x < maxX && p.z > minZ && p.z < maxZ) return true;
        }
    }
    return false;
}

using NavQueryTest = NavFixture;

TEST_F(NavQueryTest, SamplePositionFindsTheNearestPointWithinTheRadiusOnly) {
    RoomWithPillar();
    struct Case {
        const char* what;
        Vector3 source;
        float radius;
        int mask;
        bool found;
        Vector3 expected; // checked when found (x, z within 0.2; y within the height slack)
    };
    // The radius is measured in 3D from the source. The point 1 m above the floor needs more than
    // 0.5; (0, 0, 0.5) is 0.8 m from the mesh at z = 1.3; x = 11 is 1.3 m from the mesh at 9.7. A
    // zero radius finds nothing even on the floor.
    const Case cases[] = {
        {"on the floor", {3, 0, 3}, 0.5f, NavMesh::AllAreas, true, {3, 0, 3}},
        {"above the floor, within reach", {3, 1, 3}, 1.5f, NavMesh::AllAreas, true, {3, 0, 3}},
        {"above the floor, out of reach", {3, 1, 3}, 0.5f, NavMesh::AllAreas, false, {}},
        {"inside the pillar, small radius", {0, 0, 0.5f}, 0.5f, NavMesh::AllAreas, false, {}},
        {"inside the pillar, large radius",
         {0, 0, 0.5f},
         2.0f,
         NavMesh::AllAreas,
         true,
         {0, 0, 1 + kClearance}},
        {"beyond the edge, small radius", {11, 0, 0}, 0.5f, NavMesh::AllAreas, false, {}},
        {"beyond the edge, large radius", {11, 0, 0}, 2.0f, NavMesh::AllAreas, true, {10 - kClearance, 0, 0}},
        {"no area allowed", {3, 0, 3}, 0.5f, 0, false, {}},
        {"zero radius", {3, 0, 3}, 0.0f, NavMesh::AllAreas, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::SamplePosition(c.source, hit, c.radius, c.mask), c.found);
        EXPECT_EQ(hit.hit, c.found);
        if (c.found) {
            EXPECT_NEAR(hit.position.x, c.expected.x, 0.2f);
            EXPECT_NEAR(hit.position.z, c.expected.z, 0.2f);
            EXPECT_NEAR(hit.position.y, c.expected.y, kHeightSlack);
            EXPECT_NEAR(hit.distance, Vector3::Distance(c.source, hit.position), 1e-4f);
            EXPECT_LE(hit.distance, c.radius);
            // The hit reports the bit of the one area it landed on, not the mask that was passed
            // in.
            EXPECT_EQ(hit.mask, 1 << 0);
        } else {
            // A miss fills the position with infinity, so it cannot be mistaken for a real place
            // such as the origin.
            EXPECT_TRUE(std::isinf(hit.position.x));
        }
    }
}

TEST_F(NavQueryTest, PathGoesAroundThePillarAndRaycastStopsAtIt) {
    RoomWithPillar();
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-6, 0, 0}, {6, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
    // Start, end and at least one bend; two corners would mean a straight line through the pillar.
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(path.corners.front().x, -6.0f, 0.05f);
    EXPECT_NEAR(path.corners.back().x, 6.0f, 0.05f);
    EXPECT_FALSE(PathEnters(path, -1.1f, 1.1f, -1.1f, 1.1f));
    // Round the clearance corners at 1.3 m the shortest way is about 4.88 + 2.6 + 4.88 = 12.35 m,
    // so the upper limit still rejects a wandering path.
    EXPECT_GT(PathLength(path), 12.0f);
    EXPECT_LT(PathLength(path), 13.5f);

    NavMeshHit hit;
    // Raycast returns true when something blocks the line, not when the way is free.
    EXPECT_TRUE(NavMesh::Raycast({-6, 0, 0}, {6, 0, 0}, hit, NavMesh::AllAreas));
    EXPECT_TRUE(hit.hit);
    EXPECT_NEAR(hit.position.x, -1 - kClearance, 0.2f);
    EXPECT_NEAR(hit.distance, 6 - 1 - kClearance, 0.2f);

    EXPECT_FALSE(NavMesh::Raycast({-6, 0, 3}, {6, 0, 3}, hit, NavMesh::AllAreas));
    EXPECT_FALSE(hit.hit);
    // On a clear line the hit position is the end point of the ray.
    EXPECT_NEAR(hit.position.x, 6.0f, 1e-3f);
}

TEST_F(NavQueryTest, AreaMaskKeepsPathsOffANonPlayerStrip) {
    // A strip across the whole room: without its area the far side cannot be reached.
    Floor(Vector3::zero, Vector3(20, 0, 20));
    Floor(Vector3::zero, Vector3(2, 0, 20), "NonPlayerWalkable");

    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
    EXPECT_NEAR(PathLength(path), 10.0f, 0.1f);

    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, AllBut(kNonPlayer), path));
    // CalculatePath still returns true here, so callers have to read the status to learn that the
    // goal was not reached.
    EXPECT_EQ(path.status, NavMeshPathStatus::Partial);
    EXPECT_LT(path.corners.back().x, -0.9f);

    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.3f, NavMesh::AllAreas));
    EXPECT_EQ(hit.mask, 1 << kNonPlayer);
    // The nearest allowed ground is 1 m away at the strip's border: out of reach for a radius of
    // 0.3, within reach for 2.0.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.3f, AllBut(kNonPlayer)));
    ASSERT_TRUE(NavMesh::SamplePosition({0, 0, 0}, hit, 2.0f, AllBut(kNonPlayer)));
    // Both borders are equally near to x = 0, so either side is accepted.
    EXPECT_NEAR(std::fabs(hit.position.x), 1.0f, 0.2f);
    EXPECT_EQ(hit.mask, 1 << 0);
    EXPECT_TRUE(NavMesh::Raycast({-5, 0, 0}, {5, 0, 0}, hit, AllBut(kNonPlayer)));
    // An area border stops the ray at the border itself. kClearance is not added as it is at the
    // pillar: -1.3 would fail this check.
    EXPECT_NEAR(hit.position.x, -1.0f, 0.2f);
}

TEST_F(NavQueryTest, AreaMaskPathGoesAroundAStripWithAGap) {
    Floor(Vector3::zero, Vector3(20, 0, 20));
    Floor(Vector3(0, 0, -3), Vector3(2, 0, 14), "NonPlayerWalkable"); // z from -10 to 4: open beyond z = 4

    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, AllBut(kNonPlayer), path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
    EXPECT_FALSE(PathEnters(path, -0.95f, 0.95f, -10.0f, 3.95f));
    // The shortest way passes the strip's corners at z = 4: 5.66 + 2 + 5.66 = 13.3 m, against 10 m
    // straight across.
    EXPECT_GT(PathLength(path), 13.0f);
}

TEST_F(NavQueryTest, AreaCostSteersPathsAroundExpensiveGround) {
    const int mud = NavMesh::RegisterArea("Mud", 10.0f);
    // Indices 0 to 3 belong to the built-in areas, so the first registration gets 4.
    ASSERT_EQ(mud, 4);
    Floor(Vector3::zero, Vector3(20, 0, 20));
    Floor(Vector3::zero, Vector3(4, 0, 6), "Mud");

    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, NavMesh::AllAreas, path));
    // Straight across costs 6 m of floor plus 4 m of mud at 10, or 46. Going round the patch is
    // about 4.24 + 4 + 4.24 = 12.5 m at cost 1, so the longer way wins.
    EXPECT_FALSE(PathEnters(path, -1.9f, 1.9f, -2.9f, 2.9f));

    // Costs are applied when a path is searched: the floors stay as they are, and the straight
    // line becomes the cheapest way at once.
    NavMesh::SetAreaCost(mud, 1.0f);
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_NEAR(PathLength(path), 10.0f, 0.1f);
}

TEST_F(NavQueryTest, AreaTableNamesAndRegistration) {
    struct Named {
        const char* name;
        int index;
    };
    for (const Named& n : {Named{"Walkable", 0}, Named{"Not Walkable", 1}, Named{"Jump", 2},
                           Named{"NonPlayerWalkable", 3}, Named{"Nowhere", -1}, Named{"", -1}}) {
        EXPECT_EQ(NavMesh::GetAreaFromName(n.name), n.index) << n.name;
    }
    EXPECT_EQ(NavMesh::GetAreaCost(2), 2.0f);

    engine::LogCapture log;
    const int stage = NavMesh::RegisterArea("Stage", 3.0f);
    EXPECT_EQ(stage, 4);
    EXPECT_EQ(NavMesh::RegisterArea("Stage", 5.0f), stage); // first registration stays
    EXPECT_EQ(NavMesh::GetAreaCost(stage), 3.0f);
    EXPECT_EQ(NavMesh::GetAreaName(stage), "Stage");
    EXPECT_EQ(NavMesh::RegisterArea(""), -1);
    // Fills the remaining indices up to kMaxAreas - 1, so that the next registration finds the
    // table full.
    for (int i = 5; i < NavMesh::kMaxAreas; ++i)
        EXPECT_EQ(NavMesh::RegisterArea("Area" + std::to_string(i)), i);
    EXPECT_EQ(NavMesh::RegisterArea("OneTooMany"), -1);
    EXPECT_TRUE(log.Contains("NavMesh.RegisterArea: no room for area 'OneTooMany' (at most 16)"));

    // Both calls are refused: the cost of 0.5 leaves the old 3.0 in place, and index 99 lies
    // outside the table.
    NavMesh::SetAreaCost(stage, 0.5f);
    NavMesh::SetAreaCost(99, 2.0f);
    EXPECT_EQ(NavMesh::GetAreaCost(stage), 3.0f);
    // Matches the two refused registrations and the two refused cost changes; registering "Stage"
    // again is not an error.
    EXPECT_EQ(log.CountOfType(engine::LogType::Error), 4);
}

TEST_F(NavQueryTest, UnknownAreaIsLoggedAndBuiltAsWalkable) {
    engine::LogCapture log;
    Floor(Vector3::zero, Vector3(10, 0, 10), "Lava");
    NavMeshHit hit;
    // This first query builds the mesh, and the build is what logs the unknown area, so the
    // capture has to exist before it.
    ASSERT_TRUE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.5f, NavMesh::AllAreas));
    EXPECT_EQ(hit.mask, 1 << 0);
    EXPECT_TRUE(log.Contains("NavMeshFloor 'Floor': unknown area 'Lava'; built as Walkable"));
}

TEST_F(NavQueryTest, FloorShapesHolesAndHeights) {
    // A corridor turned 90 degrees, a raised stage, and a "Not Walkable" patch on a floor.
    Floor(Vector3(0, 0, 0), Vector3(10, 0, 2)).transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
    // The three places lie about 20 m apart so that none can affect the samples taken at another.
    Floor(Vector3(20, 1.0f, 0), Vector3(6, 2, 6)); // upper face at y = 2
    Floor(Vector3(-20, 0, 0), Vector3(10, 0, 10));
    Floor(Vector3(-20, 0, 0), Vector3(2, 0, 2), "Not Walkable");

    struct Case {
        const char* what;
        Vector3 point;
        bool walkable;
    };
    // The turned corridor is long in z and narrow in x, so 4 m along z is floor and 4 m along x is
    // not. The stage's foot is 2 m below its walkable face, far beyond the 0.2 m search radius.
    const Case cases[] = {
        {"along the turned corridor", {0, 0, 4}, true},
        {"across the turned corridor", {4, 0, 0}, false},
        {"on top of the stage", {20, 2, 0}, true},
        {"beside the stage at its foot", {20, 0, 0}, false},
        {"in the hole", {-20, 0, 0}, false},
        {"next to the hole", {-20, 0, 3}, true},
    };
    for (const Case& c : cases) {
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::SamplePosition(c.point, hit, 0.2f, NavMesh::AllAreas), c.walkable) << c.what;
        if (c.walkable) {
            EXPECT_NEAR(hit.position.y, c.point.y, kHeightSlack) << c.what;
        }
    }
}

TEST_F(NavQueryTest, MeshFollowsFloorsAndLevelUnloads) {
    NavMeshHit hit;
    // With no floor placed there is no mesh, and queries have to fail quietly rather than need a
    // check beforehand.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 1.0f, NavMesh::AllAreas));
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {1, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Invalid);

    engine::GameObject& a = Floor(Vector3::zero, Vector3(10, 0, 10));
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.5f, NavMesh::AllAreas));
    Floor(Vector3(30, 0, 0), Vector3(10, 0, 10));
    EXPECT_TRUE(NavMesh::SamplePosition({30, 0, 0}, hit, 0.5f, NavMesh::AllAreas));
    // Switching a floor off counts as a change just like adding one: the next query no longer
    // finds it, without a frame in between.
    a.SetActive(false);
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.5f, NavMesh::AllAreas));
    EXPECT_TRUE(NavMesh::SamplePosition({30, 0, 0}, hit, 0.5f, NavMesh::AllAreas));
    auto& nav = *engine::NavigationSystem::Current();
    // Read right after a query, when the mesh is up to date, so any later increase would be a
    // needless rebuild.
    const int builds = nav.buildCount();
    Frames(3); // nothing changed: no rebuild
    EXPECT_EQ(nav.buildCount(), builds);

    engine_.world().UnloadLevelObjects();
    // The level's objects are removed first and the engine is told afterwards; after both, the
    // mesh itself has to be gone, not merely empty of results.
    engine_.NotifyLevelUnloaded();
    EXPECT_FALSE(NavMesh::SamplePosition({30, 0, 0}, hit, 0.5f, NavMesh::AllAreas));
    EXPECT_FALSE(nav.hasMesh());
}

} // namespace
} // namespace nav_test
