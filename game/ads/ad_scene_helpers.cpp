/*
 * Carries an interstitial request across a scene change and ties scene objects to the ads hub and
 * to analytics. A button press stores its trigger in a static variable, which outlives the scene;
 * in a later scene Start reads it, asks the hub for the matching ad and clears it. The banner
 * helper moves two interface elements between a shown and a hidden position, according to its
 * mode, the connection and the hub's banners. Without a hub the trigger stays armed.
 */
#include "game/ads/ad_scene_helpers.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/static_state.hpp"
#include "engine/net/reachability.hpp"
#include "engine/ui/button.hpp"
#include "game/ads/ad_and_analytics_manager.hpp"

namespace vex {
namespace {

AdAndAnalyticsManager* Hub() {
  return AdAndAnalyticsManager::Instance;
}

// Four triggers lead to an ad here. For the others, such as Pause2Menu, the result is empty and
// Start only disarms them.
std::optional<AdTransition> TransitionFor(InterstitialTrigger trigger) {
  switch (trigger) {
    case InterstitialTrigger::GameOver2Menu:
      return AdTransition::Fail2other_Levels;
    case InterstitialTrigger::GameWin2Menu:
      return AdTransition::Win2others_Levels;
    case InterstitialTrigger::ResultToTimeTrial:
      return AdTransition::Result2other_TimeTrial;
    case InterstitialTrigger::ResultToEndless:
      return AdTransition::Result2other_Endless;
    default:
      return std::nullopt;
  }
}

}  // namespace

void LoadInterstitialOnClick::Start() {
  if (Button* button = GetGameObject().GetComponent<Button>()) {
    button->OnClick().AddListener(this, [this] { OnClick(); });
  }
}

void LoadInterstitialOnClick::OnClick() {
  TransitionInterstitialTrigger::armed = interstitialTypes;
}

void TransitionInterstitialTrigger::Start() {
  AdAndAnalyticsManager* hub = Hub();
  if (!hub) return;  // stays armed for the next scene
  if (const std::optional<AdTransition> transition = TransitionFor(armed)) {
    hub->ShowInterstitial(*transition);
  }
  armed = InterstitialTrigger::None;
}

void ButtonAnalytics::Start() {
  if (Button* button = GetGameObject().GetComponent<Button>()) {
    button->OnClick().AddListener(this, [this] { OnClick(); });
  }
}

void ButtonAnalytics::OnClick() {
  AdAndAnalyticsManager::LogButtonEvent(buttonName);
  AdAndAnalyticsManager::LastButtonName = buttonName;
}

void PanelOpenEvent::OnEnable() {
  if (!eventName.empty()) AdAndAnalyticsManager::LogEvent(eventName);
}

void BannerLayoutAdjuster::Place(const Vector3& position) {
  if (RectTransform* primary = primaryObject.Get()) {
    primary->SetAnchoredPosition({position.x, position.y});
  }
  // Takes only x from the position: y is kSecondaryY, -73, whether shown or hidden.
  if (RectTransform* secondary = secondaryObject.Get()) {
    secondary->SetAnchoredPosition({position.x, kSecondaryY});
  }
}

void BannerLayoutAdjuster::BannerOpenAndClose() {
  AdAndAnalyticsManager* hub = Hub();
  // Mode None is treated like hide, and so is show while the device is offline.
  if (mode != BannerLayoutMode::show || !Reachability::IsReachable()) {
    Place(hiddenPosition);
    if (hub) hub->HideBanners();
    return;
  }
  // With the master switch off, or no banner of this size yet, the elements stay where they were.
  if (!hub || !hub->IsPlacementEnabled(AdKeys::kBannerMaster)) return;
  const BannerSize size =
      bannerKind == BannerLayoutKind::Adaptive ? BannerSize::Adaptive : BannerSize::MediumRectangle;
  if (hub->HasBanner(size)) Place(shownPosition);
}

void BannerLayoutAdjuster::HideBanner() {
  if (AdAndAnalyticsManager* hub = Hub()) hub->HideBanners();
}

}  // namespace vex
