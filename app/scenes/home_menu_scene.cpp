#include "app/scenes/home_menu_scene.hpp"

#include <array>
#include <string>

#include "app/scenes/garage_scene.hpp"
#include "app/scenes/home_menu_parts.hpp"
#include "app/scenes/menu_ads_hub.hpp"
#include "app/scenes/menu_navigation.hpp"
#include "app/scenes/menu_popups.hpp"
#include "app/scenes/menu_quality_buttons.hpp"
#include "app/scenes/menu_widgets.hpp"
#include "app/scenes/sound_bank.hpp"
#include "app/scenes/sound_toggles.hpp"
#include "app/scenes/workshop_panels.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/ads/ad_and_analytics_manager.hpp"
#include "game/data/menu/menu_manager_connector.hpp"
#include "game/data/menu/menu_sound.hpp"
#include "game/data/menu/settings_view.hpp"
#include "game/driving_ui/driving_ui_texts.hpp"
#include "game/garage/sound_effects_player.hpp"
#include "game/menus/home_manager.hpp"
#include "game/menus/loading_screen_manager.hpp"
#include "game/menus/menu_handlers.hpp"
#include "game/menus/menu_texts.hpp"
#include "game/menus/panel_fade.hpp"
#include "game/menus/pause_texts.hpp"
#include "game/menus/quality_manager.hpp"
#include "game/menus/settings_control.hpp"
#include "game/menus/sound_manager.hpp"
#include "game/menus/ui_animation_manager.hpp"
#include "game/menus/ui_level_datainfo.hpp"
#include "game/menus/vibration_switch.hpp"

