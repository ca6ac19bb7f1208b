/*
 * Builds a tiled Detour mesh from boxes in two stages. Build first reduces each box to a Prepared
 * record, sorts the records into floors and holes, and fixes one Layout from the bounds of the
 * floors. It then runs BuildTile for each grid cell, which voxelises the floors there, marks areas
 * and holes, erodes by the agent radius and turns what is left into polygons. Failures travel
 * through the shared BuildContext: a null tile with no recorded error is just empty, while a
 * recorded error ends the whole build.
 */
#include "platform/nav/NavMeshBuilder.h"

#include "platform/nav/NavMesh.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

// Defined here so that the header can get by with a forward declaration of dtNavMesh. Freeing the
// mesh also frees the tile data it has taken over.
void NavMeshDeleter::operator()(dtNavMesh* mesh) const {
    dtFreeNavMesh(mesh);
}

namespace {

// Recast reports failures through its context; keep the first error for our own log line.
class BuildContext : public rcContext {
public:
    // Logging has to stay enabled, because rcContext calls doLog only then; the timers are not
    // needed.
    BuildContext() : rcContext(true) { enableTimer(false); }
    std::string firstError;

protected:
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        if (category == RC_LOG_ERROR && firstError.empty()) firstError.assign(msg, static_cast<size_t>(len));
    }
};

