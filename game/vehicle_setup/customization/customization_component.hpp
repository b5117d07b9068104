#pragma once

#include "game/vehicle/core/component.hpp"

namespace vex {

class TORV_CustomizationLoadout;
class TORV_Customizer;

// The base of a vehicle's customization managers: each reaches the loadout of its vehicle's
// customizer through it. Without a customizer every call logs one error naming the vehicle and
// does nothing else. The vehicle root hands each manager its vehicle twice: as a vehicle
// component, then as a customization component.
class TORV_CustomizationComponent : public TORV_Component, public TORV_ICustomizationComponent {
 public:
  TORV_CustomizationComponent();

  void InitializeCustomization(TORV_CarController* controller) override;

  // The customizer's loadout; none without a customizer.
  TORV_CustomizationLoadout* Loadout();
  // The loadout copies the state of `component`.
  void UpdateLoadout(TORV_Component& component);
  // The customizer stores its loadout.
  void SaveLoadout();

 protected:
  // After a change: the loadout takes this manager's state and, when the customizer saves on
  // every change, is stored.
  void RecordAndStore();
  // The vehicle's customizer, or one error line and none.
  TORV_Customizer* CustomizerOrLog();
};

}  // namespace vex
