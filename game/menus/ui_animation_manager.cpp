/*
 * Runs the panel changes of the home menu and the garage as timed sequences of tweens. A tap
 * handler typically plays a click, updates shared state and starts a coroutine that raises an
 * input blocker, moves or fades parts, waits, and lowers the blocker again. The sequences share
 * that blocker, the garage flag, which picks the banner, and the recorded garage tab, which tells
 * closing what to undo. Scene references may be empty, so small helpers skip missing objects.
 * RegisterHandlers binds the handlers by name for the scene.
 */
#include "game/menus/ui_animation_manager.hpp"

#include <algorithm>

#include "engine/anim/tweens.hpp"
#include "engine/core/handler_registry.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/core/static_state.hpp"
#include "engine/core/text_table.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/driving_ui/showroom_camera.hpp"
#include "game/garage/car_paint_shop.hpp"
#include "game/garage/car_work_shop_info.hpp"
#include "game/garage/car_work_shop_ui.hpp"
#include "game/garage/car_workshop_handle.hpp"
#include "game/garage/daily_reward_manager.hpp"
#include "game/garage/garage_browser_texts.hpp"
#include "game/menus/home_manager.hpp"
#include "game/menus/menu_ads.hpp"
#include "game/menus/menu_navigation_state.hpp"
#include "game/menus/panels_close_anim.hpp"
#include "game/menus/sound_manager.hpp"

