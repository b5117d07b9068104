/*
 * Shows log messages, named values and action buttons in an on-screen list, grouped into
 * categories that can be hidden. Messages from the log stream pass through Capture into Log, which
 * game code can also call directly; Log finds or creates the entry and its category in one shared
 * state, then updates the line on screen. The records and the widgets are separate, so an entry is
 * kept even where a template is unset and no line can be made. Layout is done by hand: whatever
 * shows, hides or resizes a child of the list must arrange it again, or append at its end.
 */
#include "game/ads/debug_console.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>

#include "engine/core/game_object.hpp"
#include "engine/core/handler_registry.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/static_state.hpp"
#include "engine/services/device.hpp"
#include "engine/services/log_stream.hpp"

namespace vex {
namespace {

// Kept outside the component so that the static functions can reach it. The maps are ordered maps,
// whose elements stay in place when others are added; Log relies on this when it holds a category
// while inserting an entry.
struct ConsoleState {
  std::map<std::string, DebugConsole::Entry> entries;
  std::map<std::string, DebugConsole::Category> categories;
  std::map<std::string, DebugConsole::ActionButton> buttons;
};

ConsoleState& State() {
  // Built on first use, so it does not depend on the order in which files initialize their
  // statics.
  static ConsoleState state;
  return state;
}

const bool kResetRegistered = [] {
  StaticState::RegisterReset([] { State() = ConsoleState{}; });
  return true;
}();

Color ColorOf(const std::string& category) {
  if (category == DebugConsole::kDefaultCategory) return Color(0.4f, 1.f, 0.6f, 1.f);
  if (category == DebugConsole::kWarningCategory) return Color(0.9f, 0.9f, 0.4f, 1.f);
  if (category == DebugConsole::kErrorCategory) return Color(1.f, 0.4f, 0.4f, 1.f);
  // The button category and categories named by callers end up here.
  return Color::White();
}

constexpr Color kCapturePausedColor{0.f, 1.f, 0.f, 1.f};
constexpr float kHiddenCategoryOpacity = 0.5f;
constexpr float kMinimizedOpacity = 0.5f;
constexpr float kListGap = 4.f;

void SetLabel(const Button& button, const std::string& label) {
  if (Text* text = button.GetGameObject().GetComponentInChildren<Text>(true)) text->SetText(label);
}

void Paint(const Button* button, const Color& color) {
  if (Graphic* face = button ? button->TargetGraphic() : nullptr) face->SetColor(color);
}

void Show(const Ref<GameObject>& object, bool shown) {
  if (GameObject* target = object.Get()) target->SetActive(shown);
}

void Show(const Ref<Button>& button, bool shown) {
  if (const Button* target = button.Get()) target->GetGameObject().SetActive(shown);
}

void PaintCategoryButton(const DebugConsole::Category& group) {
  Paint(group.button.Get(), Color(group.color.r, group.color.g, group.color.b, group.opacity));
}

// The lines a text takes on the screen: one for each line break, and more where a line is wider
// than `width` and wraps. The UI cannot measure a font, so a character counts as the mean advance
// of the game's font (about 0.6 of its size); a wrap too many leaves a gap, never an overlap.
int EstimatedLines(std::string_view text, float fontSize, float width) {
  constexpr float kMeanAdvance = 0.6f;
  // At font size 20 and width 240 a line holds about 240 / 12 = 20 characters, so 45 characters
  // take 3 lines. The floor of 1 keeps a rect of zero width from causing a division by zero below.
  const float perLine = std::max(1.f, width / (kMeanAdvance * fontSize));
  int lines = 0;
  // The test is <= so that an empty text still takes one line, and a text ending in a line break
  // gets one more, empty line.
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const float characters = static_cast<float>(end - start);
    lines += std::max(1, static_cast<int>(std::ceil(characters / perLine)));
    start = end + 1;
  }
  return lines;
}

// Lays the shown children of `list` out one after another from its top-left corner, down a
// column or along a row, and gives the length they take. A child keeps its anchors: those of
// a column hang from the top edge, those of a row from the top-left corner. (AppendToList puts
// a new last line where this would.)
float StackChildren(const Transform& list, bool row) {
  float length = 0.f;
  for (std::size_t i = 0; i < list.ChildCount(); ++i) {
    GameObject& child = list.GetChild(i)->GetGameObject();
    RectTransform* rect = RectTransform::Of(child);
    // Children waiting to be destroyed are skipped, which lets Clear arrange the list straight
    // after Destroy. The test is on the child's own active flag, so a hidden parent does not empty
    // the layout.
    if (!rect || !child.IsActiveSelf() || child.IsDestroyRequested()) continue;
    // No gap goes before the first child. Heights 20, 20 and 30 in a column land at 0, -24 and
    // -48, and the length is 78.
    if (length > 0.f) length += kListGap;
    rect->SetAnchoredPosition(row ? Vector2{length, 0} : Vector2{0, -length});
    length += row ? rect->Width() : rect->Height();
  }
  return length;
}

}  // namespace

