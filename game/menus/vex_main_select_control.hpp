#pragma once

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/button.hpp"
#include "game/menus/panels_close_anim.hpp"

namespace vex {

class Button;
class GameObject;
class PanelsCloseAnim;

// The control choice of a player's first run: the run waits paused on the control-selection
// panel until the player presses go, then races at once, without a countdown. Later runs skip
// the panel.
class VexMainSelectControl : public Behaviour {
 public:
  static constexpr float kFirstLook = 0.1f;  // game seconds after the scene starts

  Ref<GameObject> selectControlPanel;
  Ref<Button> goButton;
  Ref<PanelsCloseAnim> closePanelAnim;

  void OnGoClick();

  // Whether the player has confirmed a control layout once.
  static bool ControlChosen();
  static void MarkControlChosen();
  static void RegisterHandlers();

 protected:
  void Start() override;

 private:
  Routine AskOnFirstRun();
};

}  // namespace vex
