/*
 * Merges the meshes under this object into one mesh per material set and switches the source
 * renderers off. Groups keep the order in which their sets are first met, and the group at index k
 * goes to the target at index k, so the order of the child meshes decides which target gets which
 * materials.
 */
#include "game/data/scene/scene_mesh_combiner.hpp"

#include <memory>
#include <unordered_map>

#include "engine/core/log.hpp"
#include "engine/core/text_table.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_filter.hpp"
#include "engine/render/renderer.hpp"
#include "game/data/data_texts.hpp"
#include "game/data/scene/material_set_comparer.hpp"
#include "game/data/scene/scene_utility.hpp"

namespace vex {

namespace {

// The filters are borrowed from the scene and used just while Combine runs.
struct MaterialGroup {
  MaterialSetComparer::MaterialSet materials;
  std::vector<MeshFilter*> filters;
};

// The enabled mesh renderers with materials, grouped by material set in the order first met.
std::vector<MaterialGroup> GroupByMaterials(GameObject& root) {
  std::vector<MaterialGroup> groups;
  // Maps a set to its index in the group list; an index stays good when the list grows, where a
  // pointer into it would not.
  std::unordered_map<MaterialSetComparer::MaterialSet, std::size_t, MaterialSetComparer,
                     MaterialSetComparer>
      groupOf;
  for (MeshFilter* filter : root.GetComponentsInChildren<MeshFilter>()) {
    const MeshRenderer* renderer = filter->GetGameObject().GetComponent<MeshRenderer>();
    if (!renderer || !renderer->IsEnabled() || renderer->SharedMaterials().empty()) continue;
    // The current size is the index the push below will fill. For meshes with sets A, B, A this
    // gives group 0 the first and third mesh and group 1 the second.
    const auto [found, added] = groupOf.try_emplace(renderer->SharedMaterials(), groups.size());
    if (added) groups.push_back({renderer->SharedMaterials(), {}});
    groups[found->second].filters.push_back(filter);
  }
  return groups;
}

}  // namespace

void SceneMeshCombiner::Awake() {
  if (!combineOnCreate) return;
  Combine();
  GetGameObject().SetActive(true);
  combineOnCreate = false;
}

void SceneMeshCombiner::Combine() {
  const SceneUtility& utility = SceneUtility::Instance();
  // Collected before renderers are switched off, because grouping skips disabled ones; a second
  // call therefore passes over sources that are already merged.
  const std::vector<MaterialGroup> groups = GroupByMaterials(GetGameObject());
  for (std::size_t k = 0; k < groups.size(); ++k) {
    std::vector<CombineInstance> parts;
    for (MeshFilter* filter : groups[k].filters) {
      parts.push_back({filter->SharedMesh(), 0, filter->GetTransform().LocalToWorldMatrix()});
      filter->GetGameObject().GetComponent<MeshRenderer>()->SetEnabled(false);
    }
    // A set without a target keeps its sources switched off; fewer targets than sets is the
    // scene's mistake, not a crash.
    GameObject* target = k < targets.size() ? targets[k].Get() : nullptr;
    if (!target) {
      Log::Warning("{}{}", Texts::Get(DataTexts::kCombinerNoTarget), GetGameObject().GetName());
      continue;
    }
    MeshFilter* filter = target->AddComponent<MeshFilter>();
    MeshRenderer* renderer = filter ? target->AddComponent<MeshRenderer>() : nullptr;
    // The sources of this group are already off at this point, so they stay hidden when the target
    // cannot take both components.
    if (!filter || !renderer) {
      Log::Warning("{}{}", Texts::Get(DataTexts::kCombinerTargetTaken), GetGameObject().GetName());
      continue;
    }
    renderer->SetReceiveShadows(false);
    renderer->SetShadowCasting(ShadowCastingMode::Off);
    auto merged = std::make_shared<Mesh>();
    MeshCombiner::Combine(*merged, parts, true, true);
    filter->SetMesh(merged);
    renderer->SetSharedMaterials(groups[k].materials);

    Transform& placed = target->GetTransform();
    // Read once up front, since the setters below change the transform this matrix comes from.
    const Matrix4x4 worldToLocal = placed.WorldToLocalMatrix();
    placed.SetLocalPosition(utility.PositionOf(worldToLocal));
    placed.SetLocalRotation(utility.RotationOf(worldToLocal));
    Vector3 scale = utility.ScaleOf(worldToLocal);
    // Negating both x and y equals a half turn about z, so triangle winding is kept; (2, 3, 4)
    // becomes (-2, -3, 4).
    if (mirror) scale = Vector3(-scale.x, -scale.y, scale.z);
    placed.SetLocalScale(scale);
  }
}

}  // namespace vex
