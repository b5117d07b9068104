/*
 * Carries out a stored request for a car, once, after the menu scene has started. Start launches a
 * routine that reads the car index and the tab flag together, then drives the menu navigation, the
 * camera and the car browser in turn. The index is cleared as soon as the car is selected, the
 * flag only after the tab has opened.
 */
#include "game/garage/car_available_garage.hpp"

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/core/text_table.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/ads/ad_and_analytics_manager.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/garage/car_workshop_handle.hpp"
#include "game/garage/garage_browser_texts.hpp"
#include "game/garage/garage_cam_anims.hpp"

namespace vex {

void CarAvailableGarage::Start() {
  StartRoutine(OpenRequestedCar());
}

Routine CarAvailableGarage::OpenRequestedCar() {
  co_await WaitSeconds{kStartWait};
  KeyValueStore& store = KeyValueStore::Instance();
  const std::string& carKey = Texts::Get(GarageBrowserTexts::kHandOffCarKey);
  const std::string& tabKey = Texts::Get(GarageBrowserTexts::kOpenUpgradeTabKey);
  const int index = store.GetInt(carKey, kNoHandOff);
  const int openTab = store.GetInt(tabKey, 0);
  // Any negative index counts as no request, so nothing is opened or written.
  if (index < 0) co_return;
  const int cars = static_cast<int>(LevelCatalog::Instance().Cars().size());
  // With 5 cars, indexes 0 to 4 pass and 5 is dropped.
  if (index >= cars) {
    // A stored value from elsewhere: the menu opens as it would without a request.
    Log::Warning("{}", fmt::format(fmt::runtime(Texts::Get(GarageBrowserTexts::kBadHandOff)), index,
                                   cars - 1));
    store.SetInt(carKey, kNoHandOff);
    store.SetInt(tabKey, 0);
    co_return;
  }
  if (uiAnimationManager) uiAnimationManager->Garage();
  if (AdAndAnalyticsManager* hub = AdAndAnalyticsManager::Instance) {
    hub->ShowBanner(BannerPlacement::BannerGarage);
  }
  if (uiAnimationManager) uiAnimationManager->SettingAndRewards(false);
  if (GarageCamAnims* camera = garageCamAnims.Get()) camera->GarageAnim();
  if (CarWorkshopHandle* browser = garageManager.Get()) {
    browser->SyncCarNameAndScroll();
    browser->SelectCar(index);
  }
  // Clearing the index before the wait keeps the request from being repeated if the routine ends
  // early; without an index the tab flag has no effect.
  store.SetInt(carKey, kNoHandOff);
  co_await WaitSeconds{kTabWait};
  if (openTab != 1) co_return;
  // The garage's entry moves its strip and buttons back in: the tab moves them aside only after.
  co_await WaitWhile{[this] { return uiAnimationManager && uiAnimationManager->IsMoving(); }};
  if (uiAnimationManager) uiAnimationManager->OpenTab(0);
  if (GarageCamAnims* camera = garageCamAnims.Get()) camera->UpgradeAnim();
  store.SetInt(tabKey, 0);
}

}  // namespace vex
