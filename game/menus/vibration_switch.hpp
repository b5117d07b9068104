#pragma once

#include <string_view>

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace vex {

// The vibration switch of the settings and pause panels: one stored flag, 1 when the player
// turned vibration off; any other value leaves it on. The run reads the same flag before it
// shakes the phone.
class VibrationSwitch : public Behaviour {
 public:
  // The key (in the table of texts) of the stored flag.
  static constexpr std::string_view kVibrationOffKey = "key.vibrationOff";

  // Set in the scene: the indicator shown while vibration is on, and the one while it is off.
  Ref<GameObject> onIndicator;
  Ref<GameObject> offIndicator;

  static bool IsVibrationOff();
  // The switch's button: turns vibration off when it was on (stored 0), else on.
  void VibrationOnCLick();
  void Refresh();

  static void RegisterHandlers();

 protected:
  void Start() override;
};

}  // namespace vex
