/*
 * Turns the bindings of the package's input actions into rows of a controls menu and wires each
 * row to one overlay and one prompt that all rows share. The input action asset has to be in place
 * first: without it nothing is built and the result is null. The menu starts closed, and the
 * button that toggles it hangs on the canvas and not in the menu, so it can still be pressed while
 * the menu is off.
 */
#include "app/scenes/vehicle_rebind_menu.hpp"

#include <memory>
#include <string>

#include "app/scenes/ui_kit.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/text_table.hpp"
#include "engine/input/input_action.hpp"
#include "engine/input/input_action_asset.hpp"
#include "engine/net/sprite.hpp"
#include "engine/net/texture_2d.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/vehicle_setup/content/content_assets.hpp"
#include "game/vehicle_setup/rebind/ui_rebind_icons.hpp"
#include "game/vehicle_setup/rebind/ui_rebind_input.hpp"
#include "game/vehicle_setup/settings/package_texts.hpp"

namespace vex {
namespace {

using namespace ui_kit;

constexpr float kRowHeight = 64.f;

// A row's words, left-aligned from its box's left end.
Text* AddRowText(GameObject& parent, const std::string& name, Vector2 at, Vector2 size) {
  Text* text = AddText(name, parent, at, size, "", 30);
  text->SetAlignment(Text::Alignment::Left);
  return text;
}

// A round pad button in the colour of its face.
std::shared_ptr<Sprite> ButtonIcon(Color32 face) {
  // Tests each pixel's centre against a disc of radius 16 around the middle of the texture. Pixel
  // 0 gives 0 - 16 + 0.5 = -15.5 and pixel 31 gives 15.5, so the disc is symmetric. A corner's
  // 15.5² + 15.5² = 480.5 exceeds 32 * 32 / 4 = 256 and stays transparent.
  constexpr int kSize = 32;
  auto texture = std::make_shared<Texture2D>(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const float dx = static_cast<float>(x) - kSize / 2.f + 0.5f;
      const float dy = static_cast<float>(y) - kSize / 2.f + 0.5f;
      texture->SetPixel(x, y,
                        dx * dx + dy * dy <= kSize * kSize / 4.f ? face : Color32{0, 0, 0, 0});
    }
  }
  return Sprite::Whole(texture);
}

void AddIcons(TORV_UI_RebindIcons& icons) {
  // One pad family marks its face buttons by colour, the other by letter; both show a disc here.
  icons.firstIcons.buttonSouth = ButtonIcon({96, 190, 70, 255});
  icons.firstIcons.buttonEast = ButtonIcon({220, 60, 50, 255});
  icons.firstIcons.buttonWest = ButtonIcon({60, 110, 220, 255});
  icons.firstIcons.buttonNorth = ButtonIcon({230, 200, 40, 255});
  icons.secondIcons.buttonSouth = ButtonIcon({110, 150, 230, 255});
  icons.secondIcons.buttonEast = ButtonIcon({230, 90, 90, 255});
  icons.secondIcons.buttonWest = ButtonIcon({220, 120, 200, 255});
  icons.secondIcons.buttonNorth = ButtonIcon({70, 200, 170, 255});
}

void AddRow(GameObject& panel, const std::shared_ptr<InputActionAsset>& actions,
            InputAction& action, int bindingIndex, float y, GameObject& overlay, Text& prompt) {
  // bindingIndex must lie within the action's bindings. It also goes into the objects' names, so
  // two bindings of one action named Jump get "Jump 0" and "Jump 1".
  const InputBinding& binding = action.Bindings()[static_cast<std::size_t>(bindingIndex)];
  const std::string name = action.Name() + " " + std::to_string(bindingIndex);
  GameObject* rowObject = AddHolder(name + " Row", panel, {0.f, y}, {760.f, kRowHeight});
  auto* row = rowObject->AddComponent<TORV_UI_RebindInput>();
  row->m_RebindOverlay = &overlay;
  row->m_RebindText = &prompt;
  row->SetActionLabel(AddRowText(*rowObject, name + " Label", {-270.f, 0.f}, {220.f, kRowHeight}));
  // The binding's text and, beside it under the same parent, the image a gamepad icon shows in.
  GameObject* shown = AddHolder(name + " Binding", *rowObject, {-20.f, 0.f}, {260.f, kRowHeight});
  Text* text = AddRowText(*shown, name + " Binding Text", {0.f, 0.f}, {260.f, kRowHeight});
  // The name is read from the text table, which is why the menu registers the package texts before
  // it adds rows.
  GameObject* icon = AddMark(Texts::Get(PackageTexts::kBindingIconName), *shown, {0.f, 0.f},
                             {56.f, 56.f}, Color::White(), Touches::Catch);
  icon->SetActive(false);
  row->SetBindingText(text);
  row->SetAction({actions, &action});
  // The row keeps hold of its binding by id and not by index. The id belongs to the action set
  // just before.
  row->SetBindingId(binding.id);
  Button* rebind =
      AddButton(name + " Rebind", *rowObject, {200.f, 0.f}, {140.f, 54.f}, "Rebind", {});
  rebind->OnClick().AddListener(row, [row] { row->BeginRebind(); });
  Button* reset = AddButton(name + " Reset", *rowObject, {330.f, 0.f}, {100.f, 54.f}, "Reset", {});
  reset->OnClick().AddListener(row, [row] { row->RestoreDefaultBinding(); });
}

}  // namespace

