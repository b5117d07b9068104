#pragma once

#include <array>

#include "engine/math/vector3.hpp"

namespace vex {

class GameObject;

// The template values of one car of the catalog, in list order.
struct CarPrefabValues {
  float mass;
  float peakTorque;  // curve units (the drivetrain doubles them)
  float maxRpm;
  float finalDrive;
  float drag;
  float wheelRadius;
  float braking;
  float grip;
  bool frontDriven;
  bool rearDriven;
  Vector3 bodySize;  // width, height, length
};

// Builds the player car templates of the garage's 23 cars in code, as a scene file would hold
// them: the body with its box collider on pivots for yaw, pitch and roll, four wheels on hubs,
// lamps, the cockpit parts, camera anchors, sparks and crash effect, the sound sources, the
// objects of each camera view, and every component of the car with its tuning values.
class CarPrefabs {
 public:
  static constexpr int kCarCount = 23;
  static const std::array<CarPrefabValues, kCarCount>& Values();
  // The car at a list position (0 to 22), at the origin; nothing for another position. The
  // object is built inactive and activated last, so its components wake fully set up.
  static GameObject* Build(int position, bool activate = true);
  // Registers every car as a template under its catalog name, for Instantiate.
  static void RegisterAll();
  // Builds the car at a valid list position into `root`, which has not woken yet.
  static void BuildInto(GameObject& root, int position);
  // The garage's companion wheels model of the car at `position`: its four wheels, which show
  // the cambers the player tunes.
  static void BuildWheelsModel(GameObject& root, int position);
};

}  // namespace vex
