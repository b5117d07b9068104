/*
 * Finds or creates the vehicle's neon object and switches it on or off to match the stored choice.
 * The methods that show or hide it go through GetNeon, which keeps its result in `neon` so that
 * later calls skip the search. SetMaterial has an empty body, so the visible effect comes from the
 * object's active state.
 */
#include "game/vehicle_setup/customization/neon_manager.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/text_table.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle_setup/customization/customization_loadout.hpp"
#include "game/vehicle_setup/customization/customization_texts.hpp"
#include "game/vehicle_setup/customization/neon.hpp"

namespace vex {

TORV_Neon* TORV_NeonManager::GetNeon() {
  if (TORV_Neon* known = neon.Get()) return known;
  // The `true` takes in inactive objects: a neon that is hidden would otherwise be missed and a
  // second one created.
  TORV_Neon* found = GetGameObject().GetComponentInChildren<TORV_Neon>(true);
  if (!found) {
    found = GameObject::Create(Texts::Get(CustomizationTexts::kNeonName), &GetTransform())
                ->AddComponent<TORV_Neon>();
  }
  neon = found;
  return found;
}

void TORV_NeonManager::Initialize() {
  TORV_Neon* shown = GetNeon();
  shown->SetMaterial(defaultNeonMaterial);
  const TORV_CustomizationLoadout* loadout = Loadout();
  if (!loadout) return;
  currentIndex = loadout->neonIndex;
  if (currentIndex == -1) return;
  shown->GetGameObject().SetActive(true);
  // An index past the list, say 7 with four materials, still shows the neon, with the default
  // material set above.
  if (currentIndex >= 0 && static_cast<std::size_t>(currentIndex) < neonMaterials.size()) {
    shown->SetMaterial(neonMaterials[static_cast<std::size_t>(currentIndex)]);
  }
}

void TORV_NeonManager::Upgrade(const std::shared_ptr<Material>& material) {
  TORV_Neon* shown = GetNeon();
  shown->GetGameObject().SetActive(true);
  shown->SetMaterial(material);
  currentIndex = IndexOf(material);
  RecordAndStore();
}

int TORV_NeonManager::IndexOf(const std::shared_ptr<Material>& material) const {
  // Counting down makes the last duplicate win. `i-- > 0` tests before it decrements, so the body
  // never sees a wrapped index and an empty list falls through to -1.
  for (std::size_t i = neonMaterials.size(); i-- > 0;) {
    if (neonMaterials[i] == material) return static_cast<int>(i);
  }
  return -1;
}

void TORV_NeonManager::Restore() {
  // Without a default material the neon stays as it is, whereas Hide switches it off regardless.
  if (!defaultNeonMaterial) return;
  TORV_Neon* shown = GetNeon();
  shown->SetMaterial(defaultNeonMaterial);
  shown->GetGameObject().SetActive(false);
}

void TORV_NeonManager::Hide() {
  TORV_Neon* shown = GetNeon();
  shown->SetMaterial(defaultNeonMaterial);
  shown->GetGameObject().SetActive(false);
}

void TORV_NeonManager::Show() {
  TORV_Neon* shown = GetNeon();
  shown->SetMaterial(defaultNeonMaterial);
  shown->GetGameObject().SetActive(true);
}

}  // namespace vex
