#pragma once

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/pointer_handlers.hpp"
#include "game/vehicle/core/ui_component.hpp"

namespace vex {

class GameObject;

enum class ButtonAction {
  StartEngine,
  StopEngine,
  ABS,
  ESP,
  TCS,
  Headlights,
  LeftIndicator,
  RightIndicator,
  Low,
  Med,
  High,
  SH,
  GearUp,
  GearDown,
  HazardLights,
  ChangeCamera,
  SteeringHelper,
  TractionHelper,
  AngularDragHelper,
  TurnHelper,
  TrailAttachDetach,
  GearToggle,
  AutomaticGear_D,
  AutomaticGear_N,
  AutomaticGear_R,
  AutomaticGear_P,
  GearToggleAutomatic,
  GearToggleDNRP,
  GearToggleManual,
  Options,
};

// A button that issues one input-manager command when clicked and, through its state
// indicator, shows whether the commanded feature of the player vehicle is on. The trailer
// button sends the detach command; its indicator shows whether a trailer is hitched.
class TORV_UI_ActionButton : public TORV_UIComponent, public PointerClickHandler {
 public:
  void OnPointerClick(PointerEventData& data) override;
  // Issues the command, then shows the new state.
  void OnClick();
  // Shows the player vehicle's state on the indicator; without an indicator or a vehicle, or
  // when the vehicle lacks the part that holds the state, nothing changes.
  void RefreshState();

  ButtonAction action = ButtonAction::ChangeCamera;
  Ref<GameObject> stateIndicator;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Subscription onVehicleChanged_;
};

}  // namespace vex