void DebugConsole::Awake() {
  Scene::DontDestroyOnLoad(GetGameObject());
  instance = this;
  // Leaves before subscribing, so subscribed_ is not set here and OnDestroy has nothing to
  // unsubscribe.
  if (removeInRelease && !Device::IsDebugBuild()) {
    Destroy(&GetGameObject());
    return;
  }
  if (CanvasGroup* group = panel.Get()) group->GetGameObject().SetActive(true);
  // The marker stands in for the strip while it is minimized, so it shows exactly then; a console
  // set to start minimized shows only its marker from the first frame.
  ShowPanelState();
  BindButtons();
  PaintCaptureButton();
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

void DebugConsole::RegisterHandlers() {
  HandlerRegistry::Register("DebugConsole", "ToggleValuesPanel",
                            [](Component&, std::string_view) { ToggleValuesPanel(); });
}

void DebugConsole::BindButtons() {
  const std::pair<const Ref<Button>*, void (DebugConsole::*)()> bindings[] = {
      {&minimizeButton, &DebugConsole::Minimize}, {&maximizeButton, &DebugConsole::Maximize},
      {&clearButton, &DebugConsole::Clear},       {&captureButton, &DebugConsole::ToggleCapture},
      {&closeButton, &DebugConsole::Close},
  };
  for (const auto& [button, handler] : bindings) {
    // A control left unset in the scene is skipped, and its function is then simply not offered.
    if (Button* target = button->Get()) {
      target->OnClick().AddListener(this, [this, handler] { (this->*handler)(); });
    }
  }
}

GameObject* DebugConsole::MakeFrom(const Component* original, const RectTransform* parent) {
  // Callers treat null as having no widget and keep their record without one.
  if (!original || !parent) return nullptr;
  GameObject* copy =
      Instantiate(original->GetGameObject(), &parent->GetGameObject().GetTransform());
  copy->GetTransform().SetLocalScale(Vector3::One());
  return copy;
}

void DebugConsole::MakeCategoryButton(Category& group) {
  GameObject* copy = MakeFrom(categoryButtonTemplate.Get(), categoryButtonsParent.Get());
  if (!copy) return;
  Button* button = copy->GetComponent<Button>();
  group.button = button;
  SetLabel(*button, group.name);
  PaintCategoryButton(group);
  // Captures the name by value and looks the category up again on each press, so the listener does
  // not depend on a reference into the shared state.
  button->OnClick().AddListener(this, [this, name = group.name] { ToggleCategory(name); });
  copy->SetActive(true);
  // Runs after SetActive because StackChildren passes over inactive children.
  StackChildren(categoryButtonsParent->GetGameObject().GetTransform(), true);
}

// Sets only the colour; text, size, place and visibility come from ShowLine, which Log calls once
// the entry is filled in.
void DebugConsole::MakeLine(Entry& entry, const Category& group) {
  GameObject* copy = MakeFrom(entryTemplate.Get(), entriesParent.Get());
  if (!copy) return;
  Text* line = copy->GetComponent<Text>();
  line->SetColor(group.color);
  entry.lineText = line;
}

void DebugConsole::MakeActionButton(ActionButton& button) {
  GameObject* copy = MakeFrom(actionButtonTemplate.Get(), entriesParent.Get());
  if (!copy) return;
  Button* widget = copy->GetComponent<Button>();
  button.button = widget;
  SetLabel(*widget, button.name);
  // Press finds the actions by name at the time of the click, so actions added later under this
  // name run too.
  widget->OnClick().AddListener(this, [this, name = button.name] { Press(name); });
  copy->SetActive(button.visible);
  // A hidden button takes no room; ArrangeList gives it a place when it is shown.
  if (button.visible) AppendToList(*RectTransform::Of(*copy));
}

void DebugConsole::ShowLine(Text& line, const Entry& entry, bool created) {
  line.SetText(entry.line);
  line.GetGameObject().SetActive(entry.visible);
  // As tall as the template's one line times the lines the text takes (a stack trace has many).
  RectTransform& rect = line.GetRectTransform();
  // Measured from the template, because this line's own height may already cover several lines. A
  // template 20 high and a text of 3 lines give 60.
  const float oneLine = entryTemplate ? entryTemplate->GetRectTransform().Height() : rect.Height();
  const int lines = EstimatedLines(entry.line, static_cast<float>(line.FontSize()), rect.Width());
  const float height = oneLine * static_cast<float>(lines);
  const bool resized = height != rect.Height();
  rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height);
  // A hidden line keeps its new height but moves nothing; ToggleCategory arranges the list when
  // the line is shown again.
  if (!entry.visible) return;
  // A new line is placed at the end without walking the list. An old one that changed height
  // shifts those after it, so all are laid out again; with the same height nothing moves.
  if (created) {
    AppendToList(rect);
  } else if (resized) {
    ArrangeList();
  }
}

