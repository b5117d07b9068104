#pragma once

#include "engine/core/ref.hpp"
#include "game/garage/car_work_shop_info.hpp"
#include "game/garage/car_work_shop_ui.hpp"
#include "game/garage/daily_reward_calendar.hpp"

namespace vex {

class WorkshopCarBrowser;

// What the daily reward calendar asks of the garage, answered by the workshop, the purchase
// hints and the car browser (each may be missing). Ownership is read from the car records, so
// the seventh day's car is right even before the garage has been opened. The car is granted
// inside the calendar's claim, which writes it with the next day in one store transaction.
class WorkshopDailyRewards final : public DailyRewardGarage {
 public:
  Ref<CarWorkShopUi> workshop;
  Ref<CarWorkShopInfo> hints;
  WorkshopCarBrowser* browser = nullptr;

  bool IsCarOwned(int rosterIndex) const override;
  void GrantCar(int rosterIndex) override;
  void ShowGrantedCar(int rosterIndex) override;
  void RefreshHints() override;
  void RefreshOwnedSlots() override;
};

}  // namespace vex
