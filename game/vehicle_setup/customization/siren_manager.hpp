#pragma once

#include <vector>

#include "engine/core/ref.hpp"
#include "game/vehicle_setup/customization/customization_component.hpp"
#include "game/vehicle_setup/customization/siren.hpp"

namespace vex {

// Shows one of the vehicle's sirens, or none.
class TORV_SirenManager : public TORV_CustomizationComponent {
 public:
  using TORV_CustomizationComponent::Initialize;

  void Initialize();
  // Shows siren `index` (-1: none); records and stores.
  void Upgrade(int index);
  void Restore();
  void HideAll();
  void ShowAll();

  std::vector<Ref<TORV_Siren>> sirens;
  int currentIndex = -1;
};

}  // namespace vex
