#pragma once

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace vex {

// The settings' vibration switch: the phone vibrates at the end of a run unless the player
// switched it off here. The stored flag is 1 for off; anything else counts as on.
class VibrationSwitch : public Behaviour {
 public:
  // Set in the scene.
  Ref<GameObject> onImage;
  Ref<GameObject> offImage;

  // Bound to the switch: clicks and turns the vibration on or off.
  void VibrationOnCLick();
  static bool IsOff();
  static void RegisterHandlers();

 protected:
  void Start() override { Refresh(); }

 private:
  void Refresh();
};

}  // namespace vex
