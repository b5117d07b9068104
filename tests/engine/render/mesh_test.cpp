/*
 * Checks mesh data from construction through merging to its use by objects in a scene. One small
 * quad with known corners feeds several tests, so that bounds, normals, merged indices and world
 * boxes can be worked out by hand. Vertices are set before normals and triangles, because those
 * are checked against the vertex count. The tests that attach meshes to objects need a Runtime;
 * the plain mesh and combiner tests do not.
 */
#include "engine/render/mesh.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/render/mesh_filter.hpp"
#include "engine/render/renderer.hpp"
#include "engine/runtime/runtime.hpp"

namespace vex {
namespace {

// A unit quad in the xy plane: four vertices, two triangles.
std::shared_ptr<Mesh> Quad(const char* name = "quad") {
  auto mesh = std::make_shared<Mesh>(name);
  const std::vector<Vector3> vertices{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
  // The order fixes the facing: the edges (0,1,0) and (1,1,0) leaving vertex 0 have the cross
  // product (0,0,-1), so the quad faces -z.
  const std::vector<int> triangles{0, 1, 2, 0, 2, 3};
  mesh->SetVertices(vertices);
  mesh->SetTriangles(triangles);
  return mesh;
}

TEST(RenderMesh, NormalsAndBoundsAreWorkedOut) {
  auto quad = Quad();
  EXPECT_EQ(quad->GetBounds().Size(), (Vector3{1, 1, 0}));
  EXPECT_EQ(quad->GetBounds().center, (Vector3{0.5f, 0.5f, 0}));
  quad->RecalculateNormals();
  ASSERT_EQ(quad->Normals().size(), 4u);
  for (const Vector3& normal : quad->Normals()) EXPECT_EQ(normal, Vector3::Back()) << "faces -z";
}

TEST(RenderMesh, EditsThatDoNotFitAreRefused) {
  auto quad = Quad();
  const std::vector<Vector3> twoNormals{{0, 0, -1}, {0, 0, -1}};
  // Two normals for four vertices are rejected as a whole; nothing is padded or partly stored.
  quad->SetNormals(twoNormals);
  EXPECT_TRUE(quad->Normals().empty());
  // Index 4 is one past the last vertex, 3. This list and the two-index one, which is no whole
  // triangle, both leave the six indices from Quad() in place. A submesh that does not exist reads
  // as empty.
  const std::vector<int> pastTheEnd{0, 1, 4};
  quad->SetTriangles(pastTheEnd);
  const std::vector<int> notWhole{0, 1};
  quad->SetTriangles(notWhole);
  EXPECT_EQ(quad->IndexCount(), 6) << "the old triangles stay";
  EXPECT_TRUE(quad->GetTriangles(5).empty());
}

TEST(RenderMesh, ADynamicRebuildReusesItsStorage) {
  Mesh marks("tyre marks");
  marks.MarkDynamic();
  std::vector<Vector3> vertices(400, Vector3{1, 0, 2});
  std::vector<Vector3> normals(400, Vector3::Up());
  std::vector<Vector4> tangents(400, Vector4{1, 0, 0, -1});
  std::vector<Color> colors(400, Color{0, 0, 0, 0.5f});
  std::vector<Vector2> uv(400);
  std::vector<int> triangles(600, 0);
  const Vector3* storage = nullptr;
  // Clear must empty the mesh without giving up its allocation, or the address noted in frame 0
  // could change later. The 600 zero indices are accepted because vertex 0 exists and 600 divides
  // by 3.
  for (int frame = 0; frame < 3; ++frame) {
    marks.Clear();
    marks.SetVertices(vertices);
    marks.SetNormals(normals);
    marks.SetTangents(tangents);
    marks.SetTriangles(triangles);
    marks.SetColors(colors);
    marks.SetUv(uv);
    if (frame == 0) storage = marks.Vertices().data();
  }
  EXPECT_EQ(marks.Vertices().data(), storage) << "no new storage after the first frame";
  EXPECT_EQ(marks.VertexCount(), 400);
  EXPECT_FLOAT_EQ(marks.Colors()[7].a, 0.5f);
  EXPECT_TRUE(marks.IsDynamic());
}

TEST(RenderMeshCombiner, KeepsVertexCountsAndSubMeshes) {
  auto a = Quad("a");
  auto b = Quad("b");
  const std::vector<CombineInstance> parts{
      {a, 0, Matrix4x4::Translate({10, 0, 0})},
      {b, 0, Matrix4x4::TRS({0, 0, 5}, Quaternion::Euler(0, 90, 0), {2, 2, 2})}};
  Mesh merged("merged");
  // By default the parts join into one submesh with their matrices applied. Vertex 2, (1,1,0),
  // moves by 10 to (11,1,0), and the second part's first index, 0, becomes 4 because four vertices
  // precede it.
  MeshCombiner::Combine(merged, parts);
  EXPECT_EQ(merged.VertexCount(), 8);
  EXPECT_EQ(merged.SubMeshCount(), 1);
  EXPECT_EQ(merged.IndexCount(), 12);
  EXPECT_EQ(merged.Vertices()[2], (Vector3{11, 1, 0})) << "moved by its matrix";
  EXPECT_EQ(merged.GetTriangles()[6], 4u)
      << "the second part's indices follow the first's vertices";
  EXPECT_EQ(merged.GetIndexFormat(), IndexFormat::UInt16);

  Mesh separate("separate");
  // The two false arguments keep one submesh per part and leave the matrices out, so vertex 6,
  // which is the second part's vertex 2, stays at (1,1,0).
  MeshCombiner::Combine(separate, parts, false, false);
  EXPECT_EQ(separate.SubMeshCount(), 2);
  EXPECT_EQ(separate.GetTriangles(1).size(), 6u);
  EXPECT_EQ(separate.Vertices()[6], (Vector3{1, 1, 0})) << "matrices not applied";
}

TEST(RenderMeshCombiner, LargeResultsUse32BitIndices) {
  auto strip = std::make_shared<Mesh>("strip");
  std::vector<Vector3> vertices(40000);
  for (std::size_t i = 0; i < vertices.size(); ++i) vertices[i] = {static_cast<float>(i), 0, 0};
  strip->SetVertices(vertices);
  const std::vector<int> triangle{0, 39999, 1};
  strip->SetTriangles(triangle);
  // Each part alone fits 16-bit indices, but 80000 vertices exceed the 65536 that such indices can
  // address. The second part's index 39999 becomes 39999 + 40000 = 79999, which is why going back
  // to UInt16 is refused below.
  const std::vector<CombineInstance> parts{{strip}, {strip, 0, Matrix4x4::Translate({0, 1, 0})}};
  Mesh merged;
  MeshCombiner::Combine(merged, parts);
  EXPECT_EQ(merged.VertexCount(), 80000);
  EXPECT_EQ(merged.GetIndexFormat(), IndexFormat::UInt32);
  EXPECT_EQ(merged.GetTriangles()[4], 79999u);
  merged.SetIndexFormat(IndexFormat::UInt16);
  EXPECT_EQ(merged.GetIndexFormat(), IndexFormat::UInt32) << "16 bits cannot reach them";
}

TEST(RenderRenderer, WorldBoundsFollowThePoseEvenOfAnUnplacedTemplate) {
  Runtime runtime;
  GameObject* wheel = GameObject::Create("wheel template");
  wheel->SetActive(false);
  wheel->AddComponent<MeshFilter>()->SetSharedMesh(Quad());
  auto* renderer = wheel->AddComponent<MeshRenderer>();
  wheel->GetTransform().SetPosition({0, 0, 10});
  wheel->GetTransform().SetLocalScale({2, 2, 2});
  // The object is inactive and still has bounds. The quad has a corner at its origin, so scale 2
  // spans 0 to 2 in x and y, at z 10.
  Bounds bounds = renderer->GetBounds();
  EXPECT_EQ(bounds.Min(), (Vector3{0, 0, 10}));
  EXPECT_EQ(bounds.Max(), (Vector3{2, 2, 10}));
  // A quarter turn about z takes (x, y) to (-y, x), so the box now spans -2 to 0 in x and 0 to 2
  // in y. The bounds are asked for again because the local variable is a copy.
  wheel->GetTransform().SetEulerAngles({0, 0, 90});
  bounds = renderer->GetBounds();
  EXPECT_NEAR(bounds.Min().x, -2.f, 1e-4f);
  EXPECT_NEAR(bounds.Max().y, 2.f, 1e-4f);

  auto* trail = GameObject::Create("exhaust")->AddComponent<TrailRenderer>();
  EXPECT_EQ(trail->Kind(), RendererKind::Trail);
  EXPECT_EQ(renderer->Kind(), RendererKind::Mesh);
}

TEST(RenderMeshFilter, AnOwnMeshIsMadeOnFirstUse) {
  Runtime runtime;
  auto shared = Quad("body");
  auto* a = GameObject::Create("a")->AddComponent<MeshFilter>();
  auto* b = GameObject::Create("b")->AddComponent<MeshFilter>();
  a->SetSharedMesh(shared);
  b->SetSharedMesh(shared);
  // The first GetMesh() call swaps a copy into this filter alone and later calls return it, so
  // edits reach neither the shared mesh nor the other filter.
  const std::shared_ptr<Mesh> own = a->GetMesh();
  EXPECT_NE(own, shared);
  EXPECT_EQ(own->Name(), "body Instance");
  EXPECT_EQ(a->GetMesh(), own);
  const std::vector<Vector3> dented{{0, 0, 0.2f}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
  own->SetVertices(dented);
  EXPECT_EQ(shared->Vertices()[0], (Vector3{0, 0, 0})) << "the dent stays on this car";
  EXPECT_EQ(b->SharedMesh(), shared);
}

}  // namespace
}  // namespace vex
