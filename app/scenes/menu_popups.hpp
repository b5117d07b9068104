#pragma once

namespace vex {

struct MenuParts;

// The home menu's pop-ups: the notice, the message pop-up and the rate-us pop-up, each over a
// backdrop of its own.
void BuildMenuPopups(MenuParts& m);

}  // namespace vex
