/*
 * Builds each shape in a table and holds it to the same geometric rules: bounds of the requested
 * size centred on the origin, unit normals, texture coordinates within 0 to 1, and triangles wound
 * to face outward. Two further tests count vertices and indices exactly, to pin how a box is cut
 * into cells and how side and cell counts that are too small get raised.
 */
#include "engine/render/primitive_meshes.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace vex {
namespace {

struct ShapeCase {
  std::string name;
  // A factory, not a finished mesh, so each shape is built inside the loop under its own trace
  // name.
  std::function<std::shared_ptr<Mesh>()> make;
  Vector3 size;  // of the bounds
};

// Every shape is closed round the origin (the plane aside), so an outward triangle's face
// normal points away from the centre and agrees with its vertices' normals.
TEST(PrimitiveMeshes, ShapesHaveTheirSizeUnitNormalsUvsAndOutwardTriangles) {
  const ShapeCase cases[] = {
      {"box",
       [] {
         return PrimitiveMeshes::Box({2, 1, 4});
       },
       {2, 1, 4}},
      {"box in cells",
       [] {
         return PrimitiveMeshes::Box({1.8f, 0.6f, 4.2f}, 0.1f);
       },
       {1.8f, 0.6f, 4.2f}},
      {"plane",
       [] {
         return PrimitiveMeshes::Plane({10, 20}, 4);
       },
       {10, 0, 20}},
      {"cylinder", [] { return PrimitiveMeshes::Cylinder(0.5f, 3, 12); }, {1, 3, 1}},
      {"sphere", [] { return PrimitiveMeshes::Sphere(2, 16, 8); }, {4, 4, 4}},
      {"wheel", [] { return PrimitiveMeshes::Wheel(0.35f, 0.25f, 16); }, {0.25f, 0.7f, 0.7f}},
  };
  for (const ShapeCase& shape : cases) {
    SCOPED_TRACE(shape.name);
    const auto mesh = shape.make();
    // These three end the test at once: the loops below would pass on an empty mesh, and they
    // index the normals by vertex number.
    ASSERT_GT(mesh->IndexCount(), 0);
    ASSERT_EQ(mesh->Normals().size(), mesh->Vertices().size());
    ASSERT_EQ(mesh->Uv().size(), mesh->Vertices().size());
    const Vector3 size = mesh->GetBounds().Size();
    // Round shapes can reach their full diameter on both cross axes because 12 and 16 sides divide
    // by four; a ring of ten would come out narrower along one of them.
    EXPECT_NEAR(size.x, shape.size.x, 1e-4f);
    EXPECT_NEAR(size.y, shape.size.y, 1e-4f);
    EXPECT_NEAR(size.z, shape.size.z, 1e-4f);
    EXPECT_EQ(mesh->GetBounds().center, Vector3::Zero());
    for (const Vector3& normal : mesh->Normals()) EXPECT_NEAR(normal.Magnitude(), 1, 1e-4f);
    for (const Vector2& uv : mesh->Uv()) {
      EXPECT_TRUE(uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1) << uv.x << "," << uv.y;
    }
    const auto& v = mesh->Vertices();
    const auto& n = mesh->Normals();
    const auto triangles = mesh->AllTriangles();
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
      const auto a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
      // The length of the cross product is twice the triangle's area, so zero means a collapsed
      // triangle. Its direction follows the winding, which must agree with the stored normals.
      const Vector3 face = Vector3::Cross(v[b] - v[a], v[c] - v[a]);
      ASSERT_GT(face.Magnitude(), 0) << "degenerate triangle " << i / 3;
      EXPECT_GT(Vector3::Dot(face, n[a] + n[b] + n[c]), 0) << "triangle " << i / 3;
      const Vector3 centroid = (v[a] + v[b] + v[c]) * (1.0f / 3);
      // The plane passes through the origin, so its centroids are at right angles to the face
      // normal and the outward test would give 0.
      if (shape.name == "plane") {
        EXPECT_GT(face.y, 0) << "the plane faces up";
      } else {
        EXPECT_GT(Vector3::Dot(face, centroid), 0) << "triangle " << i / 3 << " faces in";
      }
    }
  }
}

// 18 × 6 × 42 cells: each face has its own grid of (cells + 1)² vertices.
TEST(PrimitiveMeshes, ABoxInCellsCutsEveryFaceIntoItsGrid) {
  const auto mesh = PrimitiveMeshes::Box({1.8f, 0.6f, 4.2f}, 0.1f);
  // By pairs of opposite faces this is 602 + 1634 + 266 = 2502 vertices.
  EXPECT_EQ(mesh->VertexCount(), 2 * (43 * 7) + 2 * (19 * 43) + 2 * (19 * 7));
  // Two triangles per cell take six indices: 12 * (252 + 756 + 108) = 13392.
  EXPECT_EQ(mesh->IndexCount(), 6 * 2 * (42 * 6 + 18 * 42 + 18 * 6));
}

TEST(PrimitiveMeshes, WheelKeepsTreadAndSidesApartAndTooFewSidesAreRaised) {
  const auto wheel = PrimitiveMeshes::Wheel(0.3f, 0.2f, 2);
  // A missing submesh would read as empty and let the loop over the side faces pass without
  // checking anything.
  ASSERT_EQ(wheel->SubMeshCount(), 2);
  // Three sides at least: six side triangles, three per cap.
  EXPECT_EQ(wheel->GetTriangles(0).size(), 6u * 3);
  EXPECT_EQ(wheel->GetTriangles(1).size(), 6u * 3);
  for (const auto index : wheel->GetTriangles(1)) {
    EXPECT_NEAR(std::abs(wheel->Normals()[index].x), 1, 1e-6f) << "side faces look along the axle";
  }
  EXPECT_EQ(PrimitiveMeshes::Plane({1, 1}, 0)->IndexCount(), 6) << "one quad at least";
}

}  // namespace
}  // namespace vex
