#pragma once

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace vex {

// One on/off setting of a settings panel. Only the units toggle changes what it shows: its
// highlight images follow the value.
struct SettingSwitch {
  // A unit toggle and a switch show their on or off images; the others only keep their value.
  enum class Type { None, Unit, Quality, Switch };

  Type type = Type::None;
  bool isTrue = false;
  std::vector<Ref<GameObject>> onImages;
  std::vector<Ref<GameObject>> offImages;

  void Refresh() const {
    if (type != Type::Unit && type != Type::Switch) return;
    for (const Ref<GameObject>& image : onImages) {
      if (GameObject* object = image.Get()) object->SetActive(isTrue);
    }
    for (const Ref<GameObject>& image : offImages) {
      if (GameObject* object = image.Get()) object->SetActive(!isTrue);
    }
  }
};

}  // namespace vex
