#pragma once

#include <memory>
#include <span>
#include <stop_token>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/math/vector4.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_filter.hpp"
#include "engine/tasks/task.hpp"
#include "game/vehicle/core/component.hpp"

namespace vex {

class TORV_SceneManager;
class TORV_Skidmarks;

// One slot of the ring of marks: a cross-section of a track, lifted off the ground.
struct TORV_SkidmarkSection {
  Vector3 position;
  Vector3 normal;
  Vector4 tangent;  // across the track, w = 1 once set
  Vector3 leftPosition;
  Vector3 rightPosition;
  float intensity = 0.f;
  int previousIndex = 0;  // the mark before it on its track, -1 for a track's first
};

// The arrays of one build of the marks' mesh, made from a copy of the ring so that a build on a
// worker never reads what the main thread is writing.
struct TORV_SkidmarkMeshBuilder {
  Ref<TORV_Skidmarks> owner;  // read on the main thread only
  int markCount = 0;
  int maxMarks = 0;
  std::vector<TORV_SkidmarkSection> sections;
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector4> tangents;
  std::vector<Color> colors;
  std::vector<Vector2> uvCoords;
  std::vector<int> triangles;

  // Takes a copy of the ring as it stands.
  void Snapshot(int count, int ringSize, std::span<const TORV_SkidmarkSection> ring);
  // One quad per drawn mark, joining it to the mark before it on its track; a quad whose ends
  // lie 10 units or more apart (a car put back elsewhere) stays empty.
  void Build();
  // The arrays into `mesh`, in the order a dynamic mesh takes them.
  void AssignTo(Mesh& mesh) const;

  using Function = void (*)(TORV_SkidmarkMeshBuilder&);
};

// The skidmarks of one ground, shared by every wheel: a fixed ring of `maxMarks` sections, and
// one dynamic mesh of quad strips between consecutive sections of a track, as dark as the wheel
// slipped. When the ring is full the oldest sections are written over, and the quads that hung
// on them go. The mesh is rebuilt after the updates of a frame in which marks changed, on a
// worker when the scene manager found that background tasks work.
class TORV_Skidmarks : public TORV_GenericComponent {
 public:
  TORV_Skidmarks() = default;
  // A copy takes the settings, not the marks or a running build.
  TORV_Skidmarks(const TORV_Skidmarks& other);

  // The index of the new mark; `lastIndex` when the point is too close to that mark; -1 when no
  // mark is made. A `lastIndex` that no longer names a live mark (the marks were cleared, or it
  // was written over) starts a new track.
  int AddSkidMark(const Vector3& position, const Vector3& normal, float intensity, float width,
                  int lastIndex);
  // Removes every mark (the next rebuild is empty).
  void Clear();

  std::stop_source cancellation;
  bool building = false;
  Ref<MeshFilter> meshFilter;
  std::shared_ptr<Mesh> mesh;
  int maxMarks = 1024;
  float groundOffset = 0.02f;
  float minSqrDistance = 0.1f;
  int markCount = 0;
  std::vector<TORV_SkidmarkSection> sections;
  bool dirty = false;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnDestroy() override;
  // What builds the arrays (on a worker, in the background form): it may touch nothing but the
  // builder.
  virtual TORV_SkidmarkMeshBuilder::Function BuildFunction() const;

 private:
  void BuildMesh();
  void BuildMeshInBackground();
  void Finish(Task<std::monostate>& task, const std::shared_ptr<TORV_SkidmarkMeshBuilder>& job);

  TORV_SkidmarkMeshBuilder inline_;
  std::shared_ptr<TORV_SkidmarkMeshBuilder> background_;
  std::shared_ptr<Task<std::monostate>> task_;
  // After a background build has failed, this mesh builds on the main thread.
  bool backgroundFailed_ = false;
  Ref<TORV_SceneManager> sceneManager_;
  float nextSceneManagerLookup_ = 0.f;
};

}  // namespace vex
