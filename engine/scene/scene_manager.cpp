/*
 * Keeps the registered scene builders and at most one pending load, and replaces the active scene.
 * LoadScene and LoadSceneAsync only record a request; ProcessPendingLoad carries it out at the end
 * of a frame through SwitchTo, which LoadSceneNow calls directly. SwitchTo empties the old scene,
 * installs a new one, runs its builder and only then tells the systems and subscribers that it is
 * loaded.
 */
#include "engine/scene/scene_manager.hpp"

#include <map>

#include "engine/core/engine_system.hpp"
#include "engine/core/life_cycle.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/time/time.hpp"

namespace vex {
namespace {

// Frames an asynchronous load takes to reach 0.9, so that loading screens have bars to show.
constexpr float kAsyncProgressPerFrame = 0.3f;

struct RegisteredScene {
  std::string name;
  SceneManager::Builder builder;
};

struct SceneManagerState {
  std::map<int, RegisteredScene> registry;
  // -1 means that no load is pending.
  int pendingIndex = -1;
  // Null for a plain LoadScene, which therefore switches at the next ProcessPendingLoad without
  // the progress frames.
  std::shared_ptr<SceneLoadOperation> pendingAsync;
};

SceneManagerState& State() {
  static SceneManagerState state;
  return state;
}

}  // namespace

Event<Scene&, LoadSceneMode> SceneManager::sceneLoaded;
Event<Scene&> SceneManager::sceneUnloading;
Event<const std::string&, Scene&> SceneManager::activeSceneChanged;

void SceneManager::Register(int buildIndex, std::string name, Builder builder) {
  // Registering an index again replaces its name and builder.
  State().registry[buildIndex] = {std::move(name), std::move(builder)};
}

void SceneManager::ClearRegistry() {
  State().registry.clear();
}

int SceneManager::SceneCountInBuildSettings() {
  return static_cast<int>(State().registry.size());
}

int SceneManager::BuildIndexOf(std::string_view name) {
  // The map is walked in index order, so of two scenes with one name the lower index is answered.
  for (const auto& [index, scene] : State().registry) {
    if (scene.name == name) return index;
  }
  return -1;
}

std::string SceneManager::NameOf(int buildIndex) {
  auto it = State().registry.find(buildIndex);
  return it == State().registry.end() ? std::string() : it->second.name;
}

Scene& SceneManager::GetActiveScene() {
  return Scene::Active();
}

bool SceneManager::IsLoadPending() {
  return State().pendingIndex >= 0;
}

bool SceneManager::LoadScene(std::string_view name) {
  const int index = BuildIndexOf(name);
  if (index < 0) {
    Log::Error("no scene named \"{}\" in the build", name);
    return false;
  }
  return LoadScene(index);
}

bool SceneManager::LoadScene(int buildIndex) {
  if (!State().registry.contains(buildIndex)) {
    Log::Error("no scene with build index {}", buildIndex);
    return false;
  }
  if (IsLoadPending()) {
    Log::Warning("scene {} requested while scene {} is loading; the request is ignored", buildIndex,
                 State().pendingIndex);
    return false;
  }
  State().pendingIndex = buildIndex;
  return true;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  const int index = BuildIndexOf(name);
  if (index < 0) {
    Log::Error("no scene named \"{}\" in the build", name);
    return nullptr;
  }
  return LoadSceneAsync(index);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  auto& state = State();
  if (!state.registry.contains(buildIndex)) {
    Log::Error("no scene with build index {}", buildIndex);
    return nullptr;
  }
  if (IsLoadPending()) {
    Log::Warning("scene {} requested while scene {} is loading; the request is ignored", buildIndex,
                 state.pendingIndex);
    // Null if the pending load came from LoadScene, which makes no handle.
    return state.pendingAsync;
  }
  state.pendingIndex = buildIndex;
  state.pendingAsync = std::make_shared<SceneLoadOperation>();
  state.pendingAsync->buildIndex_ = buildIndex;
  return state.pendingAsync;
}

bool SceneManager::LoadSceneNow(int buildIndex) {
  if (!State().registry.contains(buildIndex)) {
    Log::Error("no scene with build index {}", buildIndex);
    return false;
  }
  // Leaves the pending request alone: a load already asked for still happens at its own time.
  SwitchTo(buildIndex);
  return true;
}

void SceneManager::ProcessPendingLoad() {
  auto& state = State();
  if (state.pendingIndex < 0) return;
  if (auto operation = state.pendingAsync) {
    if (operation->progress_ < 0.9f) {
      // Three calls take progress through 0.3 and 0.6 to 0.9, and the fourth switches if
      // activation is allowed. The cap makes the last value exactly the 0.9f tested above,
      // whatever the sum rounds to.
      operation->progress_ = std::min(0.9f, operation->progress_ + kAsyncProgressPerFrame);
      return;
    }
    if (!operation->allowActivation_) return;  // holds at 0.9
  }
  const int index = state.pendingIndex;
  auto operation = std::move(state.pendingAsync);
  // The request is cleared before the switch, so that a builder or handler can ask for another
  // scene; otherwise that call would be ignored as a second load. The new request waits for a
  // later call of this method.
  state.pendingIndex = -1;
  state.pendingAsync = nullptr;
  SwitchTo(index);
  if (operation) {
    // Set after the switch, so handlers of sceneLoaded still read 0.9 and not done from the
    // handle.
    operation->progress_ = 1.f;
    operation->done_ = true;
  }
}

void SceneManager::SwitchTo(int buildIndex) {
  // A map entry stays in place when others are added, so this reference holds even if the builder
  // registers more scenes.
  const RegisteredScene& registered = State().registry.at(buildIndex);
  Scene& old = Scene::Active();
  const std::string oldName = old.GetName();

  sceneUnloading.Raise(old);
  EngineSystems::ForEach([&](EngineSystem& system) { system.OnSceneUnloading(old); });
  // Old objects go first, so their subscriptions are undone and their handles read as missing
  // before the new scene's objects exist.
  old.DestroyAllRoots();

  auto fresh = std::make_unique<Scene>(registered.name, buildIndex);
  Scene& scene = *fresh;
  // Held until the end of the method, so the old scene object outlives the builder and the events.
  std::unique_ptr<Scene> retired = Scene::ReplaceActive(std::move(fresh));
  Time::MarkSceneLoaded();
  // Must come before the builder, or it would wipe the render settings the builder makes.
  RenderSettings::Reset();
  {
    // The scope closes before the events below, which are promised to come after every Awake and
    // OnEnable of the new scene.
    LifeCycle::ConstructionScope building;
    // A scene registered with an empty builder loads with nothing built in it.
    if (registered.builder) registered.builder(scene);
  }
  Log::Info("scene {} \"{}\" loaded", buildIndex, registered.name);
  EngineSystems::ForEach([&](EngineSystem& system) { system.OnSceneLoaded(scene); });
  activeSceneChanged.Raise(oldName, scene);
  sceneLoaded.Raise(scene, LoadSceneMode::Single);
  retired.reset();
}

void SceneManager::ResetForTests() {
  State() = SceneManagerState{};
  sceneLoaded.Clear();
  sceneUnloading.Clear();
  activeSceneChanged.Clear();
}

}  // namespace vex
