/*
 * Swaps the grass mesh's material once, at Start, by the level catalog's current time of day; an
 * unset material or a missing mesh renderer leaves the grass as it is.
 */
#include "game/menus/vex_main_grass_material.hpp"

#include "engine/core/game_object.hpp"
#include "engine/render/renderer.hpp"
#include "game/data/selection/level_catalog.hpp"

namespace vex {

void VexMainGrassMaterial::Start() {
  MeshRenderer* grass = GetGameObject().GetComponent<MeshRenderer>();
  if (!grass) return;
  switch (LevelCatalog::Instance().CurrentTimeOfDay()) {
    case TimeOfDay::Morning:
      if (dayMat) grass->SetSharedMaterial(dayMat);
      break;
    case TimeOfDay::Evening:
      if (eveningMat) grass->SetSharedMaterial(eveningMat);
      break;
    default:
      break;
  }
}

}  // namespace vex
