/*
 * Fills the HandlerRegistry with pairs of class and member names, each tied to a member function,
 * so that scene buttons can reach them by text. VEX_AnalogGauge adds its own entries through
 * RegisterMembers.
 */
#include "game/driving_ui/driving_ui_handlers.hpp"

#include "engine/core/handler_registry.hpp"
#include "game/driving_ui/analog_gauge.hpp"
#include "game/driving_ui/input_manager.hpp"
#include "game/driving_ui/nitro_fill.hpp"
#include "game/driving_ui/ui_handler.hpp"

namespace vex {

void RegisterDrivingUiHandlers() {
  VEX_AnalogGauge::RegisterMembers();
  HandlerRegistry::Register<NitroFill>("NitroFill", "OnNitroButtonClick",
                                       &NitroFill::OnNitroButtonClick);
  HandlerRegistry::Register<NitroFill>("NitroFill", "OnAdRewarded", &NitroFill::OnAdRewarded);
  HandlerRegistry::Register<NitroFill>("NitroFill", "OnAdClosed", &NitroFill::OnAdClosed);
  // The strings are the lookup names: a method can be renamed freely in code, but changing its
  // string breaks the buttons bound to it.
  HandlerRegistry::Register<UIHandler>("UIHandler", "PlayButtonSound", &UIHandler::PlayButtonSound);
  HandlerRegistry::Register<UIHandler>("UIHandler", "SoundOffPasue", &UIHandler::SoundOffPasue);
  HandlerRegistry::Register<InputManager>("InputManager", "OnLightButtonClicked",
                                          &InputManager::OnLightButtonClicked);
  HandlerRegistry::Register<InputManager>("InputManager", "CycleCamera",
                                          &InputManager::CycleCamera);
}

}  // namespace vex
