#pragma once

#include <string_view>

namespace vex {

// Shader property names as numbers, and the values every shader sees (the world bend of the
// road is two such floats, set every frame). Looking a name up allocates only the first time.
class Shader {
 public:
  static int PropertyToId(std::string_view name);

  static void SetGlobalFloat(std::string_view name, float value);
  static void SetGlobalFloat(int id, float value);
  // 0 for a value never set.
  static float GetGlobalFloat(std::string_view name);
  static float GetGlobalFloat(int id);
};

}  // namespace vex
