/*
 * Checks the in-game console, first through its static data and then through the panel that the
 * launch scene builds. Log messages become entries sorted into categories, action buttons are held
 * under a category of their own, and a category's button shows or hides what belongs to it.
 * Entries, categories and buttons are static and shared, while the widgets hang on the one console
 * in DebugConsole::instance. Whether something is seen depends on both its category and the
 * minimized state, so most panel tests maximize first.
 */
#include "game/ads/debug_console.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "app/scenes/launch_scene.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "tests/game/ads/ads_fixture.hpp"

namespace vex::testing {
namespace {

class DebugConsoleTest : public AdsFixture {
 protected:
  DebugConsole& MakeConsole() {
    return *GameObject::Create("Console")->AddComponent<DebugConsole>();
  }
  static int EntriesIn(const char* category) {
    int count = 0;
    for (const auto& [key, entry] : DebugConsole::Entries()) count += entry.category == category;
    return count;
  }
};

TEST_F(DebugConsoleTest, ARepeatedWarningUpdatesOneEntryAndCategoriesToggleTheirLines) {
  DebugConsole& console = MakeConsole();
  for (int i = 0; i < 2; ++i) Log::Warning("tyre pressure low");
  EXPECT_EQ(EntriesIn(DebugConsole::kWarningCategory), 1);
  // Takes the first entry of the container, which works only while nothing collected earlier
  // stands before the warning.
  const DebugConsole::Entry& entry = DebugConsole::Entries().begin()->second;
  // rfind with position 0 tests for a prefix: the message may go on after the logged text, for
  // example with a call stack.
  EXPECT_EQ(entry.message.rfind("tyre pressure low", 0), 0u);
  EXPECT_FALSE(entry.visible) << "categories start hidden";
  console.ToggleCategory(DebugConsole::kWarningCategory);
  EXPECT_TRUE(DebugConsole::Entries().begin()->second.visible);
  EXPECT_FLOAT_EQ(DebugConsole::Categories().at(DebugConsole::kWarningCategory).opacity, 1.f);
}

TEST_F(DebugConsoleTest, WhileCaptureIsPausedNothingIsCollected) {
  DebugConsole& console = MakeConsole();
  // The first toggle pauses and the second resumes. The error logged in between is dropped, not
  // kept for later, so the count is still 0 after resuming.
  console.ToggleCapture();
  Log::Error("lost while paused");
  console.ToggleCapture();
  EXPECT_EQ(EntriesIn(DebugConsole::kErrorCategory), 0);
  Log::Error("kept");
  EXPECT_EQ(EntriesIn(DebugConsole::kErrorCategory), 1);
}

TEST_F(DebugConsoleTest, ActionButtonsRunEveryActionAndHideWhenMinimised) {
  DebugConsole& console = MakeConsole();
  int presses = 0;
  DebugConsole::AddButton("Reset", [&] { ++presses; });
  // A second action under the same name joins the first on one button. The steps of 1 and 10 make
  // the sum of 11 possible only if both ran once.
  DebugConsole::AddButton("Reset", [&] { presses += 10; });
  console.Press("Reset");
  EXPECT_EQ(presses, 11);
  console.ToggleCategory(DebugConsole::kButtonCategory);
  EXPECT_TRUE(DebugConsole::Buttons().at("Reset").visible);
  // Minimizing hides the button without switching its category off, so Maximize brings it back
  // with no second toggle.
  console.Minimize();
  EXPECT_FALSE(DebugConsole::Buttons().at("Reset").visible);
  console.Maximize();
  EXPECT_TRUE(DebugConsole::Buttons().at("Reset").visible);
  console.Close();
  EXPECT_FALSE(DebugConsole::IsOpen());
}

// The console with its panel, as the launch scene builds it (tests are debug builds: it stays).
class DebugConsolePanelTest : public DebugConsoleTest {
 protected:
  void SetUp() override {
    DebugConsoleTest::SetUp();
    // Replaces the empty launch scene registered by the base fixture, so the base SetUp has to run
    // first and the load has to come after this.
    SceneManager::Register(kLaunch, "Launch", BuildLaunchScene);
    GoTo(kLaunch);
    console = DebugConsole::instance;
    ASSERT_NE(console, nullptr);
  }

  // The lines of the list whose text holds `part`, shown or not.
  std::vector<Text*> LinesWith(std::string_view part) const {
    std::vector<Text*> lines;
    const Transform& list = console->entriesParent->GetGameObject().GetTransform();
    for (std::size_t i = 0; i < list.ChildCount(); ++i) {
      GameObject& child = list.GetChild(i)->GetGameObject();
      Text* line = child.GetComponent<Text>();
      // Cleared lines can still hang in the list until their destruction is carried out, so those
      // already marked for it are passed over.
      if (line && !child.IsDestroyRequested() && line->GetText().find(part) != std::string::npos) {
        lines.push_back(line);
      }
    }
    return lines;
  }

