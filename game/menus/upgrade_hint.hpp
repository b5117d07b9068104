#pragma once

#include <functional>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/text.hpp"

namespace vex {

// The home menu's hint to upgrade the garage's hint car: shown while the rating the level panel
// shows is below the recommended rating and the car can still reach it, that is when it is not
// fully upgraded and its highest rating is not below the recommended one. All ratings are on
// the 1.2-fold display scale.
class UpgradeHint {
 public:
  // Set in the scene.
  std::vector<Ref<GameObject>> upgradeCarImage;  // the hint's objects
  std::vector<int> maxPRList;                    // highest display rating per roster index
  Ref<Text> levelPanelPR;                        // the selected car's display rating
  std::function<int()> recommendedRating;        // 0 when unset

  // Shows or hides the hint for the car at `rosterIndex`. A rating text that is not a whole
  // number or a car without a highest rating leaves the hint hidden.
  void Refresh(int rosterIndex);
};

}  // namespace vex
