#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/singleton.hpp"
#include "engine/math/matrix4x4.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/ray.hpp"
#include "engine/math/vector3.hpp"

namespace vex {

class GameObject;
struct RaycastHit;

// Stateless scene helpers shared by the catalog, the run and the road: making objects from
// templates, reading a pose out of a matrix, layers on whole trees, race-time text. One instance
// per process (`Instance()`).
class SceneUtility : public Singleton<SceneUtility> {
 public:
  // A new object from the template at `path`, named after the last piece of the path; nothing
  // when there is no such template.
  GameObject* SpawnResource(std::string_view path, const Vector3& position,
                            const Vector3& eulerDegrees) const;
  // A copy of `original` at a pose, keeping its name; nothing without an original. With
  // `keepLightmaps` the copy's renderers take the baked lighting of the original's.
  GameObject* Clone(const GameObject* original, const Vector3& position,
                    const Vector3& eulerDegrees, bool keepLightmaps) const;

  Vector3 ScaleOf(const Matrix4x4& matrix) const;
  // The rotation with the scale taken out; finite for every rotation, a half turn included.
  Quaternion RotationOf(const Matrix4x4& matrix) const;
  Vector3 PositionOf(const Matrix4x4& matrix) const;

  // Casts each ray up to its own distance (a ray without a distance finds nothing) and answers
  // the index of the nearest hit, held in `hit`, or -1 when nothing was hit.
  int NearestHitIndex(std::span<const Ray> rays, RaycastHit& hit,
                      std::span<const float> maxDistances, std::uint32_t layerMask) const;
  // Casts every ray (as many as `hits` holds) into its own hit; answers whether any ray hit.
  bool CastAll(std::span<const Ray> rays, std::span<RaycastHit> hits, float maxDistance,
               std::uint32_t layerMask) const;

  // Sets the layer of an object and of every descendant, inactive ones included.
  void SetLayerRecursive(GameObject* object, int layer) const;

  // Minutes, seconds and tenths: 65.37 gives "1:05.3", -2.5 gives "-0:02.5".
  std::string FormatRaceTime(float seconds) const;

  // A log call that writes nothing, kept where the run once traced its steps.
  template <class T>
  void Log(const T& /*message*/) const {}
};

}  // namespace vex
