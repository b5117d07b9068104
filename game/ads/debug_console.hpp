#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/color.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace vex {

// A developer console that collects the engine's log into entries grouped by colour-coded
// categories that can be shown or hidden, and offers named action buttons. It lives for the
// whole process and, by default, removes itself in release builds. The data is kept whether or
// not the scene gave it a panel; every widget below may be missing.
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
    Ref<Text> lineText;
  };
  struct Category {
    std::string name;
    bool visible = false;
    Color color = Color::White();
    float opacity = 0.5f;
    Ref<Button> button;
  };
  struct ActionButton {
    std::string name;
    std::vector<std::function<void()>> actions;
    bool visible = false;
    Ref<Button> button;
  };

  // The panel, set in the scene.
  Ref<Text> entryTemplate;  // one line of the list
  Ref<Button> actionButtonTemplate;
  Ref<Button> categoryButtonTemplate;
  Ref<RectTransform> entriesParent;  // the list: entry lines and action buttons
  Ref<RectTransform> categoryButtonsParent;
  Ref<GameObject> expandedContent;
  Ref<GameObject> minimizedMarker;
  Ref<CanvasGroup> panel;
  Ref<Button> minimizeButton;
  Ref<Button> maximizeButton;
  Ref<Button> clearButton;
  Ref<Button> captureButton;
  Ref<Button> closeButton;
  Ref<GameObject> valuesPanel;  // its own button is bound to ToggleValuesPanel by name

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

  // The handlers a scene binds by name: ToggleValuesPanel.
  static void RegisterHandlers();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Category& CategoryFor(const std::string& name);
  void Capture(std::string_view text, std::string_view stackTrace, int type);

  void BindButtons();
  // A copy of `original` under `parent` at scale 1, or nullptr while either is missing.
  static GameObject* MakeFrom(const Component* original, const RectTransform* parent);
  void MakeCategoryButton(Category& group);
  void MakeLine(Entry& entry, const Category& group);
  void MakeActionButton(ActionButton& button);
  // Puts the entry's text on its line, shows the line with its category and fits the list.
  void ShowLine(Text& line, const Entry& entry, bool created);
  void ShowPanelState();
  void PaintCaptureButton();
  // Stacks the shown lines and buttons of the list from its top and fits its height to them.
  void ArrangeList();
  // Puts a newly shown last item at the foot of the list without walking it.
  void AppendToList(RectTransform& item);

  int subscription_ = 0;
  bool subscribed_ = false;
};

}  // namespace vex
