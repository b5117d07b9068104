#pragma once

#include "engine/core/ref.hpp"
#include "game/ads/rewarded_ads_manager.hpp"
#include "game/garage/car_work_shop_ui.hpp"
#include "game/garage/nitro_shop.hpp"

namespace vex {

// Where a rewarded ad's reward lands in the home menu: nitro charges in the nitro shop, free
// upgrade levels in the workshop. A screen that is gone drops its reward.
class GarageRewardTargets final : public RewardTargets {
 public:
  Ref<NitroShop> nitroShop;
  Ref<CarWorkShopUi> workshop;

  void AddMenuNitro(int charges, int card) override;
  void GrantEngineUpgrade() override;
  void GrantBrakeUpgrade() override;
  void GrantHandlingUpgrade() override;
};

}  // namespace vex
