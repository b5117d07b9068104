/*
 * Bakes static colliders into a Detour navigation mesh and answers position and path queries on
 * it. Build collects triangles, lets Recast voxelise them, trim them for the agent and form
 * polygons, then hands these to Detour; the mesh and its query object are stored only if the whole
 * chain succeeds. Until then, and after Clear, SamplePosition and CalculatePath return false.
 * CalculatePath reuses the agent settings of the last Build to size its search around both ends.
 */
#include "engine/physics/navigation/nav_mesh.hpp"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/physics/navigation/nav_mesh_geometry.hpp"
#include "engine/physics/physics_world.hpp"

namespace vex {
namespace {

// Caps the polygons in a path and also the corners returned for it.
constexpr int kMaxPathPolygons = 256;
constexpr int kMaxVertsPerPoly = 6;
constexpr unsigned short kWalkableFlag = 1;

// Recast's intermediate products, freed whatever step fails.
struct BakeProducts {
  rcHeightfield* solid = rcAllocHeightfield();
  rcCompactHeightfield* compact = rcAllocCompactHeightfield();
  rcContourSet* contours = rcAllocContourSet();
  rcPolyMesh* polygons = rcAllocPolyMesh();
  rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
  ~BakeProducts() {
    rcFreeHeightField(solid);
    rcFreeCompactHeightfield(compact);
    rcFreeContourSet(contours);
    rcFreePolyMesh(polygons);
    rcFreePolyMeshDetail(detail);
  }
};

}  // namespace

void NavMesh::NavMeshDeleter::operator()(dtNavMesh* mesh) const {
  dtFreeNavMesh(mesh);
}

void NavMesh::QueryDeleter::operator()(dtNavMeshQuery* query) const {
  dtFreeNavMeshQuery(query);
}

NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;

NavMesh& NavMesh::Get() {
  return EngineSystems::Get<NavMesh>();
}

void NavMesh::Clear() {
  // The query points into the mesh, so it goes first.
  query_.reset();
  mesh_.reset();
}

void NavMesh::OnSceneUnloading(Scene& /*scene*/) {
  Clear();
}

bool NavMesh::Build(const NavMeshBuildSettings& settings, std::uint32_t layerMask) {
  // The old mesh is dropped up front, so a failed build leaves none rather than a stale one.
  Clear();
  settings_ = settings;
  PhysicsWorld::Get().SyncTransforms();
  NavMeshGeometry geometry = NavMeshGeometry::Collect(layerMask);
  const int vertexCount = static_cast<int>(geometry.vertices.size() / 3);
  const int triangleCount = static_cast<int>(geometry.triangles.size() / 3);
  if (triangleCount == 0) {
    Log::Warning("Navigation mesh not built: no static colliders on the chosen layers");
    return false;
  }

  rcConfig config{};
  config.cs = settings.cellSize;
  config.ch = settings.cellHeight;
  config.walkableSlopeAngle = settings.agentSlope;
  // Recast counts in cells. Height and radius round up and climb rounds down, so rounding never
  // makes the agent smaller or more agile than asked. With cells of 0.25, a radius of 0.6 becomes
  // 3 cells, and with a cell height of 0.2 a climb of 0.5 becomes 2.
  config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
  config.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / config.ch));
  config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
  config.maxEdgeLen = static_cast<int>(12.f / config.cs);
  config.maxSimplificationError = 1.3f;
  // Turns a world area into a cell count: an area of 2 with 0.25 cells is 2 / 0.0625 = 32 cells,
  // and regions below 320 may be merged.
  config.minRegionArea = static_cast<int>(settings.minRegionArea / (config.cs * config.cs));
  config.mergeRegionArea = config.minRegionArea * 10;
  config.maxVertsPerPoly = kMaxVertsPerPoly;
  config.detailSampleDist = config.cs * 6.f;
  config.detailSampleMaxError = config.ch;
  rcCalcBounds(geometry.vertices.data(), vertexCount, config.bmin, config.bmax);
  rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

  // The false turns off Recast's logging and timers.
  rcContext context(false);
  BakeProducts bake;
  // Zero means unwalkable; rcMarkWalkableTriangles then marks the triangles that are flat enough.
  std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount), 0);
  // Each stage builds on what earlier ones produced, so the order is fixed and && stops at the
  // first failure. The comma expressions fit in steps that return nothing. The filters work on the
  // solid heightfield and so must run before it is compacted; eroding by the agent's radius
  // afterwards lets paths treat the agent as a point.
  const bool baked =
      rcCreateHeightfield(&context, *bake.solid, config.width, config.height, config.bmin,
                          config.bmax, config.cs, config.ch) &&
      (rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, geometry.vertices.data(),
                               vertexCount, geometry.triangles.data(), triangleCount, areas.data()),
       rcRasterizeTriangles(&context, geometry.vertices.data(), vertexCount,
                            geometry.triangles.data(), areas.data(), triangleCount, *bake.solid,
                            config.walkableClimb)) &&
      (rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *bake.solid),
       rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *bake.solid),
       rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *bake.solid),
       rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *bake.solid,
                                 *bake.compact)) &&
      rcErodeWalkableArea(&context, config.walkableRadius, *bake.compact) &&
      rcBuildDistanceField(&context, *bake.compact) &&
      rcBuildRegions(&context, *bake.compact, 0, config.minRegionArea, config.mergeRegionArea) &&
      rcBuildContours(&context, *bake.compact, config.maxSimplificationError, config.maxEdgeLen,
                      *bake.contours) &&
      rcBuildPolyMesh(&context, *bake.contours, config.maxVertsPerPoly, *bake.polygons) &&
      rcBuildPolyMeshDetail(&context, *bake.polygons, *bake.compact, config.detailSampleDist,
                            config.detailSampleMaxError, *bake.detail);
  // Recast can succeed and still yield no polygons.
  if (!baked || bake.polygons->npolys == 0) {
    Log::Warning("Navigation mesh not built: nothing walkable for agents of radius {} m",
                 settings.agentRadius);
    return false;
  }
  for (int i = 0; i < bake.polygons->npolys; ++i) {
    // The default dtQueryFilter skips polygons whose flags are zero, so without this the queries
    // below would find nothing.
    if (bake.polygons->areas[i] == RC_WALKABLE_AREA) bake.polygons->flags[i] = kWalkableFlag;
  }

  dtNavMeshCreateParams params{};
  params.verts = bake.polygons->verts;
  params.vertCount = bake.polygons->nverts;
  params.polys = bake.polygons->polys;
  params.polyAreas = bake.polygons->areas;
  params.polyFlags = bake.polygons->flags;
  params.polyCount = bake.polygons->npolys;
  params.nvp = bake.polygons->nvp;
  params.detailMeshes = bake.detail->meshes;
  params.detailVerts = bake.detail->verts;
  params.detailVertsCount = bake.detail->nverts;
  params.detailTris = bake.detail->tris;
  params.detailTriCount = bake.detail->ntris;
  // Detour takes the agent's size in world units, not in cells as rcConfig does.
  params.walkableHeight = settings.agentHeight;
  params.walkableRadius = settings.agentRadius;
  params.walkableClimb = settings.agentClimb;
  rcVcopy(params.bmin, bake.polygons->bmin);
  rcVcopy(params.bmax, bake.polygons->bmax);
  params.cs = config.cs;
  params.ch = config.ch;
  params.buildBvTree = true;

  unsigned char* data = nullptr;
  int dataSize = 0;
  if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
    Log::Warning("Navigation mesh not built: Detour refused the baked polygons");
    return false;
  }
  std::unique_ptr<dtNavMesh, NavMeshDeleter> mesh(dtAllocNavMesh());
  // DT_TILE_FREE_DATA hands the buffer to the mesh only once init succeeds; on failure it is still
  // ours to free.
  if (dtStatusFailed(mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
    dtFree(data);
    Log::Warning("Navigation mesh not built: Detour could not load it");
    return false;
  }
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query(dtAllocNavMeshQuery());
  // 2048 caps the search nodes of a path query. On failure both local pointers free their objects
  // and the members stay empty.
  if (dtStatusFailed(query->init(mesh.get(), 2048))) return false;
  mesh_ = std::move(mesh);
  query_ = std::move(query);
  return true;
}

