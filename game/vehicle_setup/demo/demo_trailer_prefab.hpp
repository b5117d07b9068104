#pragma once

#include <string_view>

namespace vex {

class GameObject;

// The package's demo trailer: a 500 kg box on two wheels with a stand at the front and a hitch
// 2.75 m ahead of its middle. Hitched, it swings freely about the upright axis and within 15°
// about the other two.
class TORV_DemoTrailerPrefab {
 public:
  static constexpr std::string_view kName = "TORV Demo Trailer";
  static constexpr float kWheelRadius = 0.35f;

  static void Build(GameObject& root);
  static void Register();
};

}  // namespace vex
