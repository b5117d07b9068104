/*
 * Forwards each navigation call to the linked UIAnimationManager. Without a link the calls do
 * nothing, and IsMoving, which otherwise reports whether the menu's input is blocked, answers
 * false.
 */
#include "game/menus/garage_menu_link.hpp"

#include "game/menus/ui_animation_manager.hpp"

namespace vex {

void GarageMenuLink::Garage() {
  if (UIAnimationManager* menu = navigation.Get()) menu->Garage();
}

void GarageMenuLink::SettingAndRewards(bool isMenu) {
  if (UIAnimationManager* menu = navigation.Get()) menu->SettingAndRewards(isMenu);
}

bool GarageMenuLink::IsMoving() const {
  const UIAnimationManager* menu = navigation.Get();
  return menu && menu->IsInputBlocked();
}

void GarageMenuLink::OpenTab(int tab) {
  if (UIAnimationManager* menu = navigation.Get()) menu->OpenTab(tab);
}

}  // namespace vex
