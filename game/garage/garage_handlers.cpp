#include "game/garage/garage_handlers.hpp"

#include <charconv>
#include <string_view>

#include "engine/core/handler_registry.hpp"
#include "engine/core/log.hpp"
#include "game/garage/car_available_manager.hpp"
#include "game/garage/car_workshop_handle.hpp"
#include "game/garage/garage_cam_anims.hpp"
#include "game/garage/scene_load_button.hpp"

namespace vex {

void RegisterGarageHandlers() {
  using B = CarWorkshopHandle;
  const char* kBrowser = "CarWorkshopHandle";
  HandlerRegistry::Register<B>(kBrowser, "OnNextCarClicked", &B::OnNextCarClicked);
  HandlerRegistry::Register<B>(kBrowser, "OnPrevCarClicked", &B::OnPrevCarClicked);
  HandlerRegistry::Register<B>(kBrowser, "OnBackButtonClicked", &B::OnBackButtonClicked);
  HandlerRegistry::Register<B>(kBrowser, "garageCurrentPrTxt", &B::garageCurrentPrTxt);
  HandlerRegistry::Register<B>(kBrowser, "SelectCarForUpgrade", &B::SelectCarForUpgrade);
  HandlerRegistry::Register(
      kBrowser, "GarageCarPrValue", [](Component& target, std::string_view argument) {
        int index = 0;
        const char* end = argument.data() + argument.size();
        const auto parsed = std::from_chars(argument.data(), end, index);
        if (parsed.ec != std::errc() || parsed.ptr != end) {
          Log::Warning("GarageCarPrValue takes a car number, not {:?}", argument);
          return;
        }
        static_cast<B&>(target).GarageCarPrValue(index);
      });

  using M = CarAvailableManager;
  HandlerRegistry::Register<M>("CarAvailableManager", "GoToGarage", &M::GoToGarage);
  HandlerRegistry::Register<M>("CarAvailableManager", "Close", &M::Close);

  using C = GarageCamAnims;
  const char* kCamera = "GarageCamAnims";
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

}  // namespace vex
