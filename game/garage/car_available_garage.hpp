#pragma once

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

namespace vex {

class CarWorkshopHandle;
class GarageCamAnims;

// What the garage hand-off needs of the menu navigation.
class GarageNavigation {
 public:
  virtual ~GarageNavigation() = default;
  virtual void Garage() = 0;
  // Shows (true) or hides the settings and daily-reward buttons of the home screen.
  virtual void SettingAndRewards(bool isMenu) = 0;
  // 0 upgrade, 1 body colour, 2 rim colour, 3 customize.
  virtual void OpenTab(int tab) = 0;
  // Whether a panel move is still under way (a tab opened then would be run over by it).
  virtual bool IsMoving() const { return false; }
};

// Opens the garage when the home menu starts with a request left by the end-of-run pop-up
// (CarAvailableManager): the garage on the requested car and, for an upgrade suggestion, the
// upgrade tab half a second later. A request is used once; one that names no car of the
// roster is dropped with a log line.
class CarAvailableGarage : public Behaviour {
 public:
  static constexpr int kNoHandOff = -1;
  static constexpr float kStartWait = 0.1f;
  static constexpr float kTabWait = 0.5f;

  GarageNavigation* uiAnimationManager = nullptr;
  Ref<GarageCamAnims> garageCamAnims;
  Ref<CarWorkshopHandle> garageManager;

 protected:
  void Start() override;

 private:
  Routine OpenRequestedCar();
};

}  // namespace vex
