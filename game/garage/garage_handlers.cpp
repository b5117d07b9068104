/*
 * Binds the names used by the menu scene's buttons to member functions, under the class name of
 * the component that receives the call. RegisterGarageHandlers runs four helpers, one for the
 * workshop, one for the paint shop, one for the nitro shop and the rewards, and one for the car
 * browser with its camera and pop-up. Long runs of plain methods go through a list and a loop,
 * while the others are registered one by one. Nothing is kept here: the bindings go into
 * HandlerRegistry, so this has to run before a button looks its handler up.
 */
#include "game/garage/garage_handlers.hpp"

#include <string_view>

#include "engine/core/handler_registry.hpp"
#include "engine/core/log.hpp"
#include "game/ads/ad_and_analytics_manager.hpp"
#include "game/ads/rewarded_ads_manager.hpp"
#include "game/garage/car_available_manager.hpp"
#include "game/garage/car_paint_shop.hpp"
#include "game/garage/car_work_shop_ui.hpp"
#include "game/garage/car_workshop_handle.hpp"
#include "game/garage/daily_reward_manager.hpp"
#include "game/garage/garage_cam_anims.hpp"
#include "game/garage/nitro_shop.hpp"
#include "game/garage/rewarded_coin_animation.hpp"
#include "game/garage/scene_load_button.hpp"

