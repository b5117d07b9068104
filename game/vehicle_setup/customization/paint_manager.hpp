#pragma once

#include <vector>

#include "engine/core/ref.hpp"
#include "engine/math/color.hpp"
#include "game/vehicle_setup/customization/customization_component.hpp"
#include "game/vehicle_setup/customization/paint_target.hpp"

namespace vex {

// The vehicle's body colour, painted through its paint targets; a chosen paint also reaches
// the spoilers.
class TORV_PaintManager : public TORV_CustomizationComponent {
 public:
  using TORV_CustomizationComponent::Initialize;

  // Paints every target, passes a chosen paint on to the spoilers, records and stores. Nothing
  // happens without targets.
  void Paint(const Color& newColor);
  // Paints the loadout's paint when one is chosen, and notes each target material's own colour.
  void Initialize();
  // Gives each target back the colour noted for its place in the list; nothing is recorded.
  void Restore();

  std::vector<Ref<TORV_PaintTarget>> paintTargets;
  Color currentColor = Color::White();
  std::vector<Color> baseColors;
};

}  // namespace vex
