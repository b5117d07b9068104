/*
 * Records tyre marks in a ring of sections and turns them into one mesh of quads. AddSkidMark
 * writes a section and sets a dirty flag; LateUpdate picks that up and builds the mesh inline or
 * on the task pool. A background build works on a snapshot of the ring and comes back through
 * Finish, which uploads the arrays. Mark indices keep counting up until Clear, and an index modulo
 * the ring size gives its slot.
 */
#include "game/vehicle_setup/skidmarks/skidmarks.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/tasks/task_pool.hpp"
#include "engine/time/time.hpp"
#include "game/vehicle_setup/scene/scene_manager.hpp"
#include "game/vehicle_setup/settings/effect_texts.hpp"
#include "game/vehicle_setup/settings/vehicle_texts.hpp"

namespace vex {
namespace {

constexpr float kZeroVector = 1e-10f;

bool IsZero(const Vector3& v) {
  return v.SqrMagnitude() < kZeroVector;
}

// A slot is drawn when it joins a mark that has not been written over.
bool Drawn(const TORV_SkidmarkSection& section, int markCount, int ringSize) {
  // With a ring of 4 and 10 marks made, the ring holds marks 6 to 9. A section joined to 7 is
  // drawn; one joined to 6, the oldest, is not.
  const int previous = section.previousIndex;
  return previous != -1 && previous > markCount - ringSize;
}

void DefaultBuild(TORV_SkidmarkMeshBuilder& builder) {
  builder.Build();
}

}  // namespace

void TORV_SkidmarkMeshBuilder::Snapshot(int count, int ringSize,
                                        std::span<const TORV_SkidmarkSection> ring) {
  markCount = count;
  maxMarks = ringSize;
  // The copy lets the component go on writing its ring while a task reads this one.
  sections.assign(ring.begin(), ring.end());
}

void TORV_SkidmarkMeshBuilder::Build() {
  const int ring = std::min(maxMarks, static_cast<int>(sections.size()));
  // Until the ring is full only the first markCount slots hold marks; after that every slot does.
  // An empty ring gives 0, so the modulo below is never reached.
  const int live = std::min(markCount, ring);
  int quads = 0;
  // Counting first gives the exact array sizes, so the second pass writes by index without growing
  // anything.
  for (int s = 0; s < live; ++s) {
    if (Drawn(sections[static_cast<std::size_t>(s)], markCount, ring)) ++quads;
  }
  const auto n = static_cast<std::size_t>(quads);
  vertices.assign(4 * n, Vector3::Zero());
  normals.assign(4 * n, Vector3::Zero());
  tangents.assign(4 * n, Vector4::Zero());
  colors.assign(4 * n, Color::Clear());
  uvCoords.assign(4 * n, Vector2::Zero());
  triangles.assign(6 * n, 0);
  std::size_t q = 0;
  for (int s = 0; s < live && q < n; ++s) {
    const TORV_SkidmarkSection& current = sections[static_cast<std::size_t>(s)];
    if (!Drawn(current, markCount, ring)) continue;
    const std::size_t quad = q++;
    const TORV_SkidmarkSection& last =
        sections[static_cast<std::size_t>(current.previousIndex % ring)];
    // A section without a usable predecessor, or 10 units or more away from it, is not bridged.
    // Its quad was already counted, so it stays zeroed: its six indices all name vertex 0 and it
    // covers no area.
    if (IsZero(last.position) || IsZero(last.normal) ||
        Vector3::Distance(last.position, current.position) >= 10.f) {
      continue;
    }
    const std::size_t v = 4 * quad;
    vertices[v] = last.leftPosition;
    vertices[v + 1] = last.rightPosition;
    vertices[v + 2] = current.leftPosition;
    vertices[v + 3] = current.rightPosition;
    normals[v] = normals[v + 1] = last.normal;
    normals[v + 2] = normals[v + 3] = current.normal;
    tangents[v] = tangents[v + 1] = last.tangent;
    tangents[v + 2] = tangents[v + 3] = current.tangent;
    colors[v] = colors[v + 1] = Color{0.f, 0.f, 0.f, last.intensity};
    colors[v + 2] = colors[v + 3] = Color{0.f, 0.f, 0.f, current.intensity};
    uvCoords[v] = {0.f, 0.f};
    uvCoords[v + 1] = {1.f, 0.f};
    uvCoords[v + 2] = {0.f, 1.f};
    uvCoords[v + 3] = {1.f, 1.f};
    const int first = static_cast<int>(v);
    // Two triangles share the edge from the previous right corner to the current left one. For
    // quad 3, first is 12 and the indices are 12, 14, 13 and 14, 15, 13.
    const int corners[6] = {first, first + 2, first + 1, first + 2, first + 3, first + 1};
    std::copy(corners, corners + 6, triangles.begin() + static_cast<std::ptrdiff_t>(6 * quad));
  }
}

void TORV_SkidmarkMeshBuilder::AssignTo(Mesh& mesh) const {
  // Cleared first so that old triangles cannot point past a shorter vertex array; the vertices
  // then go in before the triangles that index them.
  mesh.Clear();
  mesh.SetVertices(vertices);
  mesh.SetNormals(normals);
  mesh.SetTangents(tangents);
  mesh.SetTriangles(std::span<const int>(triangles));
  mesh.SetColors(colors);
  mesh.SetUv(uvCoords);
}

// Only the settings are taken over. The ring, mesh and builder state stay the copy's own, set up
// by its Awake.
TORV_Skidmarks::TORV_Skidmarks(const TORV_Skidmarks& other)
    : TORV_GenericComponent(other),
      maxMarks(other.maxMarks),
      groundOffset(other.groundOffset),
      minSqrDistance(other.minSqrDistance) {}

TORV_SkidmarkMeshBuilder::Function TORV_Skidmarks::BuildFunction() const {
  return &DefaultBuild;
}

void TORV_Skidmarks::Awake() {
  // Section positions go into the mesh unchanged as world positions, so the object has to sit
  // unrotated at the origin or the marks would be shifted.
  GetTransform().SetPositionAndRotation(Vector3::Zero(), Quaternion::Identity());
  // A negative maxMarks gives an empty ring, and AddSkidMark then returns -1 for every call.
  const auto ring = static_cast<std::size_t>(std::max(maxMarks, 0));
  sections.assign(ring, TORV_SkidmarkSection());
  meshFilter = GetGameObject().GetComponent<MeshFilter>();
  if (MeshFilter* filter = meshFilter.Get()) {
    mesh = filter->GetMesh();
    mesh->MarkDynamic();
    // The mesh never holds more than one quad per slot of the ring.
    mesh->Reserve(4 * ring, 6 * ring);
  }
  // Room for one quad per slot, so inline builds need not allocate these arrays again.
  inline_.vertices.reserve(4 * ring);
  inline_.normals.reserve(4 * ring);
  inline_.tangents.reserve(4 * ring);
  inline_.colors.reserve(4 * ring);
  inline_.uvCoords.reserve(4 * ring);
  inline_.triangles.reserve(6 * ring);
  dirty = building = false;
}

void TORV_Skidmarks::OnEnable() {
  dirty = building = false;
}

void TORV_Skidmarks::OnDisable() {
  dirty = building = false;
}

void TORV_Skidmarks::OnDestroy() {
  // A build still running never touches this mesh.
  cancellation.request_stop();
}

int TORV_Skidmarks::AddSkidMark(const Vector3& position, const Vector3& normal, float intensity,
                                float width, int lastIndex) {
  const int ring = static_cast<int>(sections.size());
  if (ring == 0) return -1;
  intensity = std::min(intensity, 1.f);
  // A result of -1 means no mark was made; passed back as lastIndex, it starts a new track.
  if (intensity < 0.f) return -1;
  if (IsZero(position) || IsZero(normal)) return -1;
  // A track whose last mark was cleared or written over starts again.
  if (lastIndex != -1 && (lastIndex >= markCount || lastIndex <= markCount - ring)) lastIndex = -1;
  if (lastIndex > 0 &&
      (position - sections[static_cast<std::size_t>(lastIndex % ring)].position).SqrMagnitude() <
          minSqrDistance) {
    return lastIndex;
  }
  // Mark 10 in a ring of 4 goes to slot 2 and overwrites mark 6. That is why an index equal to
  // markCount - ring is already refused as a predecessor above.
  TORV_SkidmarkSection& current = sections[static_cast<std::size_t>(markCount % ring)];
  current.position = position + normal * groundOffset;
  current.normal = normal;
  current.intensity = intensity;
  current.previousIndex = lastIndex;
  if (lastIndex != -1) {
    TORV_SkidmarkSection& last = sections[static_cast<std::size_t>(lastIndex % ring)];
    // The cross product of travel and normal points sideways along the ground. Travelling along +z
    // with an upward normal gives -x, so a width of 0.2 puts the left edge 0.1 towards -x and the
    // right edge 0.1 towards +x.
    Vector3 across = Vector3::Cross(current.position - last.position, normal);
    const float length = across.Magnitude();
    // Too short a step has no clear direction; a zero vector avoids the division and gives the
    // section no width.
    across = length > 1e-5f ? across / length : Vector3::Zero();
    current.tangent = Vector4(across.x, across.y, across.z, 1.f);
    current.leftPosition = current.position + across * width * 0.5f;
    current.rightPosition = current.position - across * width * 0.5f;
    // A track's first section takes the edges of the second, so its first quad has no length.
    if (last.previousIndex == -1) {
      last.tangent = current.tangent;
      last.leftPosition = current.leftPosition;
      last.rightPosition = current.rightPosition;
    }
  }
  dirty = true;
  // Returns this mark's index before counting on, for the caller to pass as lastIndex next time.
  return markCount++;
}

void TORV_Skidmarks::Clear() {
  // The slots keep their old contents, but a count of 0 leaves none of them live for the next
  // build.
  markCount = 0;
  dirty = true;
}

void TORV_Skidmarks::LateUpdate() {
  if (!dirty) return;
  dirty = false;
  if (!sceneManager_ && Time::UnscaledTime() >= nextSceneManagerLookup_) {
    // Looked for again now and then: a scene without one has nothing to find every frame.
    nextSceneManagerLookup_ = Time::UnscaledTime() + 1.f;
    sceneManager_ = TORV_SceneManager::Find();
  }
  const TORV_SceneManager* scene = sceneManager_.Get();
  // Without a scene manager or its multithreading flag, or once a background build has failed, the
  // mesh is built right here.
  if (!scene || !scene->multithreadingSupported || backgroundFailed_) {
    BuildMesh();
  } else if (!building) {
    BuildMeshInBackground();
  }
}

void TORV_Skidmarks::BuildMesh() {
  if (!mesh) return;
  inline_.markCount = markCount;
  // Read before the swap, after which sections holds the builder's vector instead of the ring.
  inline_.maxMarks = static_cast<int>(sections.size());
  // Built from the ring itself: nothing else writes it meanwhile.
  std::swap(inline_.sections, sections);
  inline_.Build();
  // The ring has to be swapped back, or later marks would go into the wrong vector.
  std::swap(inline_.sections, sections);
  inline_.AssignTo(*mesh);
}

void TORV_Skidmarks::BuildMeshInBackground() {
  if (!mesh) return;
  building = true;
  // A build may still run after this mesh was switched off and on: the new one gets arrays of
  // its own.
  if (!background_ || (task_ && !task_->IsDone())) {
    background_ = std::make_shared<TORV_SkidmarkMeshBuilder>();
  }
  std::shared_ptr<TORV_SkidmarkMeshBuilder> job = background_;
  // The job refers back to the component through a Ref, which the callback below tests before
  // using it.
  job->owner = this;
  job->Snapshot(markCount, static_cast<int>(sections.size()), sections);
  const TORV_SkidmarkMeshBuilder::Function build = BuildFunction();
  // The task captures the builder and the function but not this component, and its shared pointer
  // keeps the builder alive until the build ends.
  task_ = TaskPool::Shared().Run([job, build](std::stop_token) { build(*job); },
                                 cancellation.get_token());
  task_->Then([job](Task<std::monostate>& done) {
    if (TORV_Skidmarks* owner = job->owner.Get()) owner->Finish(done, job);
  });
}

void TORV_Skidmarks::Finish(Task<std::monostate>& task,
                            const std::shared_ptr<TORV_SkidmarkMeshBuilder>& job) {
  building = false;
  if (task.Status() == TaskStatus::Failed) {
    LogVehicleText(LogLevel::Error, EffectTexts::kSkidmarkBuildFailed, this,
                   GetGameObject().GetName(), task.Error());
    // Later rebuilds stay inline, and the call below builds the marks whose background build was
    // lost.
    backgroundFailed_ = true;
    BuildMesh();
    return;
  }
  // After OnDestroy has asked for a stop, or without a mesh, the finished arrays are dropped.
  if (cancellation.stop_requested() || !mesh) return;
  job->AssignTo(*mesh);
}

}  // namespace vex