namespace vex {
namespace {

void RegisterWorkshop() {
  using W = CarWorkShopUi;
  const char* kClass = "CarWorkShopUi";
  // The element type fixes the signature: a void method of the workshop without parameters. A
  // handler of another shape cannot join this list and needs its own Register call.
  const std::pair<const char*, void (W::*)()> handlers[] = {
      {"OnPurchaseVehicleButtonClicked", &W::OnPurchaseVehicleButtonClicked},
      {"OnEngineButtonClicked", &W::OnEngineButtonClicked},
      {"OnEngineUpgradeButtonClicked", &W::OnEngineUpgradeButtonClicked},
      {"OnBrakeButtonClicked", &W::OnBrakeButtonClicked},
      {"OnBrakeUpgradeButtonClicked", &W::OnBrakeUpgradeButtonClicked},
      {"OnHandlingButtonClicked", &W::OnHandlingButtonClicked},
      {"OnHandlingUpgradeButtonClicked", &W::OnHandlingUpgradeButtonClicked},
      {"ResetSlot", &W::ResetSlot},
      {"OnDecreaseGearRatioButtonClicked", &W::OnDecreaseGearRatioButtonClicked},
      {"OnIncreaseGearRatioButtonClicked", &W::OnIncreaseGearRatioButtonClicked},
      {"OnDecreaseRideHeightButtonClicked", &W::OnDecreaseRideHeightButtonClicked},
      {"OnIncreaseRideHeightButtonClicked", &W::OnIncreaseRideHeightButtonClicked},
      {"OnDecreaseFrontCamberButtonClicked", &W::OnDecreaseFrontCamberButtonClicked},
      {"OnIncreaseFrontCamberButtonClicked", &W::OnIncreaseFrontCamberButtonClicked},
      {"OnDecreaseRearCamberButtonClicked", &W::OnDecreaseRearCamberButtonClicked},
      {"OnIncreaseRearCamberButtonClicked", &W::OnIncreaseRearCamberButtonClicked},
      {"OnPlateButtonClicked", &W::OnPlateButtonClicked},
      {"PlayButtonSound", &W::PlayButtonSound},
  };
  // The name is a plain string that the build does not compare with the method or the scene.
  // Renaming a method is therefore harmless while its string stays, but changing the string breaks
  // the buttons that use it.
  for (const auto& [name, method] : handlers) HandlerRegistry::Register<W>(kClass, name, method);
}

void RegisterPaintShop() {
  using P = CarPaintShop;
  const char* kClass = "CarPaintShop";
  // Body and rims have separate entries for tab, buy, apply and revert, so a change to one side
  // often has a twin on the other. CarColorUIUpadte is spelled this way in the string as well, and
  // a control bound to it must use the same spelling.
  const std::pair<const char*, void (P::*)()> handlers[] = {
      {"OnColorTabClicked", &P::OnColorTabClicked},
      {"BuyBodyColor", &P::BuyBodyColor},
      {"ApplyBodyColor", &P::ApplyBodyColor},
      {"OnRimTabClicked", &P::OnRimTabClicked},
      {"BuyRimColor", &P::BuyRimColor},
      {"ApplyRimColor", &P::ApplyRimColor},
      {"onClickSolid", &P::onClickSolid},
      {"onClickMetallic", &P::onClickMetallic},
      {"onClickMatte", &P::onClickMatte},
      {"CarColorUIUpadte", &P::CarColorUIUpadte},
      {"RevertBodyColorPreview", &P::RevertBodyColorPreview},
      {"RevertRimColorPreview", &P::RevertRimColorPreview},
  };
  for (const auto& [name, method] : handlers) HandlerRegistry::Register<P>(kClass, name, method);
  // The two slot clicks are passed straight to Register, so they are not tied to the list's
  // signature of a void method without parameters.
  HandlerRegistry::Register<P>(kClass, "OnBodyColorSlotClick", &P::OnBodyColorSlotClick);
  HandlerRegistry::Register<P>(kClass, "OnRimColorSlotClick", &P::OnRimColorSlotClick);
}

void RegisterShops() {
  // The lambda ignores the control's string argument and drops whatever the method returns. Its
  // cast is not checked at run time, so the class name registered here must match the real type of
  // the component that is passed in. The same holds for the other lambdas below.
  HandlerRegistry::Register("NitroShop", "BuyOneNitro", [](Component& target, std::string_view) {
    static_cast<NitroShop&>(target).BuyOneNitro();
  });
  HandlerRegistry::Register("NitroShop", "BuyRemainingNitro",
                            [](Component& target, std::string_view) {
                              static_cast<NitroShop&>(target).BuyRemainingNitro();
                            });
  HandlerRegistry::Register<NitroShop>("NitroShop", "OpenNitroShop", &NitroShop::OpenNitroShop);
  HandlerRegistry::Register<NitroShop>("NitroShop", "CloseNitroShop", &NitroShop::CloseNitroShop);
  HandlerRegistry::Register<DailyRewardManager>("DailyRewardManager", "GetDayBonus",
                                                &DailyRewardManager::GetDayBonus);
  HandlerRegistry::Register<DailyRewardManager>("DailyRewardManager", "RefreshFinalDayReward",
                                                &DailyRewardManager::RefreshFinalDayReward);
  HandlerRegistry::Register<RewardedCoinAnimation>("RewardedCoinAnimation", "OnClick",
                                                   &RewardedCoinAnimation::OnClick);
  // A rewarded-ad button carries the tag of its reward and asks for the ad through it.
  HandlerRegistry::Register("RewardTag", "WatchRewardedAd",
                            [](Component& target, std::string_view) {
                              // The manager is looked up at the press rather than at registration,
                              // so it may be created after the handlers are registered. While
                              // there is none, the press does nothing.
                              if (RewardedAdsManager* ads = RewardedAdsManager::instance) {
                                ads->WatchRewardedAd(static_cast<RewardTag&>(target));
                              }
                            });
}

void RegisterBrowser() {
  using B = CarWorkshopHandle;
  // Differs from the workshop's CarWorkShopUi in more than its ending: the letter case of the
  // middle part is different too, and the string has to keep it.
  const char* kBrowser = "CarWorkshopHandle";
  HandlerRegistry::Register<B>(kBrowser, "OnNextCarClicked", &B::OnNextCarClicked);
  HandlerRegistry::Register<B>(kBrowser, "OnPrevCarClicked", &B::OnPrevCarClicked);
  HandlerRegistry::Register<B>(kBrowser, "OnBackButtonClicked", &B::OnBackButtonClicked);
  HandlerRegistry::Register<B>(kBrowser, "garageCurrentPrTxt", &B::garageCurrentPrTxt);
  HandlerRegistry::Register<B>(kBrowser, "SelectCarForUpgrade", &B::SelectCarForUpgrade);
  HandlerRegistry::Register<B>(kBrowser, "GarageCarPrValue", &B::GarageCarPrValue);

  using M = CarAvailableManager;
  HandlerRegistry::Register<M>("CarAvailableManager", "GoToGarage", &M::GoToGarage);
  HandlerRegistry::Register<M>("CarAvailableManager", "Close", &M::Close);

  using C = GarageCamAnims;
  const char* kCamera = "GarageCamAnims";
  // These are the same class, names and methods that GarageCamAnims::RegisterHandlers registers,
  // so keep the two lists alike.
  HandlerRegistry::Register<C>(kCamera, "GarageAnim", &C::GarageAnim);
  HandlerRegistry::Register<C>(kCamera, "UpgradeAnim", &C::UpgradeAnim);
  HandlerRegistry::Register<C>(kCamera, "ColorAnim", &C::ColorAnim);
  HandlerRegistry::Register<C>(kCamera, "RimsAnim", &C::RimsAnim);
  HandlerRegistry::Register<C>(kCamera, "CustomizeAnim", &C::CustomizeAnim);
  HandlerRegistry::Register<C>(kCamera, "RideHeight", &C::RideHeight);
  HandlerRegistry::Register<C>(kCamera, "Frontcamber", &C::Frontcamber);
  HandlerRegistry::Register<C>(kCamera, "RearCamber", &C::RearCamber);

  HandlerRegistry::Register<SceneLoadButton>("SceneLoadButton", "OnClick",
                                             &SceneLoadButton::OnClick);
}

}  // namespace

void RegisterGarageHandlers() {
  // The four helpers register under different class names, so their order does not matter. A new
  // garage component needs its handlers added to one of them, or a helper of its own called here.
  RegisterWorkshop();
  RegisterPaintShop();
  RegisterShops();
  RegisterBrowser();
}

}  // namespace vex
