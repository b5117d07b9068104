/*
 * Fills a panel of text fields with the current vehicle's live figures on every update. `Update`
 * fetches the vehicle, gives each row either a wheel's values or blanks, then writes the figures
 * of the vehicle as a whole. Lines with a value go through the formatting `Write`, which looks its
 * format up in the text table and reuses `line_`; fixed lines take the other overload. An empty
 * field is skipped by both.
 */
#include "game/vehicle_setup/ui/telemetry.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

#include "engine/core/game_object.hpp"
#include "engine/core/text_table.hpp"
#include "engine/physics/wheel/physics_wheel.hpp"
#include "engine/ui/text.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/core/wheel_collider.hpp"
#include "game/vehicle/powertrain/stability.hpp"
#include "game/vehicle_setup/scene/scene_manager.hpp"
#include "game/vehicle_setup/settings/package_texts.hpp"
#include "game/vehicle_setup/settings/panel_texts.hpp"

namespace vex {

using namespace PanelTexts;

// The format is known only at run time, so `fmt::runtime` is needed and the compiler can't check
// it against `Value`. A table text whose placeholder doesn't suit the type passed makes fmt throw:
// a `.0f` placeholder fails for a name.
template <class Value>
void TORV_Telemetry::Write(const Ref<Text>& text, std::string_view formatKey, const Value& value) {
  Text* target = text.Get();
  if (!target) return;
  line_.clear();
  fmt::format_to(std::back_inserter(line_), fmt::runtime(Texts::Get(formatKey)), value);
  target->AssignText(line_);
}

// The text is shown as it stands, without formatting, so braces in it would appear literally.
void TORV_Telemetry::Write(const Ref<Text>& text, std::string_view textKey) {
  if (Text* target = text.Get()) target->AssignText(Texts::Get(textKey));
}

void TORV_Telemetry::Awake() {
  RegisterPackageTexts();
}

void TORV_Telemetry::Update() {
  vehicle = TORV_SceneManager::Instance().currentVehicle;
  TORV_CarController* car = vehicle.Get();
  // With no vehicle nothing is rewritten, and the panel keeps its last figures.
  if (!car) return;
  const auto& wheels = car->AllWheelColliders();
  // The smallest of three limits. Two wheels and four rows give 2, so rows 2 and 3 are cleared.
  // Six wheels and six rows give 4, and rows 4 and 5 are cleared although wheels exist for them.
  const std::size_t shown =
      std::min({wheels.size(), wheelInfos.size(), static_cast<std::size_t>(kWheelRows)});
  for (std::size_t row = 0; row < wheelInfos.size(); ++row) {
    TORV_WheelCollider* wheel = row < shown ? wheels[row].Get() : nullptr;
    // `ShowWheel` dereferences the physics wheel unchecked, so a wheel without one has to be
    // turned away here.
    if (wheel && wheel->GetPhysicsWheel()) {
      ShowWheel(wheelInfos[row], *wheel);
    } else {
      ClearWheel(wheelInfos[row]);
    }
  }
  ShowVehicle(*car);
}

void TORV_Telemetry::ShowWheel(WheelInfo& row, TORV_WheelCollider& wheel) {
  PhysicsWheel& physics = *wheel.GetPhysicsWheel();
  Write(row.wheelName, kWheelName, physics.GetGameObject().GetName());
  Write(row.RPM_Wheel, kWheelRpm, physics.GetRpm());
  Write(row.Torque_Wheel, kWheelTorque, physics.GetMotorTorque());
  Write(row.Brake_Wheel, kWheelBrake, physics.GetBrakeTorque());
  Write(row.Angle_Wheel, kWheelAngle, physics.GetSteerAngle());
  Write(row.Force_Wheel, kWheelForce, wheel.bumpForce);
  Write(row.Sideways_Wheel, kWheelSideways, wheel.sidewaysSlip);
  Write(row.Forward_Wheel, kWheelForward, wheel.forwardSlip);
  // Without a hit collider the line keeps what it last showed.
  if (Collider* ground = wheel.wheelHit.GetCollider()) {
    // A wheel off the ground shows the blank text in place of the collider's name.
    Write(row.GroundHit_Wheel, kWheelGround,
          physics.IsGrounded() ? ground->GetGameObject().GetName()
                               : Texts::Get(PackageTexts::kBlank));
  }
}

// The fields are listed by hand: one added to `WheelInfo` must be added here as well, or it would
// keep the figure of a wheel that is gone.
void TORV_Telemetry::ClearWheel(WheelInfo& row) {
  for (Ref<Text>* text :
       {&row.wheelName, &row.RPM_Wheel, &row.Torque_Wheel, &row.Brake_Wheel, &row.Force_Wheel,
        &row.Angle_Wheel, &row.Sideways_Wheel, &row.Forward_Wheel, &row.GroundHit_Wheel}) {
    if (Text* target = text->Get()) target->AssignText({});
  }
}

void TORV_Telemetry::ShowVehicle(TORV_CarController& car) {
  if (const TORV_Stability* stability = car.Stability()) {
    const auto aid = [](bool engaged) -> const std::string& {
      return Texts::Get(engaged ? kAidOn : kAidOff);
    };
    // The on or off word is itself a table text, placed into the aid's own format.
    Write(absText, kAbs, aid(stability->ABSEngaged));
    Write(espText, kEsp, aid(stability->ESPEngaged));
    Write(tcsText, kTcs, aid(stability->TCSEngaged));
  } else {
    // A car without the stability component gets separate texts, which keeps a missing aid apart
    // from one that is merely not engaged.
    Write(absText, kNoAbs);
    Write(espText, kNoEsp);
    Write(tcsText, kNoTcs);
  }
  Write(wheelSpeedText, kWheelSpeed, car.wheelSpeed);
  Write(speedText, kSpeed, car.speed);
  Write(rpmText, kRpm, car.engineRPM);
  Write(torqueText, kTorque, car.producedDifferentialTorque);
  // Reverse is tested before neutral and wins when both hold. The gear is passed as an integer
  // counted from 1, so its format must accept an integer.
  if (car.direction != 1) {
    Write(gearText, kGearReverse);
  } else if (car.neutralGear) {
    Write(gearText, kGearNeutral);
  } else {
    Write(gearText, kGear, car.currentGear + 1);
  }
  Write(controllableText, kControllable, Texts::Get(car.IsControllable() ? kYes : kNo));
  Write(driverThrottleText, kDriverThrottle, car.driverThrottle);
  Write(driverSteerText, kDriverSteer, car.driverSteer);
  Write(driverBrakeText, kDriverBrake, car.driverBrake);
  Write(driverHandbrakeText, kDriverHandbrake, car.driverHandbrake);
  Write(driverClutchText, kDriverClutch, car.driverClutch);
  Write(appliedThrottleText, kAppliedThrottle, car.appliedThrottle);
  Write(appliedSteerText, kAppliedSteer, car.appliedSteer);
  Write(appliedBrakeText, kAppliedBrake, car.appliedBrake);
  Write(appliedHandbrakeText, kAppliedHandbrake, car.appliedHandbrake);
  Write(appliedClutchText, kAppliedClutch, car.appliedClutch);
}

}  // namespace vex
