#include "game/content/game_parts.hpp"

#include "engine/ui/ui_members.hpp"
#include "game/ads/debug_console.hpp"
#include "game/ads/message_panel.hpp"
#include "game/ads/no_internet.hpp"
#include "game/data/data_texts.hpp"
#include "game/data/replay/replay_texts.hpp"
#include "game/driving_ui/driving_ui_handlers.hpp"
#include "game/driving_ui/driving_ui_texts.hpp"
#include "game/garage/garage_browser_texts.hpp"
#include "game/garage/garage_handlers.hpp"
#include "game/garage/garage_texts.hpp"
#include "game/garage/workshop_texts.hpp"
#include "game/menus/button_ui_click.hpp"
#include "game/menus/game_ui_animation_manager.hpp"
#include "game/menus/menu_handlers.hpp"
#include "game/menus/menu_popup_a.hpp"
#include "game/menus/menu_popup_b.hpp"
#include "game/menus/menu_texts.hpp"
#include "game/menus/pause_manager.hpp"
#include "game/menus/pause_texts.hpp"
#include "game/menus/show_hide_ui.hpp"
#include "game/menus/sound_toggle_buttons.hpp"
#include "game/menus/vex_main_select_control.hpp"
#include "game/menus/vibration_switch.hpp"
#include "game/prefabs/car_prefabs.hpp"
#include "game/race/car/car_texts.hpp"
#include "game/race/common/physics_layers.hpp"
#include "game/race/common/race_texts.hpp"
#include "game/race/physics_car/physics_car_texts.hpp"
#include "game/race/results/game_end.hpp"
#include "game/race/results/game_end_manager.hpp"

namespace vex {

void RegisterGameTexts() {
  RegisterDataTexts();
  RegisterReplayTexts();
  RegisterRaceTexts();
  RegisterCarTexts();
  RegisterPhysicsCarTexts();
  RegisterDrivingUiTexts();
  RegisterGarageTexts();
  RegisterGarageBrowserTexts();
  RegisterWorkshopTexts();
  RegisterMenuTexts();
  RegisterPauseTexts();
  // The layers take their names from the texts above.
  PhysicsLayers::Register();
}

void RegisterGameHandlers() {
  MessagePanel::RegisterHandlers();
  DebugConsole::RegisterHandlers();
  NoInternet::RegisterHandlers();
  GameEnd::RegisterHandlers();
  GameEndManager::RegisterHandlers();
  RegisterDrivingUiHandlers();
  RegisterGarageHandlers();
  RegisterMenuHandlers();
  ButtonUIClick::RegisterHandlers();
  PauseManager::RegisterHandlers();
  VexMainSelectControl::RegisterHandlers();
  GameUIAnimationManager::RegisterHandlers();
  VibrationSwitch::RegisterHandlers();
  SoundToggleButtonBase::RegisterHandlers();
  ShowHideUI::RegisterHandlers();
  MenuPopupA::RegisterHandlers();
  MenuPopupB::RegisterHandlers();
}

void RegisterGameParts() {
  RegisterGameTexts();
  RegisterGameHandlers();
  RegisterUiMembers();
  CarPrefabs::RegisterAll();
}

}  // namespace vex
