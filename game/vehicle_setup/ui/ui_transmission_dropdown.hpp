#pragma once

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "game/vehicle/core/ui_component.hpp"

namespace vex {

class TORV_CarController;

// The gearbox choice of the player vehicle (0 automatic, 1 automatic with D/N/R/P, 2 manual),
// written into the gearbox directly. It follows the player vehicle as it changes.
class TORV_UI_TransmissionDropdown : public TORV_UIComponent {
 public:
  void OnValueChanged(int option);

  Ref<TORV_CarController> vehicle;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void ShowGearbox();

  Subscription onVehicleChanged_;
};

}  // namespace vex
