#pragma once

#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/shine_effect.hpp"
#include "engine/ui/text.hpp"

namespace vex {

class HomeManager;

// A mode or time-of-day button that opens with the career, and the parts of its locked look.
struct LockableChoice {
  Ref<Button> button;
  Ref<Image> frame;
  Ref<Image> stripe;
  Ref<Text> title;
  Ref<Image> lockBackdrop;  // emptied by the unlock animation
  Ref<RectTransform> padlock;
  Ref<RectTransform> plate;  // names the level that opens it
  Ref<ShineEffect> shine;    // beckons while locked
  Ref<GameObject> badge;     // "NEW" once open
};

// The home menu's mode and time-of-day buttons as the career opens them: locked, open, or
// opening before the player's eyes (the padlock drops once, the level the mode opens at), with
// the best result of each mode the player has confirmed.
class HomeUnlockLooks {
 public:
  explicit HomeUnlockLooks(HomeManager& home) : home_(home) {}

  void RefreshModeButtons();
  void RefreshTimeOfDayButtons();

 private:
  void ShowBestResult(int mode, const Ref<GameObject>& panel, const Ref<Text>& distance,
                      const Ref<Text>& points);
  Routine PlayModeUnlockAnimation(LockableChoice choice, Ref<GameObject> glow);

  HomeManager& home_;
};

}  // namespace vex
