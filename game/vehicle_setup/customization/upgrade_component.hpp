#pragma once

#include <string_view>

#include "game/vehicle/core/component.hpp"

namespace vex {

// One upgrade of a vehicle: a level from 0 to its maximum and the vehicle value it writes for
// that level. It remembers the vehicle's own value the first time it needs it, so that Restore
// can write it back.
class TORV_UpgradeComponent : public TORV_Component {
 public:
  TORV_UpgradeComponent();
  using TORV_Component::Initialize;

  int Level() const { return level; }
  // Takes `value` only within 0..MaxLevel(); a stored level outside it changes nothing.
  void SetLevel(int value) {
    if (value >= 0 && value <= MaxLevel()) level = value;
  }
  virtual int MaxLevel() const { return 5; }
  // Writes the value of the current level into the vehicle.
  void Initialize() { Apply(); }
  virtual void Apply() = 0;
  // Level 0, and the vehicle's own value back.
  virtual void Restore() = 0;

  int level = 0;

 protected:
  // The level as a share of the top level, 0..1.
  float LevelShare() const;
  // The vehicle lacks what this upgrade tunes: one error line, and the upgrade is switched off.
  void Refuse(std::string_view textKey);
};

// An upgrade that scales one vehicle value up to `efficiency` times its own at the top level.
class TORV_ScalingUpgrade : public TORV_UpgradeComponent {
 public:
  // At or below 0: not yet taken from the vehicle.
  float defaultValue = -1.f;
  float efficiency = 1.2f;

 protected:
  // `own` raised by the current level's share of (efficiency - 1) × `own`.
  float Scaled(float own) const { return own + (own * efficiency - own) * LevelShare(); }
};

}  // namespace vex
