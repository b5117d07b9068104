#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"

namespace vex {

// One physics step of a recorded drive: the commands and gear as the car applied them, and the
// light switches.
struct VehicleInput {
  VehicleInput() = default;
  VehicleInput(float throttle, float brake, float steer, float handbrake, float clutch, float nos,
               int direction, int gear, bool neutral, bool lowBeam, bool highBeam,
               bool indicatorLeft, bool indicatorRight, bool indicatorAll)
      : throttleInput(throttle),
        brakeInput(brake),
        steerInput(steer),
        handbrakeInput(handbrake),
        clutchInput(clutch),
        nosInput(nos),
        direction(direction),
        currentGear(gear),
        NGear(neutral),
        lowBeamHeadLightsOn(lowBeam),
        highBeamHeadLightsOn(highBeam),
        indicatorsLeft(indicatorLeft),
        indicatorsRight(indicatorRight),
        indicatorsAll(indicatorAll) {}

  float throttleInput = 0.f;
  float brakeInput = 0.f;
  float steerInput = 0.f;
  float handbrakeInput = 0.f;
  float clutchInput = 0.f;
  float nosInput = 0.f;
  int direction = 1;  // 1 forward, -1 reverse
  int currentGear = 0;
  bool NGear = false;
  // The gearbox was between two gears: its clutch is pressed and no torque passes.
  bool shifting = false;
  bool lowBeamHeadLightsOn = false;
  bool highBeamHeadLightsOn = false;
  bool indicatorsLeft = false;
  bool indicatorsRight = false;
  bool indicatorsAll = false;
};

// The vehicle root's pose at one physics step.
struct VehicleTransform {
  VehicleTransform() = default;
  VehicleTransform(const Vector3& position, const Quaternion& rotation)
      : position(position), rotation(rotation) {}

  Vector3 position;
  Quaternion rotation = Quaternion::Identity();
};

// The rigid body's velocities at one physics step (angular in radians per second).
struct VehicleVelocity {
  VehicleVelocity() = default;
  VehicleVelocity(const Vector3& velocity, const Vector3& angularVelocity)
      : velocity(velocity), angularVelocity(angularVelocity) {}

  Vector3 velocity;
  Vector3 angularVelocity;
};

// A finished recording: one sample of each kind per physics step.
struct RecordedClip {
  // Named with the package's default record name.
  RecordedClip();
  RecordedClip(std::vector<VehicleInput> inputs, std::vector<VehicleTransform> transforms,
               std::vector<VehicleVelocity> rigids, std::string name)
      : recordName(std::move(name)),
        inputs(std::move(inputs)),
        transforms(std::move(transforms)),
        rigids(std::move(rigids)) {}

  std::string recordName;
  std::vector<VehicleInput> inputs;
  std::vector<VehicleTransform> transforms;
  std::vector<VehicleVelocity> rigids;
};

// The recordings of this run, shared by every recorder and kept in memory only. Loaded by name
// from the resources; a program without the asset gets an empty one, so that a finished
// recording is never lost.
class TORV_Records {
 public:
  static std::shared_ptr<TORV_Records>& instance();
  static TORV_Records& Instance();

  std::vector<std::shared_ptr<RecordedClip>> records;
};

}  // namespace vex
