/*
 * Checks that drawn pieces under one root are merged into fewer meshes by material set, and that a
 * clone can keep its baked lighting. The combining tests register a prefab whose builder adds
 * pieces and a combiner, then call Instantiate, which runs the builder and lets the combiner act.
 * Results are read from the target objects, while the source renderers show whether they were
 * switched off. AddPiece gives each piece a triangle of three vertices, so vertex counts tell how
 * many pieces were merged.
 */
#include "game/data/scene/scene_mesh_combiner.hpp"

#include <gtest/gtest.h>

#include "engine/core/instantiate.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_filter.hpp"
#include "engine/render/renderer.hpp"
#include "engine/runtime/runtime.hpp"
#include "game/data/scene/scene_utility.hpp"
#include "tests/game/data/data_test.hpp"

namespace vex {
namespace {

std::shared_ptr<Mesh> Triangle() {
  auto mesh = std::make_shared<Mesh>("triangle");
  const Vector3 vertices[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  const int triangles[] = {0, 1, 2};
  mesh->SetVertices(vertices);
  mesh->SetTriangles(triangles);
  return mesh;
}

class SceneMeshCombinerTest : public testing::DataTest {
 protected:
  using Materials = std::vector<std::shared_ptr<Material>>;

  // A child at `x` drawing a triangle with `materials`.
  static MeshRenderer* AddPiece(GameObject& root, float x, const Materials& materials) {
    GameObject* piece = GameObject::Create("piece", &root.GetTransform());
    piece->GetTransform().SetLocalPosition(Vector3(x, 0, 0));
    piece->AddComponent<MeshFilter>()->SetSharedMesh(Triangle());
    MeshRenderer* renderer = piece->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterials(materials);
    return renderer;
  }

  Runtime runtime;
  std::shared_ptr<Material> road = Material::Create("Standard", "road");
  std::shared_ptr<Material> line = Material::Create("Standard", "line");
};

TEST_F(SceneMeshCombinerTest, MergesEachMaterialSetOntoItsTarget) {
  // Empty objects: the combiner adds the mesh filter and renderer to them itself.
  GameObject* first = GameObject::Create("first");
  GameObject* second = GameObject::Create("second");
  std::vector<MeshRenderer*> sources;
  Prefabs::Register("road", [&](GameObject& root) {
    sources.push_back(AddPiece(root, 0, {road, line}));
    sources.push_back(AddPiece(root, 5, {line, road}));  // the same two, in another order
    sources.push_back(AddPiece(root, 9, {road, line}));
    // Disabled from the start, so it must not be merged; it would raise the first target's count
    // from 6 to 9. It is kept out of the sources list because being off afterwards would prove
    // nothing for it.
    MeshRenderer* off = AddPiece(root, 20, {road, line});
    off->SetEnabled(false);
    auto* combiner = root.AddComponent<SceneMeshCombiner>();
    combiner->combineOnCreate = true;
    // Sets take targets in the order in which they are first met: road then line goes to the first
    // target, and line then road to the second. The order of materials is part of a set's
    // identity.
    combiner->targets = {first, second};
  });
  GameObject* built = Instantiate("road");
  ASSERT_NE(built, nullptr);

  const auto& merged = first->GetComponent<MeshFilter>()->SharedMesh();
  ASSERT_NE(merged, nullptr);
  EXPECT_EQ(merged->VertexCount(), 6);  // pieces at 0 and 9
  // The source triangles have a single submesh, and the merged mesh keeps that count although its
  // renderer lists two materials.
  EXPECT_EQ(merged->SubMeshCount(), 1);
  EXPECT_EQ(second->GetComponent<MeshFilter>()->SharedMesh()->VertexCount(), 3);
  const MeshRenderer* renderer = first->GetComponent<MeshRenderer>();
  EXPECT_EQ(renderer->SharedMaterials(), (Materials{road, line}));
  EXPECT_FALSE(renderer->ReceiveShadows());
  EXPECT_EQ(renderer->ShadowCasting(), ShadowCastingMode::Off);
  for (MeshRenderer* source : sources) EXPECT_FALSE(source->IsEnabled());
  // The flag is cleared once the combining is done.
  EXPECT_FALSE(built->GetComponent<SceneMeshCombiner>()->combineOnCreate);
}

TEST_F(SceneMeshCombinerTest, MissingOrTakenTargetsSkipTheirSet) {
  GameObject* taken = GameObject::Create("taken");
  // A mesh filter already on the target is enough for it to count as taken.
  taken->AddComponent<MeshFilter>();
  Prefabs::Register("sign", [&](GameObject& root) {
    AddPiece(root, 0, {road});
    AddPiece(root, 1, {line});
    AddPiece(root, 2, {road, line});
    auto* combiner = root.AddComponent<MeshCombinerTwin>();
    combiner->combineOnCreate = true;
    // Three sets compete for one target. The first set gets it and is skipped because it is taken,
    // giving one warning; the other two have no target left and give one warning each.
    combiner->targets = {taken};  // fewer targets than sets
  });
  ASSERT_NE(Instantiate("sign"), nullptr);
  EXPECT_EQ(WarningsContaining("combiner target already has"), 1);
  EXPECT_EQ(WarningsContaining("no target"), 2);
}

TEST_F(SceneMeshCombinerTest, NothingHappensUnlessAsked) {
  GameObject* target = GameObject::Create("target");
  MeshRenderer* source = nullptr;
  Prefabs::Register("plain", [&](GameObject& root) {
    source = AddPiece(root, 0, {road});
    // The targets are given but combineOnCreate is left at its default, so the pieces stay enabled
    // and the target gets no mesh filter.
    root.AddComponent<SceneMeshCombiner>()->targets = {target};
  });
  Instantiate("plain");
  EXPECT_TRUE(source->IsEnabled());
  EXPECT_EQ(target->GetComponent<MeshFilter>(), nullptr);
}

TEST_F(SceneMeshCombinerTest, CloneKeepsTheBakedLightingWhenAsked) {
  GameObject* original = GameObject::Create("segment");
  MeshRenderer* lit = AddPiece(*original, 0, {road});
  lit->SetLightmapIndex(3);
  lit->SetLightmapScaleOffset(Vector4(0.5f, 0.5f, 0.25f, 0));
  const SceneUtility& utility = SceneUtility::Instance();
  // The last argument asks for the lightmap index and scale offset to be carried over. They sit on
  // the child's renderer, so the copy is looked up among the children of the clone.
  GameObject* kept = utility.Clone(original, {}, {}, true);
  const MeshRenderer* copy = kept->GetComponentInChildren<MeshRenderer>();
  EXPECT_EQ(copy->LightmapIndex(), 3);
  EXPECT_EQ(copy->LightmapScaleOffset().z, 0.25f);
}

}  // namespace
}  // namespace vex
