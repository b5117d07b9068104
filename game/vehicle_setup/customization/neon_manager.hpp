#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.hpp"
#include "game/vehicle_setup/customization/customization_component.hpp"
#include "game/vehicle_setup/customization/neon.hpp"

namespace vex {

class Material;

// The neon under the vehicle's body: shown once a neon is chosen.
class TORV_NeonManager : public TORV_CustomizationComponent {
 public:
  using TORV_CustomizationComponent::Initialize;

  // `neon`, else the first one on this object or below it, else one made on a new child
  // object: there always is one.
  TORV_Neon* GetNeon();
  // Shows the neon when the loadout chose one; with none it keeps its shown or hidden state.
  void Initialize();
  // Shows the neon with `material`; records and stores its index.
  void Upgrade(const std::shared_ptr<Material>& material);
  // The last index of `material` in `neonMaterials` (a missing entry matches a missing
  // material); -1 when it is not there.
  int IndexOf(const std::shared_ptr<Material>& material) const;
  // Hides the neon, when there is a default neon material.
  void Restore();
  void Hide();
  void Show();

  Ref<TORV_Neon> neon;
  int currentIndex = -1;
  std::vector<std::shared_ptr<Material>> neonMaterials;
  std::shared_ptr<Material> defaultNeonMaterial;
};

}  // namespace vex
