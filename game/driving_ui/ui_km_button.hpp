#pragma once

#include "engine/core/behaviour.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/text.hpp"

namespace vex {

class Text;

// A unit label next to a speed or distance readout: kilometres or miles as the player's units
// setting says, redrawn whenever the setting changes.
class UIKMButton : public Behaviour {
 public:
  Ref<Text> unitText;
  // True shows the speed units, false the distance units.
  bool variant = true;
  bool refreshWhenEnabled = false;

  void Refresh();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  ListenerId unitsChanged_;
};

// A notice that hides its own object one second of real time after each time it is shown.
class AutoHide : public Behaviour {
 public:
  static constexpr float kShownSeconds = 1.f;

 protected:
  void OnEnable() override;

 private:
  Routine HideLater();
};

}  // namespace vex
