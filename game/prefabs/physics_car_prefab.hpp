#pragma once

#include <string>

#include "engine/math/vector3.hpp"

namespace vex {

class GameObject;

// Builds a physical car as a scene file would lay it out: a 1.5 t body on four wheel colliders
// (each with its CarWheel and a wheel mesh), the WheelSet, CarPhysics, the anti-roll bar, the
// car's audio and a replay recorder. It is drawn with the body of the garage's car of its name. Its
// grip values suit the engine's wheels, whose grip curves are shares of the wheel's load.
class PhysicsCarPrefab {
 public:
  static GameObject* Build(const std::string& name, const Vector3& position);
};

}  // namespace vex
