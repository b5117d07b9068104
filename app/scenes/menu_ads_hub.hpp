#pragma once

namespace vex {

// Puts the game's ad and analytics hub behind the home menu's ad calls (once per process).
void InstallMenuAdsHub();

}  // namespace vex
