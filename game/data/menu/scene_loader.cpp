/*
 * Loads the driving scene or the menu in the background, one load at a time. LoadSelection and
 * LoadMenu refuse to start while a load is pending; otherwise they start LoadSceneRoutine, which
 * publishes the operation in pendingLoad and reports progress each frame until it is done. The
 * state is static, so the menu and the ads layer can reach it without holding the loader object.
 */
#include "game/data/menu/scene_loader.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/static_state.hpp"
#include "engine/core/text_table.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/data/catalog/environment_names.hpp"
#include "game/data/catalog/level_definition.hpp"
#include "game/data/data_texts.hpp"
#include "game/data/selection/level_catalog.hpp"

namespace vex {

namespace {

// The engine reports at most this much progress until the new scene may activate.
constexpr float kProgressBeforeActivation = 0.9f;

// A new start of the game forgets the loads and flags of the last one.
const bool kResetRegistered = [] {
  StaticState::RegisterReset([] {
    SceneLoader::pendingLoad.reset();
    SceneLoader::menuReturnFlag = false;
    SceneLoader::HoldSceneActivation = false;
  });
  // The value itself carries nothing; initialising the constant is what runs the registration.
  return true;
}();

}  // namespace

void SceneLoader::Awake() {
  if (instance && instance != this) {
    // A later copy leaves before it registers itself or is made persistent.
    Destroy(&GetGameObject());
    return;
  }
  SceneSingleton<SceneLoader>::Awake();
  instance = this;
  Scene::DontDestroyOnLoad(GetGameObject());
}

void SceneLoader::OnDestroy() {
  // A copy being destroyed must not clear the pointer to the surviving loader.
  if (instance == this) instance = nullptr;
}

bool SceneLoader::IsLoadPending() {
  // The operation stays stored after it finishes, so its mere presence does not mean that a load
  // is running.
  return pendingLoad && !pendingLoad->IsDone();
}

void SceneLoader::LoadSelection(ProgressCallback progress) {
  if (IsLoadPending()) {
    Log::Warning("{}", Texts::Get(DataTexts::kLoadIgnored));
    return;
  }
  LevelCatalog& catalog = LevelCatalog::Instance();
  // Must come before the scene is chosen, because the career level can replace the environment
  // read below.
  if (catalog.CurrentMode() == GameMode::CarrierMode) ApplyCareerLevel();
  const bool midnight = catalog.CurrentTimeOfDay() == TimeOfDay::Midnight;
  StartRoutine(LoadSceneRoutine(EnvironmentNames::SceneFor(catalog.CurrentEnvironment(), midnight),
                                std::move(progress)));
}

void SceneLoader::ApplyCareerLevel() {
  LevelCatalog& catalog = LevelCatalog::Instance();
  const LevelDefinition* level = catalog.SelectedCareerLevel();
  if (!level) return;
  catalog.SetTrafficDensity(static_cast<float>(level->trafficDensity));
  // Lanes and time of day keep the catalog's choice; only values outside the known ones fall back,
  // to SingleLine here and to Morning below.
  catalog.SetCurrentLaneLayout(catalog.CurrentLaneLayout() == LaneLayout::DualLine
                                   ? LaneLayout::DualLine
                                   : LaneLayout::SingleLine);
  const TimeOfDay timeOfDay = catalog.CurrentTimeOfDay();
  catalog.SetCurrentTimeOfDay(timeOfDay == TimeOfDay::Evening || timeOfDay == TimeOfDay::Midnight
                                  ? timeOfDay
                                  : TimeOfDay::Morning);
  catalog.SetCurrentEnvironment(level->environment);
}

void SceneLoader::LoadMenu(ProgressCallback progress, bool returnFlag) {
  if (IsLoadPending()) {
    Log::Warning("{}", Texts::Get(DataTexts::kLoadIgnored));
    return;
  }
  // Set only after the pending check, so a refused request cannot change the panel that the
  // running load will open.
  menuReturnFlag = returnFlag;
  StartRoutine(LoadSceneRoutine(Texts::Get(DataTexts::kMenuScene), std::move(progress)));
}

void SceneLoader::ReleaseActivationHold() {
  // Clearing the hold also covers a load that has not begun yet; the next line frees one that is
  // already waiting.
  SceneLoader::HoldSceneActivation = false;
  if (pendingLoad) pendingLoad->SetAllowSceneActivation(true);
}

// Both parameters are taken by value, so they live in the coroutine's frame and stay valid across
// the waits.
Routine SceneLoader::LoadSceneRoutine(std::string scene, ProgressCallback progress) {
  std::shared_ptr<SceneLoadOperation> operation = SceneManager::LoadSceneAsync(scene);
  if (!operation) co_return;  // the scene manager has logged the unknown scene
  pendingLoad = operation;
  operation->SetAllowSceneActivation(!SceneLoader::HoldSceneActivation);
  while (!operation->IsDone()) {
    // Rescales the engine's range to a full bar: 0.45 becomes 0.5 and 0.9 becomes 1, and anything
    // above that is capped at 1.
    if (progress) progress(std::min(1.f, operation->Progress() / kProgressBeforeActivation));
    co_await NextFrame{};
  }
}

}  // namespace vex