  // Looks at the widget's own switch, not at its parents, so a line can count as shown while the
  // panel around it is hidden.
  static bool Shown(const Component* widget) { return widget->GetGameObject().IsActiveSelf(); }
  static Button& CategoryButton(const char* category) {
    return *DebugConsole::Categories().at(category).button;
  }
  static std::string Label(const Button& button) {
    return button.GetGameObject().GetComponentInChildren<Text>(true)->GetText();
  }

  DebugConsole* console = nullptr;
};

TEST_F(DebugConsolePanelTest, ARepeatedWarningIsOneLineInItsColourThatItsCategoryButtonToggles) {
  console->maximizeButton->Press();
  for (int i = 0; i < 2; ++i) Log::Warning("tyre pressure low");
  const std::vector<Text*> lines = LinesWith("tyre pressure low");
  ASSERT_EQ(lines.size(), 1u);
  const DebugConsole::Entry* entry = nullptr;
  for (const auto& [key, each] : DebugConsole::Entries()) {
    // Matching by the widget itself, not by its text, proves that the entry is tied to the line on
    // the screen.
    if (each.lineText.Get() == lines[0]) entry = &each;
  }
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->category, DebugConsole::kWarningCategory);
  EXPECT_EQ(lines[0]->GetText(), entry->name + DebugConsole::kSeparator + entry->message);
  EXPECT_EQ(lines[0]->GetColor(), Color(0.9f, 0.9f, 0.4f, 1.f));
  EXPECT_FALSE(Shown(lines[0])) << "categories start hidden";

