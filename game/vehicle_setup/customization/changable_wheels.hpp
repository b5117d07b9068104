#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.hpp"

namespace vex {

class GameObject;

// One wheel model the player can choose.
struct ChangableWheels {
  Ref<GameObject> wheel;
};

// The package's list of changeable wheel models, a resource loaded by name the first time it
// is asked for. The models are content: live objects kept out of sight.
class TORV_ChangableWheels {
 public:
  // The loaded list; none when the resource is not there.
  static std::shared_ptr<TORV_ChangableWheels> Instance();

  // Entry `index`'s model; none for an index outside the list or a missing model.
  GameObject* ModelAt(int index) const;

  static std::shared_ptr<TORV_ChangableWheels> instance;
  std::vector<ChangableWheels> wheels;
};

}  // namespace vex
