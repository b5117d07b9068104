#pragma once

namespace vex {

// Makes the home menu's button handlers reachable by the names the menu scene binds.
void RegisterMenuHandlers();

}  // namespace vex
