#pragma once

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "game/menus/settings_events.hpp"

namespace vex {

// The vibration switch of the settings and pause panels, which shows and flips the stored flag
// of VibrationSetting.
class VibrationSwitch : public Behaviour {
 public:
  // Set in the scene: the indicator shown while vibration is on, and the one while it is off.
  Ref<GameObject> onIndicator;
  Ref<GameObject> offIndicator;

  // The switch's button: turns vibration off when it was on (stored 0), else on.
  void VibrationOnCLick();
  void Refresh();

  static void RegisterHandlers();

 protected:
  void Start() override;
};

}  // namespace vex