// Recast objects must go back through their own free functions. These deleters let BuildTile
// return early at any step without leaking the earlier stages.
struct HeightfieldFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactFree {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContoursFree {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshFree {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailFree {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

// Recast area ids: 0 is "no floor", so area index i is stored as i + 1 until the mesh is made.
unsigned char RecastArea(int area) {
    // Area 0 becomes 1 and area 15 becomes 16, while kHole (-1) maps to the null area. BuildTile
    // subtracts the 1 again when it fills the polygon areas.
    return area < 0 ? RC_NULL_AREA : static_cast<unsigned char>(area + 1);
}

// A box reduced to what the tiles need, computed once in Prepare and then read by each tile it
// touches.
struct Prepared {
    Vector3 top[4];                 // upper face, world space
    std::vector<float> footprint;   // convex outline in xz (x, y, z triples; y unused)
    float minY = 0.0f, maxY = 0.0f; // height range the box acts on
    float minX = 0.0f, maxX = 0.0f, minZ = 0.0f, maxZ = 0.0f;
    unsigned char area = RC_NULL_AREA;
    bool walkableFace = false;
};

// Positive when o, a, b turn counter-clockwise with x to the right and z up, zero when they lie on
// one line or two of them coincide.
float Cross2(const Vector3& o, const Vector3& a, const Vector3& b) {
    return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
}

// Convex hull in the xz plane (monotone chain); a few points only, so copies are fine.
std::vector<float> Hull(std::vector<Vector3> pts) {
    // The chain needs its points ordered by x, then z. The first loop builds the lower side from
    // left to right, the second the upper side on the way back.
    std::sort(pts.begin(), pts.end(),
              [](const Vector3& a, const Vector3& b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
    std::vector<Vector3> hull(pts.size() * 2);
    size_t k = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        // Popping on zero too drops collinear and repeated points. An unrotated box projects its
        // eight corners onto four xz points, each twice, and the hull keeps four.
        while (k >= 2 && Cross2(hull[k - 2], hull[k - 1], pts[i]) <= 0.0f)
            --k;
        hull[k++] = pts[i];
    }
    // The limit t protects the finished lower side: the second loop may pop only points that it
    // added itself.
    for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && Cross2(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0.0f)
            --k;
        hull[k++] = pts[i - 1];
    }
    std::vector<float> out;
    // The upper side ends on the point where the lower side began, so the last entry is a repeat
    // and is left out.
    for (size_t i = 0; i + 1 < k; ++i)
        out.insert(out.end(), {hull[i].x, hull[i].y, hull[i].z});
    return out;
}

Prepared Prepare(const NavBox& box, bool obstacle, const NavMeshBuildDef& def) {
    Vector3 c[8];
    NavMeshBuilder::Corners(box, c);
    Prepared p;
    // When the box is turned over, its local lower face points up, so corners 0 to 3 form the
    // upper face instead of 4 to 7.
    const bool upright = (box.rotation * Vector3::up).y >= 0.0f;
    for (int i = 0; i < 4; ++i)
        p.top[i] = c[(upright ? 4 : 0) + i];
    const float faceUp = Mathf::Abs((box.rotation * Vector3::up).y);
    // Compares the cosine of the tilt with that of the limit. For 45 degrees the limit is about
    // 0.707: a floor tilted by 50 degrees gives 0.643 and fails, and the small slack lets one at
    // exactly 45 pass.
    p.walkableFace = faceUp >= Mathf::Cos(def.agentMaxSlope * Mathf::Deg2Rad) - 1e-4f;
    p.area = RecastArea(obstacle ? NavBox::kHole : box.area);

    std::vector<Vector3> outline;
    if (obstacle) {
        // All eight corners count, so a tilted obstacle blocks its whole outline seen from above.
        // A box from y = 1 to y = 3 with an agent height of 2 acts on floor from y = -1 to y = 3.
        outline.assign(c, c + 8);
        p.minY = p.maxY = c[0].y;
        for (const Vector3& v : outline) {
            p.minY = std::min(p.minY, v.y);
            p.maxY = std::max(p.maxY, v.y);
        }
        // Floor with less than an agent height of room under the box is blocked too.
        p.minY -= def.agentHeight;
    } else {
        outline.assign(p.top, p.top + 4);
        p.minY = p.maxY = p.top[0].y;
        for (const Vector3& v : outline) {
            p.minY = std::min(p.minY, v.y);
            p.maxY = std::max(p.maxY, v.y);
        }
        // The band reaches one step height to either side of the face. With a climb of 0.4, a
        // level floor at y = 1 acts on surfaces from 0.6 to 1.4 and leaves other storeys alone.
        p.minY -= def.agentMaxClimb;
        p.maxY += def.agentMaxClimb;
    }
    p.minX = p.maxX = outline[0].x;
    p.minZ = p.maxZ = outline[0].z;
    for (const Vector3& v : outline) {
        p.minX = std::min(p.minX, v.x);
        p.maxX = std::max(p.maxX, v.x);
        p.minZ = std::min(p.minZ, v.z);
        p.maxZ = std::max(p.maxZ, v.z);
    }
    p.footprint = Hull(outline);
    return p;
}

NavMeshBuildDef Sanitized(NavMeshBuildDef d) {
    d.cellSize = Mathf::Clamp(d.cellSize, 0.05f, 1.0f);
    d.cellHeight = Mathf::Clamp(d.cellHeight, 0.01f, 1.0f);
    d.agentRadius = Mathf::Max(0.0f, d.agentRadius);
    // Uses the cell height clamped just above, so the agent is at least one voxel tall and
    // walkableHeight cannot become 0.
    d.agentHeight = Mathf::Max(d.cellHeight, d.agentHeight);
    d.agentMaxClimb = Mathf::Max(0.0f, d.agentMaxClimb);
    d.agentMaxSlope = Mathf::Clamp(d.agentMaxSlope, 0.0f, 90.0f);
    d.tileSize = std::clamp(d.tileSize, 16, 1024);
    d.minRegionArea = Mathf::Max(0.0f, d.minRegionArea);
    return d;
}

// Settings common to all tiles. BuildTile copies cfg and fills in the bounds of its own tile.
struct Layout {
    rcConfig cfg{};
    float origin[3] = {0, 0, 0};
    float maxY = 0.0f;
    int tilesX = 0, tilesZ = 0;
};

// Compares x and z only; touching edges count as overlap.
bool Overlaps(const Prepared& p, const float* bmin, const float* bmax) {
    return p.maxX >= bmin[0] && p.minX <= bmax[0] && p.maxZ >= bmin[2] && p.minZ <= bmax[2];
}

// Builds one tile's data for dtNavMesh::addTile; null when the tile has no walkable polygon.
unsigned char* BuildTile(BuildContext& ctx, const Layout& layout, const std::vector<Prepared>& floors,
                         const std::vector<Prepared>& holes, int tx, int tz, int& dataSize,
                         const NavMeshBuildDef& def) {
    rcConfig cfg = layout.cfg;
    const float tileWorld = static_cast<float>(cfg.tileSize) * cfg.cs;
    const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
    // Each tile is built with a border on all sides, so it sees the same geometry past a shared
    // edge as its neighbour and both erode alike there. With the default settings a tile is 19.2 m
    // wide and the border 0.75 m, so tile 1 covers 18.45 to 39.15 m from the origin.
    cfg.bmin[0] = layout.origin[0] + static_cast<float>(tx) * tileWorld - border;
    cfg.bmin[1] = layout.origin[1];
    cfg.bmin[2] = layout.origin[2] + static_cast<float>(tz) * tileWorld - border;
    cfg.bmax[0] = layout.origin[0] + static_cast<float>(tx + 1) * tileWorld + border;
    cfg.bmax[1] = layout.maxY;
    cfg.bmax[2] = layout.origin[2] + static_cast<float>(tz + 1) * tileWorld + border;

    std::vector<float> verts;
    std::vector<int> tris;
    std::vector<unsigned char> areas;
    for (const Prepared& f : floors) {
        if (!Overlaps(f, cfg.bmin, cfg.bmax)) continue;
        const int base = static_cast<int>(verts.size() / 3);
        for (const Vector3& v : f.top)
            verts.insert(verts.end(), {v.x, v.y, v.z});
        // Splits the face into two triangles along the diagonal from corner 0 to corner 2. Each
        // triangle needs its own entry in areas.
        tris.insert(tris.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        // A floor that is too steep is still rasterised, with the null area: it cannot be walked
        // on but takes up space above the floors below it.
        const unsigned char a = f.walkableFace ? f.area : RC_NULL_AREA;
        areas.insert(areas.end(), {a, a});
    }
    if (tris.empty()) return nullptr;

    std::unique_ptr<rcHeightfield, HeightfieldFree> solid(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return nullptr;
    if (!rcRasterizeTriangles(&ctx, verts.data(), static_cast<int>(verts.size() / 3), tris.data(),
                              areas.data(), static_cast<int>(tris.size() / 3), *solid, cfg.walkableClimb)) {
        return nullptr;
    }
    // Floors are explicit, so their edges are not cliffs; only stacked floors with too little
    // head room are removed.
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactFree> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
        return nullptr;
    // The later steps read only the compact field, so the larger voxel field is released early to
    // keep peak memory down.
    solid.reset();

    // Named areas over Walkable, in level order; then holes over everything. Holes are marked
    // before erosion so walkable space keeps the agent radius from them.
    for (const Prepared& f : floors) {
        // Plain Walkable floors got their id from rasterising, and marking them here would
        // overwrite named areas. Fewer than 9 floats means fewer than three corners, as when a
        // face stands on edge and projects to a line. Marking skips cells with the null area, so
        // it does not make a steep floor walkable.
        if (f.area <= RecastArea(0) || f.footprint.size() < 9 || !Overlaps(f, cfg.bmin, cfg.bmax)) continue;
        rcMarkConvexPolyArea(&ctx, f.footprint.data(), static_cast<int>(f.footprint.size() / 3), f.minY,
                             f.maxY, f.area, *chf);
    }
    for (const Prepared& h : holes) {
        if (h.footprint.size() < 9 || !Overlaps(h, cfg.bmin, cfg.bmax)) continue;
        rcMarkConvexPolyArea(&ctx, h.footprint.data(), static_cast<int>(h.footprint.size() / 3), h.minY,
                             h.maxY, RC_NULL_AREA, *chf);
    }
    // The order matters: regions grow from the distance field, which has to be computed on the
    // area that erosion left.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return nullptr;
    if (!rcBuildDistanceField(&ctx, *chf)) return nullptr;
    if (!rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) return nullptr;

    std::unique_ptr<rcContourSet, ContoursFree> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
        return nullptr;
    // Nothing survived filtering, holes and erosion here. That is an empty tile, so no error is
    // recorded.
    if (contours->nconts == 0) return nullptr;
    std::unique_ptr<rcPolyMesh, PolyMeshFree> pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *pmesh)) return nullptr;
    std::unique_ptr<rcPolyMeshDetail, DetailFree> dmesh(rcAllocPolyMeshDetail());
    if (!dmesh ||
        !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh)) {
        return nullptr;
    }
    if (pmesh->npolys == 0) return nullptr;
    // Polygons refer to vertices by 16-bit index, with 0xffff marking an unused corner. Setting
    // firstError makes Build stop instead of taking the null for an empty tile.
    if (pmesh->nverts >= 0xffff) {
        ctx.firstError = "tile has too many vertices; use a smaller tileSize";
        return nullptr;
    }

