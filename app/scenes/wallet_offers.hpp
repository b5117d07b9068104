#pragma once

namespace vex {

struct MenuParts;

// The offers along the menu's wallet, built after the garage and its shops: the plus button
// beside the nitro that opens the nitro shop, and the button beside the cash that pays cash for
// a watched ad, whose coins fly to the cash counter.
void BuildWalletOffers(MenuParts& m);

}  // namespace vex
