#pragma once

#include <memory>
#include <vector>

#include "engine/core/singleton.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/math/vector4.hpp"

namespace vex {

class Mesh;

// One cross-section of a tyre mark strip.
struct TyreMarkSection {
  Vector3 position;  // ground point raised along the normal
  Vector3 normal;
  Vector4 tangent;  // across the strip, w = 1
  Vector3 leftEdge;
  Vector3 rightEdge;
  float intensity = 0.0f;  // opacity, 0..1
  int previousIndex = 0;   // -1 starts a strip
};

// Every tyre mark of the scene as one world-space mesh. Sections live in a ring, so the oldest
// marks disappear once it wraps; each vertex carries its mark's opacity as the alpha of a black
// vertex colour. The mesh is rebuilt at most once per frame, after all updates.
class TyreMarkMesh : public SceneSingleton<TyreMarkMesh> {
 public:
  // Adds a section and answers its index (pass it back as `previousIndex` for the next section
  // of the strip), or -1 when the intensity is below 0. -1 as `previousIndex` starts a strip.
  int AddMark(const Vector3& position, const Vector3& normal, float intensity, int previousIndex);

  const TyreMarkSection& Section(int index) const { return ring_[index % maxSections]; }
  int SectionCount() const { return sectionCount_; }
  const std::shared_ptr<Mesh>& GetMesh() const { return mesh_; }

  int maxSections = 1024;
  float markWidth = 0.275f;
  float groundOffset = 0.02f;

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  void Rebuild();
  void ReserveFullRing();

  std::vector<TyreMarkSection> ring_;
  int sectionCount_ = 0;
  std::shared_ptr<Mesh> mesh_;
  bool dirty_ = false;
  // Kept between rebuilds, with room for a full ring, so that laying marks does not allocate.
  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Vector4> tangents_;
  std::vector<Color> colours_;
  std::vector<Vector2> uv_;
  std::vector<int> triangles_;
};

}  // namespace vex
