#pragma once

#include <functional>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/vector3.hpp"

namespace vex {

class GameObject;

// A motion set on a scene object: a vector, a duration and what to do when it is stopped.
// It moves nothing by itself; the object's owner reads it.
class MotionHandle : public Behaviour {
 public:
  Vector3 motion = Vector3::Zero();
  float duration = 10;
  std::function<void()> finished;

  // The object's handle (added when it has none), set to the motion, enabled, with no finished
  // action.
  static MotionHandle& Attach(GameObject& object, const Vector3& motion, float duration);
  // Runs the finished action of the object's enabled handle and disables it; answers the handle,
  // or nothing when the object has no enabled handle.
  static MotionHandle* Stop(GameObject& object);

  Transform* CachedTransform() const { return cachedTransform_.Get(); }

 protected:
  void Start() override;

 private:
  Ref<Transform> cachedTransform_;
};

}  // namespace vex
