/*
 * Flattens the colliders of all loaded scenes into one world-space triangle list. Collect picks
 * the colliders and hands each to a GeometryWriter, which appends to the vertex and index arrays
 * of the result. Each shape offsets its indices by the vertices already present, so shapes can be
 * added in any order, but the winding of every triangle has to be kept because it tells which side
 * faces up.
 */
#include "engine/physics/navigation/nav_mesh_geometry.hpp"

#include <array>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/layer_mask.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "engine/physics/terrain_collider.hpp"

namespace vex {
namespace {

class GeometryWriter {
 public:
  explicit GeometryWriter(NavMeshGeometry& out) : out_(out) {}

  int Vertex(const Vector3& v) {
    out_.vertices.insert(out_.vertices.end(), {v.x, v.y, v.z});
    // Three floats make a vertex, so after the first insertion this gives 3 / 3 - 1 = 0.
    return static_cast<int>(out_.vertices.size() / 3 - 1);
  }
  void Triangle(int a, int b, int c) { out_.triangles.insert(out_.triangles.end(), {a, b, c}); }

  // A box (in `transform`'s local space) as twelve outward-facing triangles.
  void Box(const Transform& transform, const Vector3& center, const Vector3& size) {
    const Vector3 h = size * 0.5f;
    std::array<Vector3, 8> corners;
    for (int i = 0; i < 8; ++i) {
      corners[i] = transform.TransformPoint(
          center + Vector3{i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z});
    }
    Corners(corners);
  }

  // A world-space box.
  void Box(const Bounds& bounds) {
    const Vector3 min = bounds.Min();
    const Vector3 max = bounds.Max();
    std::array<Vector3, 8> corners;
    for (int i = 0; i < 8; ++i) {
      corners[i] = {i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z};
    }
    Corners(corners);
  }

  void Mesh(const Transform& transform, const CollisionMesh& mesh) {
    // Must be read before any vertex is added, since the mesh's own indices count from 0.
    const int base = static_cast<int>(out_.vertices.size() / 3);
    for (const Vector3& v : mesh.vertices) Vertex(transform.TransformPoint(v));
    // Testing i + 2 leaves out an incomplete last triple: 7 indices give two triangles.
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
      Triangle(base + mesh.triangles[i], base + mesh.triangles[i + 1],
               base + mesh.triangles[i + 2]);
    }
  }

  void Terrain(const Transform& transform, const TerrainData& data) {
    const int n = data.GetHeightmapResolution();
    const Vector3& size = data.GetSize();
    const int base = static_cast<int>(out_.vertices.size() / 3);
    for (int z = 0; z < n; ++z) {
      for (int x = 0; x < n; ++x) {
        // n samples span n - 1 cells, so the last one lands on the far edge: with n = 5 and size.x
        // = 100 the columns lie 25 apart, from 0 to 100. Only the transform's position is applied,
        // not its rotation or scale.
        const Vector3 local{size.x * x / static_cast<float>(n - 1), data.GetHeight(x, z),
                            size.z * z / static_cast<float>(n - 1)};
        Vertex(transform.GetPosition() + local);
      }
    }
    // The same split as the terrain collider: from (x, z) to (x+1, z+1).
    for (int z = 0; z + 1 < n; ++z) {
      for (int x = 0; x + 1 < n; ++x) {
        // Relies on the vertices having been written row by row along x.
        const int i00 = base + z * n + x;
        const int i10 = i00 + 1;
        const int i01 = i00 + n;
        const int i11 = i01 + 1;
        Triangle(i00, i01, i11);
        Triangle(i00, i11, i10);
      }
    }
  }

 private:
  // Corner i has x, y, z at the high side where bits 0, 1, 2 of i are set. Each face gives two
  // triangles whose (b - a) × (c - a) points out of the box.
  void Corners(const std::array<Vector3, 8>& corners) {
    std::array<int, 8> c{};
    for (int i = 0; i < 8; ++i) c[i] = Vertex(corners[i]);
    // In the first face, 0 to 4 runs along +z and 0 to 6 along +y and +z; their cross product
    // points to -x, out of the low-x side.
    const int faces[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4},
                             {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
    for (const auto& f : faces) {
      Triangle(c[f[0]], c[f[1]], c[f[2]]);
      Triangle(c[f[0]], c[f[2]], c[f[3]]);
    }
  }

  NavMeshGeometry& out_;
};

}  // namespace

NavMeshGeometry NavMeshGeometry::Collect(std::uint32_t layerMask) {
  NavMeshGeometry geometry;
  GeometryWriter writer(geometry);
  for (Scene* scene : Scene::Loaded()) {
    for (std::size_t r = 0; r < scene->RootCount(); ++r) {
      for (Collider* collider : scene->GetRoot(r)->GetComponentsInChildren<Collider>()) {
        // A collider with a rigidbody can move after the bake, so it is left out.
        if (!collider->IsInWorld() || collider->IsTrigger() || collider->GetAttachedRigidbody() ||
            !LayerMask::Contains(layerMask, collider->GetLayer())) {
          continue;
        }
        const Transform& transform = collider->GetTransform();
        // A mesh or terrain collider without data fails its own branch and ends in the last one,
        // as its bounds.
        if (auto* box = dynamic_cast<BoxCollider*>(collider)) {
          writer.Box(transform, box->GetCenter(), box->GetSize());
        } else if (auto* mesh = dynamic_cast<MeshCollider*>(collider);
                   mesh && mesh->GetSharedMesh()) {
          writer.Mesh(transform, *mesh->GetSharedMesh());
        } else if (auto* terrain = dynamic_cast<TerrainCollider*>(collider);
                   terrain && terrain->GetTerrainData()) {
          writer.Terrain(transform, *terrain->GetTerrainData());
        } else {
          writer.Box(collider->GetBounds());
        }
      }
    }
  }
  return geometry;
}

}  // namespace vex
