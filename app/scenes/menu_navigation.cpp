#include "app/scenes/menu_navigation.hpp"

#include <string>

#include "app/scenes/home_menu_parts.hpp"
#include "app/scenes/ui_kit.hpp"
#include "engine/anim/tween_animation.hpp"
#include "engine/core/text_table.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/driving_ui/showroom_camera.hpp"
#include "game/garage/car_available_garage.hpp"
#include "game/garage/car_paint_shop.hpp"
#include "game/garage/car_work_shop_info.hpp"
#include "game/garage/car_workshop_handle.hpp"
#include "game/garage/daily_reward_manager.hpp"
#include "game/garage/garage_browser_texts.hpp"
#include "game/garage/garage_cam_anims.hpp"
#include "game/menus/home_manager.hpp"
#include "game/menus/panels_close_anim.hpp"
#include "game/menus/show_hide_ui.hpp"
#include "game/menus/ui_animation_manager.hpp"

namespace vex {

using namespace ui_kit;

namespace {

constexpr float kOpeningPopScale = 0.9f;
// Where the garage's parts sit when shown, from the screen edge they are anchored to (the
// strip of car slots from the bottom, the car arrows from the sides), and how far each one
// moves to get out of the way.
constexpr float kSlotStripAway = 252;
constexpr float kPreviousX = 161;
constexpr float kNextX = -141;
constexpr Vector2 kShowHidePlace{-140, 240};
// The rating the home menu recommends, on the display scale: a car below it is warned about.
constexpr int kRecommendedRating = 200;

PanelsCloseAnim* AddOpeningPop(GameObject& panel, const std::string& id) {
  auto* opening = panel.AddComponent<TweenAnimation>();
  opening->animates = TweenAnimation::Animates::Scale;
  opening->useStartValue = true;
  opening->startValue = {kOpeningPopScale, kOpeningPopScale, kOpeningPopScale, 0.f};
  opening->endValue = {1.f, 1.f, 1.f, 0.f};
  opening->duration = UIAnimationManager::kSlotSeconds;
  opening->id = id;
  auto* close = panel.AddComponent<PanelsCloseAnim>();
  close->tween = opening;
  close->tweenId = id;
  return close;
}

// The garage's screens and camera, for the navigation's tab and view moves. The garage builder
// hands over its own layout (strip, slots, arrows, buttons) and the car hooks.
void WireGarageParts(UIAnimationManager& nav, GameObject& root) {
  nav.garageBrowser = root.GetComponent<CarWorkshopHandle>();
  nav.garageNotificationManager = root.GetComponent<CarWorkShopInfo>();
  nav.paintShop = root.GetComponent<CarPaintShop>();
  if (const auto* camera = root.GetComponent<GarageCamAnims>()) {
    nav.cameraTouchMovementControl = camera->cameraTouchMovementControl;
    nav.cameraMovement = camera->cameraMovement;
    if (VEXCamTouchControl* orbit = camera->cameraTouchMovementControl.Get()) {
      nav.cameraRig = &orbit->GetGameObject();
    }
  }
}

// One button slides the strip and the arrows away to show the car, the other brings them back.
void AddShowHideButtons(UIAnimationManager& nav, GameObject& garage) {
  GameObject* holder = AddHolder("ShowHideUI", garage, {0, 0}, {1, 1});
  auto* toggle = holder->AddComponent<ShowHideUI>();
  Button* hide = AddButton("HideUI", garage, {}, kSmallButton, "HIDE UI", {{toggle, "HideUI"}});
  Button* show = AddButton("ShowUI", garage, {}, kSmallButton, "SHOW UI", {{toggle, "ShowUI"}});
  // On the right edge, under the garage's view button.
  for (Button* button : {hide, show}) {
    PlaceOnEdge(button->GetGameObject(), {1, 0.5f}, {0.5f, 0.5f}, kShowHidePlace);
  }
  show->GetGameObject().SetActive(false);
  toggle->showHideUI = &hide->GetGameObject();
  toggle->backButton = &show->GetGameObject();
  nav.showHideUIButton = &hide->GetGameObject();
  const Ref<GameObject>* parts[] = {&nav.carSlotHolder, &nav.previous, &nav.next};
  const float offsets[] = {kSlotStripAway, kPreviousX, kNextX};
  const bool alongX[] = {false, true, true};
  for (int i = 0; i < 3; ++i) {
    GameObject* part = parts[i]->Get();
    toggle->uiRects.emplace_back(part ? RectTransform::Of(*part) : nullptr);
    toggle->uiPosList.push_back(offsets[i]);
    toggle->isX.push_back(alongX[i]);
  }
}

}  // namespace

void BuildInputBlocker(MenuParts& m) {
  UIAnimationManager& nav = *m.nav;
  // Unseen, but it takes the touches.
  GameObject* blocker = AddPanel("InputBlocker", *m.canvas, false, {0, 0, 0, 0});
  nav.emptyPanel = blocker;
  // The mode buttons come in one by one as the mode selection opens.
  if (GameObject* modes = nav.modeSelectPanel.Get()) {
    for (const char* slot : {"CareerMode", "EndlessMode", "TimedMode"}) {
      if (Transform* found = modes->GetTransform().Find(slot)) {
        nav.modeSlots.emplace_back(&found->GetGameObject());
      }
    }
  }
}

void BuildScreenCover(MenuParts& m) {
  GameObject* cover = AddPanel("ScreenCover", *m.canvas, false);
  Image* image = cover->GetComponent<Image>();
  image->SetColor({0, 0, 0, 1});
  image->SetRaycastTarget(false);
  m.nav->fadeImage = cover;
}

void WireSettingsTabs(MenuParts& m) {
  UIAnimationManager& nav = *m.nav;
  GameObject* panel = nav.settingPanel.Get();
  if (!panel) return;
  const char* tabs[] = {"TabGENERAL", "TabCONTROLS", "TabADVANCED"};
  for (int i = 0; i < UIAnimationManager::kSettingsTabs; ++i) {
    Transform* tab = panel->GetTransform().Find(tabs[i]);
    if (!tab) continue;
    Button* button = tab->GetGameObject().GetComponent<Button>();
    if (!button) continue;
    nav.tabButtons[i] = button;
    nav.tabTitleTexts[i] = &LabelOf(*button);
  }
}

void AddPanelClosings(MenuParts& m) {
  UIAnimationManager& nav = *m.nav;
  if (GameObject* panel = nav.dayNightSelectPanel.Get()) {
    nav.dayNightModeClose = AddOpeningPop(*panel, "DayNightPanelOpen");
  }
  if (GameObject* panel = nav.settingPanel.Get()) {
    nav.settingPanelClose = AddOpeningPop(*panel, "SettingPanelOpen");
  }
}

void WireGarageNavigation(MenuParts& m) {
  UIAnimationManager& nav = *m.nav;
  GameObject* garage = nav.garage.Get();
  if (!garage) return;
  WireGarageParts(nav, *m.root);
  AddShowHideButtons(nav, *garage);
  // The calendar's days come in one by one as it opens.
  if (const auto* daily = m.root->GetComponent<DailyRewardManager>()) {
    for (const Ref<Button>& day : daily->slotButtons) {
      if (day) nav.dailyRewardsSlots.emplace_back(&day->GetGameObject());
    }
  }
  // The warning beside the car's rating on the mode selection.
  if (GameObject* modes = nav.modeSelectPanel.Get()) {
    Image* warning = AddMark("RatingWarning", *modes, {-700, 300}, {60, 60}, kButtonColor)
                         ->GetComponent<Image>();
    m.home->warningImage = warning;
    m.home->warningNormalColor = kButtonColor;
    m.home->recommendedRating = kRecommendedRating;
  }
}

}  // namespace vex
