/*
 * Puts the driving scene together in one pass, from the camera and sky through the road and
 * traffic to the run's HUD and its screens. The scene's name picks the road set and decides
 * whether the scenery is built for night. Components on the manager and HUD objects are added
 * before the panels, which take references to them. The closing calls depend on order too, since a
 * screen has to be raised or built after whatever it must cover.
 */
#include "app/scenes/driving_scene.hpp"

#include "app/scenes/driving_hud.hpp"
#include "app/scenes/driving_presentation.hpp"
#include "app/scenes/material_preview_tool.hpp"
#include "app/scenes/race_nitro_offer.hpp"
#include "app/scenes/road_scenery.hpp"
#include "app/scenes/run_hud_panels.hpp"
#include "app/scenes/scene_services.hpp"
#include "game/prefabs/traffic_templates.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/text_table.hpp"
#include "engine/render/camera.hpp"
#include "game/data/catalog/environment_names.hpp"
#include "game/menus/button_ui_click.hpp"
#include "game/race/common/race_texts.hpp"
#include "game/race/results/game_end.hpp"
#include "game/race/results/game_end_manager.hpp"
#include "game/race/results/objective_display.hpp"
#include "game/race/road/road_manager.hpp"
#include "game/race/run/begin_countdown.hpp"
#include "game/race/run/core_manager.hpp"
#include "game/race/run/level_timer.hpp"
#include "game/race/run/objective_tracker.hpp"
#include "game/race/run/world_bend_animator.hpp"
#include "game/race/traffic/traffic_manager.hpp"

namespace vex {
namespace {

// The night scenes of the environments (and of the winter road) are built for the dark.
bool IsNightScene(const std::string& name) {
  // Compares against the night name of each environment in the table; any name that matches
  // neither these nor the winter night scene below counts as day.
  for (int i = 0; i < EnvironmentNames::kCount; ++i) {
    if (name == EnvironmentNames::SceneFor(EnvironmentNames::Name(i), true)) return true;
  }
  return name == Texts::Get(RaceTexts::kWinterNightScene);
}

}  // namespace

void BuildDrivingScene(Scene& scene) {
  GameObject* camera =
      GameObject::Create("Main Camera", Vector3{4.94f, 3.f, -8.f}, Quaternion::Identity());
  camera->AddComponent<Camera>();
  camera->SetTag(Camera::kMainCameraTag);

  BuildDrivingSky();
  BuildRoadScenery(RoadManager::RoadSetFor(scene.GetName()), IsNightScene(scene.GetName()));
  RegisterTrafficTemplates();

  GameObject* manager = GameObject::Create("RunManager");
  auto* road = manager->AddComponent<RoadManager>();
  // Live and pooled pieces hang under separate root objects, so the holders are not children of
  // the manager; traffic below is set up the same way.
  road->liveHolder = &GameObject::Create("LiveRoad")->GetTransform();
  road->poolHolder = &GameObject::Create("PooledRoad")->GetTransform();
  auto* traffic = manager->AddComponent<TrafficManager>();
  traffic->activeHolder = &GameObject::Create("LiveTraffic")->GetTransform();
  traffic->poolHolder = &GameObject::Create("PooledTraffic")->GetTransform();
  manager->AddComponent<ObjectiveTracker>();
  auto* run = manager->AddComponent<CoreManager>();
  GameObject* popup = GameObject::Create("CompletePopup", &manager->GetTransform());
  // Hidden before the run manager receives it, so the popup does not show at the start.
  popup->SetActive(false);
  run->completePopup = popup;

  GameObject* hud = GameObject::Create("HUD");
  auto* countdown = hud->AddComponent<BeginCountdown>();
  hud->AddComponent<GameEnd>();
  auto* results = hud->AddComponent<GameEndManager>();
  auto* objective = hud->AddComponent<UIGameObjectiveInfo>();
  hud->AddComponent<LevelTimer>();

  GameObject::Create("WorldBend")->AddComponent<WorldBendAnimator>();
  BuildDrivingHud();
  BuildRunHudPanels(*run, *countdown, *objective, *results);
  BuildDashboardSpeedText();
  // The canvas is found by name, so it must exist by now under exactly this name. Without it the
  // nitro offer and the no-connection screen are skipped, while the remaining steps still run.
  GameObject* hudCanvas = GameObject::Find("DrivingHudCanvas");
  if (hudCanvas) BuildRaceNitroOffer(*hudCanvas);
  // The pause and the other screens come over every HUD part, the start's nitro offer too; the
  // no-connection screen comes over them all.
  RaiseHudScreens();
  if (hudCanvas) BuildNoInternetScreen(*hudCanvas, FindObjectOfType<ButtonUIClick>());
  ReportRewardedAdButtons();
  AddArrivalInterstitial();
  BuildMaterialPreviewTool();
}

}  // namespace vex
