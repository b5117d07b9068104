/*
 * Turns finger movement on two kinds of on-screen steering wheel into the steer value of the
 * InputManager. Pointer events change only the stored wheel angle and hold state; each frame's
 * Step springs a released wheel back towards zero and sends the output. In both, a clockwise turn
 * gives positive steer. Sensitivity is read in Start and again on each sensitivityChanged event,
 * until OnDestroy removes the listener.
 */
#include "game/driving_ui/steering_wheels.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/math/mathf.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/pointer_event_data.hpp"
#include "game/driving_ui/driving_settings.hpp"
#include "game/driving_ui/input_manager.hpp"
#include "game/menus/settings_events.hpp"

namespace vex {
namespace {

void SendSteering(float steer) {
  if (InputManager* hub = InputManager::Find())
    hub->SetSteerOutput(std::isfinite(steer) ? steer : 0.f);
}

void SetRoll(Transform* transform, float degrees) {
  if (transform) transform->SetLocalEulerAngles({0.f, 0.f, degrees});
}

}  // namespace

void VEXSteeringWheel::Start() {
  RefreshSensitivity();
  sensitivity_ =
      SettingsEvents::sensitivityChanged.Add(this, &VEXSteeringWheel::RefreshSensitivity);
}

void VEXSteeringWheel::OnDestroy() {
  SettingsEvents::sensitivityChanged.Remove(sensitivity_);
}

void VEXSteeringWheel::RefreshSensitivity() {
  // The gain stays within 0.6 to 1.4: sensitivity 0.5 gives 0.42 + 0.5 = 0.92. It scales the
  // output, so full lock sends the gain itself and not always 1.
  gain_ = std::clamp(DrivingSettings::Sensitivity() * 0.7f + 0.07f, 0.1f, 0.9f) + 0.5f;
}

float VEXSteeringWheel::PointerAngle(Vector2 position) const {
  const Vector2 from = position - centre_;
  // A finger right on the centre has no direction to measure.
  if (from.SqrMagnitude() < 1e-30f) return 0.f;
  return Vector2::Angle({0.f, 1.f}, from);
}

void VEXSteeringWheel::OnPointerDown(PointerEventData& data) {
  held_ = true;
  if (Transform* wheel = Wheel.Get()) {
    const Vector3 at = wheel->GetPosition();
    centre_ = {at.x, at.y};
  }
  lastPointerAngle_ = PointerAngle(data.position);
  if (Image* image = steering.Get()) image->SetColor(onColor);
}

void VEXSteeringWheel::DragTo(Vector2 position) {
  const float angle = PointerAngle(position);
  const Vector2 from = position - centre_;
  if (from.SqrMagnitude() >= kDeadRadiusSquared) {
    const float change = angle - lastPointerAngle_;
    // The angle is measured from straight up on either side, so the sign depends on the side.
    // Clockwise, 30 to 40 degrees on the right adds 10, and so does 40 to 30 on the left.
    wheelAngle_ += from.x > 0.f ? change : -change;
    const float range = std::max(MaxSteerAngle, 0.f);
    wheelAngle_ = std::clamp(wheelAngle_, -range, range);
  }
  // Stored inside the dead radius too, so that a finger leaving it doesn't add the whole change
  // made there in one jump.
  lastPointerAngle_ = angle;
}

void VEXSteeringWheel::OnDrag(PointerEventData& data) {
  DragTo(data.position);
}

void VEXSteeringWheel::OnPointerUp(PointerEventData& data) {
  DragTo(data.position);
  held_ = false;
  if (Image* image = steering.Get()) image->SetColor(offColor);
}

void VEXSteeringWheel::Update() {
  Step(Time::DeltaTime());
}

void VEXSteeringWheel::Step(float dt) {
  if (!held_ && wheelAngle_ != 0.f) {
    wheelAngle_ = Mathf::MoveTowards(wheelAngle_, 0.f, ReleaseSpeed * dt);
  }
  // The wheel shows last frame's output, as it turned the car.
  SetRoll(Wheel.Get(), -(MaxSteerAngle * output_));
  // With a range of 200, a wheel angle of 100 and a gain of 0.92 the output is 0.46.
  output_ = MaxSteerAngle > 0.f ? wheelAngle_ / MaxSteerAngle * gain_ : 0.f;
  SendSteering(output_);
}

void VEXSteeringController::Start() {
  RefreshSensitivity();
  sensitivity_ =
      SettingsEvents::sensitivityChanged.Add(this, &VEXSteeringController::RefreshSensitivity);
}

void VEXSteeringController::OnDestroy() {
  SettingsEvents::sensitivityChanged.Remove(sensitivity_);
}

void VEXSteeringController::RefreshSensitivity() {
  // Here the gain, 0.1 to 0.9, scales how fast a drag turns the wheel; full lock sends 1 at any
  // sensitivity.
  gain_ = std::clamp(DrivingSettings::Sensitivity() * 0.7f + 0.07f, 0.1f, 0.9f);
}

void VEXSteeringController::OnPointerDown(PointerEventData& /*data*/) {
  released_ = false;
}

void VEXSteeringController::OnPointerUp(PointerEventData& /*data*/) {
  released_ = true;
}

void VEXSteeringController::OnDrag(PointerEventData& data) {
  released_ = false;
  const float width = static_cast<float>(Screen::Width());
  const float height = static_cast<float>(Screen::Height());
  const Camera* camera = Camera::Main();
  Transform* parent = steeringParent.Get();
  // A screen or wheel without size gives no direction to turn by.
  if (width <= 0.f || height <= 0.f || !camera || !parent) return;
  const Vector3 viewport{std::clamp(data.position.x / width, 0.f, 1.f),
                         std::clamp(data.position.y / height, 0.f, 1.f), 0.f};
  const Vector3 local = parent->InverseTransformPoint(camera->ViewportToWorldPoint(viewport));
  if (!std::isfinite(local.x) || !std::isfinite(local.y)) return;
  // theta is the finger's direction from the parent's origin. The product below keeps the part of
  // the movement along the circle, counter-clockwise positive, and drops the part towards or away
  // from the centre. At theta 0 and gain 0.42, 10 pixels up gives 50 * 0.42 * 10 = 210 degrees per
  // second.
  const float theta = std::atan2(local.y, local.x);
  turnRate_ =
      std::clamp(50.f * gain_ * (data.delta.y * std::cos(theta) - data.delta.x * std::sin(theta)),
                 -300.f, 300.f);
  wheelAngle_ = std::clamp(wheelAngle_ + Time::DeltaTime() * turnRate_, -maxAngle, maxAngle);
  RotateWheel();
}

void VEXSteeringController::RotateWheel() {
  SetRoll(steeringWheel.Get(), wheelAngle_);
}

void VEXSteeringController::Update() {
  Step(Time::DeltaTime());
}

void VEXSteeringController::Step(float dt) {
  if (released_) {
    wheelAngle_ = Mathf::MoveTowards(wheelAngle_, 0.f, kReturnSpeed * dt);
    RotateWheel();
  }
  // The stored angle is counter-clockwise positive, hence the minus sign: -45 degrees sends 0.5.
  SendSteering(-wheelAngle_ / maxAngle);
}

}  // namespace vex
