#pragma once

#include <map>
#include <string>

#include "engine/core/ref.hpp"
#include "engine/core/singleton.hpp"
#include "engine/math/vector3.hpp"

namespace vex {

class GameObject;
class Transform;

// Makes the garage's display model of a car from its name: a copy of the car's template, placed
// under the garage's car holder and named after the last '/'-separated part of the name.
class GarageCarSpawner : public SceneSingleton<GarageCarSpawner> {
 public:
  Ref<Transform> holder;
  // Car name to template name; filled with the catalog's cars when found empty.
  std::map<std::string, std::string> templates;

  // The model, or nothing for a car without a template. The position has no lasting effect: the
  // copy ends up at the holder's origin and the caller places it.
  GameObject* CreateModel(const std::string& carId, const Vector3& position, const Vector3& angles);

  static std::string ModelName(const std::string& carId);

 protected:
  void Awake() override;

 private:
  void BuildTable();
};

}  // namespace vex
