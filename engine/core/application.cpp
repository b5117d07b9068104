/*
 * Keeps one process-wide record of the host's state behind static accessors and passes pause,
 * focus and quit notices on to engine systems and running behaviours. Quit only records the
 * request and its code, so whoever runs the frames has to poll IsQuitRequested. Pause and focus
 * store the new value before calling anyone, so a hook that asks IsPaused or IsFocused already
 * gets it.
 */
#include "engine/core/application.hpp"

#include "engine/core/behaviour.hpp"
#include "engine/core/engine_system.hpp"
#include "engine/core/life_cycle.hpp"

namespace vex {
namespace {

struct ApplicationState {
  std::filesystem::path dataPath = std::filesystem::temp_directory_path() / "vexroad";
  int targetFrameRate = 60;
  bool quitRequested = false;
  int exitCode = 0;
  bool headless = true;
  bool paused = false;
  bool focused = true;
};

ApplicationState& State() {
  static ApplicationState state;
  return state;
}

}  // namespace

const std::filesystem::path& Application::PersistentDataPath() {
  return State().dataPath;
}

void Application::SetPersistentDataPath(std::filesystem::path path) {
  State().dataPath = std::move(path);
}

int Application::TargetFrameRate() {
  return State().targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
  State().targetFrameRate = framesPerSecond;
}

// The latest call wins: Quit(3) followed by Quit() leaves exit code 0.
void Application::Quit(int exitCode) {
  State().quitRequested = true;
  State().exitCode = exitCode;
}

bool Application::IsQuitRequested() {
  return State().quitRequested;
}

int Application::ExitCode() {
  return State().exitCode;
}

bool Application::IsHeadless() {
  return State().headless;
}

void Application::SetHeadless(bool headless) {
  State().headless = headless;
}

bool Application::IsPaused() {
  return State().paused;
}

bool Application::IsFocused() {
  return State().focused;
}

void Application::NotifyPause(bool paused) {
  // A repeated value stops here, so hooks hear changes only; as the state starts unpaused, a first
  // NotifyPause(false) reaches nobody.
  if (State().paused == paused) return;
  State().paused = paused;
  EngineSystems::ForEach([&](EngineSystem& system) { system.OnApplicationPause(paused); });
  LifeCycle::ForEachRunning([&](Behaviour& behaviour) { behaviour.OnApplicationPause(paused); });
}

void Application::NotifyFocus(bool focused) {
  if (State().focused == focused) return;
  State().focused = focused;
  EngineSystems::ForEach([&](EngineSystem& system) { system.OnApplicationFocus(focused); });
  LifeCycle::ForEachRunning([&](Behaviour& behaviour) { behaviour.OnApplicationFocus(focused); });
}

void Application::NotifyQuitting() {
  // Behaviours go first here, unlike pause and focus, so their quit hooks run before those of the
  // systems.
  LifeCycle::ForEachRunning([](Behaviour& behaviour) { behaviour.OnApplicationQuit(); });
  EngineSystems::ForEach([](EngineSystem& system) { system.OnApplicationQuit(); });
}

}  // namespace vex
