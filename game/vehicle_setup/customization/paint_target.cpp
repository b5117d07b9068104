/*
 * Walks the vehicle's mesh renderers, gives each slot that shares `paintMaterial` its own copy and
 * colours the copies. `paintedMaterials` is kept between calls, because a slot that already holds
 * a copy no longer compares equal to the shared material and could not be found again for a
 * repaint.
 */
#include "game/vehicle_setup/customization/paint_target.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/text_table.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle_setup/customization/customization_texts.hpp"
#include "game/vehicle_setup/settings/vehicle_texts.hpp"

namespace vex {

std::string TORV_PaintTarget::DefaultColorProperty() {
  // This runs as a default member initializer, here and in TORV_Spoiler, so it registers the texts
  // itself instead of counting on an earlier caller.
  RegisterCustomizationTexts();
  return Texts::Get(CustomizationTexts::kColorProperty);
}

void TORV_PaintTarget::SetColor(const Color& color) {
  if (!paintMaterial) {
    LogVehicleText(LogLevel::Error, CustomizationTexts::kPaintTargetWithoutMaterial, this,
                   GetGameObject().GetName());
    SetEnabled(false);
    return;
  }
  TORV_CarController* vehicle = CarController();
  // Starting from the vehicle's root lets the target sit on a child object and still reach the
  // whole body.
  const GameObject& root = vehicle ? vehicle->GetGameObject() : GetGameObject();
  for (MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>(true)) {
    const std::size_t slots = renderer->SharedMaterials().size();
    for (std::size_t slot = 0; slot < slots; ++slot) {
      // Asking for the renderer's own copy puts it in the slot, so a later call passes it by.
      if (renderer->SharedMaterials()[slot] == paintMaterial) {
        paintedMaterials.push_back(renderer->GetMaterial(static_cast<int>(slot)));
      }
    }
  }
  for (const std::shared_ptr<Material>& material : paintedMaterials) {
    if (material) material->SetColor(colorProperty, color);
  }
}

}  // namespace vex