GameObject* AddVehicleRebindMenu(GameObject& canvas) {
  const auto asset = TORV_InputActions::Instance();
  if (!asset || !asset->inputActions) return nullptr;
  RegisterPackageTexts();
  GameObject* menu =
      AddMark("Rebind Menu", canvas, {0.f, 0.f}, {820.f, 760.f}, kPanelColor, Touches::Catch);
  // It takes the rows each time the menu opens.
  auto* icons = menu->AddComponent<TORV_UI_RebindIcons>();
  AddIcons(*icons);

  // As large as the menu and catching touches, so the rows beneath cannot be pressed while it
  // shows.
  GameObject* overlay = AddMark("Rebind Overlay", *menu, {0.f, 0.f}, {820.f, 760.f},
                                {0.f, 0.f, 0.f, 0.85f}, Touches::Catch);
  Text* prompt = AddRowText(*overlay, "Rebind Prompt", {0.f, 0.f}, {760.f, 120.f});
  prompt->SetAlignment(Text::Alignment::Center);

  // Centre of the first row: the menu's top edge is at 760 / 2 = 380, so a row 64 high leaves 380
  // - 330 - 32 = 18 above it. Each row then steps down by 64 + 12 = 76, which puts the second at
  // 254.
  float y = 330.f;
  for (const auto& map : asset->inputActions->Maps()) {
    for (const auto& action : map->Actions()) {
      const auto& bindings = action->Bindings();
      for (std::size_t index = 0; index < bindings.size(); ++index) {
        // A composite gets one row, for the composite binding itself; its parts are passed over.
        // Since y moves only after a row is added, they leave no gap.
        if (bindings[index].isPartOfComposite) continue;
        AddRow(*menu, asset->inputActions, *action, static_cast<int>(index), y, *overlay, *prompt);
        y -= kRowHeight + 12.f;
      }
    }
  }
  // In front of the rows while a rebind waits.
  overlay->GetTransform().SetAsLastSibling();
  overlay->SetActive(false);
  menu->SetActive(false);
  Button* open =
      AddButton("Controls Button", canvas, {-820.f, 440.f}, {220.f, 80.f}, "Controls", {});
  // Asks the menu for its state at each press instead of keeping a flag, so the toggle stays right
  // when something else closes the menu.
  open->OnClick().AddListener(menu, [menu] { menu->SetActive(!menu->IsActiveSelf()); });
  return menu;
}

}  // namespace vex
