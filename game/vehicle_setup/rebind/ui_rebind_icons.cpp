/*
 * Swaps the text of rebinding rows for gamepad sprites. On enable it listens to the update event
 * of each row below its object, then makes the row refresh, which sends the event back with the
 * device layout and control path. The layout selects an icon set, the path selects a sprite in it,
 * and the row shows either the sprite or its text.
 */
#include "game/vehicle_setup/rebind/ui_rebind_icons.hpp"

#include <array>
#include <string>
#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/core/text_table.hpp"
#include "engine/input/control_path.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/vehicle_setup/rebind/ui_rebind_input.hpp"
#include "game/vehicle_setup/settings/package_texts.hpp"

namespace vex {

// Matches the whole path, so "dpad/up" finds its own icon and not the one of "dpad". A known
// control whose sprite is unassigned gives null just like an unknown one.
std::shared_ptr<Sprite> TORV_UI_RebindIcons::GamepadIcons::IconFor(
    std::string_view controlPath) const {
  // Holds pointers to the members, so no sprite reference is copied to build the table. The size
  // must equal the number of rows: a spare entry would carry an empty name and a null pointer.
  const std::array<std::pair<std::string_view, const std::shared_ptr<Sprite>*>, 21> icons{{
      {"buttonSouth", &buttonSouth},
      {"buttonNorth", &buttonNorth},
      {"buttonEast", &buttonEast},
      {"buttonWest", &buttonWest},
      {"start", &startButton},
      {"select", &selectButton},
      {"leftTrigger", &leftTrigger},
      {"leftTriggerButton", &leftTrigger},
      {"rightTrigger", &rightTrigger},
      {"rightTriggerButton", &rightTrigger},
      {"leftShoulder", &leftShoulder},
      {"rightShoulder", &rightShoulder},
      {"dpad", &dpad},
      {"dpad/up", &dpadUp},
      {"dpad/down", &dpadDown},
      {"dpad/left", &dpadLeft},
      {"dpad/right", &dpadRight},
      {"leftStick", &leftStick},
      {"rightStick", &rightStick},
      {"leftStickPress", &leftStickPress},
      {"rightStickPress", &rightStickPress},
  }};
  for (const auto& [name, icon] : icons) {
    if (name == controlPath) return *icon;
  }
  return nullptr;
}

void TORV_UI_RebindIcons::OnEnable() {
  for (TORV_UI_RebindInput* row : GetGameObject().GetComponentsInChildren<TORV_UI_RebindInput>()) {
    row->UpdateBindingUI().AddListener(
        this,
        [this](TORV_UI_RebindInput* updated, const std::string& text, const std::string& layout,
               const std::string& path) { ShowBindingIcon(updated, text, layout, path); });
    // Must follow the listener's registration: this refresh raises the event that gives the row's
    // present binding its icon.
    row->RefreshBindingText();
  }
}

void TORV_UI_RebindIcons::ShowBindingIcon(TORV_UI_RebindInput* row,
                                          const std::string& /*displayText*/,
                                          const std::string& deviceLayout,
                                          const std::string& controlPath) {
  if (!row || deviceLayout.empty() || controlPath.empty()) return;
  RegisterPackageTexts();
  // Stays null for a layout of neither family and for a control without a sprite; both cases fall
  // back to the text.
  std::shared_ptr<Sprite> icon;
  if (InputLayouts::IsBasedOn(deviceLayout, Texts::Get(PackageTexts::kFirstGamepadLayout))) {
    icon = secondIcons.IconFor(controlPath);
  } else if (InputLayouts::IsBasedOn(deviceLayout,
                                     Texts::Get(PackageTexts::kSecondGamepadLayout))) {
    icon = firstIcons.IconFor(controlPath);
  }
  Text* text = row->BindingText();
  if (!text) return;
  Transform* parent = text->GetTransform().GetParent();
  // The icon object is looked up by its fixed name under the text's parent, so a row's layout must
  // keep the two together.
  GameObject* holder =
      parent ? parent->GetGameObject().FindChild(Texts::Get(PackageTexts::kBindingIconName))
             : nullptr;
  Image* image = holder ? holder->GetComponent<Image>() : nullptr;
  if (icon) {
    text->GetGameObject().SetActive(false);
    if (image) {
      image->SetSprite(icon);
      image->GetGameObject().SetActive(true);
    }
  } else {
    text->GetGameObject().SetActive(true);
    if (image) image->GetGameObject().SetActive(false);
  }
}

}  // namespace vex
