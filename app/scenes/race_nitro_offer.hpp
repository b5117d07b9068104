#pragma once

namespace vex {

class GameObject;

// The driving screen's nitro offer, up when the scene starts: its button has the run grant a
// nitro charge, then the card slides away for the rest of the run.
void BuildRaceNitroOffer(GameObject& canvas);

}  // namespace vex
