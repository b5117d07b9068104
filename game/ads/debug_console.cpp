#include "game/ads/debug_console.hpp"

#include <functional>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/services/device.hpp"
#include "engine/services/log_stream.hpp"

namespace vex {
namespace {

struct ConsoleState {
  std::map<std::string, DebugConsole::Entry> entries;
  std::map<std::string, DebugConsole::Category> categories;
  std::map<std::string, DebugConsole::ActionButton> buttons;
};

ConsoleState& State() {
  static ConsoleState state;
  return state;
}

Color ColorOf(const std::string& category) {
  if (category == DebugConsole::kDefaultCategory) return Color(0.4f, 1.f, 0.6f, 1.f);
  if (category == DebugConsole::kWarningCategory) return Color(0.9f, 0.9f, 0.4f, 1.f);
  if (category == DebugConsole::kErrorCategory) return Color(1.f, 0.4f, 0.4f, 1.f);
  return Color::White();
}

}  // namespace

void DebugConsole::Awake() {
  Scene::DontDestroyOnLoad(GetGameObject());
  instance = this;
  if (removeInRelease && !Device::IsDebugBuild()) {
    Destroy(&GetGameObject());
    return;
  }
  subscription_ = LogStream::Subscribe(
      [this](std::string_view text, std::string_view stackTrace, LogType type) {
        Capture(text, stackTrace, static_cast<int>(type));
      });
  subscribed_ = true;
}

void DebugConsole::OnDestroy() {
  if (subscribed_) LogStream::Unsubscribe(subscription_);
  if (instance == this) instance = nullptr;
  State() = ConsoleState{};
}

void DebugConsole::Capture(std::string_view text, std::string_view stackTrace, int type) {
  if (capturePaused) return;
  // A repeated message from the same place updates one entry.
  const std::string name =
      std::to_string(std::hash<std::string>{}(std::string(stackTrace) + std::string(text)));
  const auto logType = static_cast<LogType>(type);
  if (logType == LogType::Error || logType == LogType::Exception || logType == LogType::Assert) {
    Log(name, kErrorCategory, std::string(stackTrace), std::string(text));
  } else if (logType == LogType::Warning) {
    Log(name, kWarningCategory, std::string(stackTrace), std::string(text));
  } else {
    Log(name, kDefaultCategory, std::string(text));
  }
}

DebugConsole::Category& DebugConsole::CategoryFor(const std::string& name) {
  auto [it, created] = State().categories.try_emplace(name);
  if (created) {
    it->second.name = name;
    it->second.visible = !categoriesStartHidden;
    it->second.color = ColorOf(name);
    it->second.opacity = it->second.visible ? 1.f : 0.5f;
  }
  return it->second;
}

void DebugConsole::Log(const std::string& name, const std::string& message) {
  Log(name, kDefaultCategory, message);
}

void DebugConsole::Log(const std::string& name, const std::string& category,
                       const std::string& message) {
  DebugConsole* console = instance;
  if (!console) return;
  const Category& group = console->CategoryFor(category);
  Entry& entry = State().entries[name + kSeparator + category];
  entry.name = name;
  entry.category = category;
  entry.message = message;
  entry.line = name + kSeparator + message;
  entry.visible = group.visible;
}

void DebugConsole::Log(const std::string& name, const std::string& category,
                       const std::string& stackTrace, const std::string& message) {
  Log(name, category, message + kSeparator + stackTrace);
}

void DebugConsole::AddButton(const std::string& name, std::function<void()> action) {
  DebugConsole* console = instance;
  if (!console) return;
  const Category& group = console->CategoryFor(kButtonCategory);
  auto [it, created] = State().buttons.try_emplace(name);
  if (created) {
    it->second.name = name;
    it->second.visible = !console->minimized && group.visible;
  }
  it->second.actions.push_back(std::move(action));
}

bool DebugConsole::IsOpen() {
  return instance && instance->GetGameObject().IsActiveInHierarchy();
}

void DebugConsole::ToggleValuesPanel() {
  if (instance) instance->valuesPanelShown = !instance->valuesPanelShown;
}

void DebugConsole::ToggleCategory(const std::string& name) {
  Category& group = CategoryFor(name);
  group.visible = !group.visible;
  group.opacity = group.visible ? 1.f : 0.5f;
  if (name == kButtonCategory) {
    for (auto& [key, button] : State().buttons) button.visible = group.visible;
    return;
  }
  for (auto& [key, entry] : State().entries) {
    if (entry.category == name) entry.visible = group.visible;
  }
}

void DebugConsole::Minimize() {
  minimized = true;
  for (auto& [key, button] : State().buttons) button.visible = false;
}

void DebugConsole::Maximize() {
  minimized = false;
  const bool shown = CategoryFor(kButtonCategory).visible;
  for (auto& [key, button] : State().buttons) button.visible = shown;
}

void DebugConsole::Clear() {
  State().entries.clear();
}

void DebugConsole::ToggleCapture() {
  capturePaused = !capturePaused;
}

void DebugConsole::Close() {
  GetGameObject().SetActive(false);
}

void DebugConsole::Press(const std::string& name) {
  const auto found = State().buttons.find(name);
  if (found == State().buttons.end()) return;
  for (const auto& action : found->second.actions) action();
}

const std::map<std::string, DebugConsole::Entry>& DebugConsole::Entries() {
  return State().entries;
}

const std::map<std::string, DebugConsole::Category>& DebugConsole::Categories() {
  return State().categories;
}

const std::map<std::string, DebugConsole::ActionButton>& DebugConsole::Buttons() {
  return State().buttons;
}

}  // namespace vex
