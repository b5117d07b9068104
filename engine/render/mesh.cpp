/*
 * Stores triangle geometry and checks each edit against the vertices already present, so vertices
 * go in first, then the per-vertex arrays and triangles. Edits that are accepted end in Touch,
 * which raises the version that tells users of the mesh to refresh what they derived from it.
 * MeshCombiner builds on the same setters: it gathers all parts in local arrays, then writes them
 * to the target in that order.
 */
#include "engine/render/mesh.hpp"

#include <algorithm>
#include <type_traits>

#include "engine/core/log.hpp"

namespace vex {
namespace {

// One shared empty list, so that GetTriangles can return a reference even for a sub-mesh that does
// not exist.
const std::vector<std::uint32_t>& NoIndices() {
  static const std::vector<std::uint32_t> none;
  return none;
}

}  // namespace

void Mesh::SetIndexFormat(IndexFormat format) {
  // The limit itself is allowed: 65535 vertices may go back to 16-bit indices, 65536 may not.
  if (format == IndexFormat::UInt16 && VertexCount() > kMaxUInt16Vertices) {
    Log::Warning("Mesh {}: {} vertices need 32-bit indices; keeping them", name_, VertexCount());
    return;
  }
  indexFormat_ = format;
  Touch();
}

// The index format, name and flags stay, so a mesh that was switched to 32-bit indices remains so
// after clearing.
void Mesh::Clear() {
  vertices_.clear();
  normals_.clear();
  tangents_.clear();
  colors_.clear();
  uv_.clear();
  uv2_.clear();
  // Emptying the lists before the resize lets the first sub-mesh keep its storage; the lists after
  // it are dropped.
  for (auto& indices : subMeshes_) indices.clear();
  subMeshes_.resize(1);
  bounds_ = {};
  Touch();
}

void Mesh::Reserve(std::size_t vertices, std::size_t indices) {
  vertices_.reserve(vertices);
  normals_.reserve(vertices);
  tangents_.reserve(vertices);
  colors_.reserve(vertices);
  uv_.reserve(vertices);
  uv2_.reserve(vertices);
  // front() relies on there being at least one sub-mesh, which Clear and SetSubMeshCount both
  // maintain.
  subMeshes_.front().reserve(indices);
}

// Only the vertices change here. Normals, other arrays and triangles are not checked again, so a
// caller that changes the vertex count clears the mesh first and sets them afterwards.
void Mesh::SetVertices(std::span<const Vector3> vertices) {
  if (vertices.size() > static_cast<std::size_t>(kMaxUInt16Vertices) &&
      indexFormat_ == IndexFormat::UInt16) {
    Log::Info("Mesh {}: {} vertices, switching to 32-bit indices", name_, vertices.size());
    indexFormat_ = IndexFormat::UInt32;
  }
  vertices_.assign(vertices.begin(), vertices.end());
  Touch();
}

// An empty span passes the check and removes the array, which is how an optional array is dropped.
// Otherwise the sizes must be equal: 3 normals for 4 vertices are refused and the old normals
// stay.
template <class T>
bool Mesh::SetPerVertex(std::vector<T>& target, std::span<const T> values, const char* what) {
  if (!values.empty() && values.size() != vertices_.size()) {
    Log::Warning("Mesh {}: {} {} for {} vertices refused", name_, values.size(), what,
                 vertices_.size());
    return false;
  }
  target.assign(values.begin(), values.end());
  Touch();
  return true;
}

void Mesh::SetNormals(std::span<const Vector3> normals) {
  SetPerVertex(normals_, normals, "normals");
}
void Mesh::SetTangents(std::span<const Vector4> tangents) {
  SetPerVertex(tangents_, tangents, "tangents");
}
void Mesh::SetColors(std::span<const Color> colors) {
  SetPerVertex(colors_, colors, "colours");
}
void Mesh::SetUv(std::span<const Vector2> uv) {
  SetPerVertex(uv_, uv, "UVs");
}
void Mesh::SetUv2(std::span<const Vector2> uv) {
  SetPerVertex(uv2_, uv, "UVs");
}

// A count of 0 or less becomes 1. Shrinking discards the last index lists; growing adds empty
// ones.
void Mesh::SetSubMeshCount(int count) {
  subMeshes_.resize(static_cast<std::size_t>(std::max(count, 1)));
  Touch();
}

const std::vector<std::uint32_t>& Mesh::GetTriangles(int subMesh) const {
  if (subMesh < 0 || subMesh >= SubMeshCount()) return NoIndices();
  return subMeshes_[subMesh];
}

// Both checks run before anything is changed, so a refused call leaves the old triangles in place.
// With 4 vertices, 0 1 2 is accepted, 0 1 4 is refused for its index and 0 1 2 3 for its length.
template <class Index>
void Mesh::SetIndices(std::span<const Index> triangles, int subMesh, bool calculateBounds) {
  if (subMesh < 0 || triangles.size() % 3 != 0) {
    Log::Warning("Mesh {}: {} indices for sub-mesh {} refused (whole triangles only)", name_,
                 triangles.size(), subMesh);
    return;
  }
  const auto outside = std::find_if(triangles.begin(), triangles.end(), [this](Index index) {
    // Only signed index types can be negative, so the test is compiled for those alone.
    if constexpr (std::is_signed_v<Index>) {
      if (index < 0) return true;
    }
    return static_cast<std::size_t>(index) >= vertices_.size();
  });
  if (outside != triangles.end()) {
    Log::Warning("Mesh {}: index {} is past the {} vertices; triangles refused", name_,
                 static_cast<long long>(*outside), vertices_.size());
    return;
  }
  // Setting sub-mesh 3 of a mesh that has one gives it four, with 1 and 2 empty. The resize must
  // come before the reference below is taken, as it may move the lists.
  if (subMesh >= SubMeshCount()) subMeshes_.resize(subMesh + 1);
  auto& indices = subMeshes_[subMesh];
  indices.resize(triangles.size());
  std::transform(triangles.begin(), triangles.end(), indices.begin(),
                 [](Index index) { return static_cast<std::uint32_t>(index); });
  // RecalculateBounds raises the version as well, so one call can raise it by two; compare
  // versions for being different, not for the number of edits.
  if (calculateBounds) RecalculateBounds();
  Touch();
}

void Mesh::SetTriangles(std::span<const int> triangles, int subMesh, bool calculateBounds) {
  SetIndices(triangles, subMesh, calculateBounds);
}

void Mesh::SetTriangles(std::span<const std::uint32_t> triangles, int subMesh,
                        bool calculateBounds) {
  SetIndices(triangles, subMesh, calculateBounds);
}

std::vector<std::uint32_t> Mesh::AllTriangles() const {
  std::vector<std::uint32_t> all;
  all.reserve(static_cast<std::size_t>(IndexCount()));
  for (const auto& indices : subMeshes_) all.insert(all.end(), indices.begin(), indices.end());
  return all;
}

int Mesh::IndexCount() const {
  std::size_t count = 0;
  for (const auto& indices : subMeshes_) count += indices.size();
  return static_cast<int>(count);
}

void Mesh::SetBounds(const Bounds& bounds) {
  bounds_ = bounds;
  Touch();
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = {};
  } else {
    // Starting from a real vertex rather than from zero keeps the box from stretching to the
    // origin when the mesh lies far from it.
    Vector3 min = vertices_.front();
    Vector3 max = vertices_.front();
    for (const Vector3& v : vertices_) {
      min = Vector3::Min(min, v);
      max = Vector3::Max(max, v);
    }
    bounds_ = Bounds::FromMinMax(min, max);
  }
  Touch();
}

