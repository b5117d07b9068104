/*
 * Switches control objects on and off to suit the chosen layout, the gear mode and the stored
 * mirroring choice. InvertControls::IsInverted is the one place that reads that choice, and both
 * InvertControls and invertSteering rely on it.
 */
#include "game/driving_ui/control_layouts.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/text_table.hpp"
#include "engine/core/transform.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/driving_ui/driving_ui_texts.hpp"

namespace vex {

void ControlLayouts::ShowLayout(int index) {
  for (std::size_t j = 0; j < layouts.size(); ++j) {
    GameObject* layout = layouts[j].Get();
    if (!layout) continue;
    // Hidden even if it is the chosen one, so showing it again makes an invertSteering on it
    // reread the stored choice.
    layout->SetActive(false);
    if (static_cast<int>(j) == index) layout->SetActive(true);
  }
}

void ControlLayouts::SetAutomaticGear(bool automatic) {
  for (const Ref<GameObject>& control : gearControls) {
    if (GameObject* object = control.Get()) object->SetActive(!automatic);
  }
}

bool InvertControls::IsInverted() {
  // A key that was never stored reads as 0, the normal set.
  return KeyValueStore::Instance().GetInt(Texts::Get(DrivingUiTexts::kInvertControlsKey), 0) == 1;
}

void InvertControls::Apply() {
  const bool inverted = IsInverted();
  if (GameObject* set = invertControls.Get()) set->SetActive(inverted);
  if (GameObject* set = normalControls.Get()) set->SetActive(!inverted);
  GameObject* button = nitroButton.Get();
  GameObject* marker = (inverted ? leftNitroPosition : rightNitroPosition).Get();
  // The button stays where it is unless both it and the marker exist.
  if (button && marker) button->GetTransform().SetPosition(marker->GetTransform().GetPosition());
}

void invertSteering::ShowSets(bool inverted) {
  if (GameObject* set = invertControls.Get()) set->SetActive(inverted);
  if (GameObject* set = normalControls.Get()) set->SetActive(!inverted);
}

}  // namespace vex