namespace vex {
namespace {

void Show(const Ref<GameObject>& object, bool shown) {
  if (GameObject* o = object.Get()) o->SetActive(shown);
}

CanvasGroup& GroupOf(GameObject& object) {
  // A group is added on first use, so callers get one for any object and need no null check.
  CanvasGroup* group = object.GetComponent<CanvasGroup>();
  return group ? *group : *object.AddComponent<CanvasGroup>();
}

void SetAlpha(const Ref<GameObject>& object, float alpha) {
  if (GameObject* o = object.Get()) GroupOf(*o).SetAlpha(alpha);
}

// A slot comes in: it fades in and shrinks from a little too big to its size.
void PopIn(GameObject& slot, float delay = 0) {
  constexpr float kSeconds = UIAnimationManager::kSlotSeconds;
  constexpr float kFrom = UIAnimationManager::kPopFromScale;
  // Both tweens share one duration and delay, so the slot reaches full opacity and scale 1
  // together.
  Tweens::Fade(GroupOf(slot), 1, kSeconds).From(0.f).SetDelay(delay);
  Tweens::Scale(slot.GetTransform(), 1.f, kSeconds)
      .From(Vector3{kFrom, kFrom, kFrom})
      .SetDelay(delay);
}

RectTransform* RectOf(const Ref<GameObject>& object) {
  GameObject* o = object.Get();
  return o ? RectTransform::Of(*o) : nullptr;
}

void MoveX(const Ref<GameObject>& object, float x, float seconds, float delay = 0) {
  if (RectTransform* rect = RectOf(object)) Tweens::AnchorPosX(*rect, x, seconds).SetDelay(delay);
}

void MoveY(const Ref<GameObject>& object, float y, float seconds) {
  if (RectTransform* rect = RectOf(object)) Tweens::AnchorPosY(*rect, y, seconds);
}

// The garage's parts sit higher while the garage's banner runs along the bottom of the screen.
bool BannerShown() {
  // The hub test must come first, because the calls after it use the hub.
  return MenuAds::HasHub() && MenuAds::Hub().HasAdaptiveBanner() &&
         MenuAds::Hub().IsBannerEnabled("BannerGarage");
}

// A panel with a closing animation closes with it; one without goes at once.
void ClosePanel(const Ref<PanelsCloseAnim>& close, const Ref<GameObject>& panel) {
  if (PanelsCloseAnim* animation = close.Get()) {
    animation->Close();
  } else {
    Show(panel, false);
  }
}

void SetInteractable(const Ref<GameObject>& object, bool interactable) {
  GameObject* o = object.Get();
  Button* button = o ? o->GetComponent<Button>() : nullptr;
  if (button) button->SetInteractable(interactable);
}

// The button an icon sits on.
void SetParentInteractable(const Ref<GameObject>& icon, bool interactable) {
  GameObject* o = icon.Get();
  Transform* parent = o ? o->GetTransform().GetParent() : nullptr;
  Button* button = parent ? parent->GetGameObject().GetComponent<Button>() : nullptr;
  if (button) button->SetInteractable(interactable);
}

}  // namespace

// The flag is created on first use, together with a reset that sets it back to false in place. It
// is never freed, so the reset's pointer and the references handed out stay valid.
bool& MenuNavigationState::GarageShown() {
  static bool* shown = [] {
    auto* created = new bool(false);
    StaticState::RegisterReset([created] { *created = false; });
    return created;
  }();
  return *shown;
}

bool UIAnimationManager::GarageShown() {
  return MenuNavigationState::GarageShown();
}

// A blocker under an inactive parent does not count, and without a blocker object input is not
// blocked.
bool UIAnimationManager::IsInputBlocked() const {
  const GameObject* blocker = emptyPanel.Get();
  return blocker && blocker->IsActiveInHierarchy();
}

void UIAnimationManager::Start() {
  if (GameObject* panel = modeSelectPanel.Get()) {
    // OnModeSelectionClose moves the panel away and restores this position before hiding it, so
    // the next opening finds the panel in place.
    modePanelPosition_ = panel->GetTransform().GetPosition();
  }
}

// This is a plain switch, not a count: if two sequences overlap, the first to finish lowers the
// blocker for both.
void UIAnimationManager::Block(bool blocked) {
  Show(emptyPanel, blocked);
}

void UIAnimationManager::ShowBanner(const char* placement) {
  if (MenuAds::HasHub()) MenuAds::Hub().ShowBanner(placement);
}

ListenerId UIAnimationManager::AddRefreshRequested(std::function<void()> handler) {
  // Callers keep the returned id, since RemoveRefreshRequested needs it. Menu raises the event.
  return refreshRequested_.Add(std::move(handler));
}

void UIAnimationManager::RemoveRefreshRequested(ListenerId id) {
  refreshRequested_.Remove(id);
}

void UIAnimationManager::RefreshHints() {
  if (CarWorkShopInfo* hints = garageNotificationManager.Get()) hints->RefreshHints();
}

void UIAnimationManager::SetOrbit(bool active) {
  if (VEXCamTouchControl* orbit = cameraTouchMovementControl.Get()) orbit->active = active;
}

// The car about to race is the one the end-of-run offers talk about.
void UIAnimationManager::WriteLastRacedCar() {
  // Without a source for the current car, car 0 is stored.
  const int car = currentCar ? currentCar() : 0;
  KeyValueStore::Instance().SetInt(Texts::Get(GarageBrowserTexts::kLastRacedCarKey), car);
}

// Red when the car, on the display scale, does not beat the rating the menu recommends.
void UIAnimationManager::ColourRatingWarning() {
  HomeManager* home = HomeManager::Instance();
  Image* warning = home ? home->warningImage.Get() : nullptr;
  if (!warning) return;
  const double shown = CarWorkShopUi::CurrentCarRating * kRatingDisplayFactor;
  // A tie counts as falling short: 50 shown against 50 recommended turns red, 51 does not.
  const bool fallsShort = shown <= static_cast<double>(home->recommendedRating);
  warning->SetColor(fallsShort ? kRatingWarningColor : home->warningNormalColor);
}

void UIAnimationManager::OnModeSelectionOpen() {
  SoundManager::PlayButtonSound();
  StartRoutine(OpenModeSelection());
  WriteLastRacedCar();
  if (CarWorkshopHandle* browser = garageBrowser.Get()) browser->StoreCurrentTopSpeed();
  ShowBanner("BannerModeSelect");
  ColourRatingWarning();
}

Routine UIAnimationManager::OpenModeSelection() {
  Show(modeSelectPanel, true);
  Block(true);
  // The slots turn transparent before the wait, so they do not stand there fully visible until
  // their turn comes.
  for (const Ref<GameObject>& slot : modeSlots) SetAlpha(slot, 0);
  co_await WaitSeconds{kPanelDelay};
  for (const Ref<GameObject>& slot : modeSlots) {
    if (GameObject* shown = slot.Get()) PopIn(*shown);
    // The wait sits outside the null check, so a missing slot still takes up its turn in the
    // rhythm.
    co_await WaitSeconds{kSlotSpacing};
  }
  Block(false);
}

void UIAnimationManager::OnModeSelectionClose() {
  SoundManager::PlayButtonSound();
  Block(true);
  GameObject* panel = modeSelectPanel.Get();
  Vector3 aside = panel ? panel->GetTransform().GetPosition() : Vector3::Zero();
  // Only x changes; the target keeps the panel's own height and depth.
  aside.x = 0;
  modePanelMove_.Start(
      panel, aside, 0, 0,
      [this] {
        Block(false);
        if (GameObject* closed = modeSelectPanel.Get()) {
          closed->GetTransform().SetPosition(modePanelPosition_);
          closed->SetActive(false);
        }
      },
      nullptr, 0, false);
  // The garage flag decides which banner replaces the one for mode selection.
  ShowBanner(GarageShown() ? "BannerGarage" : "BannerMenu");
}

void UIAnimationManager::OnDayNightOpen() {
  SoundManager::PlayButtonSound();
  StartRoutine(OpenDayNight());
}

// The road is chosen on the same screen, under the times of day.
Routine UIAnimationManager::OpenDayNight() {
  Show(dayNightSelectPanel, true);
  Show(selectWayPanel, true);
  Block(true);
  // The blocker only has to cover this opening delay, as the panels have no slot entrance here.
  co_await WaitSeconds{kPanelDelay};
  Block(false);
}

void UIAnimationManager::OnDayNightClose() {
  SoundManager::PlayButtonSound();
  // The mode slots replay their entrance, because their panel is shown again as the day and night
  // panel closes.
  StartRoutine(ModeSlots());
  ClosePanel(dayNightModeClose, dayNightSelectPanel);
  Show(modeSelectPanel, true);
}

// This is the slot entrance of OpenModeSelection without showing the panel or waiting first, for
// when the panel is already there or is shown by the caller.
Routine UIAnimationManager::ModeSlots() {
  Block(true);
  for (const Ref<GameObject>& slot : modeSlots) SetAlpha(slot, 0);
  for (const Ref<GameObject>& slot : modeSlots) {
    if (GameObject* shown = slot.Get()) PopIn(*shown);
    co_await WaitSeconds{kSlotSpacing};
  }
  Block(false);
}

void UIAnimationManager::ModeSlotAnimation() {
  StartRoutine(ModeSlots());
}

void UIAnimationManager::OnSelectWayClose() {
  SoundManager::PlayButtonSound();
  Show(selectWayPanel, false);
}

void UIAnimationManager::OnSettingPanelOpen() {
  SoundManager::PlayButtonSound();
  StartRoutine(OpenSettings());
}

// The blocker stays up under the open panel, so nothing behind it takes a touch.
Routine UIAnimationManager::OpenSettings() {
  Block(true);
  co_await WaitSeconds{kSlideInDelay};
  GameObject* panel = settingPanel.Get();
  if (!panel) co_return;
  // The panel is placed before it is activated, so it first appears at the start of its slide to x
  // = 0.
  if (RectTransform* rect = RectTransform::Of(*panel)) rect->SetAnchoredPositionX(kSettingsAwayX);
  panel->SetActive(true);
  MoveX(settingPanel, 0, kSettingsSlideSeconds);
  // Opening always lands on the first tab, whichever one was picked last time.
  OnTabButtonClick(0);
}

void UIAnimationManager::OnSettingPanelClose() {
  SoundManager::PlayButtonSound();
  StartRoutine(CloseSettings());
}

Routine UIAnimationManager::CloseSettings() {
  Block(true);
  co_await NextFrame{};
  ClosePanel(settingPanelClose, settingPanel);
  Block(false);
}

void UIAnimationManager::OnTabButtonClick(int tab) {
  // The index comes from outside, and this check keeps the array accesses below in bounds.
  if (tab < 0 || tab >= kSettingsTabs) return;
  settingsTab_ = tab;
  // The open tab's button is lit and takes no tap; the others wait to be picked.
  for (int i = 0; i < kSettingsTabs; ++i) {
    const bool open = i == tab;
    Show(settingTabs[i], open);
    if (Button* button = tabButtons[i].Get()) button->SetInteractable(!open);
    if (Text* title = tabTitleTexts[i].Get()) {
      title->SetColor(open ? tabTitleTextOnColor : tabTitleTextOffColor);
    }
  }
  GameObject* shown = settingTabs[tab].Get();
  if (!shown) return;
  // The tab's rows come in one after another.
  const Transform& rows = shown->GetTransform();
  for (std::size_t i = 0; i < rows.ChildCount(); ++i) {
    // Row 0 starts at once and row 3 after three spacings. The delays do the staggering, so no
    // coroutine is needed.
    PopIn(rows.GetChild(i)->GetGameObject(), kTabSlotSpacing * static_cast<float>(i));
  }
}

void UIAnimationManager::Garage() {
  SoundManager::PlayButtonSound();
  RefreshHints();
  // The flag changes before the routine starts, so code that asks during the transition already
  // gets the garage.
  MenuNavigationState::GarageShown() = true;
  StartRoutine(EnterGarage());
}

void UIAnimationManager::Menu() {
  SoundManager::PlayButtonSound();
  RefreshHints();
  MenuNavigationState::GarageShown() = false;
  ShowBanner("BannerMenu");
  StartRoutine(LeaveGarage());
  // Raised after the flag is cleared, so a listener that reads GarageShown gets false.
  refreshRequested_.Raise();
}

void UIAnimationManager::ShowCover() {
  if (GameObject* cover = fadeImage.Get()) {
    cover->SetActive(true);
    // The cover starts opaque and fades out, which hides the swap between menu and garage. The
    // calling routine deactivates it at its end.
    Tweens::Fade(GroupOf(*cover), 0, kCoverFadeSeconds).From(1.f).SetEase(Eases::kSteady);
  }
}

// The garage's parts gather off their places, then come in: the upgrade buttons one by one
// (unless a hand-off brought a car), then the car slots around the current car.
Routine UIAnimationManager::EnterGarage() {
  if (CarWorkshopHandle* browser = garageBrowser.Get()) browser->SyncCarNameAndScroll();
  ShowCover();
  Show(menu, false);
  Show(garage, true);
  Block(true);
  const int car = currentCar ? currentCar() : 0;
  // The window is half-open and clipped to the roster. With a reach of 3, car 1 gives slots 0 to 3
  // and car 10 gives 7 to 12, provided the roster is that long. The loops also stop at the end of
  // carSlotCanvas.
  const int first = std::max(car - kCarSlotReach, 0);
  const int last = std::min(car + kCarSlotReach, kRosterCars);
  const int slots = static_cast<int>(carSlotCanvas.size());
  for (int i = first; i < last && i < slots; ++i) SetAlpha(carSlotCanvas[i], 0);
  MoveY(carSlotHolder, -252, kQuickMove);
  MoveX(previous, 161, kSlotSeconds);
  MoveX(next, -141, kSlotSeconds);
  MoveY(carAndPr, -140, kSlotSeconds);
  MoveX(infoImage, 600, kQuickMove);
  MoveX(raceButtonGarage, 212, kQuickMove);
  // Read once before the waits, so both halves of the sequence make the same choice even if the
  // hand-off changes meanwhile. A missing source or a negative car means no hand-off.
  const bool handedOver = handOffCar && handOffCar() >= 0;
  if (!handedOver) {
    for (const Ref<GameObject>& button : upgradeButtonRects) MoveX(button, -300, kQuickMove);
  }
  co_await WaitSeconds{kCoverFadeSeconds};
  if (!handedOver) {
    // Growing delays stagger the buttons while the routine carries on, so the other parts come in
    // alongside them. A missing button still adds its spacing.
    float delay = 0;
    for (const Ref<GameObject>& button : upgradeButtonRects) {
      if (GameObject* shown = button.Get()) {
        GroupOf(*shown).SetAlpha(0);
        Tweens::Fade(GroupOf(*shown), 1, kSlotSeconds).SetDelay(delay);
      }
      MoveX(button, 200, kSlotSeconds, delay);
      delay += kSlotSpacing;
    }
  }
  // The car slots settle at 280 above a banner and at 180 without one.
  if (BannerShown()) {
    MoveY(carSlotHolder, 280, kSlotSeconds);
  } else {
    MoveY(carSlotHolder, 180, kSlotSeconds);
    MoveX(previous, 161, kSlotSeconds);
    MoveX(next, -141, kSlotSeconds);
    MoveY(carAndPr, -140, kSlotSeconds);
  }
  // These two moves bring back the parts sent to 600 and 212 while the cover was fading.
  MoveX(infoImage, -669, kSlotSeconds);
  MoveX(raceButtonGarage, -286, kSlotSeconds);
  co_await WaitSeconds{kSlotSeconds};
  // The bounds are those computed before the waits, so exactly the slots made transparent earlier
  // fade in again, even if the current car has changed.
  for (int i = first; i < last && i < slots; ++i) {
    if (GameObject* slot = carSlotCanvas[i].Get()) PopIn(*slot);
    co_await WaitSeconds{kCarSlotSpacing};
  }
  Block(false);
  Show(fadeImage, false);
}

Routine UIAnimationManager::LeaveGarage() {
  ShowCover();
  Show(menu, true);
  Show(garage, false);
  Block(true);
  // The rig turns and moves to its menu pose while the cover is still fading.
  if (GameObject* rig = cameraRig.Get()) {
    Tweens::Rotate(rig->GetTransform(), {0, 170, 0}, kSlotSeconds);
    Tweens::Move(rig->GetTransform(), {-1, -0.2f, -0.9f}, kSlotSeconds);
  }
  // The two waits add up, so the blocker outlasts the rig's move, which started before them.
  co_await WaitSeconds{kCoverFadeSeconds};
  co_await WaitSeconds{kSlotSeconds};
  Block(false);
  Show(fadeImage, false);
}

// Returns the address of the member reference itself, or nullptr for a tab outside 0 to 3.
Ref<GameObject>* UIAnimationManager::TabPanel(int tab) {
  switch (tab) {
    case 0:
      return &upgradePanel;
    case 1:
      return &bodyColorPanel;
    case 2:
      return &rimColorPanel;
    case 3:
      return &customizePanel;
    default:
      return nullptr;
  }
}

void UIAnimationManager::OpenTab(int tab) {
  SoundManager::PlayButtonSound();
  // A tab out of range still gets its click sound, but nothing opens.
  if (tab < 0 || tab >= kGarageTabs) return;
  StartRoutine(OpenGarageTab(tab));
}

// The browser's parts move aside, then the tab's own panel comes in.
Routine UIAnimationManager::OpenGarageTab(int tab) {
  Show(showHideUIButton, false);
  Block(true);
  Show(backButton, true);
  MoveX(upgradeButtons, -230, kSlotSeconds);
  MoveY(carSlotHolder, -252, kSlotSeconds);
  // The arrows leave by mirrored offsets: 161 becomes -161 and -141 becomes 141. CloseGarageTab
  // sets them back.
  MoveX(previous, -161, kSlotSeconds);
  MoveX(next, 141, kSlotSeconds);
  MoveX(raceButtonGarage, 212, kSlotSeconds);
  // The tab's own part goes to its starting offset first, so it can slide in once the panel is
  // shown after the wait.
  if (tab == 0) MoveY(upgradeSlot, -600, kSlotSeconds);
  if (tab == 1) MoveY(bodyColorImage, -252, kSlotSeconds);
  if (tab == kRimTab) {
    MoveY(rimColorImage, -252, kSlotSeconds);
    // Touch orbiting stays off while the rim tab is open; CloseGarageTab turns it on again.
    SetOrbit(false);
  }
  if (tab == 3) MoveX(customizeHolder, 300, kSlotSeconds);
  co_await WaitSeconds{kSlotSeconds};
  // The result is dereferenced unchecked, so TabPanel must have a case for each tab that OpenTab
  // lets through. Extend both together when adding a tab.
  Show(*TabPanel(tab), true);
  const bool banner = BannerShown();
  if (tab == 0) {
    // The higher of the two offsets leaves room for the garage banner, here and in the colour
    // tabs.
    MoveY(upgradeSlot, banner ? 150 : 20, kSlotSeconds);
    MoveX(upgradeInfoImage, -673, kSlotSeconds);
  } else if (tab == 1) {
    MoveY(bodyColorImage, banner ? 250 : 130, kSlotSeconds);
  } else if (tab == kRimTab) {
    MoveY(rimColorImage, banner ? 250 : 90, kSlotSeconds);
    // The showroom closes in and turns to show the wheels.
    if (VEXCamTouchPostion* zoom = cameraMovement.Get()) {
      // The zoom is a plain field, so the tween reads and writes it through a getter and a setter.
      Tweens::To([zoom] { return zoom->zoom; }, [zoom](float value) { zoom->zoom = value; },
                 kRimZoom, kSlotSeconds, zoom)
          .SetEase(Eases::kSteady);
    }
    if (GameObject* rig = cameraRig.Get()) {
      Tweens::Rotate(rig->GetTransform(), {0, 140, 0}, kSlotSeconds, RotateMode::FastBeyond360)
          .SetEase(Eases::kSteady);
      Tweens::Move(rig->GetTransform(), {0, 0.2f, -2}, kSlotSeconds).SetEase(Eases::kSteady);
    }
  } else {
    MoveX(customizeHolder, -300, kSlotSeconds);
  }
  co_await WaitSeconds{kSlotSeconds};
  Block(false);
  // Recorded only once the panel is in; CloseTab reads it to know which parts to move out.
  garageTab_ = tab;
}

void UIAnimationManager::CloseTab() {
  SoundManager::PlayButtonSound();
  RefreshHints();
  // The routine gets the tab by value, so a later change of garageTab_ cannot alter a close in
  // progress.
  StartRoutine(CloseGarageTab(garageTab_));
}

Routine UIAnimationManager::CloseGarageTab(int tab) {
  // A colour only tried on goes back to the one the car wears.
  if (CarPaintShop* paint = paintShop.Get()) {
    paint->RevertBodyColorPreview();
    paint->RevertRimColorPreview();
  }
  Show(showHideUIButton, true);
  Block(true);
  Show(backButton, false);
  MoveY(carSlotHolder, BannerShown() ? 300 : 180, kSlotSeconds);
  MoveX(previous, 161, kSlotSeconds);
  MoveX(next, -141, kSlotSeconds);
  MoveY(carAndPr, -140, kSlotSeconds);
  if (tab == 0) {
    MoveY(upgradeSlot, -600, kSlotSeconds);
    MoveX(upgradeInfoImage, 600, kSlotSeconds);
  }
  if (tab == 1) MoveY(bodyColorImage, -252, kSlotSeconds);
  if (tab == 2) MoveY(rimColorImage, -252, kSlotSeconds);
  if (tab == 3) MoveX(customizeHolder, -300, kSlotSeconds);
  // The panel stays active during this wait, so its parts can be seen leaving before it is hidden.
  co_await WaitSeconds{kCoverFadeSeconds};
  // The tab is not range-checked in this routine, so a null result has to be handled here.
  if (Ref<GameObject>* panel = TabPanel(tab)) Show(*panel, false);
  if (tab == kRimTab) SetOrbit(true);
  // The browser's parts return only after the tab's panel is gone, which keeps the two from
  // crossing.
  MoveX(infoImage, -669, kSlotSeconds);
  MoveX(raceButtonGarage, -286, kSlotSeconds);
  MoveX(upgradeButtons, 191, kSlotSeconds);
  co_await WaitSeconds{kSlotSeconds};
  Block(false);
}

void UIAnimationManager::OpenNitroShop() {
  const GameObject* panel = nitroPanel.Get();
  // If the nitro panel is already visible nothing changes, nitroShopOpen_ included.
  if (panel && panel->IsActiveInHierarchy()) return;
  Show(nitroPlusIcon, true);
  nitroShopOpen_ = true;
}

void UIAnimationManager::CloseNitroShop() {
  Show(nitroPlusIcon, true);
  nitroShopOpen_ = false;
}

void UIAnimationManager::SettingAndRewards(bool isMenu) {
  // While fromGarage_ is set, both buttons keep their present state whatever isMenu says.
  if (fromGarage_) return;
  Show(settingButton, isMenu);
  Show(rewardButton, isMenu);
}

// The balance buttons stay still while the rewards are open.
void UIAnimationManager::SetRewardIcons(bool shown) {
  Show(cashPlusIcon, shown);
  Show(goldPlusIcon, shown);
  Show(nitroPlusIcon, shown);
  Show(prIcon, shown);
  // The cash and gold icons sit on a parent button, while the nitro icon carries its own, hence
  // the two helpers.
  SetParentInteractable(cashPlusIcon, shown);
  SetParentInteractable(goldPlusIcon, shown);
  SetInteractable(nitroPlusIcon, shown);
}

void UIAnimationManager::OpenDailyRewards() {
  dailyRewardsOpen_ = true;
  SetRewardIcons(false);
  // The final day's reward is refreshed before the opening routine is started.
  if (auto* rewards = FindObjectOfType<DailyRewardManager>()) rewards->RefreshFinalDayReward();
  StartRoutine(OpenRewards());
}

Routine UIAnimationManager::OpenRewards() {
  Block(true);
  // The separate image is animated if the scene has one; otherwise the panel itself takes its
  // place.
  GameObject* image =
      dailyRewardsPanelImage ? dailyRewardsPanelImage.Get() : dailyRewardsPanel.Get();
  if (image) {
    // Scale and opacity drop to zero before the panel is shown, so it does not flash at full size
    // during the delay.
    image->GetTransform().SetLocalScale(Vector3::Zero());
    GroupOf(*image).SetAlpha(0);
  }
  Show(dailyRewardsPanel, true);
  co_await WaitSeconds{kPanelDelay};
  SoundManager::PlayMenuSound();
  if (image) {
    // The pop starts at half size, not at the zero set above, and settles at 0.95 of full scale.
    Tweens::Scale(image->GetTransform(), 0.95f, kSlotSeconds)
        .From(Vector3{0.5f, 0.5f, 0.5f})
        .SetEase(Eases::kPop);
    Tweens::Fade(GroupOf(*image), 1, kSlotSeconds);
  }
  // No wait separates this from the start of the image's fade, so the slots are hidden before the
  // panel becomes visible.
  for (const Ref<GameObject>& slot : dailyRewardsSlots) SetAlpha(slot, 0);
  co_await WaitSeconds{kSlideInDelay};
  MoveX(dailyRewardsPanel, 0, kSlotSeconds);
  co_await WaitSeconds{kSlotSeconds};
  for (const Ref<GameObject>& slot : dailyRewardsSlots) {
    if (GameObject* shown = slot.Get()) {
      shown->SetActive(true);
      PopIn(*shown);
    }
    co_await WaitSeconds{kSlotSpacing};
  }
  Block(false);
}

void UIAnimationManager::CloseDailyRewards() {
  StartRoutine(CloseRewards());
  // The icons return at once, while the panel is still shrinking.
  SetRewardIcons(true);
  dailyRewardsOpen_ = false;
}

Routine UIAnimationManager::CloseRewards() {
  Block(true);
  GameObject* image =
      dailyRewardsPanelImage ? dailyRewardsPanelImage.Get() : dailyRewardsPanel.Get();
  if (image) Tweens::Scale(image->GetTransform(), 0.f, kRewardsShrinkSeconds);
  // The wait matches the shrink's duration, so the panel is deactivated only when the tween has
  // had its time.
  co_await WaitSeconds{kRewardsShrinkSeconds};
  Show(dailyRewardsPanel, false);
  Block(false);
}

void UIAnimationManager::RegisterHandlers() {
  using A = UIAnimationManager;
  const char* kNav = "UIAnimationManager";
  HandlerRegistry::Register<A>(kNav, "OnModeSelectionOpen", &A::OnModeSelectionOpen);
  HandlerRegistry::Register<A>(kNav, "OnModeSelectionClose", &A::OnModeSelectionClose);
  HandlerRegistry::Register<A>(kNav, "OnDayNightOpen", &A::OnDayNightOpen);
  HandlerRegistry::Register<A>(kNav, "OnDayNightClose", &A::OnDayNightClose);
  HandlerRegistry::Register<A>(kNav, "ModeSlotAnimation", &A::ModeSlotAnimation);
  HandlerRegistry::Register<A>(kNav, "OnSelectWayClose", &A::OnSelectWayClose);
  HandlerRegistry::Register<A>(kNav, "OnSettingPanelOpen", &A::OnSettingPanelOpen);
  HandlerRegistry::Register<A>(kNav, "OnSettingPanelClose", &A::OnSettingPanelClose);
  HandlerRegistry::Register<A>(kNav, "OnTabButtonClick", &A::OnTabButtonClick);
  HandlerRegistry::Register<A>(kNav, "Garage", &A::Garage);
  HandlerRegistry::Register<A>(kNav, "Menu", &A::Menu);
  HandlerRegistry::Register<A>(kNav, "OpenDailyRewards", &A::OpenDailyRewards);
  HandlerRegistry::Register<A>(kNav, "CloseDailyRewards", &A::CloseDailyRewards);
  HandlerRegistry::Register<A>(kNav, "OpenTab", &A::OpenTab);
  HandlerRegistry::Register<A>(kNav, "CloseTab", &A::CloseTab);
  HandlerRegistry::Register<A>(kNav, "OpenNitroShop", &A::OpenNitroShop);
  HandlerRegistry::Register<A>(kNav, "CloseNitroShop", &A::CloseNitroShop);
  // The scene passes the flag as text. Only the exact word "true" counts, so "True" or "1" gives
  // false. FromGarage below follows the same rule.
  HandlerRegistry::Register(kNav, "SettingAndRewards",
                            [](Component& target, std::string_view argument) {
                              static_cast<A&>(target).SettingAndRewards(argument == "true");
                            });
  HandlerRegistry::Register(kNav, "FromGarage", [](Component& target, std::string_view argument) {
    static_cast<A&>(target).FromGarage(argument == "true");
  });
}

}  // namespace vex
