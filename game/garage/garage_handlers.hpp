#pragma once

namespace vex {

// Makes the garage's button handlers reachable by name for the scenes' buttons.
void RegisterGarageHandlers();

}  // namespace vex
