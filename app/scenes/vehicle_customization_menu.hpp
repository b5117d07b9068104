#pragma once

namespace vex {

class GameObject;

// The package's customization menu under `parent`: a tab per customization manager (paint,
// wheels, suspension, upgrades, spoilers, siren, decals, neon) that opens its panel of buttons,
// a reset of the whole loadout and a close button. Answers the menu's panel.
GameObject* AddVehicleCustomizationMenu(GameObject& parent);

}  // namespace vex
