#pragma once

namespace vex {

// The menu navigation's in-garage flag (UIAnimationManager::GarageShown): set while the home menu
// shows the garage screen, cleared when it goes back to the menu. The shops pick their banner by
// it.
struct MenuNavigationState {
  static bool& GarageShown();
};

}  // namespace vex