void DebugConsole::ShowPanelState() {
  Show(expandedContent, !minimized);
  if (RectTransform* categories = categoryButtonsParent.Get()) {
    categories->GetGameObject().SetActive(!minimized);
  }
  Show(minimizedMarker, minimized);
  if (CanvasGroup* group = panel.Get()) {
    group->SetAlpha(minimized ? kMinimizedOpacity : 1.f);
    // While minimized, the faded panel lets presses through to what lies beneath it.
    group->SetBlocksRaycasts(!minimized);
  }
  // Only applies the flags: Minimize and Maximize must set each button's visible before they call
  // this.
  for (auto& [key, button] : State().buttons) Show(button.button, button.visible);
  ArrangeList();
}

void DebugConsole::PaintCaptureButton() {
  Paint(captureButton.Get(), capturePaused ? kCapturePausedColor : Color::White());
}

void DebugConsole::ArrangeList() {
  RectTransform* list = entriesParent.Get();
  if (!list) return;
  const float length = StackChildren(list->GetGameObject().GetTransform(), false);
  // The height must equal the stacked length, since AppendToList takes it as the place where the
  // next item starts.
  list->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, length);
}

void DebugConsole::AppendToList(RectTransform& item) {
  RectTransform* list = entriesParent.Get();
  if (!list) return;
  // In a list 44 high, an item of 20 goes to -48 and the list becomes 68 high, the same as
  // StackChildren would give. An empty list starts at 0 with no gap.
  const float top = list->Height() > 0.f ? list->Height() + kListGap : 0.f;
  item.SetAnchoredPosition({0, -top});
  list->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, top + item.Height());
}

void DebugConsole::Capture(std::string_view text, std::string_view stackTrace, int type) {
  // Pausing stops only the log stream. Messages that arrive meanwhile are dropped, not queued,
  // while direct calls to Log still get through.
  if (capturePaused) return;
  // A repeated message from the same place updates one entry.
  const std::string name =
      std::to_string(std::hash<std::string>{}(std::string(stackTrace) + std::string(text)));
  const auto logType = static_cast<LogType>(type);
  if (logType == LogType::Error || logType == LogType::Exception || logType == LogType::Assert) {
    // This overload takes the stack trace before the message, though the line shows the message
    // first. Ordinary messages below are logged without their trace.
    Log(name, kErrorCategory, std::string(stackTrace), std::string(text));
  } else if (logType == LogType::Warning) {
    Log(name, kWarningCategory, std::string(stackTrace), std::string(text));
  } else {
    Log(name, kDefaultCategory, std::string(text));
  }
}

