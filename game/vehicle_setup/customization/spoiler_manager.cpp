/*
 * Shows one spoiler from the list and keeps the spoilers in the body's paint. Paint does nothing
 * while `currentIndex` is -1, so Initialize and Upgrade must set the index before they call it.
 */
#include "game/vehicle_setup/customization/spoiler_manager.hpp"

#include "game/vehicle_setup/customization/customization_loadout.hpp"
#include "game/vehicle_setup/customization/shown_parts.hpp"
#include "game/vehicle_setup/customization/spoiler.hpp"

namespace vex {

void TORV_SpoilerManager::Initialize() {
  if (spoilers.empty()) return;
  TORV_ShownParts::ShowEach(spoilers, false);
  const TORV_CustomizationLoadout* loadout = Loadout();
  if (!loadout) return;
  currentIndex = loadout->spoiler;
  if (currentIndex == -1) return;
  TORV_ShownParts::ShowOnly(spoilers, currentIndex);
  if (TORV_CustomizationLoadout::IsChosenPaint(loadout->paint)) Paint(loadout->paint);
}

void TORV_SpoilerManager::Upgrade(int index) {
  if (spoilers.empty()) return;
  currentIndex = index;
  TORV_ShownParts::ShowOnly(spoilers, index);
  const TORV_CustomizationLoadout* loadout = Loadout();
  TORV_Spoiler* shown = TORV_ShownParts::At(spoilers, index);
  // At gives null for -1 or an index past the end, and testing `shown` first keeps
  // `spoilerRenderer` from being read through it. The tests concern the shown spoiler only, yet
  // Paint then colours the whole list.
  if (loadout && shown && shown->spoilerRenderer &&
      TORV_CustomizationLoadout::IsChosenPaint(loadout->paint)) {
    Paint(loadout->paint);
  }
  RecordAndStore();
}

void TORV_SpoilerManager::Paint(const Color& newColor) {
  // The paint manager calls this whether or not a spoiler is chosen. One chosen later gets its
  // colour from the loadout in Upgrade.
  if (spoilers.empty() || currentIndex == -1) return;
  for (const Ref<TORV_Spoiler>& spoiler : spoilers) {
    if (spoiler) spoiler->SetColor(newColor);
  }
}

void TORV_SpoilerManager::Restore() {
  currentIndex = -1;
  TORV_ShownParts::ShowEach(spoilers, false);
}

// `currentIndex` stays, so Paint still reaches the spoilers while they are hidden.
void TORV_SpoilerManager::HideAll() {
  TORV_ShownParts::ShowEach(spoilers, false);
}

void TORV_SpoilerManager::ShowAll() {
  TORV_ShownParts::ShowEach(spoilers, true);
}

}  // namespace vex
