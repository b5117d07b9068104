/*
 * Orbits the camera around its target from two angles. Drag and the automatic turning change only
 * the angles; LateUpdate limits the pitch, works out the pose and moves the camera to it or
 * towards it.
 */
#include "game/vehicle_setup/showroom/showroom_camera.hpp"

#include "engine/math/mathf.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/pointer_event_data.hpp"
#include "game/vehicle_setup/input/input_manager.hpp"
#include "game/vehicle_setup/settings/package_texts.hpp"
#include "game/vehicle_setup/settings/panel_texts.hpp"
#include "game/vehicle_setup/settings/vehicle_texts.hpp"

namespace vex {

void TORV_ShowroomCamera::Awake() {
  RegisterPackageTexts();
}

void TORV_ShowroomCamera::Update() {
  // The showroom's buttons send their commands through the input manager.
  TORV_InputManager::Instance();
}

void TORV_ShowroomCamera::LateUpdate() {
  const Transform* around = target.Get();
  if (!around) {
    LogVehicleText(LogLevel::Warning, PanelTexts::kShowroomCameraNoTarget, this);
    // Switching itself off keeps the warning from repeating every frame; it must be enabled again
    // once a target is set.
    SetEnabled(false);
    return;
  }
  if (autoRotate) yawAngle += Time::DeltaTime() * autoRotateSpeed;
  // Wrapping comes before clamping: with the default range, 370 becomes 10 and stays 10, where
  // clamping alone would give 35.
  if (pitchAngle < -360.f) pitchAngle += 360.f;
  if (pitchAngle > 360.f) pitchAngle -= 360.f;
  pitchAngle = Mathf::Clamp(pitchAngle, minPitch, maxPitch);

  const Quaternion rotation = Quaternion::Euler(pitchAngle, yawAngle, 0.f);
  const Vector3 position = around->GetPosition() + rotation * Vector3{0.f, 0.f, -distance};
  Transform& self = GetTransform();
  if (smooth) {
    // At 0.016 s a frame covers 0.16 of the remaining gap. Above 0.1 s the step exceeds 1, so the
    // position's share is clamped to stop it overshooting.
    const float step = Time::UnscaledDeltaTime() * kSmoothing;
    self.SetRotation(Quaternion::Slerp(self.GetRotation(), rotation, step));
    const Vector3 from = self.GetPosition();
    self.SetPosition(from + (position - from) * Mathf::Clamp01(step));
  } else {
    self.SetRotation(rotation);
    self.SetPosition(position);
  }
}

void TORV_ShowroomCamera::Drag(const PointerEventData& data) {
  // With the default speed, 50 units of drag turn the camera by 50 * 10 * 0.02 = 10 degrees.
  yawAngle += data.delta.x * dragSpeed * kDragFactor;
  pitchAngle -= data.delta.y * dragSpeed * kDragFactor;
}

}  // namespace vex
