/*
 * Builds a tabbed customization menu out of buttons and sliders that each carry a component with
 * one choice or setting in it. AddVehicleCustomizationMenu walks a table of tabs: for each it
 * makes a tab button and a content layer, lets a fill function put the controls in, hides the
 * layer and stores both in the menu component's fields. Most fill functions go through AddChoice,
 * which adds the component, sets it up and routes the click to it. The suspension and upgrade tabs
 * bind their handlers by name instead, and register them first.
 */
#include "app/scenes/vehicle_customization_menu.hpp"

#include <algorithm>
#include <string>

#include "app/scenes/ui_kit.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/vehicle_setup/demo/demo_customization.hpp"
#include "game/vehicle_setup/ui/ui_customization_buttons.hpp"
#include "game/vehicle_setup/ui/ui_customization_menu.hpp"
#include "game/vehicle_setup/ui/ui_suspension_slider.hpp"
#include "game/vehicle_setup/ui/ui_upgrade_button.hpp"

namespace vex {
namespace {

using namespace ui_kit;

// With the grid's step of 230 by 100, this size leaves gaps of 10 units across and 20 down.
constexpr Vector2 kChoice{220.f, 80.f};
// Where the buttons of a panel stand: rows of four from the top left.
constexpr Grid kChoices{.first = {-345.f, 150.f}, .step = {230.f, 100.f}, .columns = 4};

// A button that calls `click` on the component of type T it carries, set up by `setUp`.
template <class T, class SetUp>
T* AddChoice(GameObject& panel, const std::string& label, int index, void (T::*click)(),
             SetUp setUp) {
  // The click is a pointer to a member, so a wrong name does not compile and no handler has to be
  // registered by name. setUp runs once, before this function returns, so its lambda may hold
  // references to the caller's locals.
  Button* button =
      AddButton(label, panel, kChoices.At(index), kChoice, label, {}, {.fontSize = 32});
  T* choice = button->GetGameObject().AddComponent<T>();
  setUp(*choice, *button);
  button->OnClick().AddListener(choice, [choice, click] { (choice->*click)(); });
  return choice;
}

// The names have to stand in the order of ButtonColor's values, since the index is cast to that
// enum. One more colour needs its name in the matching place and a higher loop limit.
void AddPaints(GameObject& panel) {
  const char* names[] = {"Orange", "Red",  "Green",   "Blue", "Black",
                         "White",  "Cyan", "Magenta", "Pink"};
  for (int i = 0; i < 9; ++i) {
    AddChoice<TORV_UI_ColorButton>(panel, names[i], i, &TORV_UI_ColorButton::OnClick,
                                   [i](TORV_UI_ColorButton& paint, Button& button) {
                                     paint.color = static_cast<ButtonColor>(i);
                                     Color swatch = PaintOf(paint.color);
                                     swatch.a = std::min(swatch.a, 1.f);
                                     button.GetGameObject().GetComponent<Image>()->SetColor(swatch);
                                     // Dark letters on the light swatches.
                                     if (swatch.r + swatch.g + swatch.b > 1.5f) {
                                       // A swatch of (1, 1, 0) sums to 2 and gets dark letters;
                                       // (1, 0, 0) sums to 1 and keeps the label's own colour.
                                       LabelOf(button).SetColor({0.05f, 0.05f, 0.08f, 1.f});
                                     }
                                   });
  }
}

// The first place is the choice of nothing, with index -1, and moves the rest on by one: the
// button labelled 2 has index 1 and stands in place 2, counted from 0. With a count of 1, as for
// the siren, there are two buttons.
template <class T>
void AddIndexed(GameObject& panel, const std::string& name, int count, void (T::*click)()) {
  AddChoice<T>(panel, "No " + name, 0, click, [](T& choice, Button&) { choice.index = -1; });
  for (int i = 0; i < count; ++i) {
    AddChoice<T>(panel, name + " " + std::to_string(i + 1), i + 1, click,
                 [i](T& choice, Button&) { choice.index = i; });
  }
}

// There is no choice of nothing here, so a button's place equals its wheel index and just the
// label counts from 1.
void AddWheels(GameObject& panel) {
  for (int i = 0; i < TORV_DemoCustomization::kWheelModels; ++i) {
    AddChoice<TORV_UI_WheelButton>(panel, "Wheel " + std::to_string(i + 1), i,
                                   &TORV_UI_WheelButton::OnClick,
                                   [i](TORV_UI_WheelButton& wheel, Button&) { wheel.index = i; });
  }
}

void AddSuspension(GameObject& panel) {
  using Setting = TORV_UI_SuspensionSlider::SuspensionSetting;
  struct Row {
    const char* name;
    Setting setting;
    float minValue;
    float maxValue;
  };
  constexpr Row kRows[] = {{"Camber front", Setting::Cambers_Front, -6.f, 6.f},
                           {"Camber rear", Setting::Cambers_Rear, -6.f, 6.f},
                           {"Ride height front", Setting::SuspensionTargets_Front, 0.f, 1.f},
                           {"Ride height rear", Setting::SuspensionTargets_Rear, 0.f, 1.f}};
  // Has to come before the loop, which binds ApplySliderValue by its name. The four rows then
  // stand at y = 150, 60, -30 and -120.
  TORV_UI_SuspensionSlider::RegisterHandlers();
  float y = 150.f;
  for (const Row& row : kRows) {
    AddText(std::string(row.name) + " Caption", panel, {-250.f, y}, {320.f, 60.f}, row.name, 30);
    Slider* slider = AddSlider(std::string(row.name) + " Slider", panel, {120.f, y}, {360.f, 30.f},
                               {.minValue = row.minValue, .maxValue = row.maxValue});
    auto* control = slider->GetGameObject().AddComponent<TORV_UI_SuspensionSlider>();
    control->suspensionSetting = row.setting;
    control->valueText =
        AddText(std::string(row.name) + " Value", panel, {380.f, y}, {140.f, 60.f}, "", 30);
    slider->OnValueChanged().Bind(*control, "ApplySliderValue");
    y -= 90.f;
  }
}

void AddUpgrades(GameObject& panel) {
  using Class = TORV_UI_UpgradeButton::UpgradeClass;
  struct Entry {
    const char* name;
    Class upgrade;
  };
  constexpr Entry kUpgrades[] = {{"Engine", Class::Engine},
                                 {"Handling", Class::Handling},
                                 {"Brake", Class::Brake},
                                 {"Speed", Class::Speed},
                                 {"Nitro", Class::NOS}};
  TORV_UI_UpgradeButton::RegisterHandlers();
  int index = 0;
  for (const Entry& entry : kUpgrades) {
    Button* button = AddButton(std::string(entry.name) + " Upgrade", panel, kChoices.At(index),
                               kChoice, entry.name, {});
    auto* upgrade = button->GetGameObject().AddComponent<TORV_UI_UpgradeButton>();
    upgrade->upgradeClass = entry.upgrade;
    // The level is a child of its button, so its offset is counted from the button and not from
    // the panel.
    upgrade->levelText =
        AddText("Level", button->GetGameObject(), {80.f, -24.f}, {50.f, 30.f}, "0", 26);
    button->OnClick().Bind(*upgrade, "OnClick");
    ++index;
  }
}

// The four locations fill the grid's first row, places 0 to 3; the choice of no decal is place 4
// and the looks start at 5. SetLocation gets the plain index, so the order of the names must match
// its numbering.
void AddDecals(GameObject& panel) {
  const char* places[] = {"Front", "Back", "Left", "Right"};
  for (int i = 0; i < 4; ++i) {
    AddChoice<TORV_UI_DecalLocationButton>(
        panel, places[i], i, &TORV_UI_DecalLocationButton::Upgrade,
        [i](TORV_UI_DecalLocationButton& place, Button&) { place.SetLocation(i); });
  }
  AddChoice<TORV_UI_DecalButton>(panel, "No decal", 4, &TORV_UI_DecalButton::Upgrade,
                                 [](TORV_UI_DecalButton&, Button&) {});
  const auto& looks = TORV_DemoCustomization::DecalLooks();
  for (std::size_t i = 0; i < looks.size(); ++i) {
    AddChoice<TORV_UI_DecalButton>(
        panel, "Decal " + std::to_string(i + 1), static_cast<int>(i) + 5,
        &TORV_UI_DecalButton::Upgrade,
        [&looks, i](TORV_UI_DecalButton& decal, Button&) { decal.material = looks[i]; });
  }
}

void AddNeons(GameObject& panel) {
  const auto& looks = TORV_DemoCustomization::NeonLooks();
  for (std::size_t i = 0; i < looks.size(); ++i) {
    AddChoice<TORV_UI_NeonButton>(
        panel, "Neon " + std::to_string(i + 1), static_cast<int>(i), &TORV_UI_NeonButton::Upgrade,
        [&looks, i](TORV_UI_NeonButton& neon, Button&) { neon.material = looks[i]; });
  }
}

}  // namespace

GameObject* AddVehicleCustomizationMenu(GameObject& parent) {
  GameObject* panel = AddMark("Customization Panel", parent, {0.f, 20.f}, {1120.f, 820.f},
                              kPanelColor, Touches::Catch);
  auto* menu = panel->AddComponent<TORV_UI_CustomizationMenu>();

  struct Tab {
    const char* name;
    Ref<GameObject>* panel;
    Ref<Button>* button;
    void (*fill)(GameObject&);
  };
  // The table points at the menu's own fields, so the loop can store each panel and button without
  // code per tab. A new tab needs an entry here and a pair of fields in the menu.
  const Tab tabs[] = {
      {"Paint", &menu->paintPanel, &menu->paintButton, AddPaints},
      {"Wheels", &menu->wheelPanel, &menu->wheelButton, AddWheels},
      {"Suspension", &menu->customizationDataPanel, &menu->customizationDataButton, AddSuspension},
      {"Upgrades", &menu->upgradePanel, &menu->upgradeButton, AddUpgrades},
      {"Spoilers", &menu->spoilerPanel, &menu->spoilerButton,
       [](GameObject& p) {
         AddIndexed<TORV_UI_SpoilerButton>(p, "Spoiler", TORV_DemoCustomization::kSpoilers,
                                           &TORV_UI_SpoilerButton::OnClick);
       }},
      {"Siren", &menu->sirenPanel, &menu->sirenButton,
       [](GameObject& p) {
         AddIndexed<TORV_UI_SirenButton>(p, "Siren", 1, &TORV_UI_SirenButton::Upgrade);
       }},
      {"Decals", &menu->decalPanel, &menu->decalButton, AddDecals},
      {"Neon", &menu->neonPanel, &menu->neonButton, AddNeons},
  };
  // Eight tabs 138 apart centre the row: the first at -483, the last at -483 + 7 * 138 = 483. A
  // ninth at this step would not fit the panel's width of 1120.
  float x = -483.f;
  for (const Tab& tab : tabs) {
    Button* button = AddButton(std::string(tab.name) + " Tab", *panel, {x, 340.f}, {130.f, 64.f},
                               tab.name, {}, {.fontSize = 24});
    GameObject* content = ui_kit::AddLayer(std::string(tab.name) + " Panel", *panel);
    tab.fill(*content);
    content->SetActive(false);
    *tab.panel = content;
    *tab.button = button;
    button->OnClick().AddListener(menu, [menu, content] { menu->OpenPanel(content); });
    x += 138.f;
  }
  // The loop hid this panel like the others; without this call the menu would start with tabs and
  // no content.
  menu->paintPanel->SetActive(true);

  // AddChoice is used for its wiring alone: the grid place 0 it gives is replaced at once by the
  // Place call in the set-up.
  AddChoice<TORV_UI_ResetCustomizationButton>(
      *panel, "Reset all", 0, &TORV_UI_ResetCustomizationButton::OnClick,
      [](TORV_UI_ResetCustomizationButton&, Button& button) {
        Place(button.GetGameObject(), {-200.f, -350.f}, {260.f, 80.f});
      });
  Button* close = AddButton("Close Customization", *panel, {200.f, -350.f}, {260.f, 80.f}, "Close",
                            {}, {.fontSize = 32});
  // Hides the menu without destroying it, so its controls are still there for the next opening.
  close->OnClick().AddListener(panel, [panel] { panel->SetActive(false); });
  return panel;
}

}  // namespace vex
