/*
 * Collects tyre mark sections in a fixed ring and turns them into mesh quads. AddMark writes a
 * section and sets dirty_, and LateUpdate rebuilds the whole mesh from the ring if that flag is
 * set. sectionCount_ keeps counting past the ring's size, so an index names a section and its
 * remainder by maxSections names the slot. maxSections must therefore stay as Awake left it.
 */
#include "game/race/presentation/tyre_mark_mesh.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_filter.hpp"

namespace vex {

void TyreMarkMesh::Awake() {
  SceneSingleton<TyreMarkMesh>::Awake();
  // At least one slot, since slot numbers are taken modulo maxSections and 0 would divide by zero.
  maxSections = std::max(1, maxSections);
  ring_.assign(static_cast<std::size_t>(maxSections), TyreMarkSection{});
  MeshFilter* filter = GetGameObject().GetComponent<MeshFilter>();
  if (!filter) filter = GetGameObject().AddComponent<MeshFilter>();
  if (!filter->SharedMesh()) {
    auto mesh = std::make_shared<Mesh>("tyre marks");
    mesh->MarkDynamic();
    filter->SetSharedMesh(std::move(mesh));
  }
  mesh_ = filter->SharedMesh();
  ReserveFullRing();
}

void TyreMarkMesh::Start() {
  // Vertices are in world space.
  Transform& transform = GetTransform();
  if (transform.GetPosition() != Vector3::Zero()) transform.SetPosition(Vector3::Zero());
  if (MeshFilter* filter = GetGameObject().GetComponent<MeshFilter>()) mesh_ = filter->SharedMesh();
  ReserveFullRing();
}

// A full ring of marks is four corners and two triangles per section: room for it up front, so
// that laying marks while driving allocates nothing.
void TyreMarkMesh::ReserveFullRing() {
  const auto corners = static_cast<std::size_t>(maxSections) * 4;
  const auto indices = static_cast<std::size_t>(maxSections) * 6;
  if (mesh_) mesh_->Reserve(corners, indices);
  vertices_.reserve(corners);
  normals_.reserve(corners);
  tangents_.reserve(corners);
  colours_.reserve(corners);
  uv_.reserve(corners);
  triangles_.reserve(indices);
}

int TyreMarkMesh::AddMark(const Vector3& position, const Vector3& normal, float intensity,
                          int previousIndex) {
  intensity = std::min(intensity, 1.0f);
  // Written as a negation so that NaN, which std::min passes through here, is rejected together
  // with negative values.
  if (!(intensity >= 0.0f)) return -1;
  if (ring_.empty()) return -1;  // not awake yet
  TyreMarkSection& slot = ring_[sectionCount_ % maxSections];
  slot.normal = normal;
  slot.intensity = intensity;
  slot.previousIndex = previousIndex;
  slot.position = position + normal * groundOffset;
  if (previousIndex != -1) {
    TyreMarkSection& previous = ring_[previousIndex % maxSections];
    const Vector3 direction = slot.position - previous.position;
    // Perpendicular to travel and normal: moving along +z with normal +y gives side (-1, 0, 0), so
    // the left edge lies 0.1375 toward -x at the default width. Sections at nearly the same point
    // get no side, and both edges fall on the position.
    Vector3 side = Vector3::Cross(direction, normal);
    side = side.Magnitude() > 0.00001f ? side.Normalized() : Vector3::Zero();
    slot.leftEdge = slot.position + side * (markWidth / 2.0f);
    slot.rightEdge = slot.position - side * (markWidth / 2.0f);
    slot.tangent = Vector4(side.x, side.y, side.z, 1.0f);
    // A strip's first section takes the edges of the second, so the first quad has no length.
    if (previous.previousIndex == -1) {
      previous.tangent = slot.tangent;
      previous.leftEdge = slot.leftEdge;
      previous.rightEdge = slot.rightEdge;
    }
  }
  dirty_ = true;
  return sectionCount_++;
}

void TyreMarkMesh::LateUpdate() {
  if (dirty_) Rebuild();
}

void TyreMarkMesh::Rebuild() {
  dirty_ = false;
  if (!mesh_) return;
  mesh_->Clear();
  vertices_.clear();
  normals_.clear();
  tangents_.clear();
  colours_.clear();
  uv_.clear();
  triangles_.clear();
  // Until the ring has filled, the slots past sectionCount_ hold default sections and must not be
  // read.
  const int slots = std::min(sectionCount_, maxSections);
  for (int i = 0; i < slots; ++i) {
    const TyreMarkSection& current = ring_[i];
    // With 1024 slots and 1030 sections laid, the ring holds 6 to 1029, and links to section 6 or
    // older are left out. Without this test a quad could join a section to an unrelated newer one
    // in the reused slot.
    if (current.previousIndex == -1 || current.previousIndex <= sectionCount_ - maxSections) {
      continue;  // a strip's start, or its previous section was overwritten
    }
    const TyreMarkSection& previous = ring_[current.previousIndex % maxSections];
    const int f = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(),
                     {previous.leftEdge, previous.rightEdge, current.leftEdge, current.rightEdge});
    normals_.insert(normals_.end(),
                    {previous.normal, previous.normal, current.normal, current.normal});
    tangents_.insert(tangents_.end(),
                     {previous.tangent, previous.tangent, current.tangent, current.tangent});
    const Color before(0, 0, 0, previous.intensity);
    const Color after(0, 0, 0, current.intensity);
    colours_.insert(colours_.end(), {before, before, after, after});
    uv_.insert(uv_.end(), {Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)});
    // Both triangles share the edge from f + 1 to f + 2 and wind the same way, so the quad faces
    // one side.
    triangles_.insert(triangles_.end(), {f, f + 2, f + 1, f + 2, f + 3, f + 1});
  }
  mesh_->SetVertices(vertices_);
  mesh_->SetNormals(normals_);
  mesh_->SetTangents(tangents_);
  mesh_->SetTriangles(triangles_);
  mesh_->SetColors(colours_);
  mesh_->SetUv(uv_);
}

}  // namespace vex
