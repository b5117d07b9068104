/*
 * Forwards the calendar's requests to the garage screens and skips a screen that is not set.
 * Ownership and granting need no screen: they go through the catalogue, the car record and a
 * static call.
 */
#include "game/garage/workshop_daily_rewards.hpp"

#include "game/data/progress/car_record.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/garage/car_work_shop_info.hpp"
#include "game/garage/car_work_shop_ui.hpp"
#include "game/garage/workshop_links.hpp"

namespace vex {

bool WorkshopDailyRewards::IsCarOwned(int rosterIndex) const {
  const std::vector<std::string>& cars = LevelCatalog::Instance().Cars();
  // With 5 cars, both -1 and 5 count as not owned, as does a car without a record.
  if (rosterIndex < 0 || rosterIndex >= static_cast<int>(cars.size())) return false;
  const CarRecord* record = CarRecord::Find(cars[rosterIndex]);
  return record && record->IsOwned();
}

void WorkshopDailyRewards::GrantCar(int rosterIndex) {
  CarWorkShopUi::OwnCar(rosterIndex);
}

void WorkshopDailyRewards::ShowGrantedCar(int rosterIndex) {
  if (CarWorkShopUi* screen = workshop.Get()) screen->ShowGrantedCar(rosterIndex);
}

void WorkshopDailyRewards::RefreshHints() {
  if (CarWorkShopInfo* info = hints.Get()) info->RefreshHints();
}

void WorkshopDailyRewards::RefreshOwnedSlots() {
  if (browser) browser->RefreshOwnedSlots();
}

}  // namespace vex
