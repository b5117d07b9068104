#pragma once

#include <string_view>

namespace vex {

class GameObject;

// What the demo cars carry for the package's cameras, AI and recorder: a hood and a wheel camera
// point with their holder and a recorder among the add-ons, and an AI driver for the AI car.
class TORV_DemoDriverAddons {
 public:
  static constexpr std::string_view kAICarName = "TORV Demo AI Car";
  // Where the two camera points sit on the demo car, in the car's space.
  static constexpr float kHoodHeight = 1.05f;
  static constexpr float kHoodForward = 0.9f;
  static constexpr float kWheelSide = 1.3f;
  static constexpr float kWheelHeight = 0.6f;
  static constexpr float kWheelForward = -0.2f;

  // Fills the add-ons container `addons` of a demo car.
  static void Add(GameObject& addons);
  // Registers the package's recordings asset, empty: recordings live for the run only.
  static void RegisterAssets();
  // Registers the AI car: the demo car with an AI driver (idempotent).
  static void RegisterAICar();
};

}  // namespace vex
