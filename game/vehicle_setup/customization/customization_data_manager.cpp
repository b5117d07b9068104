/*
 * Moves handling, suspension and colour values between a vehicle and its customization record.
 * Setters write the vehicle first, then the current record, then pass the change on to the
 * loadout. Once a loadout is found, `currentData` is the loadout's own record, shared and not
 * copied, while `factoryData` stays a separate object holding the values to restore.
 * Initialization and restore both read the factory values before applying anything, because the
 * setters overwrite the vehicle they are read from.
 */
#include "game/vehicle_setup/customization/customization_data_manager.hpp"

#include <algorithm>

#include "engine/core/routine.hpp"
#include "engine/physics/wheel/physics_wheel.hpp"
#include "game/vehicle/core/axle.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/core/wheel_collider.hpp"
#include "game/vehicle/damage/damage.hpp"
#include "game/vehicle/lights/light.hpp"
#include "game/vehicle/lights/lights.hpp"
#include "game/vehicle/particles/particles.hpp"
#include "game/vehicle_setup/customization/vehicle_part.hpp"

namespace vex {
namespace {

using Data = TORV_CustomizationData;

// Null both for a missing wheel and for a wheel that has no physics wheel.
PhysicsWheel* PhysicsOf(const Ref<TORV_WheelCollider>& wheel) {
  return wheel ? wheel->GetPhysicsWheel() : nullptr;
}

// Calls `act` for the left wheel, then the right, skipping a missing one, so an axle with a single
// wheel is still tuned.
template <class Act>
void ForEachWheel(TORV_Axle& axle, Act act) {
  for (const Ref<TORV_WheelCollider>* wheel : {&axle.leftWheelCollider, &axle.rightWheelCollider}) {
    if (*wheel) act(**wheel);
  }
}

}  // namespace

TORV_Axle* TORV_CustomizationDataManager::AxleAt(End end) {
  TORV_CarController* vehicle = CarController();
  if (!vehicle) return nullptr;
  return end == End::Front ? vehicle->FrontAxle() : vehicle->RearAxle();
}

// The member pointer picks which value of the record changes, so one function serves the front and
// rear fields alike. Each call records the whole manager, and may also save.
void TORV_CustomizationDataManager::Keep(float Data::*field, float value) {
  if (!currentData) currentData = std::make_shared<Data>();
  (*currentData).*field = value;
  RecordAndStore();
}

void TORV_CustomizationDataManager::SetCamber(End end, float angle, float Data::*field) {
  TORV_Axle* axle = AxleAt(end);
  if (!axle) return;
  ForEachWheel(*axle, [angle](TORV_WheelCollider& wheel) { wheel.camber = angle; });
  Keep(field, angle);
}

void TORV_CustomizationDataManager::SetSpring(End end, float value, bool damper,
                                              float Data::*field) {
  TORV_Axle* axle = AxleAt(end);
  PhysicsWheel* left = axle ? PhysicsOf(axle->leftWheelCollider) : nullptr;
  PhysicsWheel* right = axle ? PhysicsOf(axle->rightWheelCollider) : nullptr;
  // Unlike the other axle setters, this one needs both physics wheels; with one missing, neither
  // the vehicle nor the record changes.
  if (!left || !right) return;
  // The spring is read, changed in one field and written back whole, so the value not being set
  // survives. Both wheels receive the left wheel's struct, including its target position.
  JointSpring spring = left->GetSuspensionSpring();
  (damper ? spring.damper : spring.spring) = value;
  left->SetSuspensionSpring(spring);
  right->SetSuspensionSpring(spring);
  Keep(field, value);
}

void TORV_CustomizationDataManager::SetDistance(End end, float value, float Data::*field) {
  TORV_Axle* axle = AxleAt(end);
  if (!axle) return;
  // A travel of 0.01 or less becomes 0.05, while 0.02 passes unchanged. The record keeps the
  // corrected travel, not the one asked for.
  const float travel = value <= kTravelFloor ? kShortestTravel : value;
  ForEachWheel(*axle, [travel](TORV_WheelCollider& wheel) {
    if (PhysicsWheel* physics = wheel.GetPhysicsWheel()) physics->SetSuspensionDistance(travel);
  });
  Keep(field, travel);
}

void TORV_CustomizationDataManager::SetTarget(End end, float value, float Data::*field) {
  TORV_Axle* axle = AxleAt(end);
  if (!axle) return;
  const float setting = std::clamp(value, 0.f, 1.f);
  ForEachWheel(*axle, [setting](TORV_WheelCollider& wheel) {
    PhysicsWheel* physics = wheel.GetPhysicsWheel();
    if (!physics) return;
    JointSpring spring = physics->GetSuspensionSpring();
    // A setting of 0.3 gives a target position of 0.7; a request of 1.4 is clamped to 1 and gives
    // 0. Spring and damper are carried over from the wheel's present values.
    spring.targetPosition = 1.f - setting;
    physics->SetSuspensionSpring(spring);
  });
  Keep(field, setting);
}

void TORV_CustomizationDataManager::SetCamberFront(float angle) {
  SetCamber(End::Front, angle, &Data::cambersFront);
}
void TORV_CustomizationDataManager::SetCamberRear(float angle) {
  SetCamber(End::Rear, angle, &Data::cambersRear);
}
void TORV_CustomizationDataManager::SetSuspensionSpringFront(float value) {
  SetSpring(End::Front, value, false, &Data::suspensionSpringForceFront);
}
void TORV_CustomizationDataManager::SetSuspensionSpringRear(float value) {
  SetSpring(End::Rear, value, false, &Data::suspensionSpringForceRear);
}
void TORV_CustomizationDataManager::SetSuspensionDamperFront(float value) {
  SetSpring(End::Front, value, true, &Data::suspensionDamperFront);
}
void TORV_CustomizationDataManager::SetSuspensionDamperRear(float value) {
  SetSpring(End::Rear, value, true, &Data::suspensionDamperRear);
}
void TORV_CustomizationDataManager::SetSuspensionDistanceFront(float value) {
  SetDistance(End::Front, value, &Data::suspensionDistanceFront);
}
void TORV_CustomizationDataManager::SetSuspensionDistanceRear(float value) {
  SetDistance(End::Rear, value, &Data::suspensionDistanceRear);
}
void TORV_CustomizationDataManager::SetSuspensionTargetFront(float value) {
  SetTarget(End::Front, value, &Data::suspensionTargetFront);
}
void TORV_CustomizationDataManager::SetSuspensionTargetRear(float value) {
  SetTarget(End::Rear, value, &Data::suspensionTargetRear);
}
void TORV_CustomizationDataManager::SetSuspensionTargets(float value) {
  SetSuspensionTargetFront(value);
  SetSuspensionTargetRear(value);
}

void TORV_CustomizationDataManager::SetHeadlightColor(const Color& color) {
  TORV_Lights* lights = TORV_VehiclePart(*this, &TORV_MainComponent::Lights);
  if (!lights) return;
  // Having the lights component is enough: with no headlights in it the loop does nothing, and the
  // colour is still recorded.
  for (TORV_Light* light : lights->GetHeadlights()) light->SetLightColor(color);
  if (!currentData) currentData = std::make_shared<Data>();
  currentData->headlightColor = color;
  RecordAndStore();
}

void TORV_CustomizationDataManager::SetWheelSmokeColor(const Color& color) {
  TORV_Particles* particles = TORV_VehiclePart(*this, &TORV_MainComponent::Particles);
  if (!particles) return;
  // The caller's opacity is replaced by the fixed smoke opacity; only red, green and blue are
  // taken.
  const Color smoke{color.r, color.g, color.b, kSmokeAlpha};
  bool coloured = false;
  for (const WheelParticles& wheel : particles->wheelParticles) {
    for (const Ref<ParticleSystem>& system : wheel.allWheelParticles) {
      if (!system) continue;
      system->main.startColor = smoke;
      coloured = true;
    }
  }
  if (!currentData) currentData = std::make_shared<Data>();
  // When at least one particle system was coloured, the record holds the colour with the smoke
  // opacity. When none was, it holds the colour exactly as given.
  currentData->wheelSmokeColor = coloured ? smoke : color;
  RecordAndStore();
}

// Only raises the request flag; the record and the loadout are not touched.
void TORV_CustomizationDataManager::Repair() {
  if (TORV_Damage* damage = TORV_VehiclePart(*this, &TORV_MainComponent::Damage))
    damage->repairNow = true;
}

// Reads the vehicle into `record` without changing the vehicle. A part that is missing leaves its
// fields in the record as they were.
void TORV_CustomizationDataManager::TakeVehicleValues(Data& record, HeadlightRead headlights) {
  const auto take = [](TORV_Axle* axle, float& camber, float& target, float& distance,
                       float& spring, float& damper) {
    // The left wheel speaks for its axle; the right one is not read.
    TORV_WheelCollider* wheel = axle ? axle->leftWheelCollider.Get() : nullptr;
    if (!wheel) return;
    camber = wheel->camber;
    PhysicsWheel* physics = wheel->GetPhysicsWheel();
    // Camber is already taken here, so a wheel without a physics wheel still gives that one value.
    if (!physics) return;
    const JointSpring& suspension = physics->GetSuspensionSpring();
    // Kept as the setter's setting, so that applying the record gives the same target back.
    target = 1.f - suspension.targetPosition;
    distance = physics->GetSuspensionDistance();
    spring = suspension.spring;
    damper = suspension.damper;
  };
  take(AxleAt(End::Front), record.cambersFront, record.suspensionTargetFront,
       record.suspensionDistanceFront, record.suspensionSpringForceFront,
       record.suspensionDamperFront);
  take(AxleAt(End::Rear), record.cambersRear, record.suspensionTargetRear,
       record.suspensionDistanceRear, record.suspensionSpringForceRear,
       record.suspensionDamperRear);
  if (TORV_Lights* lights = TORV_VehiclePart(*this, &TORV_MainComponent::Lights)) {
    const std::vector<TORV_Light*> found = lights->GetHeadlights();
    if (!found.empty()) {
      TORV_Light* light = headlights == HeadlightRead::First ? found.front() : found.back();
      record.headlightColor = light->GetLightColor();
    }
  }
  if (TORV_Particles* particles = TORV_VehiclePart(*this, &TORV_MainComponent::Particles)) {
    for (const WheelParticles& wheel : particles->wheelParticles) {
      if (!wheel.allWheelParticles.empty() && wheel.allWheelParticles.front()) {
        // Each wheel's first system overwrites the one before, so the last wheel that has one
        // decides the colour.
        record.wheelSmokeColor = wheel.allWheelParticles.front()->main.startColor;
      }
    }
  }
  // Set even when some parts were missing, so the values are taken once and a later call does not
  // replace them with tuned ones.
  record.initialized = true;
}

void TORV_CustomizationDataManager::Apply(const Data& record) {
  // The setters write into `currentData`, which may be `record` itself: each value is read
  // before it is written.
  const Data values = record;
  // Every setter records on its own, so with saving on each change, one pass here may store the
  // loadout many times.
  SetHeadlightColor(values.headlightColor);
  SetWheelSmokeColor(values.wheelSmokeColor);
  SetCamberFront(values.cambersFront);
  SetCamberRear(values.cambersRear);
  SetSuspensionTargetFront(values.suspensionTargetFront);
  SetSuspensionTargetRear(values.suspensionTargetRear);
  SetSuspensionDistanceFront(values.suspensionDistanceFront);
  SetSuspensionDistanceRear(values.suspensionDistanceRear);
  SetSuspensionSpringFront(values.suspensionSpringForceFront);
  SetSuspensionSpringRear(values.suspensionSpringForceRear);
  SetSuspensionDamperFront(values.suspensionDamperFront);
  SetSuspensionDamperRear(values.suspensionDamperRear);
}

// Returns at once; the values are taken and applied later, when the routine resumes.
void TORV_CustomizationDataManager::Initialize() {
  StartRoutine(ApplyAtEndOfFrame());
}

Routine TORV_CustomizationDataManager::ApplyAtEndOfFrame() {
  co_await EndOfFrame{};
  if (!currentData) currentData = std::make_shared<Data>();
  if (!factoryData) factoryData = std::make_shared<Data>();
  // This must come before `Apply`, or the loadout's values would be taken for the vehicle's own.
  // The flag also skips it when an earlier restore has already read them.
  if (!factoryData->initialized) TakeVehicleValues(*factoryData, HeadlightRead::First);
  TORV_CustomizationLoadout* loadout = Loadout();
  // Without a loadout the factory values are known, so a restore still works, but nothing is
  // applied.
  if (!loadout) co_return;
  if (!loadout->customizationData) loadout->customizationData = std::make_shared<Data>();
  // From here the setters write straight into the loadout's record.
  currentData = loadout->customizationData;
  // A fresh record is filled from the vehicle first; applying it unfilled would push the record's
  // initial values onto the vehicle.
  if (!currentData->initialized) TakeVehicleValues(*currentData, HeadlightRead::First);
  Apply(*currentData);
}

void TORV_CustomizationDataManager::Restore() {
  if (!factoryData) return;
  // Restored before the first application: the vehicle still has its own values.
  if (!factoryData->initialized) TakeVehicleValues(*factoryData, HeadlightRead::Last);
  // The loadout may be a new one: its record takes the vehicle's own values.
  if (TORV_CustomizationLoadout* loadout = Loadout()) {
    if (!loadout->customizationData) loadout->customizationData = std::make_shared<Data>();
    currentData = loadout->customizationData;
  }
  // The setters write these values into `currentData` as well, so the loadout's record follows the
  // vehicle back. `factoryData` itself is not written.
  Apply(*factoryData);
  // The setters do not mark a record as initialized. A new record is therefore read back from the
  // restored vehicle, which sets the mark, and recorded once more so that the loadout has the
  // complete state.
  if (currentData && !currentData->initialized) {
    TakeVehicleValues(*currentData, HeadlightRead::Last);
    RecordAndStore();
  }
}

}  // namespace vex
