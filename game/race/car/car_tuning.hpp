#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/renderer.hpp"
#include "game/race/car/player_drivetrain.hpp"
#include "game/race/presentation/wheel_effects.hpp"

namespace vex {

class CarRecord;
class ColorArrays;
class Material;
class MeshRenderer;
class PlayerDrivetrain;
class Transform;
class WheelEffects;

// One drivable car's tuning: the mass, wheel radius, braking, drag and grip that the player
// car's movement model reads (drag, grip and braking include the ride height and camber), and
// for the garage the upgrade levels, steps and prices, gear setting, ride height, camber, rim
// colour and the application of a stored car record. Engine level and gear setting live in the
// drivetrain.
class CarTuning : public Behaviour {
 public:
  void Link(PlayerDrivetrain* drivetrain, WheelEffects* wheelEffects);

  float Braking() const { return baseBraking + brakeBonus + tuningBraking; }
  float Drag() const { return baseDrag + heightDrag; }
  float Grip() const { return baseGrip + gripBonus + tuningGrip; }

  float EngineBase() const;
  float EngineValue() const;
  int EngineLevel() const;
  void SetEngineLevel(int level);
  float BrakeBase() const { return baseBraking; }
  float BrakeValue() const { return baseBraking + brakeBonus; }
  int BrakeLevel() const;
  void SetBrakeLevel(int level) { brakeBonus = static_cast<float>(level); }
  float GripBase() const { return baseGrip; }
  float GripValue() const { return baseGrip + gripBonus; }
  float GripLevel() const { return gripBonus; }
  void SetGripLevel(float level);
  int GearSetting() const;
  void SetGearSetting(int setting);
  float PeakTorque() const;
  float TotalTorque() const;
  int ForwardGearCount() const;
  const std::string& Description(int index) const;
  int DescriptionNumberA() const;
  int DescriptionNumberB() const;
  bool DescriptionFlag() const;
  // One of three fixed texts by which wheels are driven.
  const std::string& DriveLayoutText() const;

  int RideHeight() const { return rideHeight; }
  void SetRideHeight(int height);
  float FrontCamber() const;
  void SetFrontCamber(float camber);
  float RearCamber() const;
  void SetRearCamber(float camber);
  // Paints the body with a palette; nothing without one.
  void ApplyPaint(const ColorArrays* palette);
  void ApplyRimColour(const Color& colour);
  int BodyColourIndex() const { return bodyColourIndex; }
  void SetBodyColourIndex(int index);
  const Color& RimColour() const { return rimColour; }
  void SetRimColour(const Color& colour);
  // Takes the record's upgrades and tuning, and with `withPaint` its paint and rim colour.
  void ApplyRecord(CarRecord& record, bool withPaint);
  void PrepareRecord(CarRecord& /*record*/) {}

  // Editor values.
  bool bodyMotionScaling = false;
  float baseBraking = 200.0f;
  float brakeBonus = 0.0f;
  float baseGrip = 0.8f;
  float gripBonus = 0.0f;
  float wheelRadius = 0.284f;
  float baseDrag = 0.0f;
  float heightDrag = 0.0f;
  float tuningGrip = 0.0f;
  float tuningBraking = 0.0f;
  float mass = 1250.0f;
  int engineUpgradeCount = 6;
  int engineUpgradeStep = 5;
  int engineUpgradePrice = 500;
  int brakeUpgradeCount = 6;
  int brakeUpgradeStep = 5;
  int brakeUpgradePrice = 500;
  int gripUpgradeCount = 6;
  float gripUpgradeStep = 5.0f;
  int gripUpgradePrice = 500;
  int paintPrice = 500;
  Ref<Transform> body;
  Ref<Transform> frontLeftHub;
  Ref<Transform> frontRightHub;
  Ref<Transform> rearLeftHub;
  Ref<Transform> rearRightHub;
  std::shared_ptr<Material> paintMaterial;
  std::shared_ptr<Material> rimMaterial;
  std::vector<Ref<MeshRenderer>> bodyRenderers;
  std::vector<Ref<MeshRenderer>> rimRenderers;

  // Run time.
  CarRecord* record = nullptr;
  Vector3 bodyBasePosition;
  int rideHeight = 0;
  float frontCamber = 0.0f;
  float rearCamber = 0.0f;
  int bodyColourIndex = 0;
  Color rimColour;

 protected:
  void Awake() override;

 private:
  void RecomputeModifiers();
  // A value from a car record or the garage: finite and within `low..high`, else `fallback`
  // with one log line.
  float Checked(float value, float low, float high, float fallback, const char* what) const;

  Ref<PlayerDrivetrain> drivetrain_;
  Ref<WheelEffects> wheelEffects_;
};

}  // namespace vex
