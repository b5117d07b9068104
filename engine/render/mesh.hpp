#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/bounds.hpp"
#include "engine/math/color.hpp"
#include "engine/math/matrix4x4.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/math/vector4.hpp"

namespace vex {

enum class IndexFormat { UInt16, UInt32 };

// Geometry: vertices with optional normals, tangents, colours and two UV sets, and one index
// list (triangles) per sub-mesh, each drawn with the renderer's material of the same slot.
// Per-vertex arrays must match the vertex count and indices must name existing vertices: an
// edit that does not fits is refused with a log line and leaves the mesh as it was. Setting an
// array reuses the mesh's storage, so a dynamic mesh rebuilt every frame (clear, vertices,
// normals, tangents, triangles, colours, UVs) allocates nothing once it has reached its size.
class Mesh {
 public:
  static constexpr int kMaxUInt16Vertices = 65535;

  Mesh() = default;
  explicit Mesh(std::string name) : name_(std::move(name)) {}
  Mesh(const Mesh&) = default;
  Mesh& operator=(const Mesh&) = default;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // Whether the game may read the arrays back (imported meshes may not be).
  bool IsReadable() const { return readable_; }
  void SetReadable(bool readable) { readable_ = readable; }
  // A hint that the mesh changes often (tyre marks, deformed bodies).
  void MarkDynamic() { dynamic_ = true; }
  bool IsDynamic() const { return dynamic_; }
  IndexFormat GetIndexFormat() const { return indexFormat_; }
  // 16-bit indices are refused while the mesh has more vertices than they reach.
  void SetIndexFormat(IndexFormat format);

  // Empties every array and sub-mesh (the arrays keep their storage).
  void Clear();
  // Room for `vertices` in every per-vertex array and `indices` in the first sub-mesh, so that a
  // mesh rebuilt every frame up to that size allocates nothing.
  void Reserve(std::size_t vertices, std::size_t indices);

  int VertexCount() const { return static_cast<int>(vertices_.size()); }
  const std::vector<Vector3>& Vertices() const { return vertices_; }
  // More vertices than 16-bit indices reach switches the mesh to 32-bit indices (logged).
  void SetVertices(std::span<const Vector3> vertices);
  const std::vector<Vector3>& Normals() const { return normals_; }
  void SetNormals(std::span<const Vector3> normals);
  const std::vector<Vector4>& Tangents() const { return tangents_; }
  void SetTangents(std::span<const Vector4> tangents);
  const std::vector<Color>& Colors() const { return colors_; }
  void SetColors(std::span<const Color> colors);
  const std::vector<Vector2>& Uv() const { return uv_; }
  void SetUv(std::span<const Vector2> uv);
  const std::vector<Vector2>& Uv2() const { return uv2_; }
  void SetUv2(std::span<const Vector2> uv);

  int SubMeshCount() const { return static_cast<int>(subMeshes_.size()); }
  void SetSubMeshCount(int count);
  const std::vector<std::uint32_t>& GetTriangles(int subMesh = 0) const;
  // Sets the index list of a sub-mesh (adding sub-meshes up to it); with `calculateBounds` the
  // bounds are worked out again.
  void SetTriangles(std::span<const int> triangles, int subMesh = 0, bool calculateBounds = true);
  void SetTriangles(std::span<const std::uint32_t> triangles, int subMesh = 0,
                    bool calculateBounds = true);
  // Every sub-mesh's indices, one after the other.
  std::vector<std::uint32_t> AllTriangles() const;
  int IndexCount() const;

  const Bounds& GetBounds() const { return bounds_; }
  void SetBounds(const Bounds& bounds);
  void RecalculateBounds();
  // Smooth normals: each vertex gets the normalised sum of its triangles' face normals.
  void RecalculateNormals();

  // Counts every change, so that renderers can cache their world bounds.
  std::uint64_t Version() const { return version_; }

 private:
  template <class T>
  bool SetPerVertex(std::vector<T>& target, std::span<const T> values, const char* what);
  template <class Index>
  void SetIndices(std::span<const Index> triangles, int subMesh, bool calculateBounds);
  void Touch() { ++version_; }

  std::string name_;
  bool readable_ = true;
  bool dynamic_ = false;
  IndexFormat indexFormat_ = IndexFormat::UInt16;
  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Vector4> tangents_;
  std::vector<Color> colors_;
  std::vector<Vector2> uv_;
  std::vector<Vector2> uv2_;
  std::vector<std::vector<std::uint32_t>> subMeshes_{1};
  Bounds bounds_;
  std::uint64_t version_ = 0;
};

// One part of a combined mesh: a mesh (one of its sub-meshes) placed by a matrix.
struct CombineInstance {
  std::shared_ptr<const Mesh> mesh;
  int subMeshIndex = 0;
  Matrix4x4 transform = Matrix4x4::Identity();
};

// Merges many meshes into one, so a scene draws a few large meshes instead of many small ones.
class MeshCombiner {
 public:
  // With `mergeSubMeshes` everything goes into one sub-mesh, else each part keeps a sub-mesh of
  // its own; with `useMatrices` the parts are moved by their matrices. Above 65535 vertices
  // the result uses 32-bit indices. Parts without a mesh, or naming a sub-mesh the mesh does
  // not have, are skipped with a log line.
  static void Combine(Mesh& into, std::span<const CombineInstance> parts,
                      bool mergeSubMeshes = true, bool useMatrices = true);
};

}  // namespace vex
