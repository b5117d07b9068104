#pragma once

namespace vex {

class GameObject;

// The free-drive demo's controls menu: one rebinding row per binding of the package's driving
// actions (with gamepad icons), under a button that opens and closes it.
GameObject* AddVehicleRebindMenu(GameObject& canvas);

}  // namespace vex
