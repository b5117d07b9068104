#pragma once

#include <string>

namespace vex {

// The three environments E0, E1, E2. An environment's name is also the name of its day scene;
// each has a second scene for `Midnight`.
class EnvironmentNames {
 public:
  static constexpr int kCount = 3;

  static const std::string& Name(int index);
  // The index of an environment name, or -1.
  static int IndexOf(const std::string& name);
  // The scene to load for an environment: its day scene, or at midnight its night scene. A name
  // that is no environment loads as it is by day and as E1 by night.
  static std::string SceneFor(const std::string& environment, bool midnight);
};

}  // namespace vex
