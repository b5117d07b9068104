/*
 * Turns finger drags into an angle and the angle into steering for the InputManager. Pointer
 * events change the angle or the released state, and Update then springs a released wheel back and
 * writes the result.
 */
#include "game/driving_ui/centering_wheel.hpp"

#include <algorithm>

#include "engine/math/mathf.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/pointer_event_data.hpp"
#include "game/driving_ui/driving_settings.hpp"
#include "game/driving_ui/input_manager.hpp"
#include "game/menus/settings_events.hpp"

namespace vex {

void CenteringWheel::Start() {
  RefreshSensitivity();
  sensitivity_ = SettingsEvents::sensitivityChanged.Add(this, &CenteringWheel::RefreshSensitivity);
}

void CenteringWheel::OnDestroy() {
  SettingsEvents::sensitivityChanged.Remove(sensitivity_);
}

void CenteringWheel::RefreshSensitivity() {
  // A setting of 0.5 gives 0.42 degrees per unit of drag; 0 gives 0.07, raised to 0.1 so that the
  // wheel still turns.
  sensitivityFactor_ = std::clamp(DrivingSettings::Sensitivity() * 0.7f + 0.07f, 0.1f, 0.9f);
}

void CenteringWheel::OnPointerDown(PointerEventData& /*data*/) {
  OnPress(true);
}

void CenteringWheel::OnPointerUp(PointerEventData& /*data*/) {
  OnPress(false);
}

// A drag to the right turns the wheel clockwise (steering right), more with more sensitivity.
void CenteringWheel::OnDrag(PointerEventData& data) {
  angle_ = std::clamp(angle_ - data.delta.x * sensitivityFactor_, -kMaxAngle, kMaxAngle);
}

void CenteringWheel::Update() {
  // A full 90 degrees takes 0.3 seconds to unwind, and MoveTowards stops at 0 without
  // overshooting.
  if (released_) angle_ = Mathf::MoveTowards(angle_, 0.f, kReturnSpeed * Time::DeltaTime());
  WriteSteering();
}

void CenteringWheel::Reset() {
  angle_ = 0.f;
  released_ = true;
  WriteSteering();
}

void CenteringWheel::WriteSteering() const {
  // Right is a negative angle, so the sign flips: -45 degrees writes 0.5.
  if (InputManager* hub = InputManager::Find()) hub->SetSteerOutput(-angle_ / kMaxAngle);
}

}  // namespace vex
