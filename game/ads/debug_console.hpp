#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/math/color.hpp"

namespace vex {

// A developer console that collects the engine's log into entries grouped by colour-coded
// categories that can be shown or hidden, and offers named action buttons. It lives for the
// whole process and, by default, removes itself in release builds.
class DebugConsole : public Behaviour {
 public:
  static inline DebugConsole* instance = nullptr;

  static constexpr const char* kDefaultCategory = "Log";
  static constexpr const char* kWarningCategory = "Warning";
  static constexpr const char* kErrorCategory = "Error";
  static constexpr const char* kButtonCategory = "Actions";
  static constexpr const char* kSeparator = ": ";

  struct Entry {
    std::string name;
    std::string category;
    std::string message;
    std::string line;  // what the list shows
    bool visible = false;
  };
  struct Category {
    std::string name;
    bool visible = false;
    Color color = Color::White();
    float opacity = 0.5f;
  };
  struct ActionButton {
    std::string name;
    std::vector<std::function<void()>> actions;
    bool visible = false;
  };

  bool removeInRelease = true;
  bool categoriesStartHidden = true;
  bool capturePaused = false;
  bool minimized = false;
  bool valuesPanelShown = false;

  static void Log(const std::string& name, const std::string& message);
  static void Log(const std::string& name, const std::string& category, const std::string& message);
  static void Log(const std::string& name, const std::string& category,
                  const std::string& stackTrace, const std::string& message);
  static void AddButton(const std::string& name, std::function<void()> action);
  static bool IsOpen();
  static void ToggleValuesPanel();

  // The console's buttons.
  void ToggleCategory(const std::string& category);
  void Minimize();
  void Maximize();
  void Clear();
  void ToggleCapture();
  void Close();
  void Press(const std::string& button);

  static const std::map<std::string, Entry>& Entries();
  static const std::map<std::string, Category>& Categories();
  static const std::map<std::string, ActionButton>& Buttons();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Category& CategoryFor(const std::string& name);
  void Capture(std::string_view text, std::string_view stackTrace, int type);

  int subscription_ = 0;
  bool subscribed_ = false;
};

}  // namespace vex
