#include "engine/nav/NavMeshBuilder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace engine {

void DetourMeshDeleter::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }

namespace {

struct RecastBuffers {
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* compact = nullptr;
    rcContourSet* contours = nullptr;
    rcPolyMesh* polys = nullptr;
    ~RecastBuffers() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polys);
    }
};

}  // namespace

DetourMesh NavMeshBuilder::Build(const std::vector<std::vector<glm::vec3>>& polygons,
                                 const NavMeshBuildSettings& s) {
    // Fan triangles of every polygon, wound so that they face up (Recast keeps triangles whose
    // normal points up as walkable).
    std::vector<float> verts;
    std::vector<int> tris;
    for (const auto& poly : polygons) {
        if (poly.size() < 3) continue;
        float area = 0.0f;
        for (size_t i = 0; i < poly.size(); ++i) {
            const glm::vec3& a = poly[i];
            const glm::vec3& b = poly[(i + 1) % poly.size()];
            area += a.x * b.z - b.x * a.z;
        }
        const int base = static_cast<int>(verts.size() / 3);
        for (const glm::vec3& p : poly) verts.insert(verts.end(), {p.x, p.y, p.z});
        for (size_t i = 1; i + 1 < poly.size(); ++i) {
            const int b = base + static_cast<int>(i), c = base + static_cast<int>(i + 1);
            // Counter-clockwise in x/z (positive area) faces down in Recast's convention.
            if (area > 0.0f) tris.insert(tris.end(), {base, c, b});
            else tris.insert(tris.end(), {base, b, c});
        }
    }
    if (tris.empty()) return nullptr;
    const int nverts = static_cast<int>(verts.size() / 3);
    const int ntris = static_cast<int>(tris.size() / 3);

    rcConfig cfg;
    std::memset(&cfg, 0, sizeof(cfg));
    cfg.cs = std::max(s.cellSize, 0.01f);
    cfg.ch = std::max(s.cellHeight, 0.01f);
    cfg.walkableSlopeAngle = s.maxSlope;
    cfg.walkableHeight = std::max(3, static_cast<int>(std::ceil(s.agentHeight / cfg.ch)));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = std::max(0, static_cast<int>(std::ceil(s.agentRadius / cfg.cs - 1e-4f)));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = static_cast<int>(s.minRegionArea / (cfg.cs * cfg.cs));
    cfg.mergeRegionArea = static_cast<int>(1.0f / (cfg.cs * cfg.cs));
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    rcCalcBounds(verts.data(), nverts, cfg.bmin, cfg.bmax);
    // A border of agent radius plus a cell keeps the outline's shrinking inside the grid.
    const float pad = s.agentRadius + 2.0f * cfg.cs;
    cfg.bmin[0] -= pad;
    cfg.bmin[2] -= pad;
    cfg.bmax[0] += pad;
    cfg.bmax[2] += pad;
    // Voxel tops are rounded up: lay the grid so the lowest ground ends a quarter voxel under a
    // top, and lower the finished mesh by that quarter, so that flat ground stays at its height.
    const float groundOffset = 0.25f * cfg.ch;
    cfg.bmin[1] -= 20.0f * cfg.ch - groundOffset;
    cfg.bmax[1] += s.agentHeight + 1.0f;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    rcContext ctx(false);
    RecastBuffers b;
    std::vector<unsigned char> areas(static_cast<size_t>(ntris), 0);
    b.solid = rcAllocHeightfield();
    if (!b.solid || !rcCreateHeightfield(&ctx, *b.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax,
                                         cfg.cs, cfg.ch))
        return nullptr;
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nverts, tris.data(), ntris,
                            areas.data());
    if (!rcRasterizeTriangles(&ctx, verts.data(), nverts, tris.data(), areas.data(), ntris,
                              *b.solid, cfg.walkableClimb))
        return nullptr;
    // The ground is handed in as walkable polygons only, so there are no overhangs or ledges to
    // filter: the filters would cost time and find nothing.

    b.compact = rcAllocCompactHeightfield();
    if (!b.compact || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb,
                                                 *b.solid, *b.compact))
        return nullptr;
    if (cfg.walkableRadius > 0 && !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *b.compact))
        return nullptr;
    // Monotone partitioning needs no distance field: the cheapest partition, and on flat ground
    // its long thin polygons cost nothing in path quality once the path is string-pulled.
    if (!rcBuildRegionsMonotone(&ctx, *b.compact, 0, cfg.minRegionArea, cfg.mergeRegionArea))
        return nullptr;

    b.contours = rcAllocContourSet();
    if (!b.contours ||
        !rcBuildContours(&ctx, *b.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *b.contours))
        return nullptr;
    if (b.contours->nconts == 0) return nullptr;
    b.polys = rcAllocPolyMesh();
    if (!b.polys || !rcBuildPolyMesh(&ctx, *b.contours, cfg.maxVertsPerPoly, *b.polys))
        return nullptr;
    if (b.polys->npolys == 0) return nullptr;

    for (int i = 0; i < b.polys->npolys; ++i)
        b.polys->flags[i] = b.polys->areas[i] == RC_WALKABLE_AREA ? 1 : 0;

    dtNavMeshCreateParams params;
    std::memset(&params, 0, sizeof(params));
    params.verts = b.polys->verts;
    params.vertCount = b.polys->nverts;
    params.polys = b.polys->polys;
    params.polyAreas = b.polys->areas;
    params.polyFlags = b.polys->flags;
    params.polyCount = b.polys->npolys;
    params.nvp = b.polys->nvp;
    // No detail mesh: the ground is flat, so Detour's own triangulation of each polygon is exact.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    rcVcopy(params.bmin, b.polys->bmin);
    rcVcopy(params.bmax, b.polys->bmax);
    params.bmin[1] -= groundOffset;
    params.bmax[1] -= groundOffset;
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) return nullptr;
    DetourMesh mesh(dtAllocNavMesh());
    if (!mesh || dtStatusFailed(mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return nullptr;
    }
    return mesh;
}

}  // namespace engine
