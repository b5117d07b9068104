#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/engine_system.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics/layer_mask.hpp"
#include "engine/physics/navigation/nav_mesh_path.hpp"

class dtNavMesh;
class dtNavMeshQuery;

namespace vex {

// How the walkable surface is baked, for agents of one size.
struct NavMeshBuildSettings {
  float agentRadius = 0.5f;
  float agentHeight = 2.f;
  float agentSlope = 45.f;    // steepest walkable slope, degrees
  float agentClimb = 0.4f;    // highest step
  float cellSize = 0.25f;     // horizontal voxel size, m
  float cellHeight = 0.2f;    // vertical voxel size, m
  float minRegionArea = 2.f;  // walkable islands smaller than this (m²) are dropped
};

// The scene's navigation mesh, baked by Recast from its static colliders and searched by Detour.
// A scene builds it once its static geometry is in place; loading another scene clears it.
class NavMesh final : public EngineSystem {
 public:
  NavMesh();
  ~NavMesh() override;
  static NavMesh& Get();

  // Bakes the colliders on `layerMask`. Answers false (and keeps no mesh) when nothing walkable
  // was found.
  bool Build(const NavMeshBuildSettings& settings = {},
             std::uint32_t layerMask = LayerMask::kEverything);
  void Clear();
  bool IsBuilt() const { return query_ != nullptr; }
  const NavMeshBuildSettings& GetSettings() const { return settings_; }

  // The point on the mesh nearest `source` within `maxDistance` (horizontally and vertically).
  bool SamplePosition(const Vector3& source, Vector3& onMesh, float maxDistance) const;
  // The corners from `from` to `to`; false when no path exists (status PathInvalid).
  bool CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path) const;

  void OnSceneUnloading(Scene& scene) override;

 private:
  struct NavMeshDeleter {
    void operator()(dtNavMesh* mesh) const;
  };
  struct QueryDeleter {
    void operator()(dtNavMeshQuery* query) const;
  };

  NavMeshBuildSettings settings_;
  std::unique_ptr<dtNavMesh, NavMeshDeleter> mesh_;
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
};

}  // namespace vex
