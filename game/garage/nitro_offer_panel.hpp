#pragma once

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/race/common/delayed_action.hpp"

namespace vex {

// The driving scene's nitro offer: its accept button has the run grant a nitro charge, then the
// panel slides away in real time (so also while the game is paused) and stays hidden.
class UIButtonsd : public Behaviour {
 public:
  // Registers the handlers the scenes' controls bind by name.
  static void RegisterHandlers();
  static constexpr float kCloseDelay = 0.2f;
  static constexpr float kSlideTime = 0.4f;
  static constexpr float kHiddenY = -800.f;

  Ref<GameObject> buyNitroPanel;
  Ref<RectTransform> buyNitroImage;
  Ref<Button> buyNitroButton;

  void OnAcceptButtonClicked();

 private:
  Routine SlideAway();

  DelayedAction close_;
};

}  // namespace vex
