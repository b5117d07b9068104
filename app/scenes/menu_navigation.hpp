#pragma once

namespace vex {

struct MenuParts;

// What the menu's panel changes need in the scene: the input blocker over the menu's panels
// (built after them and before the settings, which open over it), and the cover that fades away
// as the menu and the garage change places (built over both).
void BuildInputBlocker(MenuParts& m);
void BuildScreenCover(MenuParts& m);
// Hands the settings' tab buttons and their titles to the navigation, which lights the open one.
void WireSettingsTabs(MenuParts& m);

}  // namespace vex
