#pragma once

#include <memory>

#include "engine/math/color.hpp"
#include "game/vehicle_setup/customization/customization_component.hpp"
#include "game/vehicle_setup/customization/customization_loadout.hpp"

namespace vex {

class Routine;
class TORV_Axle;

// Applies the loadout's handling and suspension record to the vehicle: travel, spring, damper
// and target per axle, camber per axle, headlight and wheel-smoke colours. It keeps the
// vehicle's own values, taken before anything changed them, to give them back on Restore.
//
// Every setter returns without any change when the vehicle lacks what it tunes; otherwise it
// writes the vehicle, keeps the value in `currentData`, and records and stores the loadout.
class TORV_CustomizationDataManager : public TORV_CustomizationComponent {
 public:
  using TORV_CustomizationComponent::Initialize;

  // A suspension travel at or below this is taken as kShortestTravel.
  static constexpr float kTravelFloor = 0.01f;
  static constexpr float kShortestTravel = 0.05f;
  // The wheel smoke's opacity.
  static constexpr float kSmokeAlpha = 0.35f;

  void SetCamberFront(float angle);
  void SetCamberRear(float angle);
  void SetSuspensionSpringFront(float value);
  void SetSuspensionSpringRear(float value);
  void SetSuspensionDamperFront(float value);
  void SetSuspensionDamperRear(float value);
  void SetSuspensionDistanceFront(float value);
  void SetSuspensionDistanceRear(float value);
  // The setting, clamped to 0..1, is kept; the wheels' target position is one minus it.
  void SetSuspensionTargetFront(float value);
  void SetSuspensionTargetRear(float value);
  void SetSuspensionTargets(float value);
  void SetHeadlightColor(const Color& color);
  void SetWheelSmokeColor(const Color& color);
  // Asks the vehicle's damage for a repair.
  void Repair();

  // At the end of this frame: the vehicle's own values are taken once, then the loadout's
  // record (or, for a new loadout, the vehicle's own values) is applied through the setters.
  void Initialize();
  // Applies the vehicle's own values through the setters.
  void Restore();

  std::shared_ptr<TORV_CustomizationData> currentData = std::make_shared<TORV_CustomizationData>();
  std::shared_ptr<TORV_CustomizationData> factoryData = std::make_shared<TORV_CustomizationData>();

 private:
  enum class End { Front, Rear };
  // Which of the vehicle's headlights gives the taken colour.
  enum class HeadlightRead { First, Last };

  Routine ApplyAtEndOfFrame();
  void TakeVehicleValues(TORV_CustomizationData& record, HeadlightRead headlights);
  void Apply(const TORV_CustomizationData& record);
  // Keeps the change in `currentData`, then records and stores.
  void Keep(float TORV_CustomizationData::*field, float value);
  TORV_Axle* AxleAt(End end);
  void SetCamber(End end, float angle, float TORV_CustomizationData::*field);
  void SetSpring(End end, float value, bool damper, float TORV_CustomizationData::*field);
  void SetDistance(End end, float value, float TORV_CustomizationData::*field);
  void SetTarget(End end, float value, float TORV_CustomizationData::*field);
};

}  // namespace vex
