/*
 * Lists the enabled follow cameras and lets one engine system drive whichever of them Active
 * picks. OnEnable asks for that system, which then calls Place once the late updates are done.
 * Place settles the position, then the rotation, and last hands the pose to the main camera.
 */
#include "engine/render/follow_camera.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/engine_system.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/static_state.hpp"
#include "engine/render/camera.hpp"

namespace vex {
namespace {

// Raw pointers to enabled components: each one leaves in its OnDisable.
std::vector<FollowCamera*>& Enabled() {
  static std::vector<FollowCamera*>* cameras = [] {
    auto* created = new std::vector<FollowCamera*>();  // outlives static teardown
    StaticState::RegisterReset([] { cameras->clear(); });
    return created;
  }();
  return *cameras;
}

// Moves the main camera after everything else has moved this frame.
class FollowCameraDriver final : public EngineSystem {
 public:
  void OnAfterLateUpdate() override {
    if (FollowCamera* active = FollowCamera::Active()) active->Place();
  }
};

}  // namespace

FollowCamera* FollowCamera::Active() {
  FollowCamera* best = nullptr;
  for (FollowCamera* camera : Enabled()) {
    if (!camera->IsActiveAndEnabled()) continue;
    // The list is in enabling order, so >= lets a later equal win: priorities 10, 10, 5 pick the
    // second.
    if (!best || camera->Priority() >= best->Priority()) best = camera;
  }
  return best;
}

void FollowCamera::OnEnable() {
  Enabled().push_back(this);
  EngineSystems::Get<FollowCameraDriver>();
}

void FollowCamera::OnDisable() {
  std::erase(Enabled(), this);
}

void FollowCamera::Place() {
  Transform& own = GetTransform();
  if (const Transform* follow = follow_.Get()) {
    const Vector3 offset = offsetInWorld_ ? offset_ : follow->GetRotation() * offset_;
    own.SetPosition(follow->GetPosition() + offset);
  }
  if (const Transform* lookAt = lookAt_.Get()) {
    // Measured from the position just set above, so following has to come before looking.
    const Vector3 direction = lookAt->GetPosition() - own.GetPosition();
    // Within a millionth of a unit there is no usable direction, and the old rotation stays.
    if (direction.SqrMagnitude() > 1e-12f) own.SetRotation(Quaternion::LookRotation(direction));
  }
  // When this component sits on the main camera's own object, the pose is already in place.
  if (Camera* main = Camera::Main(); main && &main->GetTransform() != &own) {
    main->GetTransform().SetPositionAndRotation(own.GetPosition(), own.GetRotation());
  }
}

}  // namespace vex