  Button& warnings = CategoryButton(DebugConsole::kWarningCategory);
  EXPECT_EQ(Label(warnings), DebugConsole::kWarningCategory);
  // A category button is half transparent while its category is off and opaque while it is on.
  EXPECT_FLOAT_EQ(warnings.TargetGraphic()->Alpha(), 0.5f);
  warnings.Press();
  EXPECT_TRUE(Shown(lines[0]));
  EXPECT_FLOAT_EQ(warnings.TargetGraphic()->Alpha(), 1.f);
  warnings.Press();
  EXPECT_FALSE(Shown(lines[0]));
}

TEST_F(DebugConsolePanelTest, EachKindOfMessageHasItsColourAndShownLinesStackWithoutOverlap) {
  console->maximizeButton->Press();
  // The lambdas capture nothing, so they convert to the plain function pointer. They pass the text
  // as an argument to "{}", which keeps braces in it from being read as a format.
  const struct {
    void (*write)(std::string_view);
    const char* category;
    Color color;
  } cases[] = {
      {[](std::string_view text) { Log::Info("{}", text); }, DebugConsole::kDefaultCategory,
       Color(0.4f, 1.f, 0.6f, 1.f)},
      {[](std::string_view text) { Log::Warning("{}", text); }, DebugConsole::kWarningCategory,
       Color(0.9f, 0.9f, 0.4f, 1.f)},
      {[](std::string_view text) { Log::Error("{}", text); }, DebugConsole::kErrorCategory,
       Color(1.f, 0.4f, 0.4f, 1.f)},
  };
  // The template is one line of text high and serves as the unit for the height check below.
  const float oneLine = console->entryTemplate->GetRectTransform().Height();
  // Positions fall as the list goes down. A line at y 0 with a height of 20 ends at -20, so the
  // next one must start at -20 or lower.
  float lastBottom = 0.f;
  for (const auto& kind : cases) {
    // The category in the text keeps the search from finding the lines of the earlier cases.
    kind.write(std::string("gearbox ") + kind.category);
    const std::vector<Text*> lines = LinesWith(std::string("gearbox ") + kind.category);
    ASSERT_EQ(lines.size(), 1u) << kind.category;
    EXPECT_EQ(lines[0]->GetColor(), kind.color) << kind.category;
    // Lines start hidden, so the category is switched on before its line is measured.
    CategoryButton(kind.category).Press();
    // A warning or an error carries its call stack, a line of text for each call.
    const std::string& text = lines[0]->GetText();
    const RectTransform& rect = lines[0]->GetRectTransform();
    // The line needs room for its text and for each line break in it: three breaks ask for four
    // times the template's height.
    EXPECT_GE(rect.Height(), oneLine * static_cast<float>(1 + std::ranges::count(text, '\n')))
        << kind.category;
    EXPECT_LE(rect.AnchoredPosition().y, lastBottom)
        << kind.category << " comes below the lines before it";
    lastBottom = rect.AnchoredPosition().y - rect.Height();
  }
}

TEST_F(DebugConsolePanelTest, MinimizedThePanelFadesLetsTouchesThroughAndLeavesTheMarker) {
  const CanvasGroup& group = *console->panel;
  // No button has been pressed yet, so this is the state the scene itself sets up.
  EXPECT_TRUE(console->minimized) << "the launch scene's console starts minimized";
  EXPECT_FLOAT_EQ(group.Alpha(), 0.5f);
  // While minimized the panel stays faintly visible, so it must not catch touches meant for the
  // game beneath it.
  EXPECT_FALSE(group.BlocksRaycasts());
  EXPECT_TRUE(console->minimizedMarker->IsActiveSelf());
  EXPECT_FALSE(console->expandedContent->IsActiveSelf());
  EXPECT_FALSE(Shown(console->categoryButtonsParent.Get()));

  console->maximizeButton->Press();
  EXPECT_FLOAT_EQ(group.Alpha(), 1.f);
  EXPECT_TRUE(group.BlocksRaycasts());
  EXPECT_FALSE(console->minimizedMarker->IsActiveSelf());
  EXPECT_TRUE(console->expandedContent->IsActiveInHierarchy());
  EXPECT_TRUE(Shown(console->categoryButtonsParent.Get()));

  console->minimizeButton->Press();
  EXPECT_TRUE(console->minimized);
  EXPECT_FLOAT_EQ(group.Alpha(), 0.5f);
  EXPECT_FALSE(group.BlocksRaycasts());
  EXPECT_TRUE(console->minimizedMarker->IsActiveSelf());
}

TEST_F(DebugConsolePanelTest, ClearRemovesTheLinesAndKeepsTheCategories) {
  console->maximizeButton->Press();
  Log::Warning("gearbox slipping");
  Log::Error("gearbox broken");
  ASSERT_EQ(LinesWith("gearbox").size(), 2u);
  console->clearButton->Press();
  // One frame lets the removal of the lines be carried out.
  runtime.Step();
  EXPECT_TRUE(LinesWith("gearbox").empty());
  EXPECT_EQ(EntriesIn(DebugConsole::kWarningCategory), 0);
  // The category has no entries left, yet its button stays, ready for the next warning.
  EXPECT_TRUE(CategoryButton(DebugConsole::kWarningCategory).GetGameObject().IsActiveSelf());
  EXPECT_TRUE(CategoryButton(DebugConsole::kErrorCategory).GetGameObject().IsActiveSelf());
}

TEST_F(DebugConsolePanelTest, WhileCaptureIsPausedTheButtonIsGreenAndNoLineComes) {
  console->maximizeButton->Press();
  Button& capture = *console->captureButton;
  capture.Press();
  // Green means paused and white means capturing, so the colour follows the state and not the
  // number of presses.
  EXPECT_EQ(capture.TargetGraphic()->GetColor(), Color(0.f, 1.f, 0.f, 1.f));
  Log::Error("lost while paused");
  capture.Press();
  EXPECT_EQ(capture.TargetGraphic()->GetColor(), Color::White());
  EXPECT_TRUE(LinesWith("lost while paused").empty());
  Log::Error("kept");
  EXPECT_EQ(LinesWith("kept").size(), 1u);
}

TEST_F(DebugConsolePanelTest, AnActionButtonRunsItsActionAndShowsWithItsCategory) {
  int presses = 0;
  DebugConsole::AddButton("Reset car", [&] { ++presses; });
  // The same button object is used to the end, so minimizing and maximizing must hide and show it,
  // not build it anew.
  Button& reset = *DebugConsole::Buttons().at("Reset car").button;
  EXPECT_EQ(Label(reset), "Reset car");
  // Two conditions must hold before it shows: the console is maximized and the actions category is
  // on. The checks below meet them one at a time.
  EXPECT_FALSE(Shown(&reset)) << "the console is minimized";
  console->maximizeButton->Press();
  EXPECT_FALSE(Shown(&reset)) << "the actions category starts hidden";
  CategoryButton(DebugConsole::kButtonCategory).Press();
  ASSERT_TRUE(Shown(&reset));
  reset.Press();
  EXPECT_EQ(presses, 1);
  console->minimizeButton->Press();
  EXPECT_FALSE(Shown(&reset));
}

TEST_F(DebugConsolePanelTest, TheValuesButtonTogglesTheValuesPanelAndCloseHidesTheConsole) {
  console->maximizeButton->Press();
  // The button is looked up by its object name, so renaming it in the launch scene makes the next
  // check fail.
  auto* values = console->expandedContent->GetTransform().Find("ConsoleValuesButton");
  ASSERT_NE(values, nullptr);
  EXPECT_FALSE(console->valuesPanel->IsActiveSelf());
  values->GetGameObject().GetComponent<Button>()->Press();
  EXPECT_TRUE(console->valuesPanel->IsActiveSelf());
  values->GetGameObject().GetComponent<Button>()->Press();
  EXPECT_FALSE(console->valuesPanel->IsActiveSelf());
  console->closeButton->Press();
  EXPECT_FALSE(DebugConsole::IsOpen());
  // Asks for the state in the hierarchy, because the panel also disappears when an object above it
  // is switched off.
  EXPECT_FALSE(console->panel->GetGameObject().IsActiveInHierarchy());
}

TEST_F(DebugConsolePanelTest, AnotherVisitOfTheLaunchSceneKeepsTheOneConsoleWithItsLines) {
  Log::Warning("kept across visits");
  // The scene builds its console again, and the newcomer must give way to the existing one. No
  // frame is run before the count, so the extra console has to be gone as soon as the load
  // returns.
  GoTo(kLaunch);
  EXPECT_EQ(DebugConsole::instance, console);
  EXPECT_EQ(FindObjectsOfType<DebugConsole>().size(), 1u);
  EXPECT_EQ(LinesWith("kept across visits").size(), 1u);
}

}  // namespace
}  // namespace vex::testing
