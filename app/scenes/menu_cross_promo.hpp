#pragma once

namespace vex {

struct MenuParts;

// The home menu's cross-promotion: the manager that decides when the promoted game is offered,
// the pop-up it opens (a template drawn over the whole menu: the promoted game's picture, which
// leads to its store page, and a close button), the home screen's cross-promotion button with
// the cached button picture, and the more-games button.
void BuildCrossPromotion(MenuParts& m);

}  // namespace vex
