#pragma once

#include <vector>

#include "engine/core/ref.hpp"
#include "game/vehicle_setup/customization/customization_component.hpp"

namespace vex {

class GameObject;

// Puts one of the package's changeable wheel models on every wheel of the vehicle (mirrored on
// the right-hand wheels), sets each wheel's physics radius from it, and can put the vehicle's
// own model back. A model it put on is removed when the next one goes on.
class TORV_WheelManager : public TORV_CustomizationComponent {
 public:
  using TORV_CustomizationComponent::Initialize;

  // Puts changeable wheel `index` on (-1: nothing changes); records and stores when a wheel
  // changed. An index outside the list logs one error and changes nothing.
  void ChangeWheel(int index);
  // Puts a copy of `model` on every wheel that has a model, in place of what it showed; with
  // `applyRadius`, the wheel's physics radius becomes the copy's measured radius. False when no
  // wheel changed (no model, an inactive model, no wheels).
  bool ChangeWheelModel(GameObject* model, bool applyRadius);
  // Keeps a hidden copy of the vehicle's own wheel model, then puts the loadout's wheel on.
  void Initialize();
  // The hidden copy of the vehicle's own wheel model, made on first use from the first active
  // wheel; none when that wheel has no model.
  GameObject* GetStockWheel();
  // Puts the vehicle's own model back (or the first changeable wheel when it has none);
  // nothing is recorded.
  void Restore();

  int currentIndex = -1;
  Ref<GameObject> stockWheel;

 private:
  // The changeable wheel `index`, or one error line and none.
  GameObject* ChangableModel(int index);

  // The copies this manager put on the wheels; the next change removes them.
  std::vector<Ref<GameObject>> placedCopies_;
};

}  // namespace vex
