/*
 * Drives the cockpit from the vehicle's controller once a frame. Start stores the needles' rest
 * poses, which must happen before the first Update because SetValue turns each needle from that
 * pose. Update then eases the steering wheel, sets both dials and switches the interior lights,
 * skipping the parts that are not assigned.
 */
#include "game/vehicle/visuals/dashboard.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/core/text_table.hpp"
#include "engine/core/transform.hpp"
#include "engine/time/time.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle_setup/settings/effect_texts.hpp"

namespace vex {

void TORV_Dashboard::RPMDial::CaptureDefaultRotation() {
  if (GameObject* needle = dial.Get()) {
    defaultRotation = needle->GetTransform().GetLocalRotation();
  }
}

void TORV_Dashboard::RPMDial::SetValue(float value) {
  GameObject* needle = dial.Get();
  if (!needle) return;
  const Vector3 axis = rotateAround == DialAxis::X   ? Vector3::Right()
                       : rotateAround == DialAxis::Y ? Vector3::Up()
                                                     : Vector3::Forward();
  // Worked out from the rest pose each time, so turns never add up: at 0.05 degrees per unit, a
  // value of 3000 puts the needle at -150 degrees from rest.
  needle->GetTransform().SetLocalRotation(defaultRotation *
                                          Quaternion::AngleAxis(-multiplier * value, axis));
  if (Text* readOut = text.Get()) {
    // Written only when the shown figure changes, which is far less often than every frame.
    const std::string& format = Texts::Get(EffectTexts::kDialFormat);
    std::array<char, 32> shown{};
    const auto written = fmt::format_to_n(shown.data(), shown.size(), fmt::runtime(format), value);
    // format_to_n reports the length the whole text would have had, so it is cut to the buffer: a
    // 40-character result shows its first 32.
    const std::string_view figure(shown.data(), std::min(written.size, shown.size()));
    if (readOut->GetText() != figure) readOut->SetText(std::string(figure));
  }
}

void TORV_Dashboard::InteriorLight::ApplyRenderMode() {
  if (Light* light = lightSource.Get()) light->SetRenderMode(renderMode);
}

void TORV_Dashboard::InteriorLight::SetOn(bool on) {
  Light* light = lightSource.Get();
  if (!light) return;
  // The light stays enabled in both states; off is an intensity of zero, so a light disabled
  // elsewhere is enabled again here.
  if (!light->IsEnabled()) light->SetEnabled(true);
  light->SetIntensity(on ? intensity : 0.f);
}

bool TORV_Dashboard::RegisterInto(TORV_MainComponent& car) {
  TORV_OtherAddons* addons = car.OtherAddons();
  if (!addons) return false;
  addons->SetDashboard(this);
  return true;
}

void TORV_Dashboard::Start() {
  rpmDial.CaptureDefaultRotation();
  speedDial.CaptureDefaultRotation();
  for (InteriorLight& light : interiorLights) light.ApplyRenderMode();
}

void TORV_Dashboard::Update() {
  TORV_CarController* car = CarController();
  if (!car) return;
  if (steeringWheel) TurnSteeringWheel(*car);
  if (rpmDial.dial) rpmDial.SetValue(car->engineRPM);
  // Reversing at -30 reads 30, so the needle never swings below its rest.
  if (speedDial.dial) speedDial.SetValue(std::abs(car->speed));
  // Without a lights manager the interior lights keep their last state.
  if (const TORV_Lights* lights = car->Lights()) {
    for (InteriorLight& light : interiorLights) light.SetOn(lights->lowBeamHeadLightsOn);
  }
}

bool TORV_Dashboard::RestPoseUnset() {
  const Quaternion& rest = defaultSteeringWheelRotation;
  const Quaternion& seen = checkedRestPose_;
  // The flag forces the first check: both rotations start as all zeros and would otherwise compare
  // as already seen.
  if (!restPoseChecked_ || rest.x != seen.x || rest.y != seen.y || rest.z != seen.z ||
      rest.w != seen.w) {
    restPoseChecked_ = true;
    checkedRestPose_ = rest;
    restPoseUnset_ = rest.EulerAngles() == Vector3::Zero();
  }
  return restPoseUnset_;
}

void TORV_Dashboard::TurnSteeringWheel(const TORV_CarController& car) {
  Transform& wheel = *steeringWheel;
  // The rest pose must be taken before the target is built on it.
  if (RestPoseUnset()) defaultSteeringWheelRotation = wheel.GetLocalRotation();
  Quaternion target = Quaternion::Identity();
  // With the default multiplier, 20 degrees of steering turn the wheel 60 degrees about the
  // negated axis.
  const float angle = car.steerAngle * steeringWheelAngleMultiplier;
  switch (steeringWheelRotateAxis) {
    case SteeringWheelAxis::XAxis:
      target = defaultSteeringWheelRotation * Quaternion::AngleAxis(angle, -Vector3::Right());
      break;
    case SteeringWheelAxis::YAxis:
      target = defaultSteeringWheelRotation * Quaternion::AngleAxis(angle, -Vector3::Up());
      break;
    case SteeringWheelAxis::ZAxis:
      target = defaultSteeringWheelRotation * Quaternion::AngleAxis(angle, -Vector3::Forward());
      break;
  }
  // A wheel held at one angle has got there: it is left as it is.
  const Quaternion current = wheel.GetLocalRotation();
  // The absolute value matters because a quaternion and its negative are the same rotation, so a
  // dot product near -1 also means arrived.
  if (std::abs(Quaternion::Dot(current, target)) > 0.9999999f) return;
  // Each frame covers a share of the turn still left: at 0.02 s and a smoothness of 5 that is 0.02
  // × 5 × 3 = 0.3, so the wheel slows as it nears the target.
  wheel.SetLocalRotation(
      Quaternion::Slerp(current, target, Time::DeltaTime() * steeringWheelSmoothness * 3.f));
}

}  // namespace vex
