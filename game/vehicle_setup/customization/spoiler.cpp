/*
 * Paints one spoiler by setting a colour on the material in its renderer's slot. A missing
 * renderer is logged on each attempt and a missing slot once; neither switches the component off,
 * so a later call tries again.
 */
#include "game/vehicle_setup/customization/spoiler.hpp"

#include "engine/core/game_object.hpp"
#include "engine/render/material.hpp"
#include "game/vehicle_setup/customization/customization_texts.hpp"
#include "game/vehicle_setup/settings/vehicle_texts.hpp"

namespace vex {

void TORV_Spoiler::SetColor(const Color& color) {
  // Tested before the renderer, so a spoiler meant to stay unpainted may lack one without an error
  // being logged.
  if (materialIndex == -1) return;
  MeshRenderer* renderer = spoilerRenderer.Get();
  if (!renderer) {
    LogVehicleText(LogLevel::Error, CustomizationTexts::kSpoilerWithoutRenderer, this,
                   GetGameObject().GetName());
    return;
  }
  std::shared_ptr<Material> material = renderer->GetMaterial(materialIndex);
  if (!material) {
    // A slot the renderer does not have: said once, as a misbuilt spoiler stays misbuilt.
    if (!slotMissingLogged_) {
      LogVehicleText(LogLevel::Error, CustomizationTexts::kSpoilerSlotMissing, this,
                     GetGameObject().GetName(), materialIndex);
    }
    slotMissingLogged_ = true;
    return;
  }
  material->SetColor(colorProperty, color);
}

}  // namespace vex
