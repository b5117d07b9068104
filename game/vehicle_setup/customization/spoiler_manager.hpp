#pragma once

#include <vector>

#include "engine/core/ref.hpp"
#include "engine/math/color.hpp"
#include "game/vehicle_setup/customization/customization_component.hpp"
#include "game/vehicle_setup/customization/spoiler.hpp"

namespace vex {

// Shows one of the vehicle's spoilers, or none; the spoilers carry the body paint.
class TORV_SpoilerManager : public TORV_CustomizationComponent {
 public:
  using TORV_CustomizationComponent::Initialize;

  // Shows the loadout's spoiler, painted when a paint is chosen.
  void Initialize();
  // Shows spoiler `index` (-1: none), painted when a paint is chosen; records and stores.
  void Upgrade(int index);
  // Paints every spoiler, shown or not, while one is chosen.
  void Paint(const Color& newColor);
  // No spoiler; nothing is recorded.
  void Restore();
  void HideAll();
  void ShowAll();

  std::vector<Ref<TORV_Spoiler>> spoilers;
  int currentIndex = -1;
};

}  // namespace vex
