#pragma once

#include <string_view>

#include "engine/core/singleton.hpp"
#include "engine/math/vector3.hpp"

namespace vex {

class GameObject;

// Makes inert copies of a car for showing recorded drives: a display car loaded from the
// resources and stripped of its driving parts, and a replay car copied from a scene car and
// moved by a ReplayPlayer as a REPLAY ghost. Named parts that a car does not have are skipped.
class ReplayCarBuilder : public SceneSingleton<ReplayCarBuilder> {
 public:
  void MakeDisplayCar(std::string_view resourcePath, GameObject*& car, const Vector3& position,
                      const Vector3& rotationDegrees, std::string_view layerName);
  GameObject* MakeReplayCar(const GameObject& carTemplate, std::string_view layerName);

 private:
  static void StripCar(GameObject& car);
};

}  // namespace vex
