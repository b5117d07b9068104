#pragma once

#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace vex {

class GameObject;

// Shows the one control layout of the player's control value (tilt, buttons or wheel, each with
// and without automatic throttle) and the gear controls only with manual gears.
class ControlLayouts : public Behaviour {
 public:
  std::vector<Ref<GameObject>> layouts;
  std::vector<Ref<GameObject>> gearControls;

  // An index outside the layouts shows none.
  void ShowLayout(int index);
  void SetAutomaticGear(bool automatic);
};

// Swaps the normal and the mirrored control set by the player's inverted-controls choice and
// moves the nitro button to the free side.
class InvertControls : public Behaviour {
 public:
  Ref<GameObject> normalControls;
  Ref<GameObject> invertControls;
  Ref<GameObject> leftNitroPosition;
  Ref<GameObject> rightNitroPosition;
  Ref<GameObject> nitroButton;

  void Apply();

  // The stored choice: 1 mirrors the controls.
  static bool IsInverted();
};

// On a control layout: each time the layout is shown it shows the mirrored or the normal set as
// the stored inverted-controls choice says. When the layout is hidden it swaps the two back.
class invertSteering : public Behaviour {
 public:
  Ref<GameObject> normalControls;
  Ref<GameObject> invertControls;

 protected:
  void OnEnable() override { ShowSets(InvertControls::IsInverted()); }
  void OnDisable() override { ShowSets(!InvertControls::IsInverted()); }

 private:
  void ShowSets(bool inverted);
};

}  // namespace vex
