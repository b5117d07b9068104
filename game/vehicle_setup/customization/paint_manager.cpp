/*
 * Spreads one colour over the body's paint targets and, through the vehicle's customizer, over the
 * spoilers, then records it. Initialize loads a chosen paint by way of Paint, so loading also
 * records and stores it again. Restore works from the colours that Initialize noted and recolours
 * nothing while there are none.
 */
#include "game/vehicle_setup/customization/paint_manager.hpp"

#include "engine/render/material.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle_setup/customization/customization_loadout.hpp"
#include "game/vehicle_setup/customization/customizer.hpp"
#include "game/vehicle_setup/customization/paint_target.hpp"
#include "game/vehicle_setup/customization/spoiler_manager.hpp"

namespace vex {

void TORV_PaintManager::Paint(const Color& newColor) {
  // With no body targets the spoilers are not painted from here either.
  if (paintTargets.empty()) return;
  currentColor = newColor;
  for (const Ref<TORV_PaintTarget>& target : paintTargets) {
    if (target) target->SetColor(currentColor);
  }
  TORV_CarController* vehicle = CarController();
  TORV_Customizer* customizer = TORV_Customizer::Of(vehicle);
  TORV_SpoilerManager* spoilers = customizer ? customizer->GetSpoilerManager() : nullptr;
  // The body targets take whatever colour is passed in; the spoilers take it only when it counts
  // as a chosen paint.
  if (spoilers && TORV_CustomizationLoadout::IsChosenPaint(newColor)) spoilers->Paint(newColor);
  RecordAndStore();
}

void TORV_PaintManager::Initialize() {
  if (paintTargets.empty()) return;
  if (const TORV_CustomizationLoadout* loadout = Loadout()) {
    currentColor = loadout->paint;
    // Paint receives a reference to the very member it assigns. The self-assignment leaves the
    // value unchanged, so its later uses of the argument still see the loadout's paint.
    if (TORV_CustomizationLoadout::IsChosenPaint(currentColor)) Paint(currentColor);
  }
  // Painting changes the renderers' copies only: the materials still hold their own colours.
  baseColors.clear();
  for (const Ref<TORV_PaintTarget>& target : paintTargets) {
    if (target && target->paintMaterial) {
      baseColors.push_back(target->paintMaterial->GetColor(target->colorProperty));
    }
  }
}

void TORV_PaintManager::Restore() {
  if (const TORV_CustomizationLoadout* loadout = Loadout()) currentColor = loadout->paint;
  for (std::size_t i = 0; i < baseColors.size() && i < paintTargets.size(); ++i) {
    if (TORV_PaintTarget* target = paintTargets[i].Get()) target->SetColor(baseColors[i]);
  }
}

}  // namespace vex
