/*
 * Keeps a table of driver factories by scene name and, once enabled, one system that holds the
 * active scene's driver. That driver runs at the start of a frame and is replaced whenever a scene
 * loads. Its report is taken just before the replacement, so ended runs gather in the system until
 * they are collected, while the current report is read from the live driver. A factory has to be
 * registered before its scene loads, because the table is consulted only then and on enabling.
 */
#include "app/session/autopilot.hpp"

#include <map>

#include "engine/core/application.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/static_state.hpp"
#include "engine/input/input_system.hpp"

namespace vex {
namespace {

// Never deleted, so the table stays usable during static destruction; a reset empties the map but
// keeps it, so references to it remain valid.
std::map<std::string, Autopilots::Factory, std::less<>>& Factories() {
  static auto* factories = [] {
    auto* created = new std::map<std::string, Autopilots::Factory, std::less<>>();
    StaticState::RegisterReset([created] { created->clear(); });
    return created;
  }();
  return *factories;
}

std::unique_ptr<AutopilotDriver> MakeFor(std::string_view scene) {
  const auto found = Factories().find(scene);
  return found == Factories().end() ? nullptr : found->second();
}

}  // namespace

void Autopilots::Register(std::string sceneName, Factory factory) {
  Factories()[std::move(sceneName)] = std::move(factory);
}

void Autopilots::Enable() {
  // A second call must not replace the running driver, which would lose its progress.
  if (Enabled()) return;
  // Input sampling runs from the first frame, so the first key a driver feeds counts at once.
  EngineSystems::Get<InputSystem>();
  AutopilotSystem& system = EngineSystems::Get<AutopilotSystem>();
  // The active scene has already loaded, so no load event will make its driver.
  system.driver_ = MakeFor(Scene::Active().GetName());
}

bool Autopilots::Enabled() {
  return EngineSystems::TryGet<AutopilotSystem>() != nullptr;
}

bool Autopilots::CoursesScripted() {
  return Application::IsHeadless() || Enabled();
}

AutopilotDriver* Autopilots::Current() {
  AutopilotSystem* system = EngineSystems::TryGet<AutopilotSystem>();
  return system ? system->driver_.get() : nullptr;
}

std::vector<RunReport> Autopilots::TakeReports() {
  AutopilotSystem* system = EngineSystems::TryGet<AutopilotSystem>();
  if (!system) return {};
  std::vector<RunReport> reports = std::move(system->reports_);
  // A moved-from vector has no guaranteed contents; clearing it keeps a report from being handed
  // out twice.
  system->reports_.clear();
  return reports;
}

std::optional<RunReport> Autopilots::CurrentReport() {
  const AutopilotDriver* driver = Current();
  return driver ? driver->Report() : std::nullopt;
}

void AutopilotSystem::OnFrameBegin() {
  if (driver_) driver_->Drive();
}

void AutopilotSystem::OnSceneLoaded(Scene& scene) {
  if (driver_) {
    if (auto report = driver_->Report()) reports_.push_back(std::move(*report));
  }
  driver_ = MakeFor(scene.GetName());
}

}  // namespace vex
