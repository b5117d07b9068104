#pragma once

#include <string>

namespace vex {

class CarRecord;
class PlayerCar;

// What the workshop needs of the garage's other screens. The garage scene hands their real
// components to the workshop; each may be missing, and the workshop then skips its part.

// The garage car browser.
class WorkshopCarBrowser {
 public:
  virtual ~WorkshopCarBrowser() = default;
  // Shows the car at a roster index and, when it is owned, selects it; this binds the car to
  // the workshop again.
  virtual void SelectCar(int rosterIndex) = 0;
  // Redraws the lock state and PR of every slot.
  virtual void SetLockIcon() = 0;
  virtual void RefreshUpgradeIcon(int rosterIndex) = 0;
  virtual void AnimateOwnedButtons() = 0;
  virtual void RefreshOwnedSlots() = 0;
};

// The garage camera.
class WorkshopCamera {
 public:
  virtual ~WorkshopCamera() = default;
  virtual void GarageAnim() = 0;
};

// The wheels model shown beside a garage car, which shows its ride height and camber.
class WorkshopWheels {
 public:
  virtual ~WorkshopWheels() = default;
  virtual void Apply(const CarRecord& record) = 0;
  virtual void SetRideHeight(int height) = 0;
  virtual void SetFrontCamber(float camber) = 0;
  virtual void SetRearCamber(float camber) = 0;
};

// The menu navigation and the home menu's garage state.
class WorkshopNavigation {
 public:
  virtual ~WorkshopNavigation() = default;
  virtual void OpenNitroShop() = 0;
  // Opens the garage panel with the settings-and-rewards panel hidden, in the garage state.
  virtual void OpenGarage() = 0;
  // The home menu's upgrade hint on its garage button.
  virtual void RefreshUpgradeHint() {}
};

// What the car browser needs of the workshop screen: to be bound to each car it shows.
class GarageWorkshop {
 public:
  virtual ~GarageWorkshop() = default;
  virtual void ShowCar(PlayerCar& car, CarRecord& record, WorkshopWheels* wheels, bool firstShow,
                       int rosterIndex, const std::string& modelName) = 0;
  virtual void RefreshWorkshop() = 0;
  // Whether the player can pay for a next level of the car bound to the workshop.
  virtual bool CanAffordAnUpgrade() const = 0;
};

// What the car browser needs of the purchase hints: which slot the player looked at.
class GaragePurchaseHints {
 public:
  virtual ~GaragePurchaseHints() = default;
  virtual void OnSlotClick(int rosterIndex) = 0;
};

}  // namespace vex