// The cross products are added unnormalised. Their length is twice the triangle's area, so large
// triangles pull a shared vertex's normal more than small ones. Normalising waits until every
// sub-mesh is summed, which also smooths across sub-mesh borders.
void Mesh::RecalculateNormals() {
  normals_.assign(vertices_.size(), Vector3::Zero());
  for (const auto& indices : subMeshes_) {
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
      // Clockwise triangles face the viewer in this left-handed world.
      const Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
      normals_[a] += face;
      normals_[b] += face;
      normals_[c] += face;
    }
  }
  for (Vector3& normal : normals_) normal = normal.Normalized();
  Touch();
}

// The target is not touched until all parts have been read, so it may itself be one of the parts.
void MeshCombiner::Combine(Mesh& into, std::span<const CombineInstance> parts, bool mergeSubMeshes,
                           bool useMatrices) {
  std::size_t vertexTotal = 0;
  for (const CombineInstance& part : parts) {
    if (part.mesh) vertexTotal += part.mesh->Vertices().size();
  }
  std::vector<Vector3> vertices, normals;
  std::vector<Vector4> tangents;
  std::vector<Color> colors;
  std::vector<Vector2> uv, uv2;
  // Merging starts with the one list that all parts share; otherwise the loop adds a list per
  // part.
  std::vector<std::vector<std::uint32_t>> subMeshes(mergeSubMeshes ? 1 : 0);
  vertices.reserve(vertexTotal);

  // An array is kept only when every part has it.
  bool allNormals = true, allTangents = true, allColors = true, allUv = true, allUv2 = true;
  for (const CombineInstance& part : parts) {
    if (!part.mesh) continue;
    const Mesh& mesh = *part.mesh;
    // A part without vertices has nothing to lack, so it does not cost the others their arrays.
    const bool has = mesh.VertexCount() > 0;
    allNormals &= !has || mesh.Normals().size() == mesh.Vertices().size();
    allTangents &= !has || mesh.Tangents().size() == mesh.Vertices().size();
    allColors &= !has || mesh.Colors().size() == mesh.Vertices().size();
    allUv &= !has || mesh.Uv().size() == mesh.Vertices().size();
    allUv2 &= !has || mesh.Uv2().size() == mesh.Vertices().size();
  }

  for (const CombineInstance& part : parts) {
    if (!part.mesh || part.subMeshIndex < 0 || part.subMeshIndex >= part.mesh->SubMeshCount()) {
      Log::Warning("Mesh combine: a part without a mesh or with a missing sub-mesh is skipped");
      continue;
    }
    const Mesh& mesh = *part.mesh;
    // Indices are shifted by the vertices already gathered: after a part of 4 vertices, index 2 of
    // the next part becomes 6. All of a mesh's vertices are copied, even those its chosen sub-mesh
    // does not use, so this one offset is enough.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    // The inverse transpose keeps normals at right angles to a surface scaled unevenly. Doubling x
    // turns the surface direction (1, 1, 0) into (2, 1, 0) and the normal (1, -1, 0) into (0.5,
    // -1, 0), still perpendicular. Tangents lie in the surface and take the plain matrix.
    const Matrix4x4 normalMatrix = part.transform.Inverse().Transpose();
    for (std::size_t i = 0; i < mesh.Vertices().size(); ++i) {
      vertices.push_back(useMatrices ? part.transform.MultiplyPoint3x4(mesh.Vertices()[i])
                                     : mesh.Vertices()[i]);
      if (allNormals) {
        const Vector3 n = mesh.Normals()[i];
        normals.push_back(useMatrices ? normalMatrix.MultiplyVector(n).Normalized() : n);
      }
      if (allTangents) {
        const Vector4 t = mesh.Tangents()[i];
        const Vector3 turned =
            useMatrices ? part.transform.MultiplyVector(Vector3(t)).Normalized() : Vector3(t);
        tangents.push_back(Vector4{turned.x, turned.y, turned.z, t.w});
      }
      if (allColors) colors.push_back(mesh.Colors()[i]);
      if (allUv) uv.push_back(mesh.Uv()[i]);
      if (allUv2) uv2.push_back(mesh.Uv2()[i]);
    }
    // Skipped parts get no sub-mesh: if the second of three is skipped, the third becomes sub-mesh
    // 1.
    if (!mergeSubMeshes) subMeshes.emplace_back();
    auto& indices = subMeshes.back();
    for (const std::uint32_t index : mesh.GetTriangles(part.subMeshIndex))
      indices.push_back(base + index);
  }

  into.Clear();
  into.SetVertices(vertices);
  into.SetNormals(allNormals ? std::span<const Vector3>(normals) : std::span<const Vector3>());
  into.SetTangents(allTangents ? std::span<const Vector4>(tangents) : std::span<const Vector4>());
  into.SetColors(allColors ? std::span<const Color>(colors) : std::span<const Color>());
  into.SetUv(allUv ? std::span<const Vector2>(uv) : std::span<const Vector2>());
  into.SetUv2(allUv2 ? std::span<const Vector2>(uv2) : std::span<const Vector2>());
  into.SetSubMeshCount(static_cast<int>(subMeshes.size()));
  for (std::size_t s = 0; s < subMeshes.size(); ++s) {
    // Bounds are left out here and worked out once at the end.
    into.SetTriangles(std::span<const std::uint32_t>(subMeshes[s]), static_cast<int>(s), false);
  }
  into.RecalculateBounds();
}

}  // namespace vex