    // Back from Recast ids to our area indices; the flag bit is what area masks filter on.
    std::vector<unsigned char> polyAreas(static_cast<size_t>(pmesh->npolys));
    std::vector<unsigned short> polyFlags(static_cast<size_t>(pmesh->npolys));
    for (int i = 0; i < pmesh->npolys; ++i) {
        // Recast id 3, for example, becomes area 2 with flag 1 << 2 = 4. kMaxAreas is 16, so the
        // flag fits into 16 bits.
        int area = static_cast<int>(pmesh->areas[i]) - 1;
        if (area < 0 || area >= NavMesh::kMaxAreas) area = 0;
        polyAreas[static_cast<size_t>(i)] = static_cast<unsigned char>(area);
        polyFlags[static_cast<size_t>(i)] = static_cast<unsigned short>(1u << area);
    }

    dtNavMeshCreateParams params;
    // Zeroing leaves the optional inputs empty, such as off-mesh connections.
    std::memset(&params, 0, sizeof(params));
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = polyAreas.data();
    params.polyFlags = polyFlags.data();
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // Detour takes these three in metres, so they come from def and not from the cell counts in
    // cfg.
    params.walkableHeight = def.agentHeight;
    params.walkableRadius = def.agentRadius;
    params.walkableClimb = def.agentMaxClimb;
    params.tileX = tx;
    // Detour's tile y runs along world z.
    params.tileY = tz;
    params.tileLayer = 0;
    // Bounds of the polygon mesh, from which Recast has already removed the border. Those in cfg
    // still include it and would misplace the tile.
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        ctx.firstError = "could not create the tile data";
        return nullptr;
    }
    // The caller owns this buffer until addTile accepts it.
    return data;
}

// Smallest number of bits that can index v items: 1 gives 0, 5 gives 3 and 16384 gives 14.
int CeilLog2(unsigned int v) {
    int bits = 0;
    while ((1u << bits) < v)
        ++bits;
    return bits;
}

} // namespace

void NavMeshBuilder::Corners(const NavBox& box, Vector3 out[8]) {
    const Vector3 h = box.size * 0.5f;
    const float xs[4] = {-h.x, h.x, h.x, -h.x};
    const float zs[4] = {-h.z, -h.z, h.z, h.z};
    for (int i = 0; i < 8; ++i) {
        // Corner i + 4 lies straight above corner i in the box's own axes, which Prepare relies on
        // to pick a face.
        const Vector3 local(xs[i % 4], i < 4 ? -h.y : h.y, zs[i % 4]);
        out[i] = box.center + box.rotation * local;
    }
}

NavMeshPtr NavMeshBuilder::Build(const NavMeshBuildInput& input, const NavMeshBuildDef& rawDef,
                                 std::string& error) {
    error.clear();
    const NavMeshBuildDef def = Sanitized(rawDef);

    std::vector<Prepared> floors, holes;
    for (const NavBox& box : input.floors) {
        // A "Not Walkable" floor is prepared as a floor, so it cuts only the band around its upper
        // face. An obstacle cuts over its full height plus the head room below.
        Prepared p = Prepare(box, false, def);
        if (box.area == NavBox::kHole) {
            holes.push_back(std::move(p));
        } else {
            floors.push_back(std::move(p));
        }
    }
    for (const NavBox& box : input.obstacles)
        holes.push_back(Prepare(box, true, def));
    if (floors.empty()) return nullptr;

    Layout layout;
    float bmin[3] = {floors[0].minX, floors[0].top[0].y, floors[0].minZ};
    float bmax[3] = {floors[0].maxX, floors[0].top[0].y, floors[0].maxZ};
    // Only floors set the bounds, since holes can do no more than cut into them.
    for (const Prepared& f : floors) {
        bmin[0] = std::min(bmin[0], f.minX);
        bmax[0] = std::max(bmax[0], f.maxX);
        bmin[2] = std::min(bmin[2], f.minZ);
        bmax[2] = std::max(bmax[2], f.maxZ);
        for (const Vector3& v : f.top) {
            bmin[1] = std::min(bmin[1], v.y);
            bmax[1] = std::max(bmax[1], v.y);
        }
    }
    layout.origin[0] = bmin[0];
    // The margins keep all floor faces inside the voxel field. Floors from y = 0 to y = 3 with an
    // agent height of 2 give a range from -1 to 6.
    layout.origin[1] = bmin[1] - 1.0f;
    layout.origin[2] = bmin[2];
    layout.maxY = bmax[1] + def.agentHeight + 1.0f;

    rcConfig& cfg = layout.cfg;
    cfg.cs = def.cellSize;
    cfg.ch = def.cellHeight;
    cfg.walkableSlopeAngle = def.agentMaxSlope;
    // Height rounds up and climb rounds down, so voxels do not make the agent shorter or a better
    // climber. The defaults give 40 and 8 cells.
    cfg.walkableHeight = static_cast<int>(std::ceil(def.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(def.agentMaxClimb / cfg.ch));
    // The small subtraction keeps float noise from adding a cell: a ratio of 2.0001 stays 2 and
    // does not become 3.
    cfg.walkableRadius = static_cast<int>(std::ceil(def.agentRadius / cfg.cs - 1e-3f));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Converts square metres to a count of cells: 0.2 at a cell size of 0.15 is 0.2 / 0.0225, cut
    // down to 8.
    cfg.minRegionArea = static_cast<int>(def.minRegionArea / (cfg.cs * cfg.cs));
    cfg.mergeRegionArea = static_cast<int>(4.0f / (cfg.cs * cfg.cs));
    // Six is the most corners a Detour polygon can have.
    cfg.maxVertsPerPoly = 6;
    cfg.tileSize = def.tileSize;
    // Erosion eats up to a radius inwards from the cut edge, and three spare cells keep its
    // effects out of the tile proper. With a radius of 2 cells the border is 5 and the field is
    // 128 + 10 = 138 cells wide.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.tileSize + cfg.borderSize * 2;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;

    const float tileWorld = static_cast<float>(cfg.tileSize) * cfg.cs;
    // Rounds up so the last, partly filled tile is included: 40 m at 19.2 m per tile gives 3. A
    // floor without width still gets one tile.
    layout.tilesX = std::max(1, static_cast<int>(std::ceil((bmax[0] - bmin[0]) / tileWorld)));
    layout.tilesZ = std::max(1, static_cast<int>(std::ceil((bmax[2] - bmin[2]) / tileWorld)));
    // Widened before multiplying, because the product of two large counts could overflow an int
    // before the limit is checked.
    const long long tileCount = static_cast<long long>(layout.tilesX) * layout.tilesZ;
    // 32-bit polygon references: 22 bits are shared between the tile index and the polygon index.
    if (tileCount > (1 << 14)) {
        error = "the floors span " + std::to_string(tileCount) +
                " tiles (at most 16384); raise tileSize or cellSize";
        return nullptr;
    }
    const int tileBits = CeilLog2(static_cast<unsigned int>(tileCount));

    dtNavMeshParams navParams;
    std::memset(&navParams, 0, sizeof(navParams));
    rcVcopy(navParams.orig, layout.origin);
    navParams.tileWidth = tileWorld;
    navParams.tileHeight = tileWorld;
    // Nine tiles need 4 bits, which gives 16 tile slots and leaves 18 bits, or 262144 polygons per
    // tile. The other 10 bits of a reference are the least Detour accepts for its salt.
    navParams.maxTiles = 1 << tileBits;
    navParams.maxPolys = 1 << (22 - tileBits);

    NavMeshPtr mesh(dtAllocNavMesh());
    if (!mesh || dtStatusFailed(mesh->init(&navParams))) {
        error = "could not create the navigation mesh";
        return nullptr;
    }

    BuildContext ctx;
    int tilesAdded = 0;
    for (int tz = 0; tz < layout.tilesZ; ++tz) {
        for (int tx = 0; tx < layout.tilesX; ++tx) {
            int size = 0;
            unsigned char* data = BuildTile(ctx, layout, floors, holes, tx, tz, size, def);
            // Checked before the null test, since BuildTile returns null for failed and for empty
            // tiles. On return, mesh frees the tiles added so far.
            if (!ctx.firstError.empty()) {
                if (data) dtFree(data);
                error = "tile " + std::to_string(tx) + "," + std::to_string(tz) + ": " + ctx.firstError;
                return nullptr;
            }
            if (!data) continue;
            // With DT_TILE_FREE_DATA the mesh owns the buffer once it is added. If adding fails,
            // ownership stays here and the buffer has to be freed by hand.
            if (dtStatusFailed(mesh->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
                dtFree(data);
                error = "could not add tile " + std::to_string(tx) + "," + std::to_string(tz);
                return nullptr;
            }
            ++tilesAdded;
        }
    }
    // Every tile came out empty: the result is null and error stays empty, which tells the caller
    // that nothing is walkable.
    if (tilesAdded == 0) return nullptr;
    return mesh;
}

} // namespace engine