namespace vex {
namespace {

using namespace menu_widgets;

// The times of day sit above the middle of their screen; the road band fills its lower part.
constexpr float kTimesY = 140.f;
constexpr float kRoadBandHeight = 0.42f;

void BuildHomePanel(MenuParts& m) {
  GameObject* panel = AddPanel("HomePanel", *m.canvas, true);
  // The showroom's car shows faintly behind the home menu, the lowest of the panels.
  panel->GetComponent<Image>()->SetColor({0.08f, 0.09f, 0.12f, 0.85f});
  m.nav->menu = panel;
  HomeManager& h = *m.home;
  AddText("Title", *panel, {0, 380}, "VEX ROAD", 96);
  h.levelPercent = AddText("LevelPercent", *panel, {0, 250}, "");
  h.progressFillImage = AddFillBar("Progress", *panel, {0, 190}, {600, 20}, kButtonColor);
  h.progressObject =
      &h.progressFillImage->GetGameObject().GetTransform().GetParent()->GetGameObject();
  h.allClearedObject =
      AddText("AllCleared", *panel, {0, 190}, "ALL LEVELS CLEARED")->GetGameObject();
  AddButton("PlayButton", *panel, {0, -60}, {520, 180}, "PLAY",
            {{m.nav, "OnModeSelectionOpen"}, {m.home, "AD_Home2Mode"}});
  AddButton("GarageButton", *panel, {-640, -380}, kWideButton, "GARAGE",
            {{m.home, "AD_Home2Garage"}, {m.home, "EnterGarage"}, {m.nav, "Garage"}});
  AddButton("SettingsButton", *panel, {640, -380}, kWideButton, "SETTINGS",
            {{m.nav, "OnSettingPanelOpen"}, {m.home, "AD_Home2Settings"}});
  AddButton("DailyRewardButton", *panel, {-640, 200}, kWideButton, "DAILY REWARD",
            {{m.nav, "OpenDailyRewards"}, {m.home, "AD_Home2DailyReward"}});
  h.rateUsEntry = AddButton("RateUsButton", *panel, {640, 200}, kWideButton, "RATE US",
                            {{m.home, "RateusPopupOpen"}})
                      ->GetGameObject();
}

// The player's cash and gold along the top, over the home menu and the garage alike.
void BuildWallet(MenuParts& m) {
  GameObject* wallet = GameObject::Create("Wallet", &m.canvas->GetTransform());
  Place(*wallet, {0, 0}, kReferenceScreen);
  m.home->cashText = AddCounter("Cash", *wallet, {-kWalletX, kWalletY}, "CASH");
  m.home->gemText = AddCounter("Gold", *wallet, {kWalletX, kWalletY}, "GOLD");
  // It lies just over the garage, under the panels that open over both.
  wallet->GetTransform().SetSiblingIndex(m.nav->garage->GetTransform().GetSiblingIndex() + 1);
}

void BuildModePanel(MenuParts& m) {
  GameObject* panel = AddPanel("ModeSelectPanel", *m.canvas, false);
  HomeManager& h = *m.home;
  h.modeSelectPanel = panel;
  m.nav->modeSelectPanel = panel;
  AddText("Title", *panel, {0, 400}, "CHOOSE A MODE", 72);
  AddButton("CareerMode", *panel, {-560, 0}, kWideButton, "CAREER",
            {{m.home, "SelectMode", "0"}, {m.nav, "OnDayNightOpen"}});
  const char* names[] = {"EndlessMode", "TimedMode"};
  const char* labels[] = {"ENDLESS", "TIME ATTACK"};
  const char* arguments[] = {"1", "2"};
  for (int i = 0; i < 2; ++i) {
    const Vector2 at{static_cast<float>(i) * 560, 0};
    Button* button = AddButton(names[i], *panel, at, kWideButton, labels[i],
                               {{m.home, "SelectMode", arguments[i]}, {m.nav, "OnDayNightOpen"}});
    h.modeButtons.emplace_back(button);
    h.lockImages.emplace_back(
        AddMark("Lock", button->GetGameObject(), {0, 0}, kWideButton, kLockColor));
    h.newTexts.emplace_back(
        AddText("New", button->GetGameObject(), {150, 90}, "NEW", 32)->GetGameObject());
  }
  h.modeUnlockedLevel = {HomeManager::kEndlessUnlockAt, HomeManager::kTimedUnlockAt};
  GameObject* endlessBest = AddMark("EndlessBest", *panel, {0, -170}, {420, 120}, kPanelColor);
  h.infiniteHighScore = endlessBest;
  h.infiniteDistanceText = AddText("Distance", *endlessBest, {0, 25}, "", 32);
  h.infinitePointsText = AddText("Points", *endlessBest, {0, -25}, "", 32);
  GameObject* timedBest = AddMark("TimedBest", *panel, {560, -170}, {420, 120}, kPanelColor);
  h.timeTrialHighScore = timedBest;
  h.timeTrialDistanceText = AddText("Distance", *timedBest, {0, 25}, "", 32);
  h.timeTrialPointsText = AddText("Points", *timedBest, {0, -25}, "", 32);
  endlessBest->SetActive(false);
  timedBest->SetActive(false);
  AddButton("Back", *panel, {-800, 440}, kSmallButton, "BACK",
            {{m.nav, "OnModeSelectionClose"}, {m.home, "AD_Mode2"}});
}

void BuildTimeOfDayPanel(MenuParts& m) {
  GameObject* panel = AddPanel("DayNightSelectPanel", *m.canvas, false);
  HomeManager& h = *m.home;
  m.nav->dayNightSelectPanel = panel;
  AddText("Title", *panel, {0, 400}, "CHOOSE THE TIME OF DAY", 72);
  const char* names[] = {"Morning", "Evening", "Midnight"};
  const char* arguments[] = {"0", "1", "2"};
  for (int i = 0; i < 3; ++i) {
    const Vector2 at{static_cast<float>(i - 1) * 560, kTimesY};
    Button* button =
        AddButton(names[i], *panel, at, kWideButton, names[i],
                  {{m.home, "SelectDayNight", arguments[i]}, {m.nav, "ModeSlotAnimation"}});
    h.selectTickImage[static_cast<std::size_t>(i)] =
        AddMark("Tick", button->GetGameObject(), {0, -110}, {60, 60}, kButtonColor);
    h.selectTickImage[static_cast<std::size_t>(i)]->SetActive(false);
    if (i == 0) continue;  // the morning is always open
    h.dayNightModeButtons.emplace_back(button);
    h.dayNightLockImages.emplace_back(
        AddMark("Lock", button->GetGameObject(), {0, 0}, kWideButton, kLockColor));
    h.dayNightNewTexts.emplace_back(
        AddText("New", button->GetGameObject(), {150, 90}, "NEW", 32)->GetGameObject());
  }
  h.dayNightModeUnlockedLevel = {2, 4};
  AddButton("Back", *panel, {-800, 440}, kSmallButton, "BACK",
            {{m.nav, "OnDayNightClose"}, {m.nav, "OnSelectWayClose"}});
}

// The road is chosen on the time-of-day screen, in a band under the times: it opens and closes
// with them, and a road tapped before a time asks for the time first.
void BuildRoadPanel(MenuParts& m) {
  GameObject* panel = AddPanel("SelectWayPanel", *m.canvas, false);
  RectTransform::Of(*panel)->SetAnchors({0, 0}, {1, kRoadBandHeight});
  m.nav->selectWayPanel = panel;
  AddText("Title", *panel, {0, 150}, "CHOOSE THE ROAD", 56);
  AddButton("OneWay", *panel, {-300, -40}, kWideButton, "ONE WAY",
            {{m.home, "DirectionType", "1"}});
  AddButton("TwoWay", *panel, {300, -40}, kWideButton, "TWO WAY", {{m.home, "DirectionType", "2"}});
}

void BuildLevelPanel(MenuParts& m) {
  GameObject* panel = AddPanel("LevelSelectPanel", *m.canvas, false);
  m.home->levelSelectPanel = panel;
  UILevelDatainfo& info = *m.levels;
  info.levelNumberText = AddText("LevelNumber", *panel, {0, 300}, "", 72);
  info.objectiveText = AddText("Objective", *panel, {0, 180}, "");
  info.requiredRatingText = AddText("RequiredRating", *panel, {0, 80}, "");
  info.cashRewardText = AddText("CashReward", *panel, {-300, -40}, "");
  info.goldRewardText = AddText("GoldReward", *panel, {300, -40}, "");
  AddButton("PlayLevel", *panel, {0, -250}, kWideButton, "PLAY", {{m.home, "SelectUnlockedLevel"}});
  AddButton("Close", *panel, {-800, 440}, kSmallButton, "BACK", {{m.home, "CloseLevelSelect"}});
}

void BuildSettingsPanel(MenuParts& m) {
  GameObject* panel = AddPanel("SettingPanel", *m.canvas, false);
  m.nav->settingPanel = panel;
  SettingsControl& s = *m.settings;
  const char* tabs[] = {"GENERAL", "CONTROLS", "ADVANCED"};
  const char* arguments[] = {"0", "1", "2"};
  std::array<GameObject*, UIAnimationManager::kSettingsTabs> slots{};
  for (int i = 0; i < UIAnimationManager::kSettingsTabs; ++i) {
    const float x = static_cast<float>(i - 1) * 460;
    AddButton(std::string("Tab") + tabs[i], *panel, {x, 400}, kWideButton, tabs[i],
              {{m.nav, "OnTabButtonClick", arguments[i]}});
    slots[static_cast<std::size_t>(i)] =
        AddMark(std::string("Slots") + tabs[i], *panel, {0, -80}, {1400, 640}, kPanelColor);
    m.nav->settingTabs[i] = slots[static_cast<std::size_t>(i)];
  }
  GameObject& general = *slots[0];
  AddSoundToggles(general, {-225, 30}, {-225, 200}, kWideButton, &s, nullptr);
  s.musicLevelText = AddText("MusicLevel", general, {450, 200}, "", 40);
  s.soundFxLevelText = AddText("EffectsLevel", general, {450, 30}, "", 40);
  AddButton("Metric", general, {-450, -140}, kWideButton, "KM/H", {{&s, "OnUnitTypeChangedOn"}});
  AddButton("Imperial", general, {0, -140}, kWideButton, "MPH", {{&s, "OnUnitTypeChangedOFF"}});
  s.unitToggle.onImages.emplace_back(
      AddMark("MetricShown", general, {-250, -140}, {50, 50}, kButtonColor));
  s.unitToggle.offImages.emplace_back(
      AddMark("ImperialShown", general, {200, -140}, {50, 50}, kButtonColor));
  AddButton("Language", general, {450, -140}, kWideButton, "LANGUAGE", {{&s, "NextLanguage"}});
  VibrationSwitch::RegisterHandlers();
  auto& vibration = *general.AddComponent<VibrationSwitch>();
  Button* vibrate = AddButton("Vibration", general, {-450, -300}, {420, 100}, "VIBRATION",
                              {{&vibration, "VibrationOnCLick"}});
  vibration.onIndicator = AddMark("On", vibrate->GetGameObject(), {160, 0}, {50, 50}, kButtonColor);
  vibration.offIndicator = AddMark("Off", vibrate->GetGameObject(), {160, 0}, {50, 50}, kLockColor);

  GameObject& controls = *slots[1];
  const char* cards[] = {"Tilt", "Buttons", "Wheel"};
  for (int i = 0; i < SettingsControl::kControllerModes; ++i) {
    Button* card = AddButton(std::string("Controller") + cards[i], controls,
                             {static_cast<float>(i - 1) * 450, 180}, kWideButton, cards[i],
                             {{&s, "OnControllerTypeChanged", arguments[i]}});
    s.controllerCards[static_cast<std::size_t>(i)] =
        AddMark("Chosen", card->GetGameObject(), {0, -100}, {300, 16}, kButtonColor);
  }
  s.sensitivitySlider = AddSlider("Sensitivity", controls, {-150, 0}, s, "OnSensitivityChanged");
  s.sensitivityText = AddText("SensitivityText", controls, {450, 0}, "", 40);
  // The switches report their presses; of their values only the units are shown.
  AddButton("AutoThrottle", controls, {-450, -180}, kWideButton, "AUTO THROTTLE",
            {{&s, "OnAutomaticThrottleClicked"}});
  AddButton("AutoGear", controls, {0, -180}, kWideButton, "AUTO GEAR",
            {{&s, "OnAutomaticGearClicked"}});
  Button* invert = AddButton("InvertControls", controls, {450, -180}, kWideButton, "INVERT",
                             {{&s, "InvertControlsOnClick"}});
  s.onInvertControls = AddMark("On", invert->GetGameObject(), {160, 0}, {50, 50}, kButtonColor);
  s.offInvertControls = AddMark("Off", invert->GetGameObject(), {160, 0}, {50, 50}, kLockColor);

  GameObject& advanced = *slots[2];
  AddButton("Blood", advanced, {-450, 100}, kWideButton, "EFFECTS", {{&s, "OnShowBloodClicked"}});
  AddButton("Mirrors", advanced, {0, 100}, kWideButton, "MIRRORS",
            {{&s, "OnMirrorsEnabledClicked"}});
  AddButton("Dashboard", advanced, {450, 100}, kWideButton, "DASHBOARD",
            {{&s, "OnFloatingDahsboardClicked"}});
  AddButton("PrivacyPolicy", advanced, {-540, -320}, {300, 90}, "PRIVACY POLICY",
            {{&s, "PrivacyPolicy"}});
  BuildQualityButtons(advanced, *panel, *m.root, s.soundPlayer.Get());
  for (int i = 1; i < UIAnimationManager::kSettingsTabs; ++i) {
    slots[static_cast<std::size_t>(i)]->SetActive(false);
  }
  AddButton("Close", *panel, {860, 440}, kSmallButton, "CLOSE",
            {{m.nav, "OnSettingPanelClose"}, {m.home, "AD_Settings2Home"}});
}

void BuildEntryPoints(MenuParts& m) {
  // The garage and the daily rewards open their screens; their content comes with them.
  GameObject* garage = AddPanel("GaragePanel", *m.canvas, false);
  m.nav->garage = garage;
  AddButton("Back", *garage, {-800, 440}, kSmallButton, "BACK",
            {{m.nav, "Menu"}, {m.home, "AD_Garage2Home"}});
  GameObject* rewards = AddPanel("DailyRewardsPanel", *m.canvas, false);
  m.nav->dailyRewardsPanel = rewards;
  AddButton("Close", *rewards, {860, 440}, kSmallButton, "CLOSE",
            {{m.nav, "CloseDailyRewards"}, {m.home, "AD_DailyReward2Home"}});
}

void BuildLoadingCovers(MenuParts& m) {
  // The menu's own cover while it builds itself, then the cover of a scene load.
  GameObject* building = AddPanel("LoadingPanel", *m.canvas, true);
  m.home->loadingPanel = building;
  m.home->loadingText = AddText("LoadingText", *building, {0, 60}, "");
  GameObject* buildFill = AddMark("Fill", *building, {0, -60}, {1200, 40}, kButtonColor);
  m.home->loadingFillImage = buildFill->GetComponent<Image>();

  GameObject* cover = AddPanel("LoadingScreen", *m.canvas, false);
  AddText("LoadingText", *cover, {0, 60}, "LOADING...");
  Image* fill = AddMark("Fill", *cover, {0, -60}, {1200, 40}, kButtonColor)->GetComponent<Image>();
  fill->SetType(Image::Type::Filled);
  fill->SetFillMethod(Image::FillMethod::Horizontal);
  fill->SetFillAmount(0);
  auto* screen = m.root->AddComponent<LoadingScreenManager>();
  screen->loadingPanel = cover;
  screen->fillImage = fill;
  m.home->loadingScreen = screen;
}

}  // namespace

void BuildHomeMenuScene(Scene& /*scene*/) {
  // Both only (re)fill tables, so building the menu again costs little.
  RegisterMenuTexts();
  RegisterDrivingUiTexts();  // the switches shared with the pause panel
  RegisterPauseTexts();      // and the home-return value the result buttons leave
  InstallMenuAdsHub();
  RegisterMenuHandlers();
  GameObject* camera = GameObject::Create("Main Camera");
  camera->SetTag(Camera::kMainCameraTag);
  camera->AddComponent<Camera>();
  GameObject::Create("EventSystem")->AddComponent<EventSystem>();

  GameObject* sound = GameObject::Create("Sound");
  auto* player = sound->AddComponent<SoundEffectsPlayer>();
  SoundBank::Equip(*player);
  sound->AddComponent<SoundManager>()->soundController = player;

  GameObject* canvasObject = GameObject::Create("MenuCanvas");
  canvasObject->AddComponent<Canvas>();
  auto* scaler = canvasObject->AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution(kReferenceScreen);
  // Never smaller than the reference: the panels' edges keep their place on a wide phone.
  scaler->SetMatchMode(CanvasScaler::ScreenMatchMode::Expand);

  // The connector finds the home menu on its own object.
  MenuParts m;
  m.canvas = canvasObject;
  m.root = GameObject::Create("HomeMenu");
  m.home = m.root->AddComponent<HomeManager>();
  m.levels = m.root->AddComponent<UILevelDatainfo>();
  m.nav = m.root->AddComponent<UIAnimationManager>();
  m.settings = m.root->AddComponent<SettingsControl>();
  m.settings->soundPlayer = player;
  auto* connector = m.root->AddComponent<MenuManagerConnector>();
  connector->levelPanel = m.levels;
  connector->currencySpent = [](const std::string& currency, int amount, const std::string& type,
                                const std::string& item) {
    AdAndAnalyticsManager::SpendVirtualCurrency(currency, amount, type, item);
  };
  m.home->menuManagerConnector = connector;
  m.home->levelDataInfo = m.levels;
  m.home->soundHost = player;

  BuildHomePanel(m);
  BuildModePanel(m);
  BuildTimeOfDayPanel(m);
  BuildRoadPanel(m);
  BuildLevelPanel(m);
  BuildInputBlocker(m);
  BuildSettingsPanel(m);
  WireSettingsTabs(m);
  AddPanelClosings(m);
  BuildEntryPoints(m);
  BuildGarage(m);
  // The garage lies under the panels that open over it (the mode selection from its race
  // button, the time of day, the settings), just above the home panel it replaces.
  m.nav->garage->GetTransform().SetSiblingIndex(m.nav->menu->GetTransform().GetSiblingIndex() + 1);
  BuildWallet(m);
  BuildWorkshopPanels(m);
  WireGarageNavigation(m);
  BuildScreenCover(m);
  BuildMenuPopups(m);
  BuildLoadingCovers(m);
  AddMessagePanel(*m.canvas);
}

}  // namespace vex
