#include "app/scenes/launch_scene.hpp"

#include "app/scenes/debug_console_panel.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/render/camera.hpp"
#include "engine/services/device.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/ads/ad_and_analytics_manager.hpp"
#include "game/ads/ad_network_manager.hpp"
#include "game/ads/consent_requester.hpp"
#include "game/ads/debug_console.hpp"
#include "game/ads/init_ads.hpp"
#include "game/ads/request_permissions.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/menus/frame_rate_overlay.hpp"
#include "game/menus/game_open.hpp"
#include "game/menus/log_silencer.hpp"

namespace vex {

void BuildLaunchScene(Scene& /*scene*/) {
  GameObject* camera = GameObject::Create("Main Camera");
  camera->SetTag(Camera::kMainCameraTag);
  camera->AddComponent<Camera>();

  // A hub from an earlier visit of this scene stays; the copies made here remove themselves.
  GameObject* services = GameObject::Create("AdsAndAnalytics");
  services->AddComponent<AdAndAnalyticsManager>();
  services->AddComponent<AdManagers::AdNetworkManager>();
  services->AddComponent<ConsentRequester>();

  GameObject* screen = GameObject::Create("LaunchScreen");
  screen->AddComponent<Canvas>();
  GameObject* bar = GameObject::Create("LoadingBar", &screen->GetTransform());
  Image* fill = bar->AddComponent<Image>();
  fill->SetType(Image::Type::Filled);
  fill->SetFillAmount(0.f);
  GameObject* label = GameObject::Create("LoadingText", &screen->GetTransform());
  Text* text = label->AddComponent<Text>();
  InitAds* loading = screen->AddComponent<InitAds>();
  loading->loadingBar = fill;
  loading->loadingText = text;

  GameObject::Create("NotificationPermission")->AddComponent<RequestPermissions>();
  // The console from an earlier visit of this scene stays, with what it collected.
  if (!DebugConsole::instance) BuildDebugConsole();
  GameObject::Create("GameOpen")->AddComponent<GameOpen>();

  // The frame-rate window when the stored setting asks for it (it stays from an earlier visit),
  // and a quiet console in release builds.
  if (PlayerProgress::Instance().GetShowFPS() && !FindObjectOfType<FrameRateOverlay>()) {
    GameObject::Create("FrameRateOverlay")->AddComponent<FrameRateOverlay>();
  }
  if (!Device::IsDebugBuild()) GameObject::Create("LogSilencer")->AddComponent<LogSilencer>();
}

}  // namespace vex
