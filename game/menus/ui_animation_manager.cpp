#include "game/menus/ui_animation_manager.hpp"

#include "engine/anim/tweens.hpp"
#include "engine/core/static_state.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/menus/menu_ads.hpp"
#include "game/menus/sound_manager.hpp"

namespace vex {
namespace {

bool& GarageShownFlag() {
  static bool* shown = [] {
    auto* created = new bool(false);
    StaticState::RegisterReset([created] { *created = false; });
    return created;
  }();
  return *shown;
}

void Show(const Ref<GameObject>& object, bool shown) {
  if (GameObject* o = object.Get()) o->SetActive(shown);
}

CanvasGroup& GroupOf(GameObject& object) {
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
  Tweens::Fade(GroupOf(slot), 1, kSeconds).From(0.f).SetDelay(delay);
  Tweens::Scale(slot.GetTransform(), 1.f, kSeconds)
      .From(Vector3{kFrom, kFrom, kFrom})
      .SetDelay(delay);
}

void MoveX(const Ref<GameObject>& object, float x, float seconds) {
  GameObject* o = object.Get();
  RectTransform* rect = o ? RectTransform::Of(*o) : nullptr;
  if (rect) Tweens::AnchorPosX(*rect, x, seconds);
}

}  // namespace

bool UIAnimationManager::GarageShown() {
  return GarageShownFlag();
}

bool UIAnimationManager::IsInputBlocked() const {
  const GameObject* blocker = emptyPanel.Get();
  return blocker && blocker->IsActiveInHierarchy();
}

void UIAnimationManager::Start() {
  if (GameObject* panel = modeSelectPanel.Get()) {
    modePanelPosition_ = panel->GetTransform().GetPosition();
  }
}

void UIAnimationManager::Block(bool blocked) {
  Show(emptyPanel, blocked);
}

void UIAnimationManager::ShowBanner(const char* placement) {
  if (MenuAds::HasHub()) MenuAds::Hub().ShowBanner(placement);
}

void UIAnimationManager::OnModeSelectionOpen() {
  SoundManager::PlayButtonSound();
  StartRoutine(OpenModeSelection());
  ShowBanner("BannerModeSelect");
}

Routine UIAnimationManager::OpenModeSelection() {
  Show(modeSelectPanel, true);
  Block(true);
  for (const Ref<GameObject>& slot : modeSlots) SetAlpha(slot, 0);
  co_await WaitSeconds{kSettle};
  for (const Ref<GameObject>& slot : modeSlots) {
    if (GameObject* shown = slot.Get()) PopIn(*shown);
    co_await WaitSeconds{kSlotSpacing};
  }
  Block(false);
}

void UIAnimationManager::OnModeSelectionClose() {
  SoundManager::PlayButtonSound();
  Block(true);
  GameObject* panel = modeSelectPanel.Get();
  Vector3 aside = panel ? panel->GetTransform().GetPosition() : Vector3::Zero();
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
  ShowBanner(GarageShown() ? "BannerGarage" : "BannerMenu");
}

void UIAnimationManager::OnDayNightOpen() {
  SoundManager::PlayButtonSound();
  StartRoutine(OpenDayNight());
}

Routine UIAnimationManager::OpenDayNight() {
  Show(dayNightSelectPanel, true);
  Block(true);
  co_await WaitSeconds{kSettle};
  Block(false);
}

void UIAnimationManager::OnDayNightClose() {
  SoundManager::PlayButtonSound();
  StartRoutine(ModeSlots());
  Show(dayNightSelectPanel, false);
  Show(modeSelectPanel, true);
}

Routine UIAnimationManager::ModeSlots() {
  Block(true);
  for (const Ref<GameObject>& slot : modeSlots) SetAlpha(slot, 0);
  for (const Ref<GameObject>& slot : modeSlots) {
    if (GameObject* shown = slot.Get()) PopIn(*shown);
    co_await WaitSeconds{kSlotSpacing};
  }
  Block(false);
}

// After a time of day the road direction is asked, while the mode slots come back in below.
void UIAnimationManager::ModeSlotAnimation() {
  StartRoutine(ModeSlots());
  Show(selectWayPanel, true);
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
  co_await WaitSeconds{kSettingsDelay};
  GameObject* panel = settingPanel.Get();
  if (!panel) co_return;
  if (RectTransform* rect = RectTransform::Of(*panel)) rect->SetAnchoredPositionX(kSettingsAwayX);
  panel->SetActive(true);
  MoveX(settingPanel, 0, kSettingsSlideSeconds);
  OnTabButtonClick(0);
}

void UIAnimationManager::OnSettingPanelClose() {
  SoundManager::PlayButtonSound();
  StartRoutine(CloseSettings());
}

Routine UIAnimationManager::CloseSettings() {
  Block(true);
  co_await NextFrame{};
  Block(false);
  // The opening slide runs back, and the panel goes once it is off the screen.
  MoveX(settingPanel, kSettingsAwayX, kSettingsSlideSeconds);
  co_await WaitSeconds{kSettingsCloseSeconds};
  Show(settingPanel, false);
}

void UIAnimationManager::OnTabButtonClick(int tab) {
  if (tab < 0 || tab >= kSettingsTabs) return;
  settingsTab_ = tab;
  for (int i = 0; i < kSettingsTabs; ++i) Show(settingTabs[i], i == tab);
  GameObject* shown = settingTabs[tab].Get();
  if (!shown) return;
  // The tab's rows come in one after another.
  const Transform& rows = shown->GetTransform();
  for (std::size_t i = 0; i < rows.ChildCount(); ++i) {
    PopIn(rows.GetChild(i)->GetGameObject(), kTabSlotSpacing * static_cast<float>(i));
  }
}

void UIAnimationManager::Garage() {
  SoundManager::PlayButtonSound();
  GarageShownFlag() = true;
  StartRoutine(ChangeScreen(true));
}

void UIAnimationManager::Menu() {
  SoundManager::PlayButtonSound();
  GarageShownFlag() = false;
  ShowBanner("BannerMenu");
  StartRoutine(ChangeScreen(false));
}

// The cover fades away over the screen change; the garage's own parts move in meanwhile.
Routine UIAnimationManager::ChangeScreen(bool toGarage) {
  if (GameObject* cover = fadeImage.Get()) {
    cover->SetActive(true);
    Tweens::Fade(GroupOf(*cover), 0, kCoverFadeSeconds).From(1.f).SetEase(Eases::kSteady);
  }
  Show(menu, !toGarage);
  Show(garage, toGarage);
  Block(true);
  co_await WaitSeconds{kCoverFadeSeconds};
  co_await WaitSeconds{kSlotSeconds};
  Block(false);
  Show(fadeImage, false);
}

void UIAnimationManager::OpenDailyRewards() {
  StartRoutine(OpenRewards());
}

Routine UIAnimationManager::OpenRewards() {
  Block(true);
  GameObject* image =
      dailyRewardsPanelImage ? dailyRewardsPanelImage.Get() : dailyRewardsPanel.Get();
  if (image) {
    image->GetTransform().SetLocalScale(Vector3::Zero());
    GroupOf(*image).SetAlpha(0);
  }
  Show(dailyRewardsPanel, true);
  co_await WaitSeconds{kSettle};
  SoundManager::PlayMenuSound();
  if (image) {
    Tweens::Scale(image->GetTransform(), 0.95f, kSlotSeconds)
        .From(Vector3{0.5f, 0.5f, 0.5f})
        .SetEase(Eases::kPop);
    Tweens::Fade(GroupOf(*image), 1, kSlotSeconds);
  }
  for (const Ref<GameObject>& slot : dailyRewardsSlots) SetAlpha(slot, 0);
  co_await WaitSeconds{kSettingsDelay};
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
}

Routine UIAnimationManager::CloseRewards() {
  Block(true);
  GameObject* image =
      dailyRewardsPanelImage ? dailyRewardsPanelImage.Get() : dailyRewardsPanel.Get();
  if (image) Tweens::Scale(image->GetTransform(), 0.f, kRewardsShrinkSeconds);
  co_await WaitSeconds{kRewardsShrinkSeconds};
  Show(dailyRewardsPanel, false);
  Block(false);
}

}  // namespace vex
