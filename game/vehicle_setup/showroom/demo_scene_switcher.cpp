/*
 * Keeps one demo menu alive across scene loads and turns button clicks into background loads. A
 * button maps its scene to a path in the demo scenes asset and hands that path to the kept
 * switcher, which raises the loading screen and starts the load. The screen comes down when the
 * active scene changes, or at once if the load cannot start.
 */
#include "game/vehicle_setup/showroom/demo_scene_switcher.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/static_state.hpp"
#include "engine/core/text_table.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/button.hpp"
#include "game/vehicle_setup/content/content_assets.hpp"
#include "game/vehicle_setup/settings/package_texts.hpp"
#include "game/vehicle_setup/settings/panel_texts.hpp"
#include "game/vehicle_setup/settings/vehicle_texts.hpp"

namespace vex {
namespace {

// The kept instance belongs to the world it was found in.
const bool kResetRegistered = [] {
  StaticState::RegisterReset([] { TORV_DemoSceneSwitcher::instance = nullptr; });
  return true;
}();

void SetActive(const Ref<GameObject>& object, bool active) {
  if (GameObject* found = object.Get()) found->SetActive(active);
}

void DisableButtons(const std::vector<Ref<GameObject>>& objects, const Ref<GameObject>& notice) {
  // Empty references and objects without a Button are skipped, and the notice is shown even when
  // the list is empty.
  for (const Ref<GameObject>& object : objects) {
    if (!object) continue;
    if (auto* button = object->GetComponent<Button>()) button->SetInteractable(false);
  }
  SetActive(notice, true);
}

}  // namespace

void TORV_DemoSceneSwitcher::Awake() {
  // Returning before the assignment below leaves the kept instance in place while the newcomer
  // goes.
  if (instance && instance.Get() != this) {
    Object::Destroy(&GetGameObject());
    return;
  }
  instance = this;
  Scene::DontDestroyOnLoad(GetGameObject());
}

void TORV_DemoSceneSwitcher::Start() {
  // The handler captures this, so the subscription is held in a member rather than dropped when
  // Start returns.
  sceneChanged_ = SceneManager::activeSceneChanged.Subscribe(
      [this](const std::string&, Scene&) { SetActive(loadingScreen, false); });
  DisableButtons(disabledButtonsA, disabledNoticeA);
  DisableButtons(disabledButtonsB, disabledNoticeB);
}

void TORV_DemoSceneSwitcher::LoadScene(const std::string& path) {
  SetActive(loadingScreen, true);
  if (!SceneManager::LoadSceneAsync(path)) {
    // No scene change will follow a refused load, so nothing else would take the screen down.
    SetActive(loadingScreen, false);
    return;
  }
  const auto scenes = TORV_DemoScenes::Instance();
  // Without the demo scenes asset this is false, and the object for the other scenes is shown.
  const bool allInOne = scenes && path == scenes->path_city_AIO;
  SetActive(aioObjectA, allInOne);
  SetActive(aioObjectB, allInOne);
  SetActive(otherSceneObject, !allInOne);
}

// The result points into the asset, so it is valid only while that asset is. Scenes without a case
// here, such as NetLobby or CityTraffic, give null.
const std::string* TORV_UI_DemoSceneButton::PathOf(const TORV_DemoScenes& scenes, DemoScene scene) {
  switch (scene) {
    case DemoScene::AIO:
      return &scenes.path_city_AIO;
    case DemoScene::City:
      return &scenes.path_demo_City;
    case DemoScene::CitySelectVehicle:
      return &scenes.path_demo_CarSelection;
    case DemoScene::Damage:
      return &scenes.path_demo_Damage;
    case DemoScene::Transport:
      return &scenes.path_demo_Transport;
    case DemoScene::Blank:
      return &scenes.path_demo_BlankMobile;
    case DemoScene::BlankAPI:
      return &scenes.path_demo_APIBlank;
    case DemoScene::BlankCustomization:
      return &scenes.path_demo_Customization;
    case DemoScene::BlankOverrideInputs:
      return &scenes.path_demo_OverrideInputs;
    default:
      return nullptr;
  }
}

void TORV_UI_DemoSceneButton::Awake() {
  // OnClick compares the path with a registered text, so the texts have to be there before the
  // first click.
  RegisterPackageTexts();
}

void TORV_UI_DemoSceneButton::OnClick() {
  const auto scenes = TORV_DemoScenes::Instance();
  const std::string* path = scenes ? PathOf(*scenes, scene) : nullptr;
  // A missing, empty or blank path ends here, before the switcher is looked up, so such a button
  // logs nothing.
  if (!path || path->empty() || *path == Texts::Get(PackageTexts::kBlank)) return;
  TORV_DemoSceneSwitcher* switcher = TORV_DemoSceneSwitcher::instance.Get();
  if (!switcher) {
    LogVehicleText(LogLevel::Warning, PanelTexts::kNoSceneSwitcher, this);
    return;
  }
  switcher->LoadScene(*path);
}

}  // namespace vex
