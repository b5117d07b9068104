#pragma once

namespace vex {

struct MenuParts;

// The offers along the menu's wallet, built after the garage and its shops: the plus button
// beside the nitro that opens the nitro shop, and the button beside the cash that pays cash for
// a watched ad, whose coins fly to the cash counter.
void BuildWalletOffers(MenuParts& m);

// The extras for sale on the road selection, the last choice before a run: two extras, the
// current environment's pair, and a full nitro tank for the next run.
void BuildRoadExtras(MenuParts& m);

}  // namespace vex
