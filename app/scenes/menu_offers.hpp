#pragma once

namespace vex {

struct MenuParts;

// The home panel's nitro button with its plus, which opens the nitro shop (built after the
// garage and its shops).
void BuildWalletOffers(MenuParts& m);

// The extras for sale on the road selection, the last choice before a run: two extras, the
// current environment's pair, and a full nitro tank for the next run.
void BuildRoadExtras(MenuParts& m);

}  // namespace vex
