#pragma once

#include <string_view>

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/color.hpp"
#include "engine/ui/image.hpp"

namespace vex {

class PauseManager;
class SettingsControl;

// One tap switches the sound effects or the music on or off. The same buttons sit in the home
// menu's settings screen and in the driving scene's pause panel: in the menu scene they pass the
// change to the settings screen, anywhere else to the pause screen. The state is a stored mute
// flag (1 muted); the button shows its on or off icon with a tint.
class SoundToggleButtonBase : public Behaviour {
 public:
  // Set in the scene.
  Ref<GameObject> onIcon;
  Ref<GameObject> offIcon;
  Ref<Image> tintedImage;
  Color onColor{1, 1, 1, 1};
  Color offColor{0.45f, 0.45f, 0.45f, 1};
  Ref<SettingsControl> settingsScreen;
  Ref<PauseManager> pauseScreen;

  // Registers the buttons' handlers by name for the scene builders.
  static void RegisterHandlers();

 protected:
  void Start() override { Refresh(); }
  virtual void Refresh() = 0;
  // The stored mute flag under `key` (text table key), and storing it.
  static int Muted(std::string_view key);
  static void SetMuted(std::string_view key, int value);
  static bool InMenuScene();
  void ShowState(bool on);
};

// The sound-effects button.
class SoundToggleButton : public SoundToggleButtonBase {
 public:
  // Unmuting clicks once the effects are back on; muting is silent.
  void SoundOnClick();
  static bool IsMuted();

 protected:
  void Refresh() override;
};

// The music button.
class MusicToggleButton : public SoundToggleButtonBase {
 public:
  // Clicks, then switches.
  void MusicOnClick();
  static bool IsMuted();

 protected:
  void Refresh() override;
};

}  // namespace vex
