/*
 * Attach reuses the handle an object already has and Stop disables it without removing it, so a
 * later Attach finds the same component.
 */
#include "game/data/scene/motion_handle.hpp"

#include "engine/core/game_object.hpp"

namespace vex {

MotionHandle& MotionHandle::Attach(GameObject& object, const Vector3& motion, float duration) {
  MotionHandle* handle = object.GetComponent<MotionHandle>();
  if (!handle) handle = object.AddComponent<MotionHandle>();
  handle->motion = motion;
  handle->duration = duration;
  // An earlier motion's action is dropped here without being run.
  handle->finished = nullptr;
  handle->SetEnabled(true);
  return *handle;
}

MotionHandle* MotionHandle::Stop(GameObject& object) {
  MotionHandle* handle = object.GetComponent<MotionHandle>();
  if (!handle || !handle->IsEnabled()) return nullptr;
  // The action runs while the handle is still enabled.
  if (handle->finished) handle->finished();
  handle->SetEnabled(false);
  return handle;
}

void MotionHandle::Start() {
  cachedTransform_ = &GetTransform();
}

}  // namespace vex
