#include "app/scenes/launch_scene.hpp"

#include "app/scenes/debug_console_panel.hpp"
#include "app/scenes/ui_kit.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/render/camera.hpp"
#include "engine/services/device.hpp"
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
namespace {

using namespace ui_kit;

constexpr Vector2 kBarSize{900, 36};
constexpr Color kBackdrop{0.07f, 0.1f, 0.18f, 1};
constexpr Color kTrackColor{0.2f, 0.24f, 0.32f, 1};
constexpr Color kFillColor{0.95f, 0.55f, 0.1f, 1};

}  // namespace

void BuildLaunchScene(Scene& /*scene*/) {
  GameObject* camera = GameObject::Create("Main Camera");
  camera->SetTag(Camera::kMainCameraTag);
  camera->AddComponent<Camera>();

  // A hub from an earlier visit of this scene stays; the copies made here remove themselves.
  GameObject* services = GameObject::Create("AdsAndAnalytics");
  services->AddComponent<AdAndAnalyticsManager>();
  services->AddComponent<AdManagers::AdNetworkManager>();
  services->AddComponent<ConsentRequester>();

  // The title over a loading bar that fills while the menu loads and the launch ad is awaited,
  // with the load's progress beside it.
  GameObject* screen = GameObject::Create("LaunchScreen");
  MakeCanvas(*screen);
  AddPanel("Backdrop", *screen, true, kBackdrop);
  // The title's box is as tall as its big letters.
  AddText("Title", *screen, {0, 120}, {1200, 200}, "VEX ROAD", 140);
  AddMark("LoadingTrack", *screen, {0, -200}, kBarSize, kTrackColor);
  Image* fill = AddFill("LoadingBar", *screen, {0, -200}, kBarSize, kFillColor);
  Text* text = AddText("LoadingText", *screen, {0, -290}, "0%", 40);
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