bool NavMesh::SamplePosition(const Vector3& source, Vector3& onMesh, float maxDistance) const {
  if (!query_) return false;
  const float extents[3] = {maxDistance, maxDistance, maxDistance};
  const float center[3] = {source.x, source.y, source.z};
  dtQueryFilter filter;
  dtPolyRef polygon = 0;
  float nearest[3];
  // Finding nothing is no error for Detour, which reports it as polygon 0.
  if (dtStatusFailed(query_->findNearestPoly(center, extents, &filter, &polygon, nearest)) ||
      polygon == 0) {
    return false;
  }
  onMesh = {nearest[0], nearest[1], nearest[2]};
  // The search covers a box, whose corners lie further off than maxDistance. With 1 m, a point
  // offset by (0.9, 0.9, 0) is inside the box but about 1.27 m away, so the result is false;
  // onMesh has been written even then.
  return Vector3::Distance(onMesh, source) <= maxDistance;
}

bool NavMesh::CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path) const {
  path.Clear();
  if (!query_) return false;
  dtQueryFilter filter;
  // Ends may lie a little off the mesh: search around them by the agent's size.
  const float extents[3] = {settings_.agentRadius * 4.f, settings_.agentHeight,
                            settings_.agentRadius * 4.f};
  const float start[3] = {from.x, from.y, from.z};
  const float end[3] = {to.x, to.y, to.z};
  dtPolyRef startRef = 0;
  dtPolyRef endRef = 0;
  float startOnMesh[3];
  float endOnMesh[3];
  query_->findNearestPoly(start, extents, &filter, &startRef, startOnMesh);
  query_->findNearestPoly(end, extents, &filter, &endRef, endOnMesh);
  if (startRef == 0 || endRef == 0) return false;

  // A destination in plain sight over the mesh is reached in a straight line. The search below
  // weighs whole polygons, and beside an obstacle that stands near the way it can lead round the
  // obstacle's far side.
  std::array<dtPolyRef, kMaxPathPolygons> polygons{};
  int crossed = 0;
  float hitAt = 0.f;
  float hitNormal[3];
  const dtStatus sight = query_->raycast(startRef, startOnMesh, endOnMesh, &filter, &hitAt,
                                         hitNormal, polygons.data(), &crossed, kMaxPathPolygons);
  // The ray counts as clear when hitAt is the maximum float, Detour's sign that no wall was met.
  // The list of crossed polygons must also be complete and end in endRef, because the ray ignores
  // height and could finish on a floor above or below the destination.
  if (dtStatusSucceed(sight) && !dtStatusDetail(sight, DT_BUFFER_TOO_SMALL) &&
      hitAt == std::numeric_limits<float>::max() && crossed > 0 &&
      polygons[static_cast<std::size_t>(crossed - 1)] == endRef) {
    path.corners.push_back({startOnMesh[0], startOnMesh[1], startOnMesh[2]});
    path.corners.push_back({endOnMesh[0], endOnMesh[1], endOnMesh[2]});
    path.status = NavMeshPathStatus::PathComplete;
    return true;
  }

  int polygonCount = 0;
  if (dtStatusFailed(query_->findPath(startRef, endRef, startOnMesh, endOnMesh, &filter,
                                      polygons.data(), &polygonCount, kMaxPathPolygons)) ||
      polygonCount == 0) {
    return false;
  }
  float target[3] = {endOnMesh[0], endOnMesh[1], endOnMesh[2]};
  // If the destination can't be reached, findPath returns the way to the closest polygon it found,
  // so a last polygon other than endRef marks a partial path.
  const bool complete = polygons[polygonCount - 1] == endRef;
  if (!complete) {
    // Head for the point of the last reachable polygon nearest the destination.
    query_->closestPointOnPoly(polygons[polygonCount - 1], endOnMesh, target, nullptr);
  }
  std::array<float, kMaxPathPolygons * 3> corners{};
  int cornerCount = 0;
  // Pulls the polygon corridor tight into corner points, stored as three floats each: corner 2
  // sits at indices 6 to 8.
  if (dtStatusFailed(query_->findStraightPath(startOnMesh, target, polygons.data(), polygonCount,
                                              corners.data(), nullptr, nullptr, &cornerCount,
                                              kMaxPathPolygons))) {
    return false;
  }
  path.corners.reserve(static_cast<std::size_t>(cornerCount));
  for (int i = 0; i < cornerCount; ++i) {
    path.corners.push_back({corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]});
  }
  path.status = complete ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
  return true;
}

}  // namespace vex
