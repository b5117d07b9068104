/*
 * Passes rewards on to the nitro shop or the workshop. The screen is looked up when the reward
 * arrives, not when the ad starts, so it may close in between; nothing is queued for later.
 */
#include "game/garage/garage_reward_targets.hpp"

#include "game/garage/car_work_shop_ui.hpp"
#include "game/garage/nitro_shop.hpp"

namespace vex {

void GarageRewardTargets::AddMenuNitro(int charges, int card) {
  if (NitroShop* shop = nitroShop.Get()) shop->AddNitro(charges, card);
}

void GarageRewardTargets::GrantEngineUpgrade() {
  if (CarWorkShopUi* screen = workshop.Get()) screen->GrantEngineUpgrade();
}

void GarageRewardTargets::GrantBrakeUpgrade() {
  if (CarWorkShopUi* screen = workshop.Get()) screen->GrantBrakeUpgrade();
}

void GarageRewardTargets::GrantHandlingUpgrade() {
  if (CarWorkShopUi* screen = workshop.Get()) screen->GrantHandlingUpgrade();
}

}  // namespace vex
