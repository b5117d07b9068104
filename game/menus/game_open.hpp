#pragma once

#include "engine/core/behaviour.hpp"
#include "engine/services/system_language.hpp"

namespace vex {

// Opens the game in the launch scene: on the very first launch it sets the game's language from
// the device's; later launches keep the player's choice.
class GameOpen : public Behaviour {
 public:
  // The game's language index for a device language (0, English, for any language it lacks).
  static int LanguageFor(SystemLanguage language);

 protected:
  void Awake() override;
};

}  // namespace vex
