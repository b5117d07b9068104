/*
 * Forwards Garage to the menu's navigation, or does nothing without one.
 */
#include "game/garage/garage_menu_link.hpp"

#include "game/menus/ui_animation_manager.hpp"

namespace vex {

void GarageMenuLink::Garage() {
  if (UIAnimationManager* menu = navigation.Get()) menu->Garage();
}

}  // namespace vex
