#pragma once

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/vector3.hpp"

namespace vex {

// A camera position that follows a target at an offset and looks at another (or the same)
// target: the third-person and top views of the car. While enabled it is a candidate; after
// the late updates of each frame the one with the highest priority (of equals, the one enabled
// last) places itself and the main camera. Switching between them cuts; there is no blend.
class FollowCamera final : public Behaviour {
 public:
  Transform* Follow() const { return follow_.Get(); }
  void SetFollow(Transform* target) { follow_ = target; }
  Transform* LookAt() const { return lookAt_.Get(); }
  void SetLookAt(Transform* target) { lookAt_ = target; }
  // The offset from the followed target, in the target's own axes unless `offsetInWorld`.
  const Vector3& Offset() const { return offset_; }
  void SetOffset(const Vector3& offset) { offset_ = offset; }
  bool OffsetInWorld() const { return offsetInWorld_; }
  void SetOffsetInWorld(bool inWorld) { offsetInWorld_ = inWorld; }
  int Priority() const { return priority_; }
  void SetPriority(int priority) { priority_ = priority; }

  // The follow camera in charge now, or nullptr.
  static FollowCamera* Active();
  // Places this camera's object and the main camera by its targets.
  void Place();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<Transform> follow_;
  Ref<Transform> lookAt_;
  Vector3 offset_{0.f, 2.f, -6.f};
  bool offsetInWorld_ = false;
  int priority_ = 10;
};

}  // namespace vex
