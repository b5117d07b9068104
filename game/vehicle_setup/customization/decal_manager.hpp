#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/ref.hpp"
#include "game/vehicle_setup/customization/customization_component.hpp"
#include "game/vehicle_setup/customization/decal.hpp"

namespace vex {

class Material;

// The vehicle's four decal slots; a slot shows once a decal is chosen for it.
class TORV_DecalManager : public TORV_CustomizationComponent {
 public:
  using TORV_CustomizationComponent::Initialize;

  enum Location { Front = 0, Back = 1, Left = 2, Right = 3 };

  // Takes the loadout's four choices and shows the chosen slots.
  void Initialize();
  // Shows slot `location` (0..3) with `material`'s index in `decalMaterials` (-1 when it is not
  // there); records and stores, also for a location that is no slot.
  void Upgrade(int location, const std::shared_ptr<Material>& material);
  // The last index of `material` in `decalMaterials`; -1 when it is not there.
  int IndexOf(const std::shared_ptr<Material>& material) const;
  // Hides the slots; the choices stay.
  void Restore();
  void HideAll();
  void ShowAll();

  Ref<TORV_Decal> decalFront;
  Ref<TORV_Decal> decalBack;
  Ref<TORV_Decal> decalLeft;
  Ref<TORV_Decal> decalRight;
  int frontIndex = -1;
  int backIndex = -1;
  int leftIndex = -1;
  int rightIndex = -1;
  std::vector<std::shared_ptr<Material>> decalMaterials;

 private:
  std::array<Ref<TORV_Decal>, 4> Slots() const;
};

}  // namespace vex
