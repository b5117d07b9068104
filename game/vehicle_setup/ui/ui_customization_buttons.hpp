#pragma once

#include <memory>

#include "engine/math/color.hpp"
#include "game/vehicle/core/ui_component.hpp"

// The customization menu's buttons. Each works one manager of the player vehicle's customizer
// at the moment it is clicked, and does nothing when the vehicle, its customizer or that
// manager is missing.

namespace vex {

class Material;

enum class ButtonColor { Orange, Red, Green, Blue, Black, White, Cyan, Magenta, Pink };

// The paint of a colour button; a value outside the enum is transparent black.
Color PaintOf(ButtonColor color);

class TORV_UI_ColorButton : public TORV_UIComponent {
 public:
  void OnClick();

  ButtonColor color = ButtonColor::Orange;
};

// A decal look for the chosen place: 0 front, 1 back, 2 left, 3 right.
class TORV_UI_DecalButton : public TORV_UIComponent {
 public:
  void Upgrade();
  void SetLocation(int newLocation) { location = newLocation; }

  int location = 0;
  std::shared_ptr<Material> material;
};

// Chooses the place every decal button in the scene (hidden ones included) puts its decal.
class TORV_UI_DecalLocationButton : public TORV_UIComponent {
 public:
  void Upgrade();
  void SetLocation(int newLocation) { location = newLocation; }

  int location = 0;
};

class TORV_UI_NeonButton : public TORV_UIComponent {
 public:
  void Upgrade();

  std::shared_ptr<Material> material;
};

class TORV_UI_SirenButton : public TORV_UIComponent {
 public:
  void Upgrade();

  int index = 0;
};

class TORV_UI_SpoilerButton : public TORV_UIComponent {
 public:
  void OnClick();

  int index = 0;
};

class TORV_UI_WheelButton : public TORV_UIComponent {
 public:
  void OnClick();

  int index = 0;
};

// Puts the player vehicle back to its own parts and values.
class TORV_UI_ResetCustomizationButton : public TORV_UIComponent {
 public:
  void OnClick();
};

}  // namespace vex
