#pragma once

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace vex {

class SoundEffects;
class SoundEffectsPlayer;

// One place from which menus and end screens play the button and menu sounds without holding the
// scene's sound player themselves. The newest one made is the current one (`Current`).
class SoundManager : public Behaviour {
 public:
  // Set by the scene builder: the scene's sound player.
  Ref<SoundEffectsPlayer> soundController;

  static SoundManager* Current();

  // Both are silent while effects are off, and before the manager has found its player.
  static void PlayButtonSound();
  static void PlayMenuSound();

 protected:
  void Awake() override;
  void Start() override;

 private:
  SoundEffects* Sounds() const;

  bool started_ = false;
};

}  // namespace vex
