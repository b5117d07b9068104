#include "app/scenes/debug_console_panel.hpp"

#include <initializer_list>
#include <string>

#include "app/scenes/ui_kit.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text.hpp"
#include "game/ads/debug_console.hpp"

namespace vex {
namespace {

using namespace ui_kit;

// Above every scene's canvases and the frame-rate window (1000).
constexpr int kSortingOrder = 2000;
constexpr float kStripWidth = 480;
constexpr float kMargin = 8;
constexpr float kGap = 6;
constexpr Vector2 kToolButton{88, 48};
constexpr Vector2 kCategoryButton{110, 40};
constexpr Vector2 kMarker{150, 56};
constexpr float kLineHeight = 28;
constexpr float kActionButtonHeight = 44;
constexpr int kFontSize = 20;
constexpr Color kBackdrop{0.04f, 0.05f, 0.07f, 0.85f};
constexpr Color kListBackdrop{0.f, 0.f, 0.f, 0.35f};
constexpr Color kLabel{0.05f, 0.05f, 0.05f, 1.f};

// A white button with a dark label: the console tints the face (category colours, the capture
// state), so the label must read on every tint.
Button* ConsoleButton(const std::string& name, GameObject& parent, Vector2 size,
                      const std::string& label, std::initializer_list<Binding> bindings = {}) {
  Button* button = AddButton(name, parent, {0, 0}, size, label, bindings,
                             {.face = Color::White(), .labelBox = size, .fontSize = kFontSize});
  LabelOf(*button).SetColor(kLabel);
  return button;
}

struct Toolbar {
  Button* minimize;
  Button* clear;
  Button* capture;
  Button* close;
};

Toolbar BuildToolbar(GameObject& expanded, DebugConsole& console) {
  Toolbar bar{};
  float x = kMargin;
  auto next = [&](const char* name, const char* label, std::initializer_list<Binding> bindings) {
    Button* button = ConsoleButton(name, expanded, kToolButton, label, bindings);
    PlaceOnEdge(button->GetGameObject(), {0, 1}, {0, 1}, {x, -kMargin});
    x += kToolButton.x + kGap;
    return button;
  };
  bar.minimize = next("ConsoleMinimize", "HIDE", {});
  bar.clear = next("ConsoleClear", "CLEAR", {});
  bar.capture = next("ConsoleCapture", "PAUSE", {});
  next("ConsoleValuesButton", "VALUES", {{&console, "ToggleValuesPanel"}});
  bar.close = next("ConsoleClose", "CLOSE", {});
  return bar;
}

// The list of lines and action buttons: a window that the player drags, whose content grows
// down from its top as the console adds to it.
RectTransform& BuildList(GameObject& expanded, float top) {
  // Drags start anywhere on the list.
  GameObject* view =
      AddMark("ConsoleList", expanded, {0, 0}, {0, 0}, kListBackdrop, Touches::Catch);
  RectTransform& viewRect = Stretch(*view, kMargin, kMargin, kMargin, top);
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->SetHorizontal(false);
  RectTransform& contentRect = PlaceAcrossTop(*AddHolder("ConsoleEntries", *view), 0, 0, 0);
  scroll->SetViewport(&viewRect);
  scroll->SetContent(&contentRect);
  return contentRect;
}

// The templates the console copies: a line of the list, an action button and a category button.
void BuildTemplates(GameObject& panel, DebugConsole& console) {
  GameObject* templates = GameObject::Create("ConsoleTemplates", &panel.GetTransform());
  templates->SetActive(false);

  Text* text = AddText("ConsoleLine", *templates, {}, {}, "", kFontSize);
  text->SetAlignment(Text::Alignment::Left);
  PlaceAcrossTop(text->GetGameObject(), 0, kLineHeight, kMargin / 2);
  console.entryTemplate = text;

  Button* action = ConsoleButton("ConsoleActionButton", *templates, {0, 0}, "");
  PlaceAcrossTop(action->GetGameObject(), 0, kActionButtonHeight, kMargin / 2);
  Stretch(LabelOf(*action).GetGameObject());
  console.actionButtonTemplate = action;

  Button* category = ConsoleButton("ConsoleCategoryButton", *templates, kCategoryButton, "");
  PlaceOnEdge(category->GetGameObject(), {0, 1}, {0, 1}, {0, 0});
  console.categoryButtonTemplate = category;
}

// The values panel beside the strip; nothing fills it yet.
GameObject* BuildValuesPanel(GameObject& expanded) {
  GameObject* values = AddMark("ConsoleValues", expanded, {0, 0}, {400, 520}, kBackdrop);
  PlaceOnEdge(*values, {0, 1}, {1, 1}, {-kMargin, 0});
  Text* title = AddText("ConsoleValuesTitle", *values, {0, 0}, {380, 40}, "VALUES", kFontSize);
  PlaceOnEdge(title->GetGameObject(), {0.5f, 1}, {0.5f, 1}, {0, -kMargin});
  values->SetActive(false);
  return values;
}

}  // namespace

DebugConsole* BuildDebugConsole() {
  GameObject* root = GameObject::Create("DebugConsole");
  MakeCanvas(*root, {.sortingOrder = kSortingOrder});
  auto* console = root->AddComponent<DebugConsole>();
  console->minimized = true;

  // The strip, its full height along the right edge.
  GameObject* panel = AddHolder("ConsolePanel", *root);
  PlaceSpan(*panel, {1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {kStripWidth, 0});
  console->panel = panel->AddComponent<CanvasGroup>();
  panel->SetActive(false);

  GameObject* expanded = AddPanel("ConsoleExpanded", *panel, true, kBackdrop);
  console->expandedContent = expanded;
  const Toolbar bar = BuildToolbar(*expanded, *console);
  console->minimizeButton = bar.minimize;
  console->clearButton = bar.clear;
  console->captureButton = bar.capture;
  console->closeButton = bar.close;
  const float categoriesTop = kMargin + kToolButton.y + kGap;
  console->entriesParent = &BuildList(*expanded, categoriesTop + kCategoryButton.y + kGap);
  console->valuesPanel = BuildValuesPanel(*expanded);

  console->categoryButtonsParent = &PlaceAcrossTop(*AddHolder("ConsoleCategories", *panel),
                                                   categoriesTop, kCategoryButton.y, kMargin);
  BuildTemplates(*panel, *console);

  // The tab on the right edge, a little above the middle, clear of the driving controls below.
  GameObject* marker = AddHolder("ConsoleMarker", *root, {}, kMarker);
  PlaceOnEdge(*marker, {1, 0.75f}, {1, 0.5f}, {-kMargin, 0});
  Button* maximize = ConsoleButton("ConsoleMaximize", *marker, kMarker, "CONSOLE");
  maximize->TargetGraphic()->SetColor(kBackdrop);
  LabelOf(*maximize).SetColor(Color::White());
  console->maximizeButton = maximize;
  console->minimizedMarker = marker;
  marker->SetActive(false);
  return console;
}

}  // namespace vex
