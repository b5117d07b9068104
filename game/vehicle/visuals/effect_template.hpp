#pragma once

#include <string>
#include <string_view>

#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"

namespace vex {

class GameObject;
class Object;

// Makes a copy of one of the package's effect templates (a prefab named in the settings or the
// ground table). A template left empty, or naming no prefab, makes nothing and says so in one log
// line that names the owner, what the template is and what it was for.
class TORV_EffectTemplate {
 public:
  static GameObject* Instantiate(const std::string& prefab, const Object& owner,
                                 std::string_view what, std::string_view forWhat,
                                 const Vector3& position = Vector3::Zero(),
                                 const Quaternion& rotation = Quaternion::Identity());
};

}  // namespace vex
