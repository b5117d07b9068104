/*
 * Shows and hides four decal slots and keeps the chosen material of each as an index. Initialize
 * takes the indices from the loadout and shows the matching slots; Upgrade changes one and then
 * records and stores the result. Hiding and showing leave the indices alone.
 */
#include "game/vehicle_setup/customization/decal_manager.hpp"

#include "game/vehicle_setup/customization/customization_loadout.hpp"
#include "game/vehicle_setup/customization/decal.hpp"
#include "game/vehicle_setup/customization/shown_parts.hpp"

namespace vex {

// The order must match the Location values and the index arrays below, since all of them are
// addressed by the same number.
std::array<Ref<TORV_Decal>, 4> TORV_DecalManager::Slots() const {
  return {decalFront, decalBack, decalLeft, decalRight};
}

void TORV_DecalManager::Initialize() {
  if (const TORV_CustomizationLoadout* loadout = Loadout()) {
    frontIndex = loadout->decalIndexFront;
    backIndex = loadout->decalIndexBack;
    leftIndex = loadout->decalIndexLeft;
    rightIndex = loadout->decalIndexRight;
  }
  const std::array<Ref<TORV_Decal>, 4> slots = Slots();
  TORV_ShownParts::ShowEach(slots, false);
  // Without materials no index can refer to anything, so the slots stay hidden.
  if (decalMaterials.empty()) return;
  const int indices[] = {frontIndex, backIndex, leftIndex, rightIndex};
  for (std::size_t slot = 0; slot < slots.size(); ++slot) {
    // Indices of 2, -1, 0, -1 show the front and left slots, provided those slots are set.
    if (indices[slot] != -1 && slots[slot]) slots[slot]->GetGameObject().SetActive(true);
  }
}

void TORV_DecalManager::Upgrade(int location, const std::shared_ptr<Material>& material) {
  int* indices[] = {&frontIndex, &backIndex, &leftIndex, &rightIndex};
  if (location >= Front && location <= Right) {
    if (TORV_Decal* slot = TORV_ShownParts::At(Slots(), location)) {
      slot->GetGameObject().SetActive(true);
    }
    *indices[location] = IndexOf(material);
  }
  RecordAndStore();
}

int TORV_DecalManager::IndexOf(const std::shared_ptr<Material>& material) const {
  // The test compares before it decrements, so the unsigned counter stops cleanly: size 3 visits
  // 2, 1, 0. A null material never matches and gives -1.
  for (std::size_t i = decalMaterials.size(); i-- > 0;) {
    if (decalMaterials[i] && decalMaterials[i] == material) return static_cast<int>(i);
  }
  return -1;
}

void TORV_DecalManager::Restore() {
  TORV_ShownParts::ShowEach(Slots(), false);
}

void TORV_DecalManager::HideAll() {
  TORV_ShownParts::ShowEach(Slots(), false);
}

void TORV_DecalManager::ShowAll() {
  TORV_ShownParts::ShowEach(Slots(), true);
}

}  // namespace vex
