#pragma once

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "game/garage/car_available_garage.hpp"

namespace vex {

class UIAnimationManager;

// The garage hand-off's way into the home menu's navigation.
class GarageMenuLink : public Behaviour, public GarageNavigation {
 public:
  Ref<UIAnimationManager> navigation;

  void Garage() override;
  void SettingAndRewards(bool isMenu) override;
  void OpenTab(int tab) override;
  bool IsMoving() const override;
};

}  // namespace vex