DebugConsole::Category& DebugConsole::CategoryFor(const std::string& name) {
  auto [it, created] = State().categories.try_emplace(name);
  // categoriesStartHidden counts only when a category is first used; after that, ToggleCategory
  // decides.
  if (created) {
    it->second.name = name;
    it->second.visible = !categoriesStartHidden;
    it->second.color = ColorOf(name);
    it->second.opacity = it->second.visible ? 1.f : kHiddenCategoryOpacity;
    MakeCategoryButton(it->second);
  }
  return it->second;
}

void DebugConsole::Log(const std::string& name, const std::string& message) {
  Log(name, kDefaultCategory, message);
}

void DebugConsole::Log(const std::string& name, const std::string& category,
                       const std::string& message) {
  DebugConsole* console = instance;
  // Without a console the message is dropped, not kept for a later one.
  if (!console) return;
  const Category& group = console->CategoryFor(category);
  // The category is part of the key, so one name used in two categories gives two entries, while a
  // repeat in the same category overwrites the message in place.
  auto [it, created] = State().entries.try_emplace(name + kSeparator + category);
  Entry& entry = it->second;
  if (created) console->MakeLine(entry, group);
  entry.name = name;
  entry.category = category;
  entry.message = message;
  entry.line = name + kSeparator + message;
  entry.visible = group.visible;
  if (Text* line = entry.lineText.Get()) console->ShowLine(*line, entry, created);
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
  // A second call with the same name makes no new button; its action joins the others and one
  // press runs them all.
  if (created) {
    it->second.name = name;
    it->second.visible = !console->minimized && group.visible;
    console->MakeActionButton(it->second);
  }
  it->second.actions.push_back(std::move(action));
}

bool DebugConsole::IsOpen() {
  // A minimized console still counts as open; one hidden by Close does not.
  return instance && instance->GetGameObject().IsActiveInHierarchy();
}

void DebugConsole::ToggleValuesPanel() {
  if (!instance) return;
  instance->valuesPanelShown = !instance->valuesPanelShown;
  Show(instance->valuesPanel, instance->valuesPanelShown);
}

void DebugConsole::ToggleCategory(const std::string& name) {
  // Creates the category if it is not known yet, so the toggle then starts from its initial
  // visibility.
  Category& group = CategoryFor(name);
  group.visible = !group.visible;
  group.opacity = group.visible ? 1.f : kHiddenCategoryOpacity;
  PaintCategoryButton(group);
  if (name == kButtonCategory) {
    for (auto& [key, button] : State().buttons) {
      button.visible = group.visible;
      Show(button.button, button.visible);
    }
  } else {
    for (auto& [key, entry] : State().entries) {
      if (entry.category != name) continue;
      entry.visible = group.visible;
      if (Text* line = entry.lineText.Get()) line->GetGameObject().SetActive(entry.visible);
    }
  }
  // Closes the gaps of hidden items, or makes room for those shown again.
  ArrangeList();
}

void DebugConsole::Minimize() {
  minimized = true;
  for (auto& [key, button] : State().buttons) button.visible = false;
  ShowPanelState();
}

void DebugConsole::Maximize() {
  minimized = false;
  // Minimize overwrote every button's own flag, so visibility is restored from the category.
  // Asking for it creates the category when no button was added before.
  const bool shown = CategoryFor(kButtonCategory).visible;
  for (auto& [key, button] : State().buttons) button.visible = shown;
  ShowPanelState();
}

void DebugConsole::Clear() {
  for (auto& [key, entry] : State().entries) {
    // The entries hold the references to the lines, so the objects are destroyed before the map is
    // emptied. Categories and action buttons stay.
    if (Text* line = entry.lineText.Get()) Destroy(&line->GetGameObject());
  }
  State().entries.clear();
  ArrangeList();
}

void DebugConsole::ToggleCapture() {
  capturePaused = !capturePaused;
  PaintCaptureButton();
}

void DebugConsole::Close() {
  // Only deactivates the object: instance and the subscription remain, so messages are still
  // recorded while it is hidden.
  GetGameObject().SetActive(false);
}

void DebugConsole::Press(const std::string& name) {
  const auto found = State().buttons.find(name);
  if (found == State().buttons.end()) return;
  for (const auto& action : found->second.actions) action();
}

// Gives the live map, not a copy, so later calls to Log and Clear show through the reference.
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
