/*
 * Carries clicks on the customization buttons to the player vehicle's customizer. Most handlers go
 * through WithManager, which looks up the vehicle and its customizer afresh on each click, so no
 * button keeps a pointer to a vehicle that may be replaced. The decal location button instead
 * writes its place into the decal buttons, which use it at their next click.
 */
#include "game/vehicle_setup/ui/ui_customization_buttons.hpp"

#include "engine/core/object_queries.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle_setup/customization/customizer.hpp"
#include "game/vehicle_setup/customization/decal_manager.hpp"
#include "game/vehicle_setup/customization/neon_manager.hpp"
#include "game/vehicle_setup/customization/paint_manager.hpp"
#include "game/vehicle_setup/customization/siren_manager.hpp"
#include "game/vehicle_setup/customization/spoiler_manager.hpp"
#include "game/vehicle_setup/customization/wheel_manager.hpp"
#include "game/vehicle_setup/scene/scene_manager.hpp"

namespace vex {
namespace {

TORV_Customizer* PlayerCustomizer() {
  TORV_SceneManager* manager = TORV_SceneManager::Find();
  return manager ? TORV_Customizer::Of(manager->currentVehicle.Get()) : nullptr;
}

// Calls `use` with the player's manager that `get` answers, when there is one.
template <class Manager, class Use>
void WithManager(Manager* (TORV_Customizer::*get)(), Use use) {
  // `get` points to one of the customizer's getters, so one function serves every kind of manager.
  // `use` runs before this call returns, which is why the callers' lambdas can capture `this`.
  TORV_Customizer* customizer = PlayerCustomizer();
  if (Manager* manager = customizer ? (customizer->*get)() : nullptr) use(*manager);
}

}  // namespace

Color PaintOf(ButtonColor color) {
  switch (color) {
    // Orange is painted over-bright, as the package always has.
    case ButtonColor::Orange:
      return {1.f, 0.5f, 0.f, 1.5f};
    case ButtonColor::Red:
      return {1.f, 0.f, 0.f, 1.f};
    case ButtonColor::Green:
      return {0.f, 1.f, 0.f, 1.f};
    case ButtonColor::Blue:
      return {0.f, 0.f, 1.f, 1.f};
    case ButtonColor::Black:
      return {0.f, 0.f, 0.f, 1.f};
    case ButtonColor::White:
      return {1.f, 1.f, 1.f, 1.f};
    case ButtonColor::Cyan:
      return {0.f, 1.f, 1.f, 1.f};
    case ButtonColor::Magenta:
      return {1.f, 0.f, 1.f, 1.f};
    case ButtonColor::Pink:
      return {1.f, 0.f, 0.5f, 1.f};
  }
  // Reached only by a number cast into the enum, such as 9, since the nine named colours run from
  // 0 to 8.
  return {0.f, 0.f, 0.f, 0.f};
}

void TORV_UI_ColorButton::OnClick() {
  WithManager(&TORV_Customizer::GetPaintManager,
              [this](TORV_PaintManager& paint) { paint.Paint(PaintOf(color)); });
}

void TORV_UI_DecalButton::Upgrade() {
  WithManager(&TORV_Customizer::GetDecalManager,
              [this](TORV_DecalManager& decals) { decals.Upgrade(location, material); });
}

void TORV_UI_DecalLocationButton::Upgrade() {
  // Applies no decal itself. It overwrites the location each button held, so the last place chosen
  // wins; a decal button created afterwards keeps its own location until the next call.
  for (TORV_UI_DecalButton* button : FindObjectsOfType<TORV_UI_DecalButton>(true)) {
    button->location = location;
  }
}

void TORV_UI_NeonButton::Upgrade() {
  WithManager(&TORV_Customizer::GetNeonManager,
              [this](TORV_NeonManager& neons) { neons.Upgrade(material); });
}

void TORV_UI_SirenButton::Upgrade() {
  WithManager(&TORV_Customizer::GetSirenManager,
              [this](TORV_SirenManager& sirens) { sirens.Upgrade(index); });
}

void TORV_UI_SpoilerButton::OnClick() {
  WithManager(&TORV_Customizer::GetSpoilerManager,
              [this](TORV_SpoilerManager& spoilers) { spoilers.Upgrade(index); });
}

void TORV_UI_WheelButton::OnClick() {
  WithManager(&TORV_Customizer::GetWheelManager,
              [this](TORV_WheelManager& wheels) { wheels.ChangeWheel(index); });
}

void TORV_UI_ResetCustomizationButton::OnClick() {
  // Needs a customizer but none of its managers, so the reset is requested even when the vehicle
  // lacks some of them.
  if (TORV_Customizer* customizer = PlayerCustomizer()) customizer->ResetLoadout();
}

}  // namespace vex
