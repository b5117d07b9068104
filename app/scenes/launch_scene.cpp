#include "app/scenes/launch_scene.hpp"

#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/ads/ad_and_analytics_manager.hpp"
#include "game/ads/ad_network_manager.hpp"
#include "game/ads/consent_requester.hpp"
#include "game/ads/debug_console.hpp"
#include "game/ads/init_ads.hpp"
#include "game/ads/request_permissions.hpp"
#include "game/menus/game_open.hpp"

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
  GameObject::Create("DebugConsole")->AddComponent<DebugConsole>();
  GameObject::Create("GameOpen")->AddComponent<GameOpen>();
}

}  // namespace vex
