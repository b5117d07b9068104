#pragma once

namespace vex {

struct MenuParts;

// Builds the garage's workshop into the home menu: the upgrade, tuning and paint tabs with
// their stat bars, the performance panel and price tag, the purchase celebration, the purchase
// hints, the nitro shop panel and the daily reward calendar's slots, and hands the menu's
// rewarded-ad rewards to the workshop and the nitro shop. Runs after the menu's entry points
// (the garage and daily reward panels) are built.
void BuildWorkshopPanels(MenuParts& m);

}  // namespace vex
