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
// The time-of-day and settings panels open with a small pop that their closing plays backwards.
void AddPanelClosings(MenuParts& m);
// Hands the garage's parts to the navigation, which moves them as the garage and its tabs open
// and close, and adds the garage's button that slides them aside to show the car. Built after
// the garage and its workshop.
void WireGarageNavigation(MenuParts& m);

}  // namespace vex
