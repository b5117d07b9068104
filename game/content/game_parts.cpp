/*
 * Runs the registrations that fill the engine's name tables with the game's texts, physics layers,
 * handlers, widget members and cars. RegisterGameParts is the whole sequence, and the two
 * functions before it can also be called alone. Nothing is returned or kept here; the effect lies
 * in the tables, which have to be filled before a scene looks a name up.
 */
#include "game/content/game_parts.hpp"

#include "engine/ui/ui_members.hpp"
#include "game/ads/cross_promo_popup.hpp"
#include "game/ads/debug_console.hpp"
#include "game/ads/message_panel.hpp"
#include "game/ads/no_internet.hpp"
#include "game/ads/rewarded_ads_manager.hpp"
#include "game/data/data_texts.hpp"
#include "game/data/menu/extras_shop.hpp"
#include "game/data/menu/menu_manager_connector.hpp"
#include "game/data/replay/replay_texts.hpp"
#include "game/driving_ui/analog_gauge.hpp"
#include "game/driving_ui/driving_ui_texts.hpp"
#include "game/driving_ui/input_manager.hpp"
#include "game/driving_ui/nitro_fill.hpp"
#include "game/driving_ui/ui_handler.hpp"
#include "game/garage/car_available_manager.hpp"
#include "game/garage/car_paint_shop.hpp"
#include "game/garage/car_work_shop_ui.hpp"
#include "game/garage/car_workshop_handle.hpp"
#include "game/garage/daily_reward_manager.hpp"
#include "game/garage/garage_browser_texts.hpp"
#include "game/garage/garage_cam_anims.hpp"
#include "game/garage/garage_texts.hpp"
#include "game/garage/nitro_offer_panel.hpp"
#include "game/garage/nitro_shop.hpp"
#include "game/garage/rewarded_coin_animation.hpp"
#include "game/garage/scene_load_button.hpp"
#include "game/garage/workshop_texts.hpp"
#include "game/menus/button_ui_click.hpp"
#include "game/menus/game_ui_animation_manager.hpp"
#include "game/menus/home_manager.hpp"
#include "game/menus/menu_popup_a.hpp"
#include "game/menus/menu_popup_b.hpp"
#include "game/menus/menu_texts.hpp"
#include "game/menus/pause_manager.hpp"
#include "game/menus/pause_texts.hpp"
#include "game/menus/quality_manager.hpp"
#include "game/menus/settings_control.hpp"
#include "game/menus/show_hide_ui.hpp"
#include "game/menus/sound_toggle_buttons.hpp"
#include "game/menus/ui_animation_manager.hpp"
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

// Each game folder brings its own list of texts. The calls must all stay ahead of the layer
// registration at the end, which reads names out of the table they fill.
void RegisterGameTexts() {
  // Car names and the level identifiers' prefix are DataTexts keys, so CarTable and CareerTable
  // give proper answers only once the data texts are in.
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

// Every class whose handlers the scenes' controls bind by name registers them in its own file.
void RegisterGameHandlers() {
  // The calls are written out one by one, so a new class with named handlers needs its own line
  // here; otherwise a control that names one of its handlers has nothing to bind to.
  MessagePanel::RegisterHandlers();
  DebugConsole::RegisterHandlers();
  NoInternet::RegisterHandlers();
  // This call also registers the WatchRewardedAd handler of RewardTag, which is why RewardTag has
  // no line of its own.
  RewardedAdsManager::RegisterHandlers();
  CrossPromo::CrossPromoPopupView::RegisterHandlers();
  ExtrasShop::RegisterHandlers();
  MenuManagerConnector::RegisterHandlers();
  // Registers named members rather than button handlers, as the HUD reaches the gauge's values by
  // name.
  VEX_AnalogGauge::RegisterMembers();
  NitroFill::RegisterHandlers();
  UIHandler::RegisterHandlers();
  InputManager::RegisterHandlers();
  CarWorkShopUi::RegisterHandlers();
  CarPaintShop::RegisterHandlers();
  NitroShop::RegisterHandlers();
  UIButtonsd::RegisterHandlers();
  DailyRewardManager::RegisterHandlers();
  RewardedCoinAnimation::RegisterHandlers();
  CarWorkshopHandle::RegisterHandlers();
  CarAvailableManager::RegisterHandlers();
  GarageCamAnims::RegisterHandlers();
  SceneLoadButton::RegisterHandlers();
  HomeManager::RegisterHandlers();
  UIAnimationManager::RegisterHandlers();
  QualityManager::RegisterHandlers();
  SettingsControl::RegisterHandlers();
  ButtonUIClick::RegisterHandlers();
  PauseManager::RegisterHandlers();
  VexMainSelectControl::RegisterHandlers();
  GameUIAnimationManager::RegisterHandlers();
  VibrationSwitch::RegisterHandlers();
  SoundToggleButtonBase::RegisterHandlers();
  ShowHideUI::RegisterHandlers();
  MenuPopupA::RegisterHandlers();
  MenuPopupB::RegisterHandlers();
  GameEnd::RegisterHandlers();
  GameEndManager::RegisterHandlers();
}

// Texts go first, so whatever the later steps look up in the text table is already there. A caller
// that needs only part of this can use the two functions above, but then gets neither the widgets'
// members nor the cars.
void RegisterGameParts() {
  RegisterGameTexts();
  RegisterGameHandlers();
  RegisterUiMembers();
  CarPrefabs::RegisterAll();
}

}  // namespace vex
