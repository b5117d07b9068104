#pragma once

namespace vex {

// Registers the workshop's, the paint shop's, the nitro shop's, the daily calendar's and the
// rewarded-ad buttons', the car browser's, the
// garage camera's and the availability pop-up's handlers by name, as the menu scene's buttons name
// them.
void RegisterGarageHandlers();

}  // namespace vex
