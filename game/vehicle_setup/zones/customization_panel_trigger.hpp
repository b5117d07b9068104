#pragma once

#include "game/vehicle/core/component.hpp"

namespace vex {

class Collider;

// A trigger zone that opens the dashboard's customization panel for a vehicle that can be
// customized driving in.
class TORV_CustomizationPanelTrigger : public TORV_GenericComponent {
 protected:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace vex
