#pragma once
// Turns the level's floor and obstacle boxes into a tiled navigation mesh with Recast.
//
// Rules (they decide what the level designer sees):
// - A floor's walkable surface is the upper face of its box.
// - Where floors overlap, a named area other than Walkable wins over Walkable; among other
//   areas the floor listed later wins.
// - Obstacles and "Not Walkable" floors are holes, and they win over every floor. An obstacle
//   cuts the floor beneath it when less than the agent height is free below the box.
// - Every hole and outer edge is kept `agentRadius` away from walkable space, so an agent's
//   centre on the mesh means its body is clear.

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <memory>
#include <string>
#include <vector>

class dtNavMesh;

namespace engine {

struct NavMeshBuildDef {
    float cellSize = 0.15f;      // voxel width in metres [Limit: 0.05 .. 1]
    float cellHeight = 0.05f;    // voxel height in metres; mesh heights are exact to this [Limit: 0.01 .. 1]
    float agentRadius = 0.3f;    // clearance from holes and edges [Limit: >= 0]
    float agentHeight = 2.0f;    // free height needed above walkable floor [Limit: > 0]
    float agentMaxClimb = 0.4f;  // step height still walkable between floors [Limit: >= 0]
    float agentMaxSlope = 45.0f; // steepest walkable floor in degrees [Limit: 0 .. 90]
    int tileSize = 128;          // tile width in cells [Limit: 16 .. 1024]
    float minRegionArea = 0.2f;  // islands smaller than this (square metres) are dropped
};

// One box of level data in world space: centre, rotation and full size in metres.
struct NavBox {
    static constexpr int kHole = -1; // area of obstacles and "Not Walkable" floors

    Vector3 center;
    Quaternion rotation;
    Vector3 size;
    int area = 0;
};

struct NavMeshBuildInput {
    std::vector<NavBox> floors;    // in level order; floors with area kHole cut holes
    std::vector<NavBox> obstacles; // always holes
};

struct NavMeshDeleter {
    void operator()(dtNavMesh* mesh) const;
};
using NavMeshPtr = std::unique_ptr<dtNavMesh, NavMeshDeleter>;

class NavMeshBuilder {
public:
    // Builds the mesh. Polygon area = area index, polygon flags = 1 << area index.
    // Returns null when there is nothing walkable; `error` is set only when Recast or Detour failed
    // (out of memory, a mesh too large for the tile layout).
    static NavMeshPtr Build(const NavMeshBuildInput& input, const NavMeshBuildDef& def, std::string& error);

    // Corners of a box: the lower face (local -y) first, then the upper; each face in the order
    // (-x, -z), (+x, -z), (+x, +z), (-x, +z) of the box's own axes.
    static void Corners(const NavBox& box, Vector3 out[8]);
};

} // namespace engine
