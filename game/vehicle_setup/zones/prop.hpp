#pragma once

#include "game/vehicle/core/component.hpp"

namespace vex {

// A loose scene object that vehicle bodies push around but wheels never touch: its colliders
// leave out the wheel layer. It sits on the settings' prop layer and starts asleep.
class TORV_Prop : public TORV_GenericComponent {
 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void ExcludeWheels();
  void PutOnPropLayer();
};

}  // namespace vex
